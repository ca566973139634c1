// Kind B20A: its motion step with the own motion modes 26 to 29, and its reaction step (the penalty of a
// reaction in actions 64 to 66, action 192 from actions 96 to 98, its own reaction 184).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st072_0609B526(sh2_ctx *c);  // mode 28's move and end (guest/common/stage_st072.cpp)

SH2_SAME(0x0609B448, st011_0609AF40)    // motion mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609B554, st011_0609B04C)    // motion mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609B480, m_0krnl_0600440E)  // a plain return

namespace {

constexpr uint32_t PENALTY = 4;  // taken from the +254 of the actor at +204 by a reaction in actions 64-66

// X (at the actor's offset R0) moved by the speed along the facing.
void move_and_end(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + c->r[0], rd8(a + act::FACING) == 0 ? rd32(a + c->r[0]) + v : rd32(a + c->r[0]) - v);
}

void end_test(sh2_ctx *c, uint32_t setter) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, setter);
        return;
    }
    RTS(c);
}

void mode_27(sh2_ctx *c) {
    if (c->r[0] == 1) {
        c->r[0] = act::X;
        move_and_end(c);
    }
    end_test(c, game::F_0606AA36);
}

}  // namespace

// The motion step from the mode test: R14 = the actor, R0 = the motion mode.
// 0609BA70: the motion step of actor R4: its own modes 26 to 29, or GAME.BIN's common motion step; then
// the input checks again when the re-run flag is 1 (and the flag cleared).
// 0609BA80: the motion step past the mode-26 test (R0 = the motion mode, R14 = the actor, the frame).
SH2_INNER(st072_motion, 0x0609BA70u, 0x0609BA80u)
void st072_motion(sh2_ctx *c, uint32_t entry) {
    const bool tested = entry == 0x0609BA80u;
    if (!tested) {
        push_saves(c, st072::SAVES_0609B20A);
        c->r[14] = c->r[4];
        c->r[0] = rd8(c->r[14] + act::MOTION);
        if (c->r[0] == 26) {
            c->r[4] = c->r[14];
            GCALL(c, st072::F_0609B448, 0x0609BA94u);
            goto rerun;
        }
    }
    c->r[4] = c->r[14];
    switch (c->r[0]) {
    case 27: GCALL(c, st072::F_0609B4BC, 0x0609BA9Cu); break;
    case 28: GCALL(c, st072::F_0609B4F2, 0x0609BAA4u); break;
    case 29: GCALL(c, st072::F_0609B554, 0x0609BAACu); break;
    default: GCALL(c, game::F_0606943C, 0x0609BAB6u); break;
    }
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st072::F_0609B9A4, 0x0609BAC2u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st072::SAVES_0609B20A);
    RTS(c);
}

namespace {

// The reaction step: R14 = the actor, the frame pushed.
enum react_entry : uint32_t {
    // 0609BACE: the reaction step of actor R4; ends in its own action 184 for reaction 184, else in
    // GAME.BIN's reaction dispatch (R0 = the reaction).
    R_START = 0x0609BACEu,
    // 0609BADC: the penalty test of a pending reaction (R14 = the actor, the frame).
    R_PENALTY = 0x0609BADCu,
    // 0609BB1C: action 192 from actions 96 to 98 (R14 = the actor, the frame).
    R_192 = 0x0609BB1Cu,
};

}  // namespace

SH2_INNER(st072_reaction, 0x0609BACEu, 0x0609BADCu, 0x0609BB1Cu)
void st072_reaction(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    switch (e) {
    case R_START: break;
    case R_PENALTY: a = c->r[14]; goto penalty;
    case R_192: a = c->r[14]; goto start_192;
    }
    push_saves(c, st072::SAVES_0609B20A);
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rd8(a + act::REACTION) != 0) {
    penalty:
        c->r[0] = rd8(a + act::ACTION);
        if (c->r[0] >= 64 && c->r[0] <= 66) {
            c->r[4] = rd32(a + act::HITTER);
            if (c->r[4] != 0) wr16(c->r[4] + act::SCORE, rd16(c->r[4] + act::SCORE) - PENALTY);
        }
    }
    c->r[0] = rd8(a + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98) {
    start_192:
        if ((int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x04u) != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609BB34u);
        }
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st072::SAVES_0609B20A);
    GJUMP(c, c->r[0] == 184 ? st072::F_0609B304 : game::F_06069540);
}

// 0609B4BC: motion mode 27 of actor R4: X moves on animation frame 1; action 18 once the animation ends.
SH2_ENTRY void st072_0609B4BC(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[4] + act::FRAME);
    mode_27(c);
}
// 0609B4C0: the same with R0 = the animation frame.
SH2_ENTRY void st072_0609B4C0(sh2_ctx *c) {
    mode_27(c);
}
// 0609B4F2: motion mode 28 of actor R4: from animation frame 4 on the stance byte is 1 and the speed
// runs down by the acceleration (0 once it is not positive); X moves every call; action 18 at the end.
SH2_ENTRY void st072_0609B4F2(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + act::CROUCH, 0);
    if (rd8(a + act::FRAME) > 3) {
        wr8(a + act::CROUCH, 1);
        const int32_t v = (int32_t)rd32(a + act::VX);
        wr32(a + act::VX, v <= 0 ? 0u : (uint32_t)v + rd32(a + act::AX));
    }
    c->r[0] = act::X;
    st072_0609B526(c);
}
// 0609B526: mode 28's move and end test (R0 = 124, X's offset; the code other stages hold).
SH2_SAME(0x0609B526, st072_0609B526)
// 0609B552: the entry just before motion mode 29.
SH2_ENTRY void st072_0609B552(sh2_ctx *c) {
    st011_0609B04C(c);
}
