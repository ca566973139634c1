// Kind A's computer-control task (the control record R4, once per frame): the end of the task once its
// actor is gone, the standstill while the event runs, the actor's pad words cleared every frame, the
// start (standing once the actor runs), then steering toward a random target through GAME.BIN's input
// step and the decisions against the nearest opponent followed by GAME.BIN's guard reaction.
//
// Frame: R14, R13, R12 and PR pushed; R14 = the record, R13 = its actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ENGAGE = 16, ENDING = 48, FREEING = 49;

void done(sh2_ctx *c) {
    pop_saves(c, st162::SAVES_0609ADEC);
    RTS(c);
}

}  // namespace

// 0609ADEC: the control task, R4 = the control record.
SH2_ENTRY void st162_0609ADEC(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609ADEC);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        goto states;
    }
    if (rds8(k0::STORY_EVENT) != 0) return done(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AE36u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, ENGAGE);
        return done(c);
    case ENGAGE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609AE62u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609AE6Au);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609AE86u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609AE90u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return done(c);
        GCALL_ARGS(c, st162::F_0609AEF8, 0x0609AE9Cu, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, st162::SAVES_0609ADEC);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, st162::SAVES_0609ADEC);
        GJUMP(c, k0::F_060093FA);
    default: return done(c);
    }
}
