// Character C's shots: the straight shot, the random-angle shot and the sweeping shots, the shared cases
// of their held bodies at the model's addresses.
#include <gtest/gtest.h>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/char_c_shots_cases.h"
#include "stage/char_c_straight_shot_cases.h"

namespace {

constexpr stage_held_at CHAR_C{&st231_module, 0};
TEST(St231CharCShot, SpawnsOnceThenStands) {
    stage_char_c_straight_shot_cases::spawns_once_then_stands(CHAR_C);
}
TEST(St231CharCShot, StraightShotInnerEntries) {
    stage_char_c_straight_shot_cases::inner_entries(CHAR_C);
}
TEST(St231CharCShot, SweepingShots) {
    stage_char_c_shots_cases::sweeping_shots(CHAR_C);
}
TEST(St231CharCShot, SweepingShotsInnerEntries) {
    stage_char_c_shots_cases::sweeping_shots_inner_entries(CHAR_C);
}
TEST(St231CharCShot, RandomAngleShot) {
    stage_char_c_shots_cases::random_angle_shot(CHAR_C);
}
TEST(St231CharCShot, RandomAngleShotInnerEntries) {
    stage_char_c_shots_cases::random_angle_shot_inner_entries(CHAR_C);
}

}  // namespace
