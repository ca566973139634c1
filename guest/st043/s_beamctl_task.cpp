// The charge-beam kind's control task: it plays its actor as a computer opponent, clearing the pad
// words each frame and writing new ones. State 0 (1) waits for the actor to run and resets it to
// action 16, then fights in state 16 (stays passive in state 17); the fight retargets at random, steers
// with GAME.BIN's approach, then the kind's close-range decision and the guard act against the nearest
// opponent; the passive actor settles into action 101 and ends 128.0 behind the left screen edge.
// States 48 and 49 free the task once the actor is gone. Nothing at all happens while a scene plays.
//
// Registers: R13 = the control record, R14 = its actor, R8 = 16, R9 = the action reset, R10 = 2,
// R11 = 48, R12 = 0; the frame R14, R13, R12, R11, R10, R9, R8, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st043::SAVES_060A5E78;
constexpr uint32_t FIGHT = 16, PASSIVE = 17, FREEING = 49;
constexpr uint32_t BEHIND = 0xFF800000u;  // 128.0 to the left of the left screen edge

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// From the approach on (a target present): the approach, the decision and the guard.
void approach(sh2_ctx *c, bool steer) {
    if (steer) GCALL_ARGS(c, game::F_0606C70E, 0x060A5F72u, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A5F7Cu, c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    GCALL_ARGS(c, st043::F_060A6048, 0x060A5F88u, c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// State 16: the retarget timer run down, or a random target and a period of 0 to 1279 frames.
void fight(sh2_ctx *c) {
    const int32_t t = (int32_t)rds16(c->r[13] + ctl::RETARGET);
    if (t <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A5F4Cu, c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x060A5F56u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x04FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, (uint32_t)(t - 1));
    }
    approach(c, rd32(c->r[13] + ctl::TARGET) != 0);
}

enum passive_from : uint32_t {
    // 060A5F9E: state 17 with R0 = the actor's action byte.
    P_TOP = 0x060A5F9Eu,
    // 060A5FBA: state 17 past the reset of action 107.
    P_RESET = 0x060A5FBAu,
    // 060A5FD2: state 17's edge test (T = action 16).
    P_EDGE = 0x060A5FD2u,
};

}  // namespace

// State 17 with R0 = the action byte: 107 becomes 101 in motion mode 1, 101 keeps motion mode 1,
// action 16 its timer word at 0 (from P_EDGE: T = action 16); then the left-edge test.
SH2_INNER(st043_passive, 0x060A5F9Eu, 0x060A5FBAu, 0x060A5FD2u)
void st043_passive(sh2_ctx *c, uint32_t from) {
    if (from == P_EDGE) goto edge;
    if (from == P_RESET) goto reset_done;
    if ((c->r[0] & 0xFFu) == 107) {
        GCALL_ARGS(c, c->r[9], 0x060A5FACu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A5FB2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, 1);
    }
reset_done:
    if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
    c->t = rd8(c->r[14] + act::ACTION) == 16;
edge:
    if (c->t) wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + BEHIND)) {
        wr16(c->r[13] + ctl::STATE, c->r[11]);
        wr16(c->r[14] + act::STATE, c->r[10]);
    }
    done(c);
}

namespace {

// The states other than 0 and 1 (R0 = the state, T = state 16).
void others(sh2_ctx *c) {
    if (c->t) return fight(c);
    switch (c->r[0] & 0xFFFFu) {
    case PASSIVE: c->r[0] = rd8(c->r[14] + act::ACTION); return st043_passive(c, P_TOP);
    case 48: wr16(c->r[13] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return done(c);
    }
}

// The end of a start once the action byte is written: motion mode 2, the speeds 0, the next state.
void start_end(sh2_ctx *c, uint32_t next) {
    wr8(c->r[14] + act::MOTION, c->r[10]);
    wr32(c->r[14] + act::VX, c->r[12]);
    wr32(c->r[14] + act::VHEIGHT, c->r[12]);
    wr16(c->r[13] + ctl::STATE, next);
    done(c);
}

void task(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[11] = 48;
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    if (rd16(c->r[13] + ctl::STATE) < c->r[11] &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, c->r[11]);
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    c->r[12] = 0;
    c->r[8] = FIGHT;
    c->r[9] = game::F_0606C5F0;
    c->r[10] = 2;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    if (c->r[0] > 1) {
        c->t = c->r[0] == FIGHT;
        return others(c);
    }
    if (rd16(c->r[14] + act::STATE) == 0) return done(c);
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    if (c->r[0] == 0) {
        GCALL_ARGS(c, c->r[9], 0x060A5F00u, c->r[14]);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        return start_end(c, FIGHT);
    }
    GCALL_ARGS(c, c->r[9], 0x060A5F26u, c->r[14]);
    wr8(c->r[14] + act::ACTION, c->r[8]);
    start_end(c, PASSIVE);
}

}  // namespace

// 060A5E78: the control task of record R4.
SH2_ENTRY void st043_060A5E78(sh2_ctx *c) {
    task(c);
}
// 060A5ED8: the states other than 0 and 1 (R0 = the state, T = state 16).
SH2_ENTRY void st043_060A5ED8(sh2_ctx *c) {
    others(c);
}
// 060A5F08: the end of state 0's start, its action byte written.
SH2_ENTRY void st043_060A5F08(sh2_ctx *c) {
    start_end(c, FIGHT);
}
// 060A5F3A: R0 stored as the state, then state 16's step.
SH2_ENTRY void st043_060A5F3A(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    fight(c);
}
// 060A5F6C: state 16 past its retarget, a target present.
SH2_ENTRY void st043_060A5F6C(sh2_ctx *c) {
    approach(c, true);
}
