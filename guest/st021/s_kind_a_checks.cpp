// The first stage kind's input checks: the movement check (GAME.BIN's basic actions from the held
// pad), the ground and second attack checks (commands of GAME.BIN's slots 2 to 4, then the newly pressed
// buttons with the held directions), the command recognisers and the command-move check (the kind's
// special moves on a completed command and a changed button).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/kind_checks.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

// Held pad bits.
constexpr uint32_t DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// 0609D522: the movement check of actor R4, which another stage runs with the same code.
void st021_0609D522(sh2_ctx *c);
SH2_SAME(0x0609D522, st021_0609D522)

// The ground attack check from its start and from 0609D718, the branch on the slot-3 test (T = its flag
// is 1, R4 = the action). R14 = the actor, R13 = 0, R11 = 1, the held directions in the frame's halfword.
SH2_INNER(st021_ground_attack, st021::F_0609D6D2, st021::F_0609D718)
void st021_ground_attack(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609D6D2;
    uint32_t setter = 0;
    if (entry == st021::F_0609D718) goto slot3;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto buttons;
        goto slot4;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609C95E, 0x0609D70Eu);
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto yes;
    }
    c->t = rd8(c->r[14] + done_of(3)) == 1;
slot3:
    if (c->t) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609C95E, 0x0609D726u);
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto yes;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st021::F_0609C990, 0x0609D742u);
    wr8(c->r[14] + done_of(4), c->r[13]);
    goto yes;
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (!b1 && !b4) goto no;
    if (d == 0) {
        setter = b1 ? game::F_0606AF70 : game::F_0606AF0C;
    } else if (d == DIR_0 || d == DIR_1) {
        setter = b1 ? game::F_0606AFA2 : st021::F_0609C9CA;
    } else if (d & DOWN) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    if (!kind_attack_call(c, setter, st021::F_0609C9CA, BOX_161, {0x0609D7D6u, 0x0609D7E4u, 0x0609D82Cu}))
        return;
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609D848: the second attack check: the guard bit held is action 60; else a newly pressed 0x0001 is
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
SH2_ENTRY void st021_0609D848(sh2_ctx *c) {
    stage_leaper_guard_check(c, st021::SAVES_0609D848, 0x0609D8E0u);
}

// 0609D4D4: the command recognisers of actor R4: GAME.BIN's standard slots, then seven of the kind's.
SH2_ENTRY void st021_0609D4D4(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609D4D4);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609D4DEu);
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], 0x0609D4E8u, c->r[14], st021::CMD_A_SLOT8, 8);
    GCALL_ARGS(c, c->r[13], 0x0609D4F2u, c->r[14], st021::CMD_SLOT10, 10);
    GCALL_ARGS(c, c->r[13], 0x0609D4FCu, c->r[14], st021::CMD_SLOT11, 11);
    GCALL_ARGS(c, c->r[13], 0x0609D506u, c->r[14], st021::CMD_A_SLOT12, 12);
    GCALL_ARGS(c, c->r[13], 0x0609D510u, c->r[14], st021::CMD_A_SLOT13, 13);
    GCALL_ARGS(c, c->r[13], 0x0609D51Au, c->r[14], st021::CMD_A_SLOT14, 14);
    GCALL_ARGS(c, c->r[13], 0x0609D51Eu, c->r[14], st021::CMD_A_SLOT15, 15);
    pop_saves(c, st021::SAVES_0609D4D4);
    RTS(c);
}

// 0609D8F2: the command-move check: slot 1 without a button, then slots 8, 10, 14 and 15 on a changed
// attack button, then slots 14 and 15 on a changed 0x1000. R0 = 1 when a command was consumed.
SH2_ENTRY void st021_0609D8F2(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609D8F2;
    struct row {
        uint32_t slot;
        uint32_t on_1, on_4;
        int facing;  // -1: not written
    };
    static const row ROWS[4] = {{8, st021::F_0609CA46, st021::F_0609CAD8, -1},
                                {10, st021::F_0609CB22, st021::F_0609CB56, -1},
                                {14, st021::F_0609CB8A, st021::F_0609CBB8, 0},
                                {15, st021::F_0609CB8A, st021::F_0609CBB8, 1}};
    uint32_t slot = 0, setter = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x0609D90Cu);
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto yes;
    }
    wr16(c->r[15], rd16(c->r[14] + act::CHANGED));
    for (const row &r : ROWS) {
        if (rd8(c->r[14] + done_of(r.slot)) != 1) continue;
        const uint32_t changed = rd16(c->r[15]);
        if (changed & 0x0001u)
            setter = r.on_1;
        else if (changed & 0x0004u)
            setter = r.on_4;
        else
            continue;
        if (r.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)r.facing);
        slot = r.slot;
        goto call;
    }
    if ((rd16(c->r[15]) & 0x1000u) == 0) goto no;
    if (rd8(c->r[14] + done_of(14)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        slot = 14;
    } else if (rd8(c->r[14] + done_of(15)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        slot = 15;
    } else {
        goto no;
    }
    setter = st021::F_0609CC1C;
call:
    c->r[4] = c->r[14];
    c->r[11] = done_of(slot);  // the slot's completed flag, kept over the call
    GCALL(c, setter, 0x0609DA2Au);
    wr8(c->r[14] + c->r[11], c->r[13]);
yes:
    c->r[0] = c->r[12];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
