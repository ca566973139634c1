// The first stage kind's action step (the get-up press, then the reaction's tail call) and its motion
// dispatcher (the kind's motion modes, then the input selection again on the re-run flag).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Tests two per-frame routines with their targets stubbed: the action step at 0x0609BAC6, which
// may call the get-up routine and then leaves by a tail call chosen from the reaction at +275, and
// the motion dispatcher at 0x0609BA2C, which calls a routine by the mode at +263 and may then run
// the input selection. The log of calls is the main result, so both the targets and their order
// are checked.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t GET_UP = game::F_0606B144, COMMON = game::F_06069540;

TEST(St111KindAStep, ActionStep) {
    // The get-up needs three things at once: an action from 96 to 98, a word at +148 that is not
    // 0, and button 4 among those pressed (0x0005 will do). It does not replace the reaction:
    // action 98 with reaction 54 makes both calls. Reactions 54, 184 and 220 go to the kind's own
    // starters, 0 and 7 to the common routine.
    struct row {
        const char *name;
        uint8_t action;
        uint32_t accel;
        uint16_t pressed;
        uint8_t reaction;
        bool get_up;
        uint32_t to;
    };
    // clang-format off
    const row rows[] = {
        {"get-up in 96, reaction 0", 96, 0x80000000u, 0x0004, 0, true, COMMON},
        {"get-up in 98, then reaction 54", 98, 0xFFFFFFFFu, 0x0005, 54, true, st111::F_0609A72E},
        {"not in 95", 95, 0x80000000u, 0x0004, 184, false, st111::F_0609A6C6},
        {"not in 99", 99, 0x80000000u, 0x0004, 220, false, st111::F_0609A81C},
        {"not with +148 = 0", 97, 0, 0x0004, 0, false, COMMON},
        {"not without button 4", 97, 0x80000000u, 0x0001, 7, false, COMMON},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put8(A + 86, w.action);
        f.put32(A + 148, w.accel);
        f.put16(A + 420, w.pressed);
        f.put8(A + 275, w.reaction);
        for (uint32_t a : {GET_UP, COMMON, st111::F_0609A72E, st111::F_0609A6C6, st111::F_0609A81C})
            f.stub(a);
        f.c.r[4] = A;
        // Kept to show that the caller's R14 is back when the tail call is made.
        const uint32_t r14 = f.c.r[14];
        f.run(0x0609BAC6);
        ASSERT_EQ(f.calls.size(), w.get_up ? 2u : 1u);
        if (w.get_up) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(GET_UP));
        }
        // The tail call is the last entry whether or not a get-up came before it.
        const call_rec &t = f.calls.back();
        EXPECT_EQ(gt_hex(t.addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(t.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(t.r[14]), gt_hex(r14)) << "the frame popped before the tail call";
        // The return address is still the test's own, so the target returns straight to the
        // caller.
        EXPECT_EQ(gt_hex(t.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// Inside: the get-up by R4 and T (the record says action 0), and reaction 184's tail.
TEST(St111KindAStep, ActionStepInside) {
    struct row {
        const char *name;
        uint32_t entry, r4;
        bool t;
        bool get_up;
        uint32_t to;
    };
    // T set stands for a failed range test and skips the get-up even with R4 = 97. The last row
    // enters beyond the test, so the button and +148, both set, have no effect.
    const row rows[] = {
        {"R4 = 97, T clear", 0x0609BADC, 97, false, true, COMMON},
        {"R4 = 97, T set", 0x0609BADC, 97, true, false, COMMON},
        {"reaction 184's tail", 0x0609BB1C, A, false, false, st111::F_0609A6C6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put32(A + 148, 0x80000000u);
        f.put16(A + 420, 0x0004);
        for (uint32_t a : {GET_UP, COMMON, st111::F_0609A6C6}) f.stub(a);
        // The frame the skipped prologue would have pushed, with the return address on top.
        f.push_arg(0xA5A5000Eu), f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A, f.c.r[4] = w.r4, f.c.t = w.t;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), w.get_up ? 2u : 1u);
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.to));
        // Two rows enter with 97 in R4, so the actor must have been loaded again from R14.
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(St111KindAStep, MotionDispatch) {
    constexpr uint32_t SELECT = st111::F_0609B9C6, STEP = game::F_0606943C;
    // The re-run flag counts only when it is 1: the selection then runs and the flag goes to 0. A
    // flag of 2 starts nothing and stays 2.
    struct row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    // Modes without a routine of the kind's own, here 0, 28, 31 and 41, go to the shared step. The
    // re-run does not depend on which way was taken: modes 27 and 0 both lead to the selection.
    const std::vector<row> rows = {
        {26, 0, {st111::F_0609AA40}, 0},
        {27, 1, {st111::F_0609AB2A, SELECT}, 0},
        {28, 0, {STEP}, 0},
        {29, 0, {st111::F_0609AC7C}, 0},
        {30, 0, {st111::F_0609AD58}, 0},
        {31, 0, {STEP}, 0},
        {33, 0, {st111::F_0609B09C}, 0},
        {39, 0, {st111::F_0609A9AA}, 0},
        {40, 0, {st111::F_0609A9F4}, 0},
        {41, 2, {STEP}, 2},
        {0, 1, {STEP, SELECT}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put8(A + 263, w.mode);
        f.put8(A + 274, w.rerun);
        for (uint32_t a : {SELECT, STEP, st111::F_0609AA40, st111::F_0609AB2A, st111::F_0609AC7C,
                           st111::F_0609AD58, st111::F_0609B09C, st111::F_0609A9AA, st111::F_0609A9F4})
            f.stub(a);
        f.c.r[4] = A;
        f.run(0x0609BA2C);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        // The selection must come after the motion, so the lists are compared with their order.
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + 274), w.rerun_after);
    }
}

}  // namespace
