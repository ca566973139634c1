// The computer-control sub-task: a kernel task that plays its actor through the pad words. Every frame
// it clears them and, once the actor is active, steers toward a random target through GAME.BIN's
// control step, watches the nearest opponent and adds the close-range decision and GAME.BIN's guard
// reaction. It frees itself once its actor is retired or gone. R14 = the record, R13 = its actor,
// R12 = 0; the frame R14, R13, R12, PR.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END_STATE = 48;
const sh2_saves &S = st091::SAVES_0609B4CC;

enum task_entry : uint32_t {
    // 0609B4CC: the computer-control sub-task, R4 = its record (+8 the actor; state 0 waits, 16 controls,
    // 48 and 49 end).
    T_START = 0x0609B4CCu,
    // 0609B4F2: the test whether the actor is gone, the state below 48 (R14 = the record, R13 = its actor,
    // R12 = 0; the frame pushed).
    T_ALIVE = 0x0609B4F2u,
    // 0609B526: state 0, waiting for the actor.
    T_WAIT = 0x0609B526u,
    // 0609B552: state 16, R0 = the target timer.
    T_CONTROL = 0x0609B552u,
    // 0609B5C0: states 48 and 49: the frame popped and the record freed.
    T_FREE = 0x0609B5C0u,
};

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_INNER(st091_task, 0x0609B4CCu, 0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B5C0u)
void st091_task(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case T_START: break;
    case T_ALIVE: goto alive;
    case T_WAIT: goto wait;
    case T_CONTROL: goto control;
    case T_FREE: goto release;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) >= END_STATE) goto scene;
alive:
    if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, END_STATE);
        goto by_state;
    }
scene:
    if (rd8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
by_state:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0: goto wait;
    case 16: c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET); goto control;
    case END_STATE: wr16(c->r[14] + ctl::STATE, END_STATE + 1); goto release;
    case END_STATE + 1: goto release;
    default: return done(c);
    }

    // State 0: once the actor's own routine has started it, standing (action 16 in motion mode 2, both
    // speeds 0), the target timer 0, state 16.
wait:
    if (rd16(c->r[13] + act::STATE) == 0) return done(c);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606C5F0, 0x0609B534u);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 16);
    return done(c);

    // State 16 (R0 = the timer): a random opponent as target every 0 to 255 or 1,024 to 1,279 frames,
    // GAME.BIN's steering toward it, then against the nearest opponent the close-range decision and the
    // guard reaction.
control:
    if ((int32_t)c->r[0] <= 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609B560u);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609B566u);
        c->r[0] &= 0x4FFu;
    } else {
        c->r[0] -= 1;
    }
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x0609B57Eu);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609B588u);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return done(c);
    c->r[4] = c->r[14];
    GCALL(c, st091::F_0609B5D8, 0x0609B594u);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;

    // States 48 and 49: the work block freed, which ends the task.
release:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}
