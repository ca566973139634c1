// The computer-control task that several fighter kinds of a stage share, differing only in the attack
// chooser it calls: the end of the task once its actor is gone, the standstill while the event runs, the
// actor's pad words cleared every frame, the start (standing once the actor runs), then steering toward a
// random target through GAME.BIN's input step and the kind's chooser against the nearest opponent,
// followed by GAME.BIN's guard reaction. R14 = the record, R13 = its actor, R12 = 0 under the frame
// R14, R13, R12 and PR.
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control_task.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The return points of the task's calls, in the order they are made.
struct stage_control_points {
    uint32_t standing, target, random, approach, nearest, chooser;
};

// The task of control record R4 calling `chooser` (the frame pushed here and popped at every exit);
// `at_nearest` enters it past the nearest opponent's search (R0 = its result, R14 = the record, R13 =
// its actor, R12 = 0 under the frame).
inline void stage_control_family(sh2_ctx *c, uint32_t chooser, const stage_control_points &ret,
                                 bool at_nearest = false) {
    constexpr sh2_saves S{14, 13, 12, SH2_PR};
    if (at_nearest) goto nearest;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (stage_control_actor_gone(c->r[14], c->r[13], ctl_task::ENDING)) {
        wr16(c->r[14] + ctl::STATE, ctl_task::ENDING);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, ret.standing, c->r[13]);
        stage_control_start_fields(c->r[13], c->r[12]);
        wr16(c->r[14] + ctl::STATE, ctl_task::AGGRESSIVE);
        goto done;
    case ctl_task::AGGRESSIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, ret.target, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, ret.random);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, ret.approach, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, ret.nearest, c->r[13]);
    nearest:
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, chooser, ret.chooser, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case ctl_task::ENDING: wr16(c->r[14] + ctl::STATE, ctl_task::FREEING); [[fallthrough]];
    case ctl_task::FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}
