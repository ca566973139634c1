// The type B character's command recogniser, movement check and command check: held bodies (ST043.BIN is
// their model), whose cases run at every holder's shift (tests/guest/stage/type_b_frame_cases.h).
#include <gtest/gtest.h>

#include "guest/st043/module.h"
#include "stage/type_b_frame_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBChecks, RecogniserSlots) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
}
TEST(St043TypeBChecks, Movement) {
    stage_type_b_frame_cases::movement(KIND, true);
}
TEST(St043TypeBChecks, Commands) {
    stage_type_b_frame_cases::commands(KIND);
}

}  // namespace
