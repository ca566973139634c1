// Kind B's motion modes 26 to 33 through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBModes, DebrisAndFlash) {
    stage_type_b_modes_cases::debris_and_flash(KIND);
}
TEST(St162KindBModes, EffectChildren) {
    stage_type_b_modes_cases::effect_children(KIND);
}
TEST(St162KindBModes, EndBeforeObjects) {
    stage_type_b_modes_cases::end_before_objects(KIND);
}
TEST(St162KindBModes, GaugeGathering) {
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St162KindBModes, LaneChange) {
    stage_type_b_modes_cases::lane_change(KIND);
}
TEST(St162KindBModes, OnlyOnTheSpawnTick) {
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
}
TEST(St162KindBModes, OwnedGroundChildren) {
    stage_type_b_modes_cases::owned_ground_children(KIND);
}
TEST(St162KindBModes, Recovery) {
    stage_type_b_modes_cases::recovery(KIND);
}

}  // namespace
