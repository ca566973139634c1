// The stage's input for an actor played by the computer: from the distances to the nearest opponent,
// whether each stands on its floor, the actor's facing, action and height speed and a few random draws,
// either simulated pad words (a direction held, a button pressed, then GAME.BIN turns the actor toward
// the opponent) or a completed input sequence that the choice of actions starts as if it were entered.
//
// Registers: R8 = 0x800000, R9 = 4, R10 = GAME.BIN's turn toward the opponent, R11 = the opponent, R12 = 1,
// R13 = DX, R14 = the actor; three longword locals: DY, the direction toward the opponent and that
// direction with the low bit 0x20.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NEAREST = 16, ACTOR = 8;  // the control record
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The end: the locals dropped, PR and R8 to R11 popped, then the shared end pops R12 to R14.
void finish(sh2_ctx *c) {
    c->r[15] += 12;
    c->pr = pop(c);
    for (int r = 8; r <= 11; ++r) c->r[r] = pop(c);
    GJUMP(c, st301::F_0609D5C0);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t sgn(uint32_t v) {
    return (int32_t)v;
}

// A completed sequence in slot n (or n + 1 when the actor faces -X), the changed word c.
void mark(sh2_ctx *c, uint32_t n, bool by_facing, uint32_t changed) {
    const uint32_t a = c->r[14];
    if (by_facing && rd8(a + act::FACING) != 0) ++n;
    wr8(a + done(n), c->r[12]);
    wr16(a + act::CHANGED, changed);
}

enum input_from : uint8_t { I_HEAD, I_ROLL1, I_ROLL2, I_DIAGONAL, I_ABOVE_NEAR };

// The outcomes that end the call: the pad words and GAME.BIN's turn; a slot and its changed word.
#define PRESS_FINISH(c, h, p, ret)                                                                           \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (p));                                                                           \
        GCALL_ARGS(c, (c)->r[10], (ret), (c)->r[14], (c)->r[11]);                                            \
        return finish(c);                                                                                    \
    } while (0)
#define MARK14(c, changed, ret)                                                                              \
    do {                                                                                                     \
        mark(c, 14, false, (changed));                                                                       \
        GCALL_ARGS(c, (c)->r[10], (ret), (c)->r[14], (c)->r[11]);                                            \
        return finish(c);                                                                                    \
    } while (0)

void input(sh2_ctx *c, input_from e) {
    uint32_t dy = 0, r = 0;
    switch (e) {
    case I_HEAD: break;
    case I_ROLL1: goto roll1;
    case I_ROLL2: goto roll2;
    case I_DIAGONAL: goto diagonal_right;
    case I_ABOVE_NEAR: goto above_near;
    }
    push_saves(c, st301::SAVES_0609D154);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ACTOR);
    c->r[11] = rd32(c->r[4] + NEAREST);
    c->r[8] = 0x00800000u;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D17Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return finish(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x0609D188u);
    c->r[13] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x0609D196u);
    wr32(c->r[15] + 0, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x0609D1A4u);
    if (sgn(c->r[0]) > 0x100000) return finish(c);
    c->r[1] = sgn(rd32(c->r[14] + act::X)) < sgn(rd32(c->r[11] + act::X)) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15] + 8, c->r[1] | 0x20u);
    if (!(sgn(c->r[0]) < 0x100000 && on_floor(c->r[14]))) goto both;

    // The ground rolls, one in 16 each, by the distance.
    if (sgn(c->r[13]) < sgn(c->r[8])) {
        GRANDOM(c, st301::F_0609D1E8);
    roll1:
        GABS(c, c->r[0] & 15u, 0x0609D1F0u);
        if (c->r[0] == 0) MARK14(c, 0x1000, 0x0609D208u);
    }
    if (sgn(c->r[13]) <= 0x300000) goto both;
    if (c->r[13] < 0x500000u) {
        GRANDOM(c, st301::F_0609D24C);
    roll2:
        GABS(c, c->r[0] & 15u, 0x0609D254u);
        if (c->r[0] == 0) MARK14(c, 2, 0x0609D26Cu);
    }
    if (sgn(c->r[13]) <= 0xB00000) goto both;
    if (c->r[13] < 0xD00000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609D280u, 0x0609D288u);
        if (c->r[0] == 0) MARK14(c, 1, 0x0609D2A0u);
    }
    if (sgn(c->r[13]) <= 0x1300000) goto both;
    if (c->r[13] < 0x1500000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609D2B4u, 0x0609D2BCu);
        if (c->r[0] == 0) MARK14(c, 4, 0x0609D2D4u);
    }

