// The second area's fighting control: the control task's states, its scene stop and retarget timer,
// and the move choice by distance, height, gauge and random rolls.
#include <gtest/gtest.h>

#include "guest/st012/module.h"
#include "guest/st012/st012.h"
#include "stage/st012_choice_cases.h"
#include "st012_rig.h"

namespace {

// Runs the fighting control task on a control record that points to an actor record, and checks
// states, timer, pads and calls. In the task tests the move choice is a stub, so they show just
// the order around it: leaving check, pad clearing, retarget, input, choice, guard reaction. The
// choice itself is covered by shared cases and by one test that enters its tail directly. The rig
// must set the actor as running before the task is called, or the task ends itself.
constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C6000u, O = 0x060C7000u;
constexpr uint32_t TASK = 0x0609AECAu, CHOICE = 0x0609AFF4u;

struct control_rig {
    guest_fixture f{&st012_module};
    // The stubbed choice returns with R4 = 0, so the guard call's check for R4 = the control
    // record proves that the task loads it again. Passing false leaves the real choice in place.
    explicit control_rig(bool choice_stubbed = true) {
        st012_runtime(f);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(a);
        if (choice_stubbed) f.stub(CHOICE, [](sh2_ctx &c) { c.r[4] = 0; });
        // The first result is stored at R + 12 when the retarget timer runs out; the one from
        // F_0606EA28 goes to R + 16 on each engaged frame.
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        f.stub_ret(game::F_0606EF58, 1);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(R + 0, 1);
        f.put32(R + 8, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // Nonzero pads let a test tell a frame that clears them from one that leaves before
        // reaching that point.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    uint32_t task(uint16_t state) {
        f.put16(R + 2, state);
        f.c.r[4] = R;
        return f.run(TASK);
    }
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

TEST(St012Control, TaskStates) {
    // Waiting for the actor's own task.
    control_rig w;
    // An actor still in state 0 has not been set up, so the task stays in its own state 0 and
    // makes no calls, but it already keeps the pads clear.
    w.f.put16(A + act::STATE, 0);
    w.task(0);
    EXPECT_EQ(w.f.get16(R + 2), 0u);
    EXPECT_TRUE(w.pads_cleared());
    EXPECT_TRUE(w.f.calls.empty());
    // Engaged once it runs: standing, still.
    control_rig e;
    e.f.put32(A + act::VX, 5);
    e.f.put32(A + act::VHEIGHT, 5);
    e.f.put16(R + 24, 9);
    e.task(0);
    EXPECT_EQ(e.f.get16(R + 2), 0x10u);
    EXPECT_EQ(e.f.get16(R + 24), 0u);
    EXPECT_EQ(e.f.get8(A + act::ACTION), 0x10u);
    EXPECT_EQ(e.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(e.f.get32(A + act::VX), 0u);
    EXPECT_EQ(e.f.get32(A + act::VHEIGHT), 0u);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    // The actor going away: freed in the same frame, even during a scene.
    struct row {
        const char *name;
        uint16_t actor_state, run, state;
        uint8_t scene;
        bool freed;
    };
    // Either an actor state of 2 or 3 or a run word of 0 ends the task. States 0x30 and 0x31 end
    // it even with a healthy actor, and all of these finish in 0x31. State 0x20 with a healthy
    // actor frees nothing.
    const row rows[] = {
        {"actor leaving", 2, 4, 0x10, 0, true}, {"actor freed", 1, 0, 0x10, 0, true},
        {"during a scene", 3, 4, 0, 1, true},   {"ending", 1, 4, 0x30, 0, true},
        {"freeing", 1, 4, 0x31, 0, true},       {"another state", 1, 4, 0x20, 0, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        control_rig r;
        r.f.put16(A + act::STATE, x.actor_state);
        r.f.put16(A + act::RUN, x.run);
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.task(x.state);
        auto frees = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), x.freed ? 1u : 0u);
        if (x.freed) {
            EXPECT_EQ(r.f.get16(R + 2), 0x31u);
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(r.f.calls.size(), 1u);
        }
        // Pads left at 0x7777 show that the leaving check comes before the pad clearing.
        if (x.state < 0x30 && x.freed) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x7777u) << "no pad clearing";
        }
    }
}

TEST(St012Control, EngagedFrames) {
    struct row {
        const char *name;
        uint8_t scene;
        int16_t timer;
        uint32_t target;  // +12 before
        uint32_t random;
        uint32_t opponent;
        int16_t timer_after;
        bool retarget, input, choice;
    };
    // A timer above 0 counts down by one. At 0 or below it is reloaded with the random value
    // masked by 0x4FF: 0x0D37 becomes 0x0437, and 0xFFFF becomes 0x04FF. With no opponent the
    // timer still runs, but input, choice and guard are skipped.
    const row rows[] = {
        {"a scene stops them", 1, 0, O, 0, O, 0, false, false, false},
        {"timer runs", 0, 5, O, 0, O, 4, false, true, true},
        {"timer at 0: mask 0x4FF", 0, 0, 0, 0xFFFF, O, 0x4FF, true, true, true},
        {"timer negative", 0, -3, 0, 0x0D37, O, 0x0437, true, true, true},
        {"no target, no opponent", 0, 2, 0, 0, 0, 1, false, false, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        control_rig r;
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.f.put16(R + 24, (uint16_t)x.timer);
        r.f.put32(R + 12, x.target);
        r.f.random_script({x.random});
        r.f.stub_ret(game::F_0606EA28, x.opponent);
        r.task(0x10);
        EXPECT_EQ(r.pads_cleared(), x.scene == 0);
        if (x.scene) {
            EXPECT_TRUE(r.f.calls.empty());
            continue;
        }
        EXPECT_EQ((int16_t)r.f.get16(R + 24), x.timer_after);
        EXPECT_EQ(calls_to(r.f, game::F_0606ECF2).size(), x.retarget ? 1u : 0u);
        if (x.retarget) {
            EXPECT_EQ(gt_hex(r.f.get32(R + 12)), gt_hex(O));
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606C70E).size(), x.input ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(R + 16)), gt_hex(x.opponent));
        EXPECT_EQ(calls_to(r.f, CHOICE).size(), x.choice ? 1u : 0u);
        auto guard = calls_to(r.f, game::F_0606CBF8);
        ASSERT_EQ(guard.size(), x.choice ? 1u : 0u);
        if (x.choice) {
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606CBF8)) << "the guard reaction last";
            EXPECT_EQ(gt_hex(guard[0].r[4]), gt_hex(R));
            // The guard reaction is reached by a jump with the task's own return address restored,
            // so it returns straight to the caller.
            EXPECT_EQ(gt_hex(guard[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// The move choice (stage/st012_choice_cases.h), at the model's own addresses.
TEST(St012Control, MoveChoice) {
    st012_choice_cases::st012_choice_Table({&st012_module, 0});
}
TEST(St012Control, MoveChoiceRolls) {
    st012_choice_cases::st012_choice_RollsThroughAbs({&st012_module, 0});
}

// The shared tail of the move choice: the halfword at A + R0 = R3, then the frame and locals popped.
TEST(St012Control, HalfwordTail) {
    control_rig r(false);
    // Eight words stand for the saved registers: word 0 returns in R14, word 6 in R8 and word 7 as
    // the return address.
    for (int k = 0; k < 8; ++k) r.f.push_arg(0xA5A50000u + k);
    const uint32_t sp = r.f.c.r[15];
    // Room for the two words of locals below the saved registers. The tail must drop these 8 bytes
    // before it pops 32, which leaves R15 at sp + 32.
    r.f.c.r[15] -= 8;
    r.f.c.r[14] = A;
    r.f.c.r[0] = act::CHANGED;
    r.f.c.r[3] = 4;
    r.f.run_raw(0x0609B552);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
    EXPECT_EQ(gt_hex(r.f.c.next), "A5A50007");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
    EXPECT_EQ(gt_hex(r.f.c.r[8]), "A5A50006");
}

}  // namespace
