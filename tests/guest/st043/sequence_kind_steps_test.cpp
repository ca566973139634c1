// The type B character's action step, check dispatcher, button and sequence checks and motion step:
// held bodies (ST043.BIN is their model), whose cases run at every holder's shift
// (tests/guest/stage/type_b_frame_cases.h), and the sequence check's result exit, an entry of ST043.BIN's.
#include <gtest/gtest.h>

#include "guest/st043/module.h"
#include "stage/type_b_frame_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043SequenceKindSteps, FlagChecksOrder) {
    stage_type_b_frame_cases::flag_checks_order(KIND);
}
TEST(St043SequenceKindSteps, ButtonCheck) {
    stage_type_b_frame_cases::button_check(KIND);
}
TEST(St043SequenceKindSteps, SequenceCheck) {
    stage_type_b_frame_cases::sequence_check(KIND);
}
// The sequence check's result exit returns R12 and pops its frame.
TEST(St043SequenceKindSteps, SequenceExit) {
    guest_fixture f(&st043_module);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 16;
    f.put32(f.c.r[15], pr);
    for (uint32_t i = 1; i < 4; ++i) f.put32(f.c.r[15] + 4 * i, 0x0E0E0E00u + i);
    f.c.pr = 0x06001234u;
    f.c.r[12] = 1;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A3B30)), gt_hex(pr));
    EXPECT_EQ(f.c.r[0], 1u) << "R0 = the result in R12";
    EXPECT_EQ(f.c.r[12], 0x0E0E0E01u) << "R12 popped";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

TEST(St043SequenceKindSteps, MotionStep) {
    stage_type_b_frame_cases::motion_step(KIND);
}
TEST(St043SequenceKindSteps, MotionStepUnknownCase) {
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
}
TEST(St043SequenceKindSteps, ActionStep) {
    stage_type_b_frame_cases::action_step(KIND);
}

}  // namespace
