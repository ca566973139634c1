// The second fighter's take-off, single child, spiral and radial bursts and anchored spray.
#include <gtest/gtest.h>

#include <algorithm>

#include "typeb2_rig.h"

#include "stage/type_b_bursts_cases.h"

namespace {

// Runs the type B character's burst cases against the module of this stage. Each test hands the
// same KIND, the module with a shift of 0, to one function in stage/type_b_bursts_cases.h, and the
// steps and assertions are found there. An expectation changed in that header therefore changes
// for the other stages that call the case too. The tests share nothing but the const KIND, so
// their order is free.
const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBTakeoff, ClimbOnFrame16) {
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
}
TEST(St043TypeBTakeoff, TrailEveryTwentiethCall) {
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
}
TEST(St043TypeBTakeoff, TrailRequest) {
    stage_type_b_bursts_cases::trail_request(KIND);
}
TEST(St043TypeBTakeoff, EndOfAnimation) {
    stage_type_b_bursts_cases::end_of_animation(KIND);
}
TEST(St043TypeBSingle, ChildOnFrame2Tick0) {
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
}
TEST(St043TypeBBursts, SoundAndChildByTimer) {
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
}
TEST(St043TypeBBursts, EndFlagStands) {
    stage_type_b_bursts_cases::end_flag_stands(KIND);
}
TEST(St043TypeBBursts, ChildFields) {
    stage_type_b_bursts_cases::child_fields(KIND);
}
TEST(St043TypeBBursts, SpiralTrail) {
    stage_type_b_bursts_cases::spiral_trail(KIND);
}
TEST(St043TypeBSpray, AnchorAndSpray) {
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}

constexpr uint32_t TAKEOFF = 0x060A1BF4, SINGLE = 0x060A1CA4, SPIRAL = 0x060A1D9E, RADIAL = 0x060A22D4,
                   SPRAY = 0x060A2066;

// ---- The take-off ----

}  // namespace
