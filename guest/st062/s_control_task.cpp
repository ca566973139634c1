// The stage's second control task: a stage sub-task that plays its actor through the actor's pad words
// (GAME.BIN's input step toward a random target, the stage's close-range move choice, GAME.BIN's guard
// reaction), waiting for its actor to run and freeing itself once the actor is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t WAITING = 0, FIGHTING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t RETARGET_MASK = 0x4FF;  // the retarget timer: 0 to 1279 frames

}  // namespace

// The handler from its start, the event test (0609AD0C: R3 = the event byte's address) and the fight
// state (0609AD60). R14 = the record, R13 = the actor, R12 = 0; R14, R13, R12 and PR pushed.
SH2_INNER(st062_handler, st062::F_0609ACDC, st062::F_0609AD0C, st062::F_0609AD60)
void st062_handler(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609ACDC;
    switch (entry) {
    case st062::F_0609AD0C: goto event_test;
    case st062::F_0609AD60: goto fight;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        ((int32_t)rds16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        goto dispatch;
    }
    c->r[3] = k0::STORY_EVENT;
event_test:
    if (rd8(c->r[3]) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case WAITING:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AD4Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, FIGHTING);
        goto done;
    case FIGHTING: goto fight;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }
fight:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609AD76u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609AD80u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609AD94u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609AD9Eu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, st062::F_0609ADF0, 0x0609ADAEu, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
done:
    pop_saves(c, S);
    RTS(c);
}
