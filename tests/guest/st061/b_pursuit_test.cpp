// The pursuit-and-flight control task: the record's end, the waiting states, the pursuit states with
// their timer and GAME.BIN's steps, the flight test, the approach with its engagement and marker, the
// flight and the removal past the screen edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "b_rig.h"

namespace {

// Runs one pass of the control task at 0x0609B6FE per case over hand-built guest records and
// checks the state word, the written fields and the calls. The control record at R points to the
// actor at A through R+8, and the opponent at O is what the stubbed searches return. The task_rig
// constructor writes defaults, a case overrides fields and search results, and go() runs the pass.
// Overrides have to come between construction and go(), or the defaults would replace them.
constexpr uint32_t A = B_ACTOR, O = 0x060C2000u, R = 0x060C3000u, M = 0x060C4000u;
constexpr uint32_t P1 = 0x060C5000u, P2 = 0x060C5400u;
// The default actor X, 0x01000000, lies midway between these edges. Removal starts more than
// 0x800000 outside them, so the limits are X 0 and 0x02000000, and one unit past the left limit is
// -1, which needs a signed comparison.
constexpr uint32_t EDGE_L = 0x00800000, EDGE_R = 0x01800000;

// Adds the control record to the actor of b_rig. The fills 0x99 and 0xEE are non-zero, so a field
// that the task should have zeroed cannot pass by accident. The searches F_0606ECF2 and F_0606EA28
// are not stubbed here; a test that reaches them sets their results itself.
struct task_rig : b_rig {
    task_rig(uint16_t state, uint16_t actor_state = 1) {
        f.fill(R, R + 36, 0x99);
        f.put16(R + 2, state);
        f.put32(R + 8, A);
        f.put16(R + 24, 5);
        f.put32(R + 12, 0);
        f.put16(A + 0, 4);
        f.put16(A + 2, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(game::CAMERA + 408, EDGE_L);
        f.put32(game::CAMERA + 412, EDGE_R);
        f.put32(A + 124, 0x01000000);
        f.put32(A + 132, 0x00200000);
        f.fill(O, O + 440, 0xEE);
        f.put32(O + 124, 0x01000000);
        f.put32(O + 132, 0x00200000);
        for (uint32_t s : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, k0::F_060093FA, st061::F_0609BC1C, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(s);
        abs_stub();
    }
    void go() {
        f.c.r[4] = R;
        f.run(0x0609B6FE);
    }
};

// The actor tests come before the event test: with 3 at A+2 the task ends even during an event,
// while with 1 the event leaves state 16 alone and nothing is called. A run word of 0 at A+0 ends
// it too. States 0 and 1 hold while the actor word is 0.
TEST(St061Pursuit, EndsAndWaits) {
    struct {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        // Tells the early exits from the normal path: they leave the 0xEEEE background in A+418,
        // A+420 and A+422, while state 48 zeroes these words before it ends.
        bool pads_cleared;
    } rows[] = {
        {"gone: ends at once", 16, 2, 4, 0, 49, {k0::F_060093FA}, false},
        {"freed: ends at once", 0, 1, 0, 0, 49, {k0::F_060093FA}, false},
        {"gone during an event", 17, 3, 4, 1, 49, {k0::F_060093FA}, false},
        {"an event pauses", 16, 1, 4, 1, 16, {}, false},
        {"48 ends", 48, 1, 4, 0, 49, {k0::F_060093FA}, true},
        {"0 waits", 0, 0, 4, 0, 0, {}, true},
        {"0 starts standing", 0, 1, 4, 0, 16, {game::F_0606C5F0, game::F_0606C612}, true},
        {"1 waits", 1, 0, 4, 0, 1, {}, true},
        {"1 starts walking in", 1, 1, 4, 0, 18, {game::F_0606C5F0, game::F_0606C612}, true},
        {"other states", 5, 1, 4, 0, 5, {}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(r.state, r.actor_state);
        g.f.put16(A + 0, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.go();
        EXPECT_EQ(g.f.get16(R + 2), r.state_after);
        EXPECT_EQ(g.called(), r.calls);
        if (!r.calls.empty() && r.calls.back() == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(R));
            // The callee sees the task's own return address, so it was entered by a tail call and
            // returns straight to the task's caller.
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
        }
        EXPECT_EQ(g.f.get16(A + 418), r.pads_cleared ? 0u : 0xEEEEu);
        EXPECT_EQ(g.f.get16(A + 420), r.pads_cleared ? 0u : 0xEEEEu);
        EXPECT_EQ(g.f.get16(A + 422), r.pads_cleared ? 0u : 0xEEEEu);
        // The paused case also finishes in 16, but it began there and set nothing up, so the
        // starting state has to be part of the condition.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 1u);
            EXPECT_EQ(g.f.get16(R + 24), 0u);
        }
        if (r.state_after == 18) {
            EXPECT_EQ(g.f.get8(A + 86), 0x40u);
            EXPECT_EQ(g.f.get8(A + 263), 1u);
            EXPECT_EQ(g.f.get8(A + 285), 1u);
            EXPECT_EQ(g.f.get8(A + 280), 1u);
            EXPECT_EQ(g.f.get16(R + 24), 0u);
        }
    }
}

// The pursuit states: the timer, the input step toward a kept target, the nearest opponent, the attack
// input and the guard reaction by a jump from the popped frame.
TEST(St061Pursuit, PursuitStates) {
    struct {
        const char *name;
        uint16_t state;
        // Signed: -3 counts as expired just as 0 does. The test uses the value before the
        // decrement, so 1 becomes 0 without a new target in that pass.
        int16_t timer;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
    } rows[] = {
        {"16 re-targets",
         16,
         0,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, st061::F_0609BC1C,
          game::F_0606CBF8},
         0x0434},
        {"16 counts, no target", 16, 1, 0, O, {game::F_0606EA28, st061::F_0609BC1C, game::F_0606CBF8}, 0},
        {"16 without an opponent",
         16,
         0,
         O,
         0,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28},
         0x0434},
        {"17 re-targets",
         17,
         -3,
         O,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, st061::F_0609BC1C,
          game::F_0606CBF8},
         0x0434},
        {"17 counts", 17, 7, 0, O, {game::F_0606EA28, st061::F_0609BC1C, game::F_0606CBF8}, 6},
        {"19 pursues", 19, 2, 0, O, {game::F_0606EA28, st061::F_0609BC1C, game::F_0606CBF8}, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(r.state);
        g.f.put16(R + 24, (uint16_t)r.timer);
        g.f.put32(R + 12, r.target);
        g.f.stub_ret(game::F_0606ECF2, r.target);
        g.f.stub_ret(game::F_0606EA28, r.nearest);
        // The scripted random value 0xFFFFFC34 has to give the timer 0x0434, so its upper bits
        // must not reach the timer.
        g.f.random_script({0xFFFFFC34});
        // Full vitality keeps state 19 in pursuit. The 0xEEEE background would read as -4370 for
        // both words, which is below its own half, -2185, and would start the flight.
        g.f.put16(A + 242, 100);
        g.f.put16(A + 244, 100);
        g.go();
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(R + 24), r.timer_after);
        EXPECT_EQ(gt_hex(g.f.get32(R + 16)), gt_hex(r.nearest));
        for (auto &k : g.f.calls) {
            const bool on_actor = k.addr == game::F_0606ECF2 || k.addr == game::F_0606EA28;
            if (k.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
            }
        }
        if (r.calls.back() == game::F_0606CBF8) {
            // The last routine is reached by a jump after the frame is popped: the return address
            // and R8 to R15, with R15 the stack pointer, must already hold the caller's values.
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(g.f.calls.back().r[n]), gt_hex(g.f.entry.r[n])) << n;
        }
    }
}

