// The computer-control task of ST092.BIN's kind A, written once against ST092.BIN's addresses for the
// stages that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the end of the task once its
// actor is gone, the standstill while the event runs, the actor's pad words cleared every frame, the
// start (standing once the actor runs), then steering toward a random target through GAME.BIN's input
// step and the kind's attack chooser against the nearest opponent followed by GAME.BIN's guard reaction.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_control_task.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

void done(sh2_ctx *c) {
    pop_saves(c, stg::SAVES_0609B954);
    RTS(c);
}

}  // namespace

// 0609B954: the control task, R4 = the control record (R14, R13, R12 and PR pushed; R14 = the record,
// R13 = its actor, R12 = 0).
SH2_BODY(stg_0609B954, stg::F_0609B954)
void stg_0609B954(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, stg::SAVES_0609B954);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (stage_control_actor_gone(c->r[14], c->r[13], ctl_task::ENDING)) {
        wr16(c->r[14] + ctl::STATE, ctl_task::ENDING);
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
        GCALL_ARGS(c, stg::F_0606C5F0, img(m, 0x0609B99Eu), c->r[13]);
        stage_control_start_fields(c->r[13], c->r[12]);
        wr16(c->r[14] + ctl::STATE, ctl_task::AGGRESSIVE);
        return done(c);
    case ctl_task::AGGRESSIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, stg::F_0606ECF2, img(m, 0x0609B9CAu), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609B9D2u));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, stg::F_0606C70E, img(m, 0x0609B9EEu), c->r[14]);
        GCALL_ARGS(c, stg::F_0606EA28, img(m, 0x0609B9F8u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return done(c);
        GCALL_ARGS(c, img(m, stg::F_0609BA60), img(m, 0x0609BA04u), c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, stg::SAVES_0609B954);
        GJUMP(c, stg::F_0606CBF8);
    case ctl_task::ENDING: wr16(c->r[14] + ctl::STATE, ctl_task::FREEING); [[fallthrough]];
    case ctl_task::FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, stg::SAVES_0609B954);
        GJUMP(c, k0::F_060093FA);
    default: return done(c);
    }
}
