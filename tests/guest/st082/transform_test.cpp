// The transformation of motion case 1040's kind and its motion step, from the body written once for
// ST032.BIN's fifth kind's first type: the shared cases at this stage's shift.
#include "guest/st082/module.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform K{&st082_module, 0u - 0xFD0u};

TEST(St082Transform, MotionStep) {
    stage_transform_cases::motion_step(K);
}
TEST(St082Transform, Lightning) {
    stage_transform_cases::lightning(K);
}
TEST(St082Transform, Flash) {
    stage_transform_cases::flash(K);
}
TEST(St082Transform, HandOver) {
    stage_transform_cases::hand_over(K);
}
TEST(St082Transform, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(K);
}
TEST(St082Transform, InnerEntries) {
    stage_transform_cases::inner_entries(K);
}

}  // namespace