// State 19 turns to flight below half the maximum vitality, only while the actor runs.
TEST(St061Pursuit, FlightTest) {
    // Half the maximum is rounded toward zero and the comparison is strict and signed. For 101 the
    // half is 50, so 50 stays and 49 flees. For -3 it is -1, so -2 flees, which an arithmetic
    // shift, giving -2, would miss.
    struct {
        int16_t max, now;
        uint16_t actor_state;
        bool flees;
    } rows[] = {{101, 50, 1, false}, {101, 49, 1, true}, {100, 49, 1, true}, {100, 50, 1, false},
                {-3, -2, 1, true},   {-3, -1, 1, false}, {101, 0, 0, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.max) + " " + std::to_string(r.now));
        task_rig g(19, r.actor_state);
        g.f.stub_ret(game::F_0606EA28, 0);
        g.f.put16(A + 244, (uint16_t)r.max);
        g.f.put16(A + 242, (uint16_t)r.now);
        g.go();
        EXPECT_EQ(g.f.get16(R + 2), r.flees ? 32u : 19u);
        EXPECT_EQ(g.called().empty(), r.flees);
    }
}

// The approach: the left-edge removal, the distance tests, the engagement and its marker.
TEST(St061Pursuit, Approach) {
    // Engagement needs an opponent and then either an action other than 0x40 or a small distance.
    // With action 0x40, X 0x9FFFFF and depth 0x2FFFFF away engages, but depth 0x300000 does not,
    // even at X 0x100000.
    struct {
        const char *name;
        int32_t x, dx, dz;
        uint8_t action;
        uint32_t nearest;
        bool engages;
    } rows[] = {
        {"far, walking in", 0x01000000, 0xA00000, 0x400000, 0x40, O, false},
        {"far, hit meanwhile", 0x01000000, 0xA00000, 0x400000, 0x05, O, true},
        {"near, depth 0x2FFFFF", 0x01000000, -0x9FFFFF, 0x2FFFFF, 0x40, O, true},
        {"near, depth 0x300000", 0x01000000, 0x100000, -0x300000, 0x40, O, false},
        {"near, depth 0x300000, not walking", 0x01000000, 0x100000, 0x300000, 0x41, O, true},
        {"no opponent", 0x01000000, 0, 0, 0x40, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(18);
        g.f.stub_ret(game::F_0606EA28, r.nearest);
        g.f.stub_ret(k0::F_060094F4, 2);
        g.f.stub_ret(k0::F_06009478, M);
        g.f.fill(M, M + 212, 0x55);
        g.f.put8(A + 86, r.action);
        // 7 is neither facing, so an unchanged 7 proves that no turn took place.
        g.f.put8(A + 187, 7);
        g.f.put32(A + 124, (uint32_t)r.x);
        g.f.put32(A + 128, 0x00500000);
        g.f.put32(O + 124, (uint32_t)(r.x + r.dx));
        g.f.put32(O + 132, (uint32_t)(0x00200000 + r.dz));
        g.go();
        EXPECT_EQ(g.f.get16(R + 2), r.engages ? 17u : 18u);
        if (!r.engages) {
            EXPECT_EQ(g.f.get8(A + 187), 7u);
            continue;
        }
        // The actor turns toward the opponent: 1 when it lies to the left, as with dx -0x9FFFFF,
        // and 0 otherwise.
        EXPECT_EQ(g.f.get8(A + 187), r.dx < 0 ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 86), 3u);
        EXPECT_EQ(g.f.get8(A + 263), 2u);
        EXPECT_EQ(g.f.get8(A + 285), 0u);
        EXPECT_EQ(g.f.get8(A + 280), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(R + 12)), gt_hex(O));
        EXPECT_EQ(g.f.get16(R + 24), 0x100u);
        for (auto &k : g.f.calls) {
            if (k.addr == k0::F_060094F4) {
                EXPECT_EQ(k.r[4], 0xD4u);
            }
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(k.r[4], 0xB0u);
                EXPECT_EQ(k.r[5], 0x210u);
                EXPECT_EQ(k.r[6], 2u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_060776F8));
            }
            if (k.addr == game::F_0606CD5C) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(M + 120));
            }
        }
        EXPECT_EQ(g.f.get8(M + 186), 0u);
        EXPECT_EQ(g.f.get8(M + 91), 0x3Cu);
        EXPECT_EQ(g.f.get16(M + 180), 0x10u);
        EXPECT_EQ(g.f.get16(M + 160), 0x90u);
        EXPECT_EQ(gt_hex(g.f.get32(M + 124)), gt_hex((uint32_t)r.x));
        EXPECT_EQ(gt_hex(g.f.get32(M + 128)), gt_hex(0x00500000 - 0x480000));
        EXPECT_EQ(gt_hex(g.f.get32(M + 132)), gt_hex(0x00200000));
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(g.f.get32(M + o), 0u) << o;
        EXPECT_EQ(g.f.get16(M + 164), 0x100u);
        EXPECT_EQ(g.f.get8(M + 187), 0u);
        EXPECT_EQ(g.f.get16(M + 174), 4u);
    }
    // A full task table: engaged without a marker.
    task_rig g(18);
    // With 0 returned there is no marker record, yet the state still becomes 17. The marker set-up
    // must be skipped, because it would work on address 0.
    g.f.stub_ret(game::F_0606EA28, O);
    g.f.stub_ret(k0::F_060094F4, 2);
    g.f.stub_ret(k0::F_06009478, 0);
    g.f.put8(A + 86, 0x05);
    g.go();
    EXPECT_EQ(g.f.get16(R + 2), 17u);
    for (auto &k : g.f.calls) EXPECT_NE(k.addr, game::F_0606CCFC);
}

