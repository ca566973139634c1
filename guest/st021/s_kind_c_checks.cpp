// The third stage kind's input checks: the movement check (GAME.BIN's basic actions from the held pad,
// with the stance's own turn and rise) and the ground attack check. Its command recogniser and air attack
// check are held bodies (guest/common/stage_held_kind_cd_checks.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/kind_checks.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

}  // namespace

// The movement check from its entries: the start, 0609F282 (R0 = 418, R3 = 0xA800), the turn from facing
// 1 at 0609F328 and the second half at 0609F392 (R5 = the held word, R6 = the action, R7 = the facing,
// R14 = the held down bit). R4 = the actor, R14 pushed.
SH2_INNER(st021_movement, st021::F_0609F27C, st021::F_0609F282, st021::F_0609F328, st021::F_0609F392)
void st021_movement(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609F27C;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    if (entry == st021::F_0609F282) goto held;
    if (entry == st021::F_0609F328) goto turn_from_1;
    if (entry == st021::F_0609F392) goto second_half;
    push_saves(c, S);
    c->r[0] = act::HELD;
    c->r[3] = 0xA800u;
held:
    c->r[5] = rd16(a + c->r[0]);
    if (c->r[5] & c->r[3]) {
        setter = game::F_0606C25C;
        goto start;
    }
    if (c->r[5] & 0x0002u) {
        setter = (c->r[5] & 0x0010u) ? game::F_0606AE20
                 : (c->r[5] & DOWN)  ? game::F_0606AE7C
                                     : game::F_0606ADC4;
        goto start;
    }
    c->r[6] = rd8(a + act::ACTION);
    if (c->r[6] != 25 && (c->r[5] & 0x0010u)) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[7] = (uint32_t)(int32_t)rds8(a + act::FACING);
    c->r[14] = c->r[5] & DOWN;
    if (c->r[6] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) goto turn_from_1;
    }
    if (c->r[6] == 19) goto second_half;
    if (rds8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[7] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[6] == 20) {
        if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        goto done;
    }
second_half:
    if (rds8(a + act::CROUCH) == 0 && c->r[14] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[6] != 21) {
        if (rds8(a + act::CROUCH) == 1 && c->r[14] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        if (c->r[6] == 16 && rds8(a + act::CROUCH) == 0 &&
            ((c->r[7] == 1 && (c->r[5] & DIRS) == DIR_1) || (c->r[7] == 0 && (c->r[5] & DIRS) == DIR_0))) {
            setter = game::F_0606AB1C;
            goto start;
        }
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
done:
    pop_saves(c, S);
    RTS(c);
    return;
turn_from_1:
    wr8(a + act::FACING, 0);
    setter = game::F_0606AAAC;
start:
    pop_saves(c, S);
    GJUMP(c, setter);
}

// The ground attack check of a kind with setters k: GAME.BIN's slots 2 and 3 (the dash, not during it)
// and 4 (action 24, not during it), then the newly pressed buttons with the held directions. R0 = 1 when
// an action was started.
void kind_ground_attacks(sh2_ctx *c, const kind_attack_setters &k) {
    const sh2_saves &S = st021::SAVES_0609F408;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[11] = rd8(c->r[14] + act::ACTION);
    uint32_t setter = 0;
    if (c->r[11] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, k.dash, k.ret[0]);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, k.dash, k.ret[1]);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[11] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, k.back, k.ret[2]);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t h = rd16(c->r[14] + act::HELD), d = h & DIRS, p = rd16(c->r[14] + act::PRESSED);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (b1 || b4) {
        if (d == 0)
            setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
        else if (d == DIR_0 || d == DIR_1)
            setter = b1 ? game::F_0606AFA2 : game::F_0606AF3E;
        else if (d == DOWN)
            setter = b1 ? game::F_0606B058 : k.down;
        else if (h & DOWN)
            setter = b1 ? k.held_down_1 : k.held_down_4;
    }
    if (setter == 0) goto no;
}
    if (!kind_attack_call(c, setter, game::F_0606AF3E, STAGE_BOX_161, {k.ret[3], k.ret[4], k.ret[5]})) return;
yes:
    c->r[0] = c->r[12];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609F408: the third stage kind's ground attack check.
SH2_ENTRY void st021_0609F408(sh2_ctx *c) {
    static const kind_attack_setters K{
        st021::F_0609EED2, st021::F_0609EF08,
        st021::F_0609F02C, st021::F_0609F064,
        st021::F_0609F09C, {0x0609F428u, 0x0609F440u, 0x0609F45Cu, 0x0609F4F6u, 0x0609F504u, 0x0609F54Au}};
    kind_ground_attacks(c, K);
}
