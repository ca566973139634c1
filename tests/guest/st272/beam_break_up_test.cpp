// The beam-charging fighter's break-up (motion mode 17): ST013.BIN's second kind's, 0x4AD4 higher
// (stage/kind2_break_up_cases.h), with its entry past the first five pushes.
#include <gtest/gtest.h>

#include "guest/st272/module.h"
#include "stage/kind2_break_up_cases.h"

namespace {

const stage_held_at KIND{&st272_module, 0x4AD4u};

TEST(St272BeamBreakUp, FrameZeroSparksAndBurst) {
    stage_kind2_break_up_cases::FrameZeroSparksAndBurst(KIND);
}
TEST(St272BeamBreakUp, RemnantAndRetirement) {
    stage_kind2_break_up_cases::RemnantAndRetirement(KIND, true);
}

}  // namespace
