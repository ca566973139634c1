// The computer-control sub-task: its states, the end when its actor is gone, the scene gate, the pad
// words cleared, the target's choice by its timer and the calls of the running step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// T and N are only told apart as pointer values; nothing is stored behind them.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, T = 0x060C3000u, N = 0x060C4000u;
using addrs = std::vector<uint32_t>;

// Each row runs the sub-task once and compares the services called, in order, with the state, the
// timer and the pad words left behind. The rows also fix the order of the checks: an ending actor
// frees the task even with the scene byte set, and the scene gate comes before the pad words are
// cleared.
TEST(St301Control, StatesAndTheRunningStep) {
    struct row {
        const char *name;
        // In order: the task's state at R + 2, the actor's state, the actor's first word, whose 0
        // means its records are gone, and the timer at R + 24.
        uint16_t state, actor_state, run, timer;
        uint8_t scene;
        uint32_t target_found, nearest, random, old_target;
        addrs calls;
        uint16_t state_after, timer_after;
        bool pads_cleared;
    };
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, INPUT = game::F_0606C70E,
                   NEAR = game::F_0606EA28, OWN = st301::F_0609D154, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA, RND = k0::F_06012336;
    // clang-format off
    const std::vector<row> rows = {
        {"the actor ending: freed at once", 16, 2, 4, 0, 1, 0, 0, 0, 0, {FREE}, 49, 0, false},
        {"the actor's records freed", 0, 1, 0, 0, 0, 0, 0, 0, 0, {FREE}, 49, 0, false},
        {"outside the battle: nothing", 16, 1, 4, 5, 1, T, N, 0, 0, {}, 16, 5, false},
        {"state 0, the actor not started", 0, 0, 4, 5, 0, T, N, 0, 0, {}, 0, 5, true},
        {"state 0 starts the actor", 0, 1, 4, 5, 0, T, N, 0, 0, {RESET}, 16, 0, true},
        {"a new target, timer 1024", 16, 1, 4, 0, 0, T, N, 0x0C00, 0, {PICK, RND, INPUT, NEAR, OWN, GUARD}, 16, 0x400, true},
        {"the timer's 0x0800 masked out", 16, 1, 4, 0, 0, T, N, 0x0800, 0, {PICK, RND, INPUT, NEAR, OWN, GUARD}, 16, 0, true},
        {"no target found, no nearest", 16, 1, 4, 0, 0, 0, 0, 0x10, 0, {PICK, RND, NEAR}, 16, 0x10, true},
        {"the timer running, the old target kept", 16, 1, 4, 5, 0, 0, N, 0, T, {INPUT, NEAR, OWN, GUARD}, 16, 4, true},
        {"state 48 in the battle: freed", 48, 1, 4, 5, 0, 0, 0, 0, 0, {FREE}, 49, 5, true},
        {"another state: nothing", 7, 1, 4, 5, 0, 0, 0, 0, 0, {}, 7, 5, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st301_module};
        f.fill(R, R + 128, 0);
        // A nonzero fill, so a cleared pad word, speed or timer cannot be mistaken for one never
        // written.
        f.fill(A, A + 440, 0x33);
        f.put16(R + 2, w.state);
        f.put32(R + 8, A);
        f.put32(R + 12, w.old_target);
        f.put16(R + 24, w.timer);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + 0, w.run);
        f.put8(k0::STORY_EVENT, w.scene);
        addrs log;
        for (uint32_t s : {RESET, INPUT, OWN, GUARD, FREE})
            f.stub(s, [&log, s](sh2_ctx &c) {
                // The reset works on the actor; the other services in this loop take the task's
                // record.
                EXPECT_EQ(c.r[4], s == RESET ? A : R);
                log.push_back(s);
            });
        f.stub(PICK, [&](sh2_ctx &c) {
            log.push_back(PICK);
            c.r[0] = w.target_found;
        });
        f.stub(NEAR, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            log.push_back(NEAR);
            c.r[0] = w.nearest;
        });
        // The timer is drawn from this value with bit 0x0800 masked out: 0x0C00 gives 0x400,
        // 0x0800 gives 0.
        f.stub(RND, [&](sh2_ctx &c) {
            log.push_back(RND);
            c.r[0] = w.random;
        });
        f.c.r[4] = R;
        f.run(st301::F_0609D042);
        // With neither a target nor a nearest actor, the step ends after the search for the
        // nearest, and the input and guard services are not called.
        EXPECT_EQ(log, w.calls);
        EXPECT_EQ(f.get16(R + 2), w.state_after);
        // A running timer loses 1 per step, 5 to 4, while a fresh draw is kept whole in its first
        // step. Starting the actor sets it to 0, so the next step picks a target at once.
        EXPECT_EQ(f.get16(R + 24), w.timer_after);
        EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x3333u);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x3333u);
        // The start also puts the actor in action 16 with motion 2 and no speed.
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        }
        // A search that finds nothing still stores its 0 over the old target.
        if (!w.calls.empty() && w.calls[0] == PICK) {
            EXPECT_EQ(f.get32(R + 12), w.target_found);
        }
        // The nearest actor goes to R + 16, where the stage's own input step reads its opponent.
        if (std::find(w.calls.begin(), w.calls.end(), NEAR) != w.calls.end()) {
            EXPECT_EQ(f.get32(R + 16), w.nearest);
        }
    }
}

}  // namespace
