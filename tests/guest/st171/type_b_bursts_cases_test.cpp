// The stage's own actors' rise, summon and spray modes through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_bursts_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBBursts, AnchorAndSpray) {
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}
TEST(St171TypeBBursts, ChildFields) {
    stage_type_b_bursts_cases::child_fields(KIND);
}
TEST(St171TypeBBursts, ChildOnFrame2Tick0) {
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
}
TEST(St171TypeBBursts, ClimbOnFrame16) {
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
}
TEST(St171TypeBBursts, EndFlagStands) {
    stage_type_b_bursts_cases::end_flag_stands(KIND);
}
TEST(St171TypeBBursts, EndOfAnimation) {
    stage_type_b_bursts_cases::end_of_animation(KIND);
}
TEST(St171TypeBBursts, SoundAndChildByTimer) {
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
}
TEST(St171TypeBBursts, SpiralTrail) {
    stage_type_b_bursts_cases::spiral_trail(KIND);
}
TEST(St171TypeBBursts, TrailEveryTwentiethCall) {
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
}
TEST(St171TypeBBursts, TrailRequest) {
    stage_type_b_bursts_cases::trail_request(KIND);
}

}  // namespace
