// The third computer-control handler, ST012.BIN's fighter kind's control task 0x21B4 higher: the cases
// its state machine shares with the other stages' control tasks (stage/control_cases.h), its entry past
// the pushes, and its attack decision, ST012.BIN's move choice 0x21B4 higher (stage/st012_choice_cases.h).
#include "guest/st141/module.h"
#include "stage/control_cases.h"
#include "stage/st012_choice_cases.h"

namespace {

const stage_control K{&st141_module, 0x0609D07Eu, 0x0609D1A8u};

TEST(St141ThirdControl, SharedRules) {
    stage_control_cases::stage_control_StartStep(K);
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
    stage_control_cases::stage_control_WorkingFrames(K);
}

// 0609D088 with R14 = the record and R4 = 48, the frame R14, R13, R12, PR pushed: state 0 of a running
// actor stands it and starts the engagement; a gone actor ends the task, freed by a jump.
TEST(St141ThirdControl, PastThePushes) {
    constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u, RET = 0xA5A50001u;
    struct row {
        const char *name;
        uint16_t state, run;
        uint16_t state_after;
        uint32_t last_call;
    };
    const row rows[] = {
        {"state 0, the actor running: standing, engaged", 0, 4, 16, game::F_0606C5F0},
        {"the actor freed: ended and freed", 16, 0, 48, k0::F_060093FA},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0xEE);
        f.put16(CTL + ctl::STATE, w.state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(game::F_0606C5F0);
        f.stub(k0::F_060093FA);
        for (uint32_t v : {14u, 13u, 12u, RET}) f.push_arg(v);
        f.c.r[14] = CTL, f.c.r[4] = 48;
        f.run_raw(0x0609D088);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after == 48 ? 49u : w.state_after);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.last_call));
        if (w.last_call == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(CTL));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(RET));
        } else {
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(gt_hex(f.calls.back().pr), "0609D114");
        }
    }
}

TEST(St141ThirdControl, AttackDecision) {
    st012_choice_cases::st012_choice_Table({&st141_module, 0x21B4});
}
TEST(St141ThirdControl, AttackDecisionRolls) {
    st012_choice_cases::st012_choice_RollsThroughAbs({&st141_module, 0x21B4});
}

}  // namespace
