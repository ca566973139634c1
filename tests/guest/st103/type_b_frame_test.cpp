// The type B character's frame: ST043.BIN's type B at this stage's shift (0x42C higher). The sequence
// step, the checks, the check dispatcher, the motion step and the action step are held bodies whose
// cases run here; the inner points of the checks that are entries of this stage alone are tested below.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "stage/type_b_frame_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBFrame, SequenceStep) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
}
TEST(St103TypeBFrame, CheckDispatcher) {
    stage_type_b_frame_cases::flag_checks_order(KIND);
}
TEST(St103TypeBFrame, MotionStep) {
    stage_type_b_frame_cases::motion_step(KIND);
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
}
TEST(St103TypeBFrame, ActionStep) {
    stage_type_b_frame_cases::action_step(KIND);
}
TEST(St103TypeBChecks, GroundControl) {
    stage_type_b_frame_cases::movement(KIND, false);
}
TEST(St103TypeBChecks, CommandMoves) {
    stage_type_b_frame_cases::commands(KIND);
}
TEST(St103TypeBChecks, SequenceAndButtonMoves) {
    stage_type_b_frame_cases::sequence_check(KIND);
    stage_type_b_frame_cases::button_check(KIND);
}

constexpr uint32_t A = 0x060C6000u;
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;

// The frame of `regs` registers (the deepest first) and PR, then `locals` words.
void push_frame(guest_fixture &f, int regs, int locals = 0) {
    for (int i = 0; i < regs; ++i) f.push_arg(OWN_R14 - 4u * (uint32_t)i);
    f.push_arg(OWN_PR);
    for (int i = 0; i < locals; ++i) f.push_arg(0);
}

// The inner points of this stage's checks: each ends its routine from there with the frame it finds.
TEST(St103TypeBChecks, InnerEntries) {
    {
        SCOPED_TRACE("060A3A6E: the sequence step past its two pushes");
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0);
        f.stub(game::F_0606CE6E);
        f.stub(game::F_0606925C);
        f.push_arg(OWN_R14);
        f.push_arg(0x0600D000u);  // R13
        const uint32_t sp = f.c.r[15] + 8;
        f.c.r[4] = A;
        f.c.pr = OWN_PR;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A3A6E)), gt_hex(OWN_PR));
        EXPECT_EQ(f.calls.size(), 8u);
        EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(0x060A3A82u)) << "the first own slot's return point";
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x0600D000u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
    {
        SCOPED_TRACE("060A3B30: two words popped, on to action 40");
        guest_fixture f(&st103_module);
        f.stub(game::F_0606ADC4);
        f.push_arg(OWN_R14);
        f.push_arg(0x12345678u);
        const uint32_t sp = f.c.r[15] + 8;
        f.c.r[4] = A;
        f.run_raw(st103::F_060A3B30);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606ADC4));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp));
    }
    {
        SCOPED_TRACE("060A3CDC: slot 3 cleared from R13, R0 = R10, the word and the frame popped");
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0x11);
        push_frame(f, 5, 1);
        const uint32_t sp = f.c.r[15] + 28;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[10] = 1, f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(st103::F_060A3CDC)), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(A)) << "the delay slot's R4 = R14";
        EXPECT_EQ(f.get8(A + act::COMMANDS + 14), 0u);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 10), 0x11u);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_TRUE(f.calls.empty());
    }
    {
        SCOPED_TRACE("060A3F08: the flag at R0 cleared from R13, R0 = 1, the frame popped");
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0x11);
        push_frame(f, 3);
        const uint32_t sp = f.c.r[15] + 16;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[0] = act::COMMANDS + 4 * 14 + 2;
        EXPECT_EQ(gt_hex(f.run_raw(st103::F_060A3F08)), gt_hex(OWN_PR));
        EXPECT_EQ(f.get8(A + act::COMMANDS + 58), 0u);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 54), 0x11u);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

}  // namespace
