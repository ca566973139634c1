// Kind B, another stage's type B held 0x8D0 lower: the cases every holder runs over its setters and frame
// routines (its own ground button check aside) and its one-shot effect object.
#include <gtest/gtest.h>

#include "guest/st122/module.h"
#include "stage/held_at.h"
#include "stage/type_b_air_cases.h"
#include "stage/type_b_effect_cases.h"
#include "stage/type_b_frame_cases.h"
#include "stage/type_b_launch_cases.h"
#include "stage/type_b_modes_cases.h"
#include "stage/type_b_setters_cases.h"

namespace {

// The offset is added to a routine's address modulo 2^32, so 0u - 0x8D0u (0xFFFFF730) moves it
// down: 0x060A1CA4 in the other stage becomes 0x060A13D4 here.
const stage_held_at KIND{&st122_module, 0u - 0x8D0u};

// The suite name is shared with the rise cases, so one filter on it selects both sets; keep test
// names distinct. A fatal assertion inside a case returns from that case alone, and the next ones
// still run.
TEST(St122KindBHeld, Setters) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
    stage_type_b_setters_cases::chain_from_action225(KIND);
    stage_type_b_setters_cases::lane_choice(KIND);
}
TEST(St122KindBHeld, FrameRoutines) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
    stage_type_b_frame_cases::flag_checks_order(KIND);
    stage_type_b_frame_cases::motion_step(KIND);
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
    stage_type_b_frame_cases::action_step(KIND);
    // The one case in this file that needs an argument besides the holder.
    stage_type_b_frame_cases::movement(KIND, false);
    stage_type_b_frame_cases::sequence_check(KIND);
    stage_type_b_frame_cases::button_check(KIND);
}
// These bursts come from the modes cases; the rotating bursts run in the rise tests.
TEST(St122KindBHeld, LaneStanceAndBursts) {
    stage_type_b_modes_cases::lane_change(KIND);
    stage_type_b_modes_cases::recovery(KIND);
    stage_type_b_modes_cases::effect_children(KIND);
    stage_type_b_modes_cases::gauge_gathering(KIND);
    stage_type_b_modes_cases::owned_ground_children(KIND);
    stage_type_b_modes_cases::debris_and_flash(KIND);
}
TEST(St122KindBHeld, CompanionsAndLaunches) {
    stage_type_b_launch_cases::companion_link(KIND);
    stage_type_b_launch_cases::companion_ends(KIND);
    stage_type_b_launch_cases::launchers_frame(KIND);
    stage_type_b_launch_cases::launched_children(KIND);
}
// Entries into the middle of the airborne throw are checked separately, in St122KindBMoveEntries.
TEST(St122KindBHeld, AngledThrows) {
    stage_type_b_air_cases::angle_sector(KIND);
    stage_type_b_air_cases::standing_throw(KIND);
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St122KindBHeld, EffectObject) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}

}  // namespace
