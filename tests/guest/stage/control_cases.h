// The computer control tasks that play an actor through its pad words with a state machine of start
// state 0, working state 16 and end states 48 and 49 (GAME.BIN's chase step toward a random opponent,
// the task's own close-range choice on the nearest one, GAME.BIN's guard reaction), which several stages
// bring at their own addresses with the same rules. Each module's test names the task's handler and its
// choice, and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

// Runs a control task's handler for one frame per case and checks it through guest memory and the
// log of stubbed calls. A task_rig lays out a record R bound to an actor A and stubs the routines
// the handler calls; a case then overrides single fields, task() writes the state and runs the
// handler, and the checks read back R, A and the calls. The cases cover the start step, the ways
// out, and the working frame with its timer, chase, choice and guard. Each row builds its own rig,
// so nothing carries over from one row to the next.
struct stage_control {
    const sh2_module *m;
    uint32_t task, choice;
};

namespace stage_control_cases {

constexpr uint32_t R = 0x060C5000u;  // the control record
constexpr uint32_t A = 0x060C6000u, O = 0x060C7000u;

// Keeps the log's order and returns copies, so frees[0] or chase[0] is the earliest call to that
// address.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The task's record R of actor A, running; the choice, the chase and the guard stubbed, both searches
// finding O; the pad words at 0x7777.
struct task_rig {
    // Held by reference: the stage_control passed in has to outlive the rig, because task() reads
    // its handler address again.
    const stage_control &K;
    guest_fixture f;
    explicit task_rig(const stage_control &k) : K(k), f(k.m) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA}) f.stub(a);
        // The stub wipes R4 the way a real routine may, so a handler that goes on to the guard
        // without reloading R4 would pass 0 instead of R.
        f.stub(K.choice, [](sh2_ctx &c) { c.r[4] = 0; });
        // This search runs only when the retarget timer is spent and fills ctl::TARGET; the next
        // one gives the opponent for the choice. WorkingFrames replaces the second to return 0.
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(R + ctl::RUN, 1);
        f.put32(R + ctl::ACTOR, A);
        // RUN 4 with STATE 1 is the baseline of an actor present and running; the cases for a
        // waiting, leaving or freed actor change these two words.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    // Overrides must be made before this call, since it runs the handler straight away; ctl::STATE
    // comes from the argument, so a value put there earlier is lost.
    void task(uint16_t state) {
        f.put16(R + ctl::STATE, state);
        f.c.r[4] = R;
        f.run(K.task);
    }
    // All three words have to be 0, so a handler that clears only one or two of them does not
    // count as clearing.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

inline void stage_control_StartStep(const stage_control &K) {
    // Waiting for the actor to run: nothing but the pad words.
    task_rig w(K);
    // STATE 0 with RUN still 4 means not started yet; the same STATE with RUN 0 is a freed actor
    // and ends the task, as the next function's rows show.
    w.f.put16(A + act::STATE, 0);
    w.task(0);
    EXPECT_EQ(w.f.get16(R + ctl::STATE), 0u);
    EXPECT_TRUE(w.pads_cleared());
    EXPECT_TRUE(w.f.calls.empty());
    // Started: standing still in motion mode 2, the retarget timer at 0, state 16.
    task_rig s(K);
    // The rig zero-fills the actor and the record, so speeds of 5 and a timer of 9 are needed for
    // the clearing to show.
    s.f.put32(A + act::VX, 5);
    s.f.put32(A + act::VHEIGHT, 5);
    s.f.put16(R + ctl::RETARGET, 9);
    s.task(0);
    EXPECT_EQ(s.f.get16(R + ctl::STATE), 16u);
    EXPECT_EQ(s.f.get16(R + ctl::RETARGET), 0u);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(s.f.get32(A + act::VX), 0u);
    EXPECT_EQ(s.f.get32(A + act::VHEIGHT), 0u);
    // One call in all: the start frame stops here and does not go on into the working state's
    // searches, chase or guard.
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(game::F_0606C5F0));
    EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
}

