// Record work of the three-behaviour computer control (a sub-task record driving one actor: started by
// its start state 0, 1 or 2, then aggressive 16, reactive 17 or passive 18, ending 48, freeing 49),
// shared by the stages that run it with different frames: plain writes and tests without guest calls,
// so each routine keeps its own calls, return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace ctl_task {
constexpr uint32_t AGGRESSIVE = 16, REACTIVE = 17, PASSIVE = 18, ENDING = 48, FREEING = 49;
}  // namespace ctl_task

// The actor is gone (state 2 or more, or its run length 0) while the record is below `ending`.
inline bool stage_control_actor_gone(uint32_t record, uint32_t actor, uint32_t ending) {
    return rd16(record + ctl::STATE) < ending &&
           (rd16(actor + act::STATE) >= 2 || rd16(actor + act::RUN) == 0);
}

// After the start's reset of the action fields: action 16, motion mode 2, both speeds `zero`.
inline void stage_control_start_fields(uint32_t actor, uint32_t zero) {
    wr8(actor + act::ACTION, 16);
    wr8(actor + act::MOTION, 2);
    wr32(actor + act::VX, zero);
    wr32(actor + act::VHEIGHT, zero);
}

// The start's end from start state `start`: its running state, and for the passive one the actor's
// bounds left off.
inline void stage_control_started(uint32_t record, uint32_t actor, uint32_t start) {
    wr16(record + ctl::STATE, ctl_task::AGGRESSIVE + start);
    if (start == 2) wr8(actor + act::BOUNDS_OFF, 1);
}

// The passive state's exits after its attack choice: more than 256.0 left of the screen's left edge
// `edge_l` the record ends and the actor is removed; else, hurt, the record turns aggressive, the bounds
// back on and the actor's panel shown.
inline void stage_control_passive_exits(uint32_t record, uint32_t actor, uint32_t edge_l) {
    if ((int32_t)rd32(actor + act::X) < (int32_t)(edge_l - 0x01000000u)) {
        wr16(record + ctl::STATE, ctl_task::ENDING);
        wr16(actor + act::STATE, 2);
    } else if ((int32_t)rds16(actor + act::POINTS) < (int32_t)rds16(actor + act::POINTS_MAX)) {
        wr16(record + ctl::STATE, ctl_task::AGGRESSIVE);
        wr8(actor + act::BOUNDS_OFF, 0);
        wr8(actor + act::PANEL, 1);
    }
}
