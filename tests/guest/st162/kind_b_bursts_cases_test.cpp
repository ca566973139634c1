// Kind B's the rise, summon and spray modes through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_bursts_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBBursts, AnchorAndSpray) {
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}
TEST(St162KindBBursts, ChildFields) {
    stage_type_b_bursts_cases::child_fields(KIND);
}
TEST(St162KindBBursts, ChildOnFrame2Tick0) {
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
}
TEST(St162KindBBursts, ClimbOnFrame16) {
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
}
TEST(St162KindBBursts, EndFlagStands) {
    stage_type_b_bursts_cases::end_flag_stands(KIND);
}
TEST(St162KindBBursts, EndOfAnimation) {
    stage_type_b_bursts_cases::end_of_animation(KIND);
}
TEST(St162KindBBursts, SoundAndChildByTimer) {
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
}
TEST(St162KindBBursts, SpiralTrail) {
    stage_type_b_bursts_cases::spiral_trail(KIND);
}
TEST(St162KindBBursts, TrailEveryTwentiethCall) {
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
}
TEST(St162KindBBursts, TrailRequest) {
    stage_type_b_bursts_cases::trail_request(KIND);
}

}  // namespace
