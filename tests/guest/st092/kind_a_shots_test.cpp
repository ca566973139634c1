// Kind A's twin shots: the frames that create them, their positions by facing and scale, the fields
// handed on, a full task table and the stand at the end.
#include <gtest/gtest.h>

#include "guest/st092/module.h"
#include "stage/kind_a_shots_cases.h"

namespace {

const stage_held_at KIND{&st092_module, 0};

TEST(St092KindAShots, ShotsByFrameFacingAndScale) {
    stage_kind_a_shots_cases::shots_by_frame(KIND);
}

TEST(St092KindAShots, FullTableAndTheEnd) {
    stage_kind_a_shots_cases::full_table_and_the_end(KIND);
}

}  // namespace
