// The stage's computer-control task: clears its actor's pad words every frame, starts the actor once it
// is in play, then re-targets at random intervals, steers toward the target through GAME.BIN's input
// step and runs the close-range decisions and the guard reaction against the nearest opponent. It frees
// itself once its actor leaves play.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Return points of the calls inside the routine (the nearest-opponent search's is an entry).
constexpr uint32_t RET_RESET = 0x0609AD14u, RET_TARGET = 0x0609AD2Cu, RET_RANDOM = 0x0609AD34u,
                   RET_INPUT = 0x0609AD4Eu, RET_NEAREST = 0x0609AD60u, RET_CLOSE = 0x0609AD70u;

enum task_entry : uint32_t {
    // 0609ACAC: the control task, R4 = its record.
    T_PUSH_R14 = 0x0609ACACu,
    // 0609ACB0: the same with R14 = the record pushed and set: R13 pushed, R4 = 48, the end state.
    T_PUSH_R13 = 0x0609ACB0u,
    // 0609ACB4: from the push of R12 (R4 = the end state).
    T_PUSH_R12 = 0x0609ACB4u,
    // 0609ACB6: from the push of PR, then the body (R4 = the end state).
    T_PUSH_PR = 0x0609ACB6u,
    // 0609AD0C: the start of control: the actor standing in motion mode 2, state 16 (the frame in place).
    T_START = 0x0609AD0Cu,
    // 0609AD60: the control step past the nearest-opponent search (R0 = its result).
    T_NEAREST = 0x0609AD60u,
};

void done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609ACAC);
    RTS(c);
}

}  // namespace

// R14 = the record, R13 = its actor, R12 = 0; the frame R14, R13, R12, PR.
SH2_INNER(st072_task, 0x0609ACACu, 0x0609ACB0u, 0x0609ACB4u, 0x0609ACB6u, 0x0609AD0Cu, 0x0609AD60u)
void st072_task(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case T_PUSH_R14:
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        [[fallthrough]];
    case T_PUSH_R13:
        push(c, c->r[13]);
        c->r[4] = 48;
        [[fallthrough]];
    case T_PUSH_R12: push(c, c->r[12]); [[fallthrough]];
    case T_PUSH_PR: push(c, c->pr); break;
    case T_START: goto start;
    case T_NEAREST: goto nearest;
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] < c->r[4] && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return done(c);
        goto start;
    case 16: goto control;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        c->r[3] = k0::F_060093FA;
        pop_saves(c, st072::SAVES_0609ACAC);
        GJUMP(c, c->r[3]);
        return;
    default: return done(c);
    }

start:
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606C5F0, RET_RESET);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, 0);
    wr32(c->r[13] + act::VHEIGHT, 0);
    wr16(c->r[14] + ctl::STATE, 16);
    return done(c);

control:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, RET_TARGET);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, RET_RANDOM);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, RET_INPUT);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, RET_NEAREST);
nearest:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[14];
    GCALL(c, st072::F_0609ADC0, RET_CLOSE);
    c->r[4] = c->r[14];
    c->r[2] = game::F_0606CBF8;
    pop_saves(c, st072::SAVES_0609ACAC);
    GJUMP(c, c->r[2]);
}
