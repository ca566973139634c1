// The stage's second control task: the cases it shares with the other stages' control tasks, then its
// inner entries.
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "stage/control_cases.h"

namespace {

// Binds the stage's control task and its move choice into one descriptor, which the shared control
// cases and the rigs below take as their parameter. The shared cases cover the handler from its
// start; the inner entries are run directly, with the stack and registers prepared by hand.
const stage_control K{&st062_module, st062::F_0609ACDC, st062::F_0609ADF0};

TEST(St062ControlTask, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St062ControlTask, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St062ControlTask, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// Entered at the event test and at the fight state, the handler's frame pushed.
TEST(St062ControlTask, InnerEntries) {
    using namespace stage_control_cases;
    for (uint8_t scene : {0, 1}) {
        SCOPED_TRACE(scene);
        task_rig t(K);
        t.f.put16(R + ctl::STATE, 20);
        // Four equal words stand for the saved frame, so the return address popped from it is
        // 0609C000.
        for (int i = 0; i < 4; ++i) t.f.push_arg(0x0609C000u);
        t.f.put8(k0::STORY_EVENT, scene);
        // These registers hold what the handler would already have loaded on reaching this point.
        t.f.c.r[3] = k0::STORY_EVENT;
        t.f.c.r[12] = 0;
        t.f.c.r[13] = A;
        t.f.c.r[14] = R;
        EXPECT_EQ(gt_hex(t.f.run_raw(st062::F_0609AD0C)), "0609C000");
        EXPECT_EQ(t.pads_cleared(), scene == 0);
        EXPECT_TRUE(t.f.calls.empty());
    }
    {
        SCOPED_TRACE("fight state");
        task_rig t(K);
        t.f.put16(R + ctl::RETARGET, 3);
        t.f.put32(R + ctl::TARGET, O);
        for (int i = 0; i < 4; ++i) t.f.push_arg(0x0609C000u);
        t.f.c.r[12] = 0;
        t.f.c.r[13] = A;
        t.f.c.r[14] = R;
        t.f.run_raw(st062::F_0609AD60);
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), 2u);
        std::vector<uint32_t> got;
        for (auto &k : t.f.calls) got.push_back(k.addr);
        // The order is part of the contract: the choice runs third, before the last call.
        EXPECT_EQ(got,
                  (std::vector<uint32_t>{game::F_0606C70E, game::F_0606EA28, K.choice, game::F_0606CBF8}));
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(R));
        // The last call sees the handler's own return address, so it is a jump made after the
        // frame is popped.
        EXPECT_EQ(gt_hex(t.f.calls.back().pr), "0609C000");
    }
}

}  // namespace
