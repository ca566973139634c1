// Kind 3BCC's ending burst (motion mode 17): ST013.BIN's second kind's break-up, 0x1D7C higher
// (stage/kind2_break_up_cases.h).
#include <gtest/gtest.h>

#include "guest/st271/module.h"
#include "stage/kind2_break_up_cases.h"

namespace {

const stage_held_at KIND{&st271_module, 0x1D7Cu};

TEST(St271Kind3bccBreakUp, FrameZeroSparksAndBurst) {
    stage_kind2_break_up_cases::FrameZeroSparksAndBurst(KIND);
}
TEST(St271Kind3bccBreakUp, RemnantAndRetirement) {
    stage_kind2_break_up_cases::RemnantAndRetirement(KIND, false);
}

}  // namespace
