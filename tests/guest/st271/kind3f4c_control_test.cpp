// Kind 3F4C's control task and its move choice: ST012.BIN's, held 0x934 higher; the cases its state
// machine shares with the other stages' control tasks, and the choice's case table.
#include "guest/st271/module.h"
#include "stage/control_cases.h"
#include "stage/st012_choice_cases.h"

namespace {

const stage_control K{&st271_module, 0x0609B7FEu, 0x0609B928u};

TEST(St271Kind3f4cControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St271Kind3f4cControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St271Kind3f4cControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}
TEST(St271Kind3f4cControl, MoveChoice) {
    st012_choice_cases::st012_choice_Table({&st271_module, 0x934});
}
TEST(St271Kind3f4cControl, MoveChoiceRolls) {
    st012_choice_cases::st012_choice_RollsThroughAbs({&st271_module, 0x934});
}

// The far line's second roll: the draw masked to its four low bits goes through the absolute value, whose
// zero marks slot pair 18/19. Entered at the mask (the absolute value's delay slot, 0609B9DC) nothing is
// called: R0 as it came decides, R13 is the mark, and the routine's frame is popped.
TEST(St271Kind3f4cControl, FarLineSecondRoll) {
    using namespace st012_choice_cases;
    const stage_held_at H{&st271_module, 0x934};
    choice_rig r(H);
    r.f.stub_ret(k0::F_06012336, 0x30);
    r.f.put32(A + act::DEPTH, 0x00200000);
    r.f.put32(O + act::X, 0x00800000);
    r.f.put16(A + act::GAUGE, 0x81);
    r.run();
    const auto abs = calls_to(r.f, k0::F_0601BBBC);
    ASSERT_EQ(abs.size(), 4u) << "three distances and the roll";
    EXPECT_EQ(abs[3].r[4], 0u);
    EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 18 + 2), 1u);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1000u);

    const struct {
        const char *name;
        uint32_t r0, r13;
        uint8_t facing;
        uint32_t slot;  // 0: nothing marked
    } rows[] = {
        {"R0 = 0, facing 0: slot 18 gets R13", 0, 7, 0, 18},
        {"R0 = 0, facing 1: slot 19", 0, 1, 1, 19},
        {"R0 = 0x10: nothing", 0x10, 1, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st271_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::CHANGED, 0x7777);
        const uint32_t sp = f.c.r[15];
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x0600E000u + 4 * k);
        f.push_arg(0x80), f.push_arg(0xA0);
        f.c.r[14] = A, f.c.r[13] = w.r13, f.c.r[0] = w.r0, f.c.r[4] = 0xF;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609B9DCu)), "0600E01C");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_TRUE(f.calls.empty());
        for (uint32_t n : {18u, 19u})
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * n + 2), n == w.slot ? w.r13 : 0u) << n;
        EXPECT_EQ(f.get16(A + act::CHANGED), w.slot ? 0x1000u : 0x7777u);
    }
}

}  // namespace
