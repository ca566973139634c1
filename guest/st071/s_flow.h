// The stage flow routine's two halves: the head (the colour cycle, the stage states, scene 3's command
// runs) in s_flow.cpp and the scenes' steps in s_scenes.cpp, one guest routine under one frame.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st071_flow {
// Fields of the stage flow record.
constexpr uint32_t STAGE = 10, STEP = 11, CMD = 12, SHOWN = 44, COUNT = 52, TARGET = 56, STEP_X = 60,
                   STEP_W = 64, CENTRE = 68, WIDTH = 72, WIDTH_TARGET = 76, PARAM = 80;

// Where the scenes' half is entered.
enum scene_entry {
    SC_DISPATCH,    // 06099AF0: T = (the scene mode is 2): scene 2, then scene 1, then the end
    SC_3_STEPS,     // 060997F2: scene 3's steps 1 and on, T = (the step is 1), R0 = the step
    SC_3_STEP0,     // 06099866: scene 3's step 0, R2 = R14 = the record
    SC_3_STEP2END,  // 0609996C: the end of scene 3's step 2, R4 = R14 = the record
    SC_3_SPAWNS,    // 06099A48: scene 3's spawn loop, R5 = the slot, R6 = X, R7 = depth
    SC_2_STEPS,  // 06099B48: scene 2's steps 1 and on, T = (the step is 1), R4 = the centre, R5 = the target
    SC_2_STEP0END,  // 06099BCA: the end of scene 2's step 0, T = (the fixed actors stand idle)
    SC_1_SPAWNS,    // 06099EC8: scene 1's spawns, R0 = the request's byte +6, R6 = R7 = 0
};

// The scenes' half: runs from `e` to the routine's end (the local dropped, PR and R8 to R14 popped).
void scenes(sh2_ctx *c, scene_entry e);
}  // namespace st071_flow
