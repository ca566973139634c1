// The third stage kind's input checks: the movement check (GAME.BIN's basic actions from the held pad,
// with the stance's own turn and rise). Its command recogniser, air attack check and ground attack check
// are held bodies (guest/common/stage_held_kind_cd_checks.cpp, stage_held_kind_cd_attacks.cpp).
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
