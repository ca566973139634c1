// The first stage kind's input checks: the movement check (GAME.BIN's basic actions from the held
// pad), the ground and second attack checks (commands of GAME.BIN's slots 2 to 4, then the newly pressed
// buttons with the held directions). Its command recognisers and command-move check are held bodies
// (guest/common/stage_held_kind_a_commands.cpp) that stages holding the kind at a shift run too.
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
