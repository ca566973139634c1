// The gauge fighter's flight, take-off, bursts, sprays and charged ring: ST043.BIN's type B, held 0x1654
// lower; the model's shared cases run at this stage's shift.
#include <gtest/gtest.h>

#include "guest/st093/module.h"
#include "stage/type_b_bursts_cases.h"
#include "stage/type_b_hover_cases.h"
#include "stage/type_b_ring_cases.h"

namespace {

// The shift is a negative number in unsigned form: adding it wraps modulo 2^32 and so subtracts
// 0x1654, taking the model's 0x060A05A4 to 0x0609EF50 here.
const stage_held_at KIND{&st093_module, 0u - 0x1654u};

// Each shared case receives only KIND, the module and the shift, so the expected values stay in
// the shared headers and a change there affects this stage too.
TEST(St093GaugeHeld, FlightBurstsAndSprays) {
    stage_type_b_hover_cases::one_frame(KIND);
    stage_type_b_hover_cases::event_byte_sinks_to_the_floor(KIND);
    stage_type_b_bursts_cases::climb_on_frame16(KIND);
    stage_type_b_bursts_cases::trail_every_twentieth_call(KIND);
    stage_type_b_bursts_cases::trail_request(KIND);
    stage_type_b_bursts_cases::end_of_animation(KIND);
    stage_type_b_bursts_cases::child_on_frame2_tick0(KIND);
    stage_type_b_bursts_cases::sound_and_child_by_timer(KIND);
    stage_type_b_bursts_cases::end_flag_stands(KIND);
    stage_type_b_bursts_cases::child_fields(KIND);
    stage_type_b_bursts_cases::spiral_trail(KIND);
    stage_type_b_bursts_cases::anchor_and_spray(KIND);
}
// Covers the ring from the hover and the charge through the release to the launch, at the same
// shift.
TEST(St093GaugeHeld, ChargedRing) {
    stage_type_b_ring_cases::end_flag_hover(KIND);
    stage_type_b_ring_cases::charge_step(KIND);
    stage_type_b_ring_cases::release(KIND);
    stage_type_b_ring_cases::phases_by_frame(KIND);
    stage_type_b_ring_cases::ring_and_scatter_requests(KIND);
    stage_type_b_ring_cases::launch(KIND);
}

}  // namespace