both:
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto air;
    if (sgn(c->r[13]) > sgn(c->r[8]) && sgn(c->r[13]) < 0xA00000) {
        GRANDOM(c, 0x0609D2E6u);
        if ((c->r[0] & 15u) == 0) {
            if (sgn(rd32(c->r[14] + act::X)) < sgn(rd32(c->r[11] + act::X))) {
            diagonal_right:
                wr16(c->r[14] + act::HELD, 0x90);
                return finish(c);
            }
            wr16(c->r[14] + act::HELD, 0x50);
            return finish(c);
        }
    }
    GRANDOM(c, 0x0609D318u);
    r = c->r[0];
    if (r & 1u) {
        if (sgn(c->r[13]) < 0x400000) PRESS_FINISH(c, rd32(c->r[15] + 4), 4, 0x0609D33Au);
        if (c->r[13] < 0x500000u) PRESS_FINISH(c, 0, 1, 0x0609D34Cu);
        if (sgn(c->r[13]) < sgn(c->r[8])) PRESS_FINISH(c, rd32(c->r[15] + 4), 1, 0x0609D360u);
        if (c->r[13] < 0xC00000u) {
            mark(c, 10, true, 1);
            return finish(c);
        }
        if (c->r[13] < 0x2000000u) {
            mark(c, 10, true, 4);
            return finish(c);
        }
    } else {
        if (sgn(c->r[13]) < 0x500000) PRESS_FINISH(c, 0x20, 1, 0x0609D3A4u);
        if (c->r[13] < 0xC00000u) PRESS_FINISH(c, rd32(c->r[15] + 8), 4, 0x0609D3B8u);
        if (c->r[13] < 0x1000000u) {
            mark(c, 8, true, 4);
            return finish(c);
        }
        if (c->r[13] < 0x2000000u) PRESS_FINISH(c, 0x20, 4, 0x0609D3E0u);
    }

air:
    dy = rd32(c->r[15] + 0);
    if (airborne(c->r[14]) && rd8(c->r[14] + act::ACTION) == 221) {
        wr16(c->r[14] + act::HELD,
             sgn(rd32(c->r[11] + act::HEIGHT)) < sgn(rd32(c->r[14] + act::HEIGHT)) ? 0x10u : 0x20u);
        return finish(c);
    }
    if (on_floor(c->r[14]) && airborne(c->r[11]) && sgn(c->r[13]) < sgn(c->r[8]) && sgn(dy) > 0x600000) {
        mark(c, 8, true, 1);
        return finish(c);
    }
    if (sgn(rd32(c->r[14] + act::HEIGHT)) >= sgn(rd32(c->r[11] + act::HEIGHT))) {
        if (!(airborne(c->r[14]) && airborne(c->r[11]) &&
              sgn(rd32(c->r[14] + act::HEIGHT)) > sgn(rd32(c->r[11] + act::HEIGHT))))
            return finish(c);
        if (sgn(c->r[13]) < 0x500000 && sgn(dy) < 0x500000) PRESS_FINISH(c, 0, 1, 0x0609D47Au);
        if (sgn(c->r[13]) < sgn(c->r[8]) && sgn(dy) < sgn(c->r[8])) PRESS_FINISH(c, 0, 4, 0x0609D492u);
        return finish(c);
    }
    if (sgn(c->r[13]) < 0x500000) {
        c->t = sgn(dy) >= 0x500000;
        c->r[4] = rd32(c->r[11] + act::HEIGHT);
    above_near:
        if (!c->t) PRESS_FINISH(c, 0x20, 1, 0x0609D4DAu);
        if (sgn(rd32(c->r[15] + 0)) < sgn(c->r[8])) PRESS_FINISH(c, 0x20, 4, 0x0609D4EEu);
        if (sgn(rd32(c->r[14] + act::VHEIGHT)) > 0) mark(c, 12, true, 1);
        return finish(c);
    }
    if (sgn(c->r[13]) < sgn(c->r[8]) && sgn(dy) < sgn(c->r[8])) PRESS_FINISH(c, 0x20, 4, 0x0609D52Au);
    if (sgn(c->r[13]) < 0xC00000) {
        if (sgn(rd32(c->r[14] + act::VHEIGHT)) > 0) mark(c, 12, true, 1);
        return finish(c);
    }
    if (sgn(c->r[13]) > 0x1000000 && sgn(rd32(c->r[14] + act::VHEIGHT)) > 0) mark(c, 12, true, 4);
    finish(c);
}

}  // namespace

SH2_SAME(0x0609D5C0, demo_0606285C)  // R12, R13 and R14 popped, return

// 0609D154: R4 = the control record. 0609D1E8 and 0609D24C: the ground's first and second rolls after
// their draws (R0 = the random value). 0609D2FA: the diagonal hold toward +X. 0609D4C8: the actor above
// and near the opponent (T = DY at 0x500000 or more, R4 = the opponent's height).
SH2_INNER(st301_control_input, st301::F_0609D154, st301::F_0609D1E8, st301::F_0609D24C, st301::F_0609D2FA,
          st301::F_0609D4C8)
void st301_control_input(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609D1E8: return input(c, I_ROLL1);
    case st301::F_0609D24C: return input(c, I_ROLL2);
    case st301::F_0609D2FA: return input(c, I_DIAGONAL);
    case st301::F_0609D4C8: return input(c, I_ABOVE_NEAR);
    default: return input(c, I_HEAD);
    }
}

#undef PRESS_FINISH
#undef MARK14
