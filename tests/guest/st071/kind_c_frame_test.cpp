// Kind C's frame at the model's own addresses: the shared cases
// of the kind (stage/slide_fighter_frame_cases.h).
#include <gtest/gtest.h>

#include "guest/st071/module.h"
#include "stage/slide_fighter_frame_cases.h"

namespace {

const stage_held_at ST071{&st071_module, 0};

STAGE_SLIDE_FIGHTER_FRAME_TESTS(St071KindC, ST071)

TEST(St071KindC, MotionStepInnerEntries) {
    slide_fighter_frame::MotionStepInnerEntries(ST071);
}
}  // namespace
