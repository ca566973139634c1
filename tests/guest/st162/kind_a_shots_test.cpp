// Kind A's twin shots (motion mode 28), held 0xB68 below the model: the frames that create them, their
// positions by facing and scale, the fields handed on, a full task table and the stand at the end.
#include <gtest/gtest.h>

#include "guest/st162/module.h"
#include "stage/kind_a_shots_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0xB68};

TEST(St162KindAShots, ShotsByFrameFacingAndScale) {
    stage_kind_a_shots_cases::shots_by_frame(KIND);
}

TEST(St162KindAShots, FullTableAndTheEnd) {
    stage_kind_a_shots_cases::full_table_and_the_end(KIND);
}

}  // namespace
