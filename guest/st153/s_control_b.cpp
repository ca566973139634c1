// Control task B: ST051.BIN's control routine with a rest (guest/common/stage_held_st051_rest_control.cpp)
// 0x4300 higher, with its thrown object (frame pattern 16, 60 frames, colour 100) and its fighting states'
// nearest search through the routine's tail at 0609EBF0.
#include "guest/common/stage_st051_rest_control.h"
#include "guest/st153/module.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_rest_control TASK_B{{16, 60, 100}, true};

}  // namespace

// 0609E876: control task B of record R4.
SH2_ENTRY void st153_0609E876(sh2_ctx *c) {
    stage_st051_rest_control(c, &st153_reloc, TASK_B);
}
// 0609EBF0: past state 19's input step, inside the frame (R13 = the record, R14 = the actor, R10 = the
// nearest-opponent search).
SH2_ENTRY void st153_0609EBF0(sh2_ctx *c) {
    stage_st051_rest_control_tail(c, &st153_reloc);
}
