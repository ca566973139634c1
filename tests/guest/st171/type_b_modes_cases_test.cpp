// The stage's own actors' motion modes 26 to 33 through the shared type B cases: the model is ST043.BIN's
// type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBModes, DebrisAndFlash) {
    stage_type_b_modes_cases::debris_and_flash(KIND);
}
TEST(St171TypeBModes, EffectChildren) {
    stage_type_b_modes_cases::effect_children(KIND);
}
TEST(St171TypeBModes, EndBeforeObjects) {
    stage_type_b_modes_cases::end_before_objects(KIND);
}
TEST(St171TypeBModes, GaugeGathering) {
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St171TypeBModes, LaneChange) {
    stage_type_b_modes_cases::lane_change(KIND);
}
TEST(St171TypeBModes, OnlyOnTheSpawnTick) {
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
}
TEST(St171TypeBModes, OwnedGroundChildren) {
    stage_type_b_modes_cases::owned_ground_children(KIND);
}
TEST(St171TypeBModes, Recovery) {
    stage_type_b_modes_cases::recovery(KIND);
}

}  // namespace
