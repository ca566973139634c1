// The computer-control task of the stage's fighters: the cases its state machine shares with the other
// stages' control tasks, its return points, and the positions inside it entered on their own.
#include <gtest/gtest.h>

#include "guest/st291/st291.h"
#include "guest/st291/module.h"
#include "stage/control_cases.h"

namespace {

// The shared cases receive everything particular to this stage through K: the module, the task's
// entry address and a routine the task calls. In the retarget row below that same routine is
// reached with the return address 0x0609BAA4.
const stage_control K{&st291_module, 0x0609B9C4u, st291::F_0609BAD0};

TEST(St291ControlTask, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St291ControlTask, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St291ControlTask, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

TEST(St291ControlTask, ReturnPointsAndInnerEntries) {
    using namespace stage_control_cases;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state;
        uint32_t r0;
        std::vector<std::pair<uint32_t, uint32_t>> calls;  // 0: a tail jump
        uint16_t timer_after;
    };
    // The expected timers agree with a mask of 0x4FF: the stubbed draw 0x0D37 leaves 0x0437, and
    // 0xFFFF placed in R0 just past the draw leaves 0x04FF. The other rows expect the 0 written
    // before the run.
    const row rows[] = {
        {"the start", 0x0609B9C4, 0, 0, {{game::F_0606C5F0, 0x0609BA2E}}, 0},
        {"a retarget",
         0x0609B9C4,
         16,
         0,
         {{game::F_0606ECF2, 0x0609BA7A},
          {k0::F_06012336, 0x0609BA80},
          {game::F_0606C70E, 0x0609BA92},
          {game::F_0606EA28, 0x0609BA98},
          {st291::F_0609BAD0, 0x0609BAA4},
          {game::F_0606CBF8, 0}},
         0x0437},
        {"0609BA80: the timer from R0",
         0x0609BA80,
         16,
         0xFFFF,
         {{game::F_0606C70E, 0x0609BA92},
          {game::F_0606EA28, 0x0609BA98},
          {st291::F_0609BAD0, 0x0609BAA4},
          {game::F_0606CBF8, 0}},
         0x04FF},
        {"0609BA12: the states by R0 (the start)", 0x0609BA12, 16, 0, {{game::F_0606C5F0, 0x0609BA2E}}, 0},
        {"0609B9DC: below 48, the actor gone", 0x0609B9DC, 16, 0, {{k0::F_060093FA, 0}}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig r(K);
        r.f.stub_ret(k0::F_06012336, 0x0D37);
        r.f.put16(R + ctl::STATE, w.state);
        r.f.put16(R + ctl::RETARGET, 0);
        r.f.put32(R + ctl::TARGET, O);
        if (w.entry == 0x0609B9DC) r.f.put16(A + act::STATE, 2);
        if (w.entry == 0x0609B9C4) {
            r.f.c.r[4] = R;
        } else {
            // An inner entry skips the start of the routine, so the stack words and registers set
            // up there must be supplied by hand before the run, or the exit would pop values that
            // were never pushed.
            for (uint32_t v : {0x0E000000u, 0x0D000000u, 0x0C000000u, 0x06001230u}) r.f.push_arg(v);
            r.f.c.r[14] = R, r.f.c.r[13] = A, r.f.c.r[12] = 0, r.f.c.r[4] = 48, r.f.c.r[0] = w.r0;
        }
        r.f.run_raw(w.entry);
        // The count is asserted, not just expected, because the loop indexes both lists by the
        // expected length.
        ASSERT_EQ(r.f.calls.size(), w.calls.size());
        for (size_t i = 0; i < w.calls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(r.f.calls[i].addr), gt_hex(w.calls[i].first));
            // A tail jump sets no return address of its own, so PR is compared only for real
            // calls.
            if (w.calls[i].second) {
                EXPECT_EQ(gt_hex(r.f.calls[i].pr), gt_hex(w.calls[i].second));
            }
        }
        EXPECT_EQ(r.f.get16(R + ctl::RETARGET), w.timer_after);
    }
}

}  // namespace
