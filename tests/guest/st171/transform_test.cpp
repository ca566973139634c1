// The transforming kind's motion step and motion mode 26, and the anchored kind's reaction step and defeat
// starter, held from the bodies written once for ST032.BIN's fifth kind's two types: the shared cases at this
// stage's shift.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/destructible_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform T{&st171_module, 0u - 0x5AC0u};
const stage_held_at D{&st171_module, 0u - 0x5AC0u};

TEST(St171Transform, MotionStepAndTransformation) {
    stage_transform_cases::motion_step(T);
    stage_transform_cases::lightning(T);
    stage_transform_cases::flash(T);
    stage_transform_cases::hand_over(T);
    stage_transform_cases::hand_over_without_a_part(T);
}

TEST(St171Anchored, ReactionStepAndDefeat) {
    stage_destructible_cases::per_frame(D);
    stage_destructible_cases::defeat_starter(D);
}

}  // namespace
