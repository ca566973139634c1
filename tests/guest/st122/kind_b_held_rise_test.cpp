// Kind B, another stage's type B held 0x8D0 lower: the cases every holder runs over its rise with
// periodic effect objects, its standing move with one effect below, its free flight, its rotating bursts and
// its ring move (a rig of their own).
#include <gtest/gtest.h>

#include "guest/st122/module.h"
#include "stage/held_at.h"
#include "stage/type_b_bursts_cases.h"
#include "stage/type_b_hover_cases.h"
#include "stage/type_b_ring_cases.h"

namespace {

const stage_held_at KIND{&st122_module, 0u - 0x8D0u};

TEST(St122KindBHeld, RiseAndSingleEffect) {
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
    stage_type_b_bursts_cases::trail_request(KIND);
    stage_type_b_bursts_cases::end_of_animation(KIND);
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
}
TEST(St122KindBHeld, FreeFlight) {
    stage_type_b_hover_cases::one_frame(KIND);
    stage_type_b_hover_cases::event_byte_sinks_to_the_floor(KIND);
}
TEST(St122KindBHeld, RotatingBursts) {
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
    stage_type_b_bursts_cases::end_flag_stands(KIND);
    stage_type_b_bursts_cases::child_fields(KIND);
    stage_type_b_bursts_cases::spiral_trail(KIND);
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}
TEST(St122KindBHeld, RingMove) {
    stage_type_b_ring_cases::end_flag_hover(KIND);
    stage_type_b_ring_cases::charge_step(KIND);
    stage_type_b_ring_cases::release(KIND);
    stage_type_b_ring_cases::phases_by_frame(KIND);
    stage_type_b_ring_cases::ring_and_scatter_requests(KIND);
    stage_type_b_ring_cases::launch(KIND);
}

}  // namespace
