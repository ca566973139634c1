// The flyer: the flying kind's shared cases at this stage's shift (the held bodies of that kind, 0x3458
// below the model's addresses; this stage holds no computer control of it).
#include "guest/st153/module.h"
#include "stage/flyer_kind_cases.h"

namespace {

const stage_held_at K{&st153_module, (uint32_t)-0x3458};

TEST(St153FlyerShared, CheckDispatchOrder) {
    stage_flyer_cases::dispatch_runs_the_checks_in_order(K);
}
TEST(St153FlyerShared, MotionStep) {
    stage_flyer_cases::motion_step_picks_one_routine_then_the_recheck(K);
}
TEST(St153FlyerShared, Starters) {
    stage_flyer_cases::starters_write_their_actions(K);
}
TEST(St153FlyerShared, TakeOff) {
    stage_flyer_cases::take_off_rises_from_frame_2_and_flies_at_the_end(K);
}
TEST(St153FlyerShared, FlightSpeeds) {
    stage_flyer_cases::flight_steers_decays_and_bounds(K);
}
TEST(St153FlyerShared, FlightBoundsAndLanding) {
    stage_flyer_cases::flight_bounds_landing_and_action(K);
}
TEST(St153FlyerShared, FlightAttacks) {
    stage_flyer_cases::flight_dives_before_shots(K);
}
TEST(St153FlyerShared, Dive) {
    stage_flyer_cases::dive_lands_or_flies_again(K);
}
TEST(St153FlyerShared, ShotFrames) {
    stage_flyer_cases::shots_fire_on_their_frame(K);
}
TEST(St153FlyerShared, ProjectileFields) {
    stage_flyer_cases::projectiles_take_their_fields(K);
}
TEST(St153FlyerShared, Recognisers) {
    stage_flyer_cases::recognisers_step_the_kinds_slots(K);
}
TEST(St153FlyerShared, BasicMoveChooser) {
    stage_flyer_cases::chooser_starts_the_first_rule(K);
}
TEST(St153FlyerShared, Checks) {
    stage_flyer_cases::checks_start_by_priority(K);
}

}  // namespace
