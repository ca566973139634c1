// Kind B's the charged ring volley through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_ring_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBRing, ChargeStep) {
    stage_type_b_ring_cases::charge_step(KIND);
}
TEST(St162KindBRing, EndFlagHover) {
    stage_type_b_ring_cases::end_flag_hover(KIND);
}
TEST(St162KindBRing, Launch) {
    stage_type_b_ring_cases::launch(KIND);
}
TEST(St162KindBRing, PhasesByFrame) {
    stage_type_b_ring_cases::phases_by_frame(KIND);
}
TEST(St162KindBRing, Release) {
    stage_type_b_ring_cases::release(KIND);
}
TEST(St162KindBRing, RingAndScatterRequests) {
    stage_type_b_ring_cases::ring_and_scatter_requests(KIND);
}

}  // namespace
