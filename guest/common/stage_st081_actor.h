// ST081.BIN's actor routine as the stages that hold its code at the same addresses run it
// (guest/common/stage_st081_actor.cpp): the pieces their rows alias, the two points of the frame's second
// half that their own code continues in, and the motion step, run with each stage's motion table.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// The pieces, entered through each holder's SH2_SAME rows (the model's own among them).
void st081_060981B8(sh2_ctx *c);
void st081_0609895A(sh2_ctx *c);
void st081_06098F14(sh2_ctx *c);
void st081_06099018(sh2_ctx *c);
void st081_060990EC(sh2_ctx *c);
void st081_06099190(sh2_ctx *c);
void st081_06099194(sh2_ctx *c);
void st081_060991FC(sh2_ctx *c);
void st081_06099336(sh2_ctx *c);
void st081_06099380(sh2_ctx *c);
void st081_060993B8(sh2_ctx *c);
void st081_060993F0(sh2_ctx *c);
void st081_06099420(sh2_ctx *c);
void st081_06099450(sh2_ctx *c);
void st081_0609948A(sh2_ctx *c);

// A stage's kind tables (the motion step reads the motion table), and the empty routine its blocks call
// where a kind has no routine of its own.
struct stage_st081_tables : stage_kind_tables {
    uint32_t empty;
};

// Entry points of the motion step.
enum stage_st081_entry : uint32_t {
    STAGE_ST081_MOTION = 0x06098DB8u,    // the motion step from its start
    STAGE_ST081_STEP_360 = 0x06098F5Eu,  // motion case 360's first call, to R2
    STAGE_ST081_STEP_640 = 0x06099074u,  // motion case 640 from its start
    STAGE_ST081_STEP_688 = 0x060990AAu,  // motion case 688's second call
    STAGE_ST081_STEP_816 = 0x06099126u,  // motion case 816's first call, to R3
    STAGE_ST081_STEP_976 = 0x060991CAu,  // motion case 976's second call
};

// Runs the motion step from entry e with the stage's tables t, then the rest of the frame.
void stage_st081_motion_run(sh2_ctx *c, const stage_st081_tables &t, stage_st081_entry e);

// 06098C76: the sub-step loop from its start (R8 = the event-mode byte's address, R11 = 1), then the
// boxes, the placement and the draw.
void stage_st081_sub_steps(sh2_ctx *c);

// 0609931E: a motion case's join: the check flags cleared, the frame load, the rest of the sub-step.
void stage_st081_motion_join(sh2_ctx *c);

// The routine's set-up by kind and running frame as a stage holds them: its kind tables (these read the
// set-up and reaction tables), and the return points of the calls where the stages' copies lie a few bytes
// apart (the attributes' two calls, the second scale, the gauge's remainders and effect, the bounds, the
// pad).
struct stage_st081_frame : stage_kind_tables {
    uint32_t empty;
    uint32_t ret_cpu, ret_player, ret_scale_y, ret_regen, ret_drain, ret_sound, ret_spawn, ret_bounds,
        ret_pad;
};

// Entry points of the set-up by kind and the running frame.
enum stage_st081_frame_entry : uint32_t {
    STAGE_ST081_SETUP = 0x06098276u,      // the type switch: R2 = the animation table, R4 = the directory
    STAGE_ST081_SETUP_638 = 0x06098524u,  // the last instruction of set-up case 628, then case 638
    STAGE_ST081_SETUP_728 = 0x06098582u,  // set-up case 728's call of the routine in R3
    STAGE_ST081_RUNNING = 0x0609864Eu,    // state 1 from its first division (R1 = MACL, R0 = R11, R3)
};

// Runs the set-up by kind or the running frame from entry e with the stage's tables t.
void stage_st081_frame_run(sh2_ctx *c, const stage_st081_frame &t, stage_st081_frame_entry e);