// Removal past the edges: the task ends later, the actor is released, the player actors 1 and 2 gain 8.
TEST(St061Pursuit, Removal) {
    // The comparison is strict: exactly 0x800000 outside an edge stays, one unit more is removed.
    // State 18 tests the left side alone, so an actor far beyond the right edge can still walk in,
    // while state 32 tests both sides.
    struct {
        const char *name;
        uint16_t state;
        int32_t x;
        bool p2, removed;
    } rows[] = {
        {"18 past the left edge", 18, (int32_t)EDGE_L - 0x800001, true, true},
        {"18 at the left limit", 18, (int32_t)EDGE_L - 0x800000, true, false},
        {"18 never on the right", 18, (int32_t)EDGE_R + 0x1000000, true, false},
        {"32 past the right edge", 32, (int32_t)EDGE_R + 0x800001, true, true},
        {"32 past the left edge, no second player", 32, (int32_t)EDGE_L - 0x800001, false, true},
        {"32 at the right limit", 32, (int32_t)EDGE_R + 0x800000, true, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(r.state);
        g.f.stub_ret(game::F_0606EA28, 0);
        g.f.put32(A + 124, (uint32_t)r.x);
        g.f.put8(A + 86, 0x40);
        // Entry 0 must keep its 3, while entries 1 and 2 go from 10 to 18 and from 20 to 28. With
        // entry 2 null, the 20 at P2 has to stay.
        g.f.put32(k0::STORY_ACTORS + 0, P1 - 0x400);
        g.f.put32(k0::STORY_ACTORS + 4, P1);
        g.f.put32(k0::STORY_ACTORS + 8, r.p2 ? P2 : 0);
        g.f.put16(P1 - 0x400 + 254, 3);
        g.f.put16(P1 + 254, 10);
        g.f.put16(P2 + 254, 20);
        g.go();
        EXPECT_EQ(g.f.get16(R + 2), r.removed ? 48u : r.state);
        EXPECT_EQ(g.f.get16(A + 2), r.removed ? 2u : 1u);
        EXPECT_EQ(g.f.get16(P1 - 0x400 + 254), 3u);
        EXPECT_EQ(g.f.get16(P1 + 254), r.removed ? 18u : 10u);
        EXPECT_EQ(g.f.get16(P2 + 254), r.removed && r.p2 ? 28u : 20u);
        // Removal returns before the opponent search; a surviving actor goes on to make at least
        // one call.
        EXPECT_EQ(g.called().empty(), r.removed);
    }
}

// The flight: the run starts from standing; an opponent close by in action 0x41 gets the actor's back.
TEST(St061Pursuit, Flight) {
    // Action and facing are the actor's own. The turn needs action 0x41, an X distance below
    // 0x800000 and a depth distance below 0x300000, and gives 1 for an opponent on the right, the
    // reverse of the approach. The first case begins in 16 and still turns, so the action is
    // tested after the run has started in the same pass.
    struct {
        const char *name;
        uint8_t action;
        int32_t dx, dz;
        bool starts;
        uint8_t facing;
    } rows[] = {
        {"starts from standing, then turns its back", 16, 0x100000, 0, true, 1},
        {"turns its back: opponent right", 0x41, 0x100000, 0x2FFFFF, false, 1},
        {"turns its back: opponent left", 0x41, -0x7FFFFF, 0, false, 0},
        {"too far in X", 0x41, 0x800000, 0, false, 7},
        {"too far in depth", 0x41, 0x100000, -0x300000, false, 7},
        {"not running", 0x05, 0x100000, 0, false, 7},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        task_rig g(32);
        g.f.stub_ret(game::F_0606EA28, O);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 187, 7);
        g.f.put32(O + 124, 0x01000000 + (uint32_t)r.dx);
        g.f.put32(O + 132, 0x00200000 + (uint32_t)r.dz);
        g.go();
        if (r.starts) {
            EXPECT_EQ(g.f.get8(A + 86), 0x41u);
            EXPECT_EQ(g.f.get8(A + 263), 1u);
            EXPECT_EQ(g.f.get8(A + 280), 1u);
            EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(0x30000));
        } else {
            EXPECT_EQ(g.f.get8(A + 86), r.action);
        }
        EXPECT_EQ(g.f.get8(A + 187), r.facing);
        EXPECT_EQ(gt_hex(g.f.get32(R + 16)), gt_hex(O));
        EXPECT_EQ(g.f.get16(R + 2), 32u);
    }
}

}  // namespace
