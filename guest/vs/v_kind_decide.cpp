// Kind 83A0's decision for its control task: the distances to the nearest opponent, the heights, the
// points and random draws become the fighter's simulated pad words and completed command slots. GAME.BIN's
// fourth kind decides by the same rules in another frame (no stack words, other registers) and goes on
// from the floor ladder to the air and height ladders, where this one stops.
// Also the check entries of kinds 83A0, 83E0, 8820 and 8B20 that hold a copy of the common movement
// checks.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Copies of the common movement checks inside the kinds' own code: they jump only, so each copy runs
// as the routine it repeats.
SH2_SAME(0x0608999A, vs_06083F9A)
SH2_SAME(0x0608AE62, vs_0608132E)
SH2_SAME(0x0608D766, vs_06085EC6)
SH2_SAME(0x060910BE, vs_06085EC6)

namespace {

// Registers of the decision: R14 the fighter, R12 its nearest opponent, R13 |dx|, R9 |dy|, R11 = 1
// (the completed flag), R10 = the turn routine; the stack words +0 T (the direction toward the
// opponent) and +4 T + 0x20.
constexpr uint32_t SLOT = 290;  // the completed flag of command slot s: +290 + 4 s

int32_t dx(sh2_ctx *c) {
    return (int32_t)c->r[13];
}
int32_t dy(sh2_ctx *c) {
    return (int32_t)c->r[9];
}
int32_t gauge(sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_ground(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

void finish(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0608A52C);
    RTS(c);
}
void turn(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    GCALL(c, c->r[10], ret);
    finish(c);
}
// press H/N, then the turn when `turns`.
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, bool turns, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    if (turns) return turn(c, ret);
    finish(c);
}
// slot s (or s + 1 when the fighter faces 1) with the changed word C.
void slot(sh2_ctx *c, uint32_t s, bool paired, uint32_t changed) {
    if (paired && rd8(c->r[14] + act::FACING) != 0) ++s;
    wr8(c->r[14] + SLOT + 4 * s, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
}
void slot_end(sh2_ctx *c, uint32_t s, uint32_t changed) {
    slot(c, s, true, changed);
    finish(c);
}
// 0608A8E4: slot 11 completed with 0x0004, the turn, the epilogue. R0 = 334, R8 = 4.
void slot11_four(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[11]);
    wr16(c->r[14] + c->r[0] + 88, c->r[8]);
    turn(c, 0x0608A8EEu);
}
void slot11_four_tail(sh2_ctx *c) {
    c->r[0] = 334;
    c->r[8] = 4;
    slot11_four(c);
}

}  // namespace

// 0608A52C: control record R4 (+8 the fighter, +16 its nearest opponent).
SH2_ENTRY void vs_0608A52C(sh2_ctx *c) {
    push_saves(c, vs::SAVES_0608A52C);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = 1;
    c->r[10] = vs::F_0606FFF6;
    c->r[4] = c->r[14];
    GCALL(c, vs::F_06070050, 0x0608A542u);
    if ((c->r[0] & 0xFFu) == 0) return finish(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0608A550u);
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0608A55Cu);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0608A568u);
    c->r[8] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 2);
