// The fifth kind's first type: its transformation (motion mode 26) and motion step, from the body written
// once for this stage and ST082.BIN: the shared cases at the model's addresses (this stage is entered
// only at the routines' heads, so the inner entries' cases run in ST082.BIN's test).
#include "guest/st032/module.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform K{&st032_module, 0};

TEST(St032KindE1Shared, MotionStep) {
    stage_transform_cases::motion_step(K);
}
TEST(St032KindE1Shared, Lightning) {
    stage_transform_cases::lightning(K);
}
TEST(St032KindE1Shared, Flash) {
    stage_transform_cases::flash(K);
}
TEST(St032KindE1Shared, HandOver) {
    stage_transform_cases::hand_over(K);
}
TEST(St032KindE1Shared, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(K);
}

}  // namespace