inline void stage_control_LeavingAndOtherStates(const stage_control &K) {
    struct row {
        const char *name;
        uint16_t actor_state, run, state;
        uint8_t scene;
        bool freed, pads_cleared;
    };
    // The rows fix the order of the tests. A leaving or freed actor ends the task even during a
    // scene (states 2 and 3, or RUN 0), while a scene holds back both the ending states and the
    // pad clearing. The pads are cleared on the way out only from 48 and 49, not from 0 or 16.
    const row rows[] = {
        {"actor leaving", 2, 4, 16, 0, true, false},
        {"actor freed while waiting", 0, 0, 0, 0, true, false},
        {"actor freed during a scene", 1, 0, 16, 1, true, false},
        {"actor leaving during a scene", 3, 4, 0, 1, true, false},
        {"ending", 1, 4, 48, 0, true, true},
        {"freeing", 1, 4, 49, 0, true, true},
        {"ending, actor gone: the pad words cleared all the same", 2, 0, 48, 0, true, true},
        {"ending during a scene: not yet", 1, 4, 48, 1, false, false},
        {"state 50: pads only", 1, 4, 50, 0, false, true},
        {"state 17: pads only", 1, 4, 17, 0, false, true},
        {"state 50 in a scene: nothing", 1, 4, 50, 1, false, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        task_rig r(K);
        r.f.put16(A + act::STATE, x.actor_state);
        r.f.put16(A + act::RUN, x.run);
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.task(x.state);
        auto frees = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), x.freed ? 1u : 0u);
        if (x.freed) {
            // State 49 is stored whichever state the task left from: the rows start at 0, 16, 48
            // and 49.
            EXPECT_EQ(r.f.get16(R + ctl::STATE), 49u);
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(r.f.calls.size(), 1u);
        } else {
            EXPECT_EQ(r.f.get16(R + ctl::STATE), x.state);
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(r.pads_cleared(), x.pads_cleared);
    }
}

inline void stage_control_WorkingFrames(const stage_control &K) {
    struct row {
        const char *name;
        uint8_t scene;
        int16_t timer;
        uint32_t target;  // +12 before
        uint32_t random;
        uint32_t opponent;
        int16_t timer_after;
        bool retarget, chase, choice;
    };
    // A timer above 0 drops by one; at 0 or below a new target is picked and the timer becomes the
    // draw AND 0x4FF, so 0x0D37 gives 0x0437 and 0x0B00 gives 0. The retarget rows start with
    // target 0 and still chase, so the new target is stored before the chase tests it. Target and
    // opponent are separate: either may be 0 without stopping the other's step.
    const row rows[] = {
        {"a scene keeps last frame's input", 1, 0, O, 0, O, 0, false, false, false},
        {"timer runs down", 0, 5, O, 0, O, 4, false, true, true},
        {"timer at 0: picked again, mask 0x4FF", 0, 0, 0, 0xFFFF, O, 0x4FF, true, true, true},
        {"timer negative: picked again", 0, -3, 0, 0x0D37, O, 0x0437, true, true, true},
        {"a draw of 0 picks again next frame", 0, 0, 0, 0x0B00, O, 0, true, true, true},
        {"no target: no chase", 0, 2, 0, 0, O, 1, false, false, true},
        {"no opponent: no choice, no guard", 0, 2, O, 0, 0, 1, false, true, false},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        task_rig r(K);
        r.f.put8(k0::STORY_EVENT, x.scene);
        r.f.put16(R + ctl::RETARGET, (uint16_t)x.timer);
        r.f.put32(R + ctl::TARGET, x.target);
        // A marker no search returns: it must survive a scene frame and be overwritten in the
        // other rows, also by 0 when no opponent is found.
        r.f.put32(R + ctl::OPPONENT, 0xDEAD);
        r.f.random_script({x.random});
        r.f.stub_ret(game::F_0606EA28, x.opponent);
        r.task(16);
        EXPECT_EQ(r.pads_cleared(), x.scene == 0);
        if (x.scene) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.f.get32(R + ctl::OPPONENT), 0xDEADu);
            continue;
        }
        EXPECT_EQ((int16_t)r.f.get16(R + ctl::RETARGET), x.timer_after);
        // Rows that do not retarget leave the scripted value unused, and a draw there would count
        // as an error.
        EXPECT_EQ(r.f.draws(), x.retarget ? 1 : 0);
        EXPECT_EQ(calls_to(r.f, game::F_0606ECF2).size(), x.retarget ? 1u : 0u);
        if (x.retarget) {
            EXPECT_EQ(gt_hex(r.f.get32(R + ctl::TARGET)), gt_hex(O));
        }
        auto chase = calls_to(r.f, game::F_0606C70E);
        ASSERT_EQ(chase.size(), x.chase ? 1u : 0u);
        if (x.chase) {
            EXPECT_EQ(gt_hex(chase[0].r[4]), gt_hex(R));
        }
        EXPECT_EQ(gt_hex(r.f.get32(R + ctl::OPPONENT)), gt_hex(x.opponent));
        auto choice = calls_to(r.f, K.choice);
        auto guard = calls_to(r.f, game::F_0606CBF8);
        ASSERT_EQ(choice.size(), x.choice ? 1u : 0u);
        ASSERT_EQ(guard.size(), x.choice ? 1u : 0u);
        if (x.choice) {
            EXPECT_EQ(gt_hex(choice[0].r[4]), gt_hex(R));
            EXPECT_EQ(gt_hex(guard[0].r[4]), gt_hex(R)) << "R4 = the record again after the choice";
            EXPECT_EQ(gt_hex(guard[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction is a tail call";
            EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(game::F_0606CBF8));
        }
        EXPECT_EQ(r.f.get16(R + ctl::STATE), 16u);
    }
}

}  // namespace stage_control_cases
