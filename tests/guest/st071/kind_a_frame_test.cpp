// Kind A's reaction step, input checks and motion step.
#include <gtest/gtest.h>

#include <vector>

#include "stage/kind_a_frame_cases.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "kind_a_rig.h"

namespace {

// The reaction step, the input checks and the motion step are held bodies (ST071.BIN's kind A, ST082.BIN's
// fighter kind 0x2FE8 higher): their cases run at both shifts.
const stage_kind_a_frame KIND{&st071_module, 0};

const uint32_t MOVE = st071::F_0609B072, SPECIAL = st071::F_0609B442, DASH = st071::F_0609B222,
               GUARD = st071::F_0609B398;

TEST(St071KindAFrame, ReactionStep) {
    stage_kind_a_frame_cases::reaction_step(KIND);
}

// The reaction-184 tail with R14 = the actor and its frame pushed.
TEST(St071KindAFrame, ReactionTail) {
    guest_fixture f(&st071_module);
    ka_actor(f);
    f.stub(st071::F_0609A562);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    f.c.r[14] = KA, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B6A8)), "06004440");
    ASSERT_EQ(ka_order(f), std::vector<uint32_t>{st071::F_0609A562});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

TEST(St071KindAFrame, InputChecks) {
    stage_kind_a_frame_cases::input_checks(KIND);
}

TEST(St071KindAFrame, InputChecksReadTheFlagsAgain) {
    stage_kind_a_frame_cases::input_checks_read_the_flags_again(KIND);
}

TEST(St071KindAFrame, MotionStep) {
    stage_kind_a_frame_cases::motion_step(KIND);
}

// The inner entries with R14 = the actor and the frame pushed: the dispatch and the re-run test.
TEST(St071KindAFrame, MotionStepInside) {
    for (uint32_t entry : {0x0609B604u, 0x0609B63Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&st071_module);
        ka_actor(f);
        f.stub(st071::F_0609A924);
        f.stub(st071::F_0609B5A4);
        f.put8(KA + act::MOTION, 28);
        f.put8(KA + act::RERUN, 1);
        f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
        f.c.r[14] = KA, f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), "06004440");
        const std::vector<uint32_t> want = entry == 0x0609B604u
                                               ? std::vector<uint32_t>{st071::F_0609A924, st071::F_0609B5A4}
                                               : std::vector<uint32_t>{st071::F_0609B5A4};
        EXPECT_EQ(ka_order(f), want);
        EXPECT_EQ(f.get8(KA + act::RERUN), 0u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

// From 0609B5C0 (R0 = 273 and the frame pushed) only the checks after the movement check run.
TEST(St071KindAFrame, InputChecksInside) {
    guest_fixture f(&st071_module);
    ka_actor(f);
    for (uint32_t s : {MOVE, SPECIAL, DASH, GUARD}) f.stub_ret(s, 0);
    f.put8(KA + act::CHECKS, 0x0F);
    f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
    f.c.r[14] = KA, f.c.r[0] = act::CHECKS, f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B5C0)), "06004440");
    EXPECT_EQ(ka_order(f), (std::vector<uint32_t>{SPECIAL, DASH, GUARD}));
}

}  // namespace