// One draw; the rule fires when the low four bits are 0.
#define ONE_IN_16(ret)                                                                                       \
    GRANDOM(c, ret);                                                                                         \
    if ((c->r[0] & 15u) == 0)
    if ((int32_t)c->r[8] > 0x100000) {  // the other line
        if (dx(c) < 0x400000 && gauge(c) > 64) {
            ONE_IN_16(0x0608A58Eu) {
                slot(c, 11, false, 0x1000);
                return turn(c, 0x0608A5A2u);
            }
        }
        if (dx(c) < 0x800000 && gauge(c) > 64) {
            ONE_IN_16(0x0608A5B2u) return slot_end(c, 8, 0x1000);
        }
        if (dx(c) < 0x1000000 && gauge(c) > 16) {
            ONE_IN_16(0x0608A5D6u) return slot_end(c, 14, 0x1000);
        }
        return finish(c);
    }
    {
        const uint32_t t =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15] + 0, t);
        wr32(c->r[15] + 4, t + 0x20u);
    }
    const uint32_t T = rd32(c->r[15] + 0);
    if (!on_ground(c->r[14])) goto height;
    if (above_ground(c->r[12])) goto air;
    if (!on_ground(c->r[12])) goto height;

    // Both on their ground.
    if (dx(c) > 0x800000 && dx(c) < 0xA00000) {
        ONE_IN_16(0x0608A62Au) {
            wr16(c->r[14] + act::HELD, T + 0x10u);
            return finish(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0608A644u);
    if ((c->r[0] & 1u) == 0) {
        if (dx(c) < 0x400000) return slot_end(c, 14, 0x0001);
        if (dx(c) < 0x500000) return press(c, 0x20, 0x0001, true, 0x0608A66Cu);
        if (dx(c) < 0x600000) return press(c, rd32(c->r[15] + 4), 0x0004, true, 0x0608A67Eu);
        return finish(c);
    }
    if (dx(c) < 0x380000) return press(c, T, 0x0004, true, 0x0608A694u);
    if (dx(c) < 0x400000) return press(c, 0, 0x0001, true, 0x0608A6A4u);
    if (dx(c) < 0x500000) return press(c, T, 0x0001, true, 0x0608A6B4u);
    if (dx(c) < 0x600000) return press(c, 0, 0x0004, true, 0x0608A6C4u);
    if (dx(c) < 0x800000) return press(c, T, 0x0004, true, 0x0608A6D4u);
    if (dx(c) < 0x2000000 && gauge(c) > 64) {
        ONE_IN_16(0x0608A6E6u) return slot_end(c, 16, 0x1000);
    }
    return finish(c);

air:  // on its ground, the opponent above its ground
    if (dx(c) < 0x400000) {
        if (gauge(c) > 64) {
            ONE_IN_16(0x0608A716u) return slot_end(c, 18, 0x1000);
        }
        if (dx(c) < 0x200000 && dy(c) < 0x600000) return press(c, 0x20, 0x0004, true, 0x0608A744u);
        if (dy(c) < 0x600000) {
            slot(c, 11, false, 0x0001);
            return turn(c, 0x0608A75Au);
        }
        if (dy(c) < 0x800000) return slot11_four_tail(c);
        return finish(c);
    }
    if (dx(c) < 0x600000) {
        if (dy(c) < 0x600000) {
            slot(c, 11, false, 0x0001);
            return turn(c, 0x0608A786u);
        }
        if (dy(c) < 0x800000) return slot11_four_tail(c);
        return finish(c);
    }
    if (dx(c) < 0x800000 && dy(c) < 0x800000) return slot11_four_tail(c);
    return finish(c);

height:  // off its ground, or the opponent below its ground
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[12] + act::HEIGHT)) {
        if (dx(c) < 0x400000 && dy(c) < 0x600000) return press(c, 0, 0x0001, false, 0);
        if (dx(c) < 0x600000 && dy(c) < 0x800000) return press(c, 0, 0x0004, false, 0);
    }
    if (!above_ground(c->r[14]) || !above_ground(c->r[12]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[12] + act::HEIGHT))
        return finish(c);
    if (dx(c) < 0x400000 && dy(c) < 0x600000) return press(c, 0, 0x0001, false, 0);
    if (dx(c) < 0x600000 && dy(c) < 0x800000) return press(c, 0, 0x0004, false, 0);
    finish(c);
#undef ONE_IN_16
}

// 0608A8E4: entered by the decision's jump with the frame pushed, R0 = 334, R8 = 4, R10 = the turn
// routine, R11 = 1, R12 = the opponent, R14 = the fighter.
SH2_ENTRY void vs_0608A8E4(sh2_ctx *c) {
    slot11_four(c);
}
