// Kind D's computer control from the task's head: every state, the actor-gone and pause tests, the
// removal off the screen, as a table of cases with the callees stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

// T is the control task, A the actor it drives, O an opponent with a second one 0x400 above it,
// and E1 and E2 two entries of the story's actor table.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u, E1 = 0x060C5000u, E2 = 0x060C5400u;

// The rows fix the order of the tests. A gone actor frees the task even in a pause; a pause then
// stops everything, the ending state 48 included; only after that are the pads cleared and the
// state run. Swapping the first two would keep a task alive while its actor is gone.
TEST(St122KindDControl, States) {
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, PICK = game::F_0606ECF2,
                   NEAR = game::F_0606EA28, RND = k0::F_06012336, IN1 = game::F_0606C70E,
                   IN2 = game::F_0606C8B4, CLOSE = st122::F_060A572C, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA, ABS = k0::F_0601BBBC, COUNT = k0::F_060094F4, NEW = k0::F_06009478;
    struct row {
        const char *name;
        // A run word of 0 or an actor state of 2 counts as gone; an actor state of 0 means not
        // started, and state 0 then waits.
        uint16_t state, actor_state, run;
        uint8_t event, action;
        // The points test halves the maximum with the remainder dropped: 4 of 10 is below 5 and
        // flees, while 5 of 11 is not below 5 and stays. Rows with 0 of 0 do not flee either.
        int16_t timer, points, points_max;
        uint32_t target, nearest, x;
        uint16_t state_after, actor_state_after;
        bool pads_cleared;
        // The exact call order, so a callee that is added, missing or moved fails the row.
        std::vector<uint32_t> calls;
    };
    constexpr uint32_t X = 0x01000000u;
    // clang-format off
    const row rows[] = {
        {"actor freed: freed at once, pads kept", 16, 1, 0, 0, 16, 0, 0, 0, 0, 0, X, 49, 1, false, {FREE}},
        {"actor ending during a pause: freed all the same", 17, 2, 4, 1, 16, 0, 0, 0, 0, 0, X, 49, 2, false, {FREE}},
        {"paused: nothing", 16, 1, 4, 1, 16, 0, 0, 0, 0, 0, X, 16, 1, false, {}},
        {"ending in a pause: waits", 48, 1, 4, 1, 16, 0, 0, 0, 0, 0, X, 48, 1, false, {}},
        {"ending: freed, pads cleared", 48, 1, 4, 0, 16, 0, 0, 0, 0, 0, X, 49, 1, true, {FREE}},
        {"state 0, actor not started", 0, 0, 4, 0, 16, 0, 0, 0, 0, 0, X, 0, 0, true, {}},
        {"state 0: standing, then 16", 0, 1, 4, 0, 9, 0, 0, 0, 0, 0, X, 16, 1, true, {RESET, CLEAR}},
        {"state 1: waiting in 64, then 18", 1, 1, 4, 0, 9, 0, 0, 0, 0, 0, X, 18, 1, true, {RESET, CLEAR}},
        {"state 16 at timer 0: no target found, the close input, the guard", 16, 1, 4, 0, 16, 0, 0, 0, O, O, X, 16, 1, true, {PICK, RND, NEAR, CLOSE, GUARD}},
        {"state 17 counting down, no opponent", 17, 1, 4, 0, 16, 5, 0, 0, O, 0, X, 17, 1, true, {IN2, NEAR}},
        {"state 19, points below half: flee", 19, 1, 4, 0, 16, 5, 4, 10, O, O, X, 32, 1, true, {}},
        {"state 19, half of an odd maximum", 19, 1, 4, 0, 16, 5, 5, 11, 0, 0, X, 19, 1, true, {NEAR}},
        {"state 19 at timer 0: the new target's stretch", 19, 1, 4, 0, 16, 0, 9, 10, 0, 0, X, 19, 1, true, {PICK, RND, NEAR}},
        {"state 18 off the left edge: removed", 18, 1, 4, 0, 64, 0, 0, 0, 0, 0, 0xFE000000u, 48, 2, true, {}},
        {"state 18, opponent near: the approach", 18, 1, 4, 0, 64, 0, 0, 0, 0, O, X, 17, 1, true, {NEAR, ABS, ABS, RESET, CLEAR, NEAR, COUNT, NEW}},
        {"state 18, opponent far in action 64: waits", 18, 1, 4, 0, 64, 0, 0, 0, 0, O + 0x400, X, 18, 1, true, {NEAR, ABS}},
        {"state 32 standing: action 65 and the flee", 32, 1, 4, 0, 16, 0, 0, 0, 0, 0, X, 32, 1, true, {RESET, CLEAR, NEAR}},
        {"state 32 off the right edge: removed", 32, 1, 4, 0, 65, 0, 0, 0, 0, 0, 0x03000000u, 48, 2, true, {}},
        {"state 50: nothing", 50, 1, 4, 0, 16, 0, 0, 0, 0, 0, X, 50, 1, true, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st122_module);
        for (uint32_t a : {RESET, CLEAR, IN1, IN2, CLOSE, GUARD, FREE}) f.stub(a);
        // Picking finds nobody, so a row that starts with target O at timer 0 must cope with
        // losing it.
        f.stub_ret(PICK, 0);
        f.stub_ret(RND, 0x1234);
        f.stub_ret(NEAR, w.nearest);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(COUNT, 2);
        // The allocation fails, yet the approach row must still reach state 17 with its action and
        // timer set.
        f.stub_ret(NEW, 0);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        for (uint32_t p : {O, O + 0x400}) {
            f.fill(p, p + 440, 0);
            // The two opponents stand 0x100000 and 0xB00000 from the actor's X. The near one
            // passes the first distance test and reaches a second ABS call; the far one stops
            // after one.
            f.put32(p + act::X, p == O ? X + 0x100000 : X + 0xB00000);
        }
        f.fill(E1, E1 + 440, 0);
        f.fill(E2, E2 + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Entry 0 and the entries after 2 stay null; only these two can receive the award.
        f.put32(k0::STORY_ACTORS + 4, E1);
        f.put32(k0::STORY_ACTORS + 8, E2);
        f.put32(game::CAMERA + cam::EDGE_L, 0);
        // Positions are signed: 0xFE000000 is negative and lies left of edge 0, while 0x03000000
        // lies right of 0x01400000.
        f.put32(game::CAMERA + cam::EDGE_R, 0x01400000u);
        f.put32(T + ctl::ACTOR, A);
        f.put16(T + ctl::STATE, w.state);
        f.put16(T + ctl::RETARGET, (uint16_t)w.timer);
        f.put32(T + ctl::TARGET, w.target);
        f.put16(A + tsk::RUN, w.run);
        f.put16(A + tsk::STATE, w.actor_state);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::POINTS, (uint16_t)w.points);
        f.put16(A + act::POINTS_MAX, (uint16_t)w.points_max);
        f.put32(A + act::X, w.x);
        // A nonzero pattern, so that cleared pads can be told from untouched ones. The input
        // callees are stubs and put nothing back.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.put8(k0::STORY_EVENT, w.event);
        f.c.r[4] = T;
        f.run(st122::F_060A520E);
        EXPECT_EQ(f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + tsk::STATE), w.actor_state_after);
        EXPECT_EQ(f.get16(A + act::HELD) == 0 && f.get16(A + act::CHANGED) == 0, w.pads_cleared);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        // Removal off the screen means both states together. An actor already at 2 sends the task
        // to 49 instead, and no award is due.
        const bool removed = w.actor_state_after == 2 && w.state_after == 48;
        EXPECT_EQ(f.get16(E1 + 254), removed ? 8u : 0u) << "table entry 1's award";
        EXPECT_EQ(f.get16(E2 + 254), removed ? 8u : 0u) << "table entry 2's award";
        // The row starts in action 9, so 16 must have been written by the state.
        if (w.state == 0 && w.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        }
        if (w.state == 1 && w.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 64u);
            EXPECT_EQ(f.get8(A + 285), 1u);
            EXPECT_EQ(f.get8(A + 280), 1u);
        }
        if (w.state == 32 && w.action == 16) {
            EXPECT_EQ(f.get8(A + act::ACTION), 65u);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00030000");
        }
        // State 18 has handed over to 17: the approach sets action 3 and a fresh countdown of 256.
        if (w.state_after == 17 && w.state == 18) {
            EXPECT_EQ(f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(f.get16(T + ctl::RETARGET), 256u);
        }
    }
}

// 060A524A with T = 1 (the event byte 0): the pads cleared, then the states.
TEST(St122KindDControl, PauseTestEntry) {
    guest_fixture f(&st122_module);
    f.fill(T, T + 36, 0);
    f.fill(A, A + 440, 0);
    f.put16(A + act::HELD, 0x7777);
    // State 50 does nothing, which leaves the clearing of the pads as the only effect to see.
    f.put16(T + ctl::STATE, 50);
    // Seven words tagged with the register numbers 14 down to 8 come first and 0x10 last. That
    // last word must come back from run_raw, which shows that the exit finds its frame where it
    // expects it.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u}) f.push_arg(0xA5A50000u + v);
    f.c.r[13] = T, f.c.r[14] = A, f.c.r[12] = 0, f.c.r[8] = 48, f.c.t = 1;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A524Au)), "A5A50010");
    EXPECT_EQ(f.get16(A + act::HELD), 0u);
}

}  // namespace
