// The control routine with a rest, a wake-up marker and a retreat: ST051.BIN is the model of the shared
// routine (guest/common/stage_held_st051_rest_control.cpp) and runs it at its own addresses, with its
// alert marker (frame pattern 60, 16 frames, colour 144) and its fighting states' nearest search right
// after the input step.
#include "guest/common/stage_st051_rest_control.h"
#include "guest/st051/module.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_rest_control REST{{60, 16, 144}, false};

}  // namespace

// 0609A576: the control routine of record R4.
SH2_ENTRY void st051_0609A576(sh2_ctx *c) {
    stage_st051_rest_control(c, &st051_reloc, REST);
}

#undef RESET_ACTION
