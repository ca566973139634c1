// The third character kind: the flying kind's shared cases at this stage's shift (its routines are
// the held bodies of that kind, 0x1DF4 below the model's addresses).
#include "guest/st212/module.h"
#include "stage/flyer_kind_cases.h"

namespace {

// The shift is a negative number held in an unsigned word, 0xFFFFE20C, so adding it to a model
// address wraps past 32 bits and subtracts 0x1DF4: 0x06090000 would become 0x0608E20C. Every test
// below passes this same K, so a wrong shift or module spoils the whole group at once and not a
// single behaviour.
const stage_held_at K{&st212_module, (uint32_t)-0x1DF4};

// The bodies from here on are single calls, so what is expected sits in the shared case; an
// expectation edited there changes for each kind that runs it.
TEST(St212ThirdKind, CheckDispatchOrder) {
    stage_flyer_cases::dispatch_runs_the_checks_in_order(K);
}
TEST(St212ThirdKind, MotionStep) {
    stage_flyer_cases::motion_step_picks_one_routine_then_the_recheck(K);
}
TEST(St212ThirdKind, Starters) {
    stage_flyer_cases::starters_write_their_actions(K);
}
TEST(St212ThirdKind, TakeOff) {
    stage_flyer_cases::take_off_rises_from_frame_2_and_flies_at_the_end(K);
}
TEST(St212ThirdKind, FlightSpeeds) {
    stage_flyer_cases::flight_steers_decays_and_bounds(K);
}
TEST(St212ThirdKind, FlightBoundsAndLanding) {
    stage_flyer_cases::flight_bounds_landing_and_action(K);
}
TEST(St212ThirdKind, FlightAttacks) {
    stage_flyer_cases::flight_dives_before_shots(K);
}
TEST(St212ThirdKind, Dive) {
    stage_flyer_cases::dive_lands_or_flies_again(K);
}
TEST(St212ThirdKind, ShotFrames) {
    stage_flyer_cases::shots_fire_on_their_frame(K);
}
TEST(St212ThirdKind, ProjectileFields) {
    stage_flyer_cases::projectiles_take_their_fields(K);
}
TEST(St212ThirdKind, Recognisers) {
    stage_flyer_cases::recognisers_step_the_kinds_slots(K);
}
TEST(St212ThirdKind, BasicMoveChooser) {
    stage_flyer_cases::chooser_starts_the_first_rule(K);
}
TEST(St212ThirdKind, Checks) {
    stage_flyer_cases::checks_start_by_priority(K);
}
TEST(St212ThirdKind, ControlTask) {
    stage_flyer_cases::control_task_states(K);
}
TEST(St212ThirdKind, CloseRangeChoice) {
    stage_flyer_cases::close_range_choice_paths(K);
}
TEST(St212ThirdKind, FlightChoice) {
    stage_flyer_cases::flight_choice_paths(K);
}

}  // namespace
