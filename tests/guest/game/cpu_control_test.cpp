// The computer-control task of a kind-A actor: its handler by state and its attack decision, run from
// GAME.BIN's table with the searches, the input steps, the success roll, the facing fix and the kernel
// stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the control task's handler and its attack decision on hand-built records in scratch memory,
// then checks the words and slot bytes they leave behind. task() lays out the records and stubs
// the callees; decision() builds on it but lets the real decision run; the tests override single
// fields before starting the guest code. Handler tests compare call order, state changes and
// targets, while decision tests compare pad words, slot marks and turns. The four records lie
// 0x200 bytes apart, so field offsets must stay below 0x200 to keep them from overlapping.
constexpr uint32_t T = GT_SCRATCH, A = GT_SCRATCH + 0x200, O = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x600;
constexpr uint32_t CAM = 0x060976FC;
constexpr uint32_t HANDLER = 0x0608085C, DECIDE = 0x06080BD4;
constexpr uint32_t NEAREST_PLAYER = 0x0606EBFC, NEAREST = 0x0606EA28, RANDOM_TARGET = 0x0606ECF2,
                   INPUT1 = 0x0606C70E, INPUT2 = 0x0606C8B4, INPUT3 = 0x0606CA68, ROLL = 0x0606EF58,
                   FACE = 0x0606EEFE, FREE = 0x060093FA, RESET = 0x0606C5F0, CLEAR = 0x0606C612,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336;
constexpr uint32_t SUPPRESS = 0x0601DD73, MODE = 0x0601DD6C;

// Keeps the order of the recorded calls but drops the absolute-value and random helpers, so the
// expected lists show only the searches, input steps and other task-level calls. Random draws are
// checked separately through draws().
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != ABS && k.addr != RANDOM) v.push_back(k.addr);
    return v;
}

// A task in `state` on an actor in play standing in action 16 with last frame's pad words, the
// searches finding P (the nearest player) and O (the nearest and the random opponent).
void task(guest_fixture &f, uint16_t state, bool decision_stubbed = true) {
    // The fill covers all four records from T to the end of P, so it has to come before any field
    // is written. Fields that a test does not set, such as the floor at +120 and the depth at
    // +132, therefore read as 0.
    f.fill(T, T + 0x800, 0);
    f.put16(T + 2, state);
    f.put32(T + 8, A);
    f.put16(T + 24, 5);
    // These two words make the actor count as alive and in play: a 0 at +0 or a value of 2 or more
    // at +2 makes the handler free the task instead.
    f.put16(A + 0, 3);
    f.put16(A + 2, 1);
    f.put8(A + 86, 16);
    // Equal values here keep the task clear of the low threshold, which is half of +244: with 100
    // there, state 18 gives way to state 5 from 49 downwards.
    f.put16(A + 242, 100);
    f.put16(A + 244, 100);
    // Three different nonzero patterns let a test tell a wiped pad word from one the handler left
    // alone.
    f.put16(A + 418, 0x1111);
    f.put16(A + 420, 0x2222);
    f.put16(A + 422, 0x3333);
    f.put8(SUPPRESS, 0);
    f.put8(MODE, 0);
    f.stub_ret(NEAREST_PLAYER, P);
    f.stub_ret(NEAREST, O);
    f.stub_ret(RANDOM_TARGET, O);
    for (uint32_t a : {INPUT1, INPUT2, INPUT3, FREE, RESET, CLEAR}) f.stub(a);
    // Passing false leaves the module's own decision routine in place, which is how decision()
    // reaches the real code.
    if (decision_stubbed) f.stub(DECIDE);
    // Negating as an unsigned value wraps instead of overflowing, so even 0x80000000 has a defined
    // result, namely itself.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.c.r[4] = T;
}

TEST(CpuControlTask, HandlerByState) {
    struct {
        const char *name;
        // actor_state goes to A+2 and actor_run to A+0. The value 0xFFFF has to count as ended:
        // read as signed it would be -1, below 2, and the task would live on.
        uint16_t state, actor_state, actor_run;
        // The ended-actor check comes before the suppress check: with suppress at 1, an actor in
        // state 2 still ends the task, while one in state 1 leaves the state and the pad words
        // untouched.
        uint8_t suppress, mode;
        // Written to A+128 while the floor at A+120 stays 0, so -1 is enough to put the actor off
        // its floor and hold state 3 back.
        int32_t height;
        // Compared with half of the 100 that task() puts in A+244. At 50 state 18 stays, at 49 it
        // becomes 5, and the follow step and the decision still run in that same pass.
        int16_t life;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
        // A row that leaves this out finds the player at P. The row that gives 0 expects the
        // search alone, with no input step and no decision after it.
        uint32_t player = P;
    } rows[] = {
        {"an ended actor ends the task even while suppressed", 17, 2, 3, 1, 0, 0, 100, 49, {FREE}, false},
        {"a freed actor ends it too", 16, 1, 0, 0, 0, 0, 100, 49, {FREE}, false},
        {"owner state 0xFFFF read unsigned", 16, 0xFFFF, 3, 0, 0, 0, 100, 49, {FREE}, false},
        {"suppressed: nothing", 17, 1, 3, 1, 0, 0, 100, 17, {}, false},
        {"state 0 waits for the actor", 0, 0, 3, 0, 0, 0, 100, 0, {}, true},
        {"state 0 goes to 17", 0, 1, 3, 0, 0, 0, 100, 17, {}, true},
        {"state 0 goes to 18 in the other mode", 0, 1, 3, 0, 1, 0, 100, 18, {}, true},
        {"state 1 stands up into 20", 1, 1, 3, 0, 0, 0, 100, 20, {RESET, CLEAR}, true},
        {"state 4 stands up into 18", 4, 1, 3, 0, 0, 0, 100, 18, {RESET, CLEAR}, true},
        {"state 5 stands up into 19", 5, 1, 3, 0, 0, 0, 100, 19, {RESET, CLEAR}, true},
        {"state 3 waits while the actor is in the air", 3, 1, 3, 0, 0, -1, 100, 3, {}, true},
        {"state 3 waits for the actor to come into play", 3, 0, 3, 0, 0, 0, 100, 3, {}, true},
        {"state 16 follows the nearest player", 16, 1, 3, 0, 0, 0, 100, 16, {NEAREST_PLAYER, INPUT2}, true},
        {"state 16 without a player: nothing", 16, 1, 3, 0, 0, 0, 100, 16, {NEAREST_PLAYER}, true, 0},
        {"state 17 follows the player and attacks",
         17,
         1,
         3,
         0,
         0,
         0,
         100,
         17,
         {NEAREST_PLAYER, INPUT3, NEAREST, DECIDE},
         true},
        {"state 18 follows and attacks the opponent",
         18,
         1,
         3,
         0,
         0,
         0,
         50,
         18,
         {NEAREST, INPUT1, NEAREST, DECIDE},
         true},
        {"state 18 below half its first value goes to 5",
         18,
         1,
         3,
         0,
         0,
         0,
         49,
         5,
         {NEAREST, INPUT1, NEAREST, DECIDE},
         true},
        {"state 48 frees", 48, 1, 3, 0, 0, 0, 100, 49, {FREE}, true},
        {"state 49 frees", 49, 1, 3, 0, 0, 0, 100, 49, {FREE}, true},
        {"another state only wipes the pads", 30, 1, 3, 0, 0, 0, 100, 30, {}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        // The row's values must be written after task(), whose fill and defaults would otherwise
        // overwrite them.
        task(f, r.state);
        f.put16(A + 2, r.actor_state);
        f.put16(A + 0, r.actor_run);
        f.put8(SUPPRESS, r.suppress);
        f.put8(MODE, r.mode);
        f.put32(A + 128, (uint32_t)r.height);
        f.put16(A + 242, (uint16_t)r.life);
        // Nonzero seeds for the two words and the timer, so that the zeros expected after standing
        // up prove that the handler wrote them.
        f.put32(A + 136, 0x1234);
        f.put32(A + 140, 0x5678);
        f.put16(T + 24, 5);
        // Replaces the answer task() installed, which lets a row make the search come back empty.
        f.stub_ret(NEAREST_PLAYER, r.player);
        f.run(HANDLER);
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(f.get16(T + 2), r.state_after);
        EXPECT_EQ(f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + 420), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        for (auto &k : f.calls) {
            // The input steps, the decision and the free call take the task in r4, whereas the
            // searches and the reset take the actor; mixing up the two records would show here.
            if (k.addr == FREE || k.addr == INPUT1 || k.addr == INPUT2 || k.addr == INPUT3 ||
                k.addr == DECIDE) {
                EXPECT_EQ(k.r[4], T) << gt_hex(k.addr);
            }
            if (k.addr == NEAREST || k.addr == NEAREST_PLAYER || k.addr == RESET) {
                EXPECT_EQ(k.r[4], A);
            }
        }
        // The decision finds its opponent in +16, the input steps their target in +12.
        if (!r.calls.empty() && r.calls.back() == DECIDE) {
            EXPECT_EQ(f.get32(T + 16), O);
        }
        // The size test guards the index. INPUT1 is left out because its target is the opponent,
        // not the player P expected here.
        if (r.calls.size() > 1 && (r.calls[1] == INPUT2 || r.calls[1] == INPUT3)) {
            EXPECT_EQ(f.get32(T + 12), P);
        }
        // Only the stand-up rows have this call pattern. The handler sets action 11 when leaving
        // state 5 and 66 when leaving 1 or 4, and clears the words at +136 and +140 and the timer,
        // so nothing of the earlier values carries over.
        if (r.calls.size() == 2 && r.calls[0] == RESET) {
            EXPECT_EQ(f.get8(A + 86), r.state == 5 ? 11u : 66u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get32(A + 136), 0u);
            EXPECT_EQ(f.get32(A + 140), 0u);
            EXPECT_EQ(f.get16(T + 24), 0u);
        }
    }
}

TEST(CpuControlTask, TargetsLost) {
    // State 18 without a target falls back to 17 (and still to 5 below half of +244); state 19 counts
    // its timer down and picks a new random target with a new timer when it runs out.
    struct {
        const char *name;
        uint16_t state;
        // A positive timer drops by one, 5 to 4, and keeps the target. At 0 a new target is
        // searched for and the timer is reloaded from the low byte of a random draw: 0xFFFFFF9C
        // gives 0x9C, which is 156.
        int16_t timer, life;
        uint32_t target;
        // The length is also the expected number of draws, so an empty list states that the
        // handler must not ask for a random number at all.
        std::vector<uint32_t> randoms;
        uint16_t state_after;
        int16_t timer_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"18 without a target", 18, 5, 100, 0, {}, 17, 5, {NEAREST, NEAREST, DECIDE}},
        {"18 without a target and low", 18, 5, 10, 0, {}, 5, 5, {NEAREST, NEAREST, DECIDE}},
        {"19 counting down", 19, 5, 100, O, {}, 19, 4, {INPUT2, NEAREST, DECIDE}},
        {"19 with its timer at 0 picks again",
         19,
         0,
         100,
         O,
         {0xFFFFFF9C},
         19,
         0x9C,
         {RANDOM_TARGET, INPUT2, NEAREST, DECIDE}},
        {"19 finding no one falls back to 17",
         19,
         0,
         100,
         0,
         {0x17},
         17,
         0x17,
         {RANDOM_TARGET, NEAREST, DECIDE}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        // The 0 only fills the script for rows without draws; the draws() check below fails if the
        // handler consumes it.
        f.random_script({r.randoms.empty() ? 0u : r.randoms[0]});
        f.put16(T + 24, (uint16_t)r.timer);
        f.put16(A + 242, (uint16_t)r.life);
        // Presets the movement target, so a state 19 that is still counting down has something to
        // keep.
        f.put32(T + 12, O);
        const uint32_t found = r.target;
        // Counts searches in state 18 only, because the && stops before the increment in other
        // states. The first search yields the row's target and later ones yield O, so the decision
        // still has an opponent when the movement target is lost. The stub holds references to
        // locals, so the run must happen within this iteration.
        int searches = 0;
        // In state 18 the first search is the movement target; in 19 the random search is.
        f.stub(NEAREST, [&](sh2_ctx &c) { c.r[0] = r.state == 18 && searches++ == 0 ? found : O; });
        f.stub_ret(RANDOM_TARGET, found);
        f.run(HANDLER);
        EXPECT_EQ(callees(f), r.calls);
        EXPECT_EQ(f.get16(T + 2), r.state_after);
        EXPECT_EQ((int16_t)f.get16(T + 24), r.timer_after);
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        // A search that finds no one stores its 0 here too, so a stale target does not survive the
        // fallback to state 17.
        EXPECT_EQ(f.get32(T + 12), r.state == 19 && r.timer > 0 ? O : found);
        for (auto &k : f.calls) {
            if (k.addr == RANDOM_TARGET || k.addr == NEAREST) {
                EXPECT_EQ(k.r[4], A);
            }
            if (k.addr == INPUT2 || k.addr == DECIDE) {
                EXPECT_EQ(k.r[4], T);
            }
        }
    }
}

TEST(CpuControlTask, WalkBackOntoTheScreen) {
    struct {
        const char *name;
        // Compared as a signed value: 0x00400000 - 0x1000001 is negative and lies left of the
        // edge. Being exactly 0x1000000 outside an edge only walks; one unit more also marks a
        // dash slot, and standing on an edge does nothing.
        int32_t x;
        uint16_t held;
        // Slot n is the byte at 290 + 4n of the actor, so slot 2 is +298 and slot 3 is +302. The
        // first goes with held bit 0x80 to the right, the second with 0x40 to the left.
        uint8_t slot2, slot3;
    } rows[] = {
        {"far left: walk and dash right", 0x00400000 - 0x1000001, 0x80, 1, 0},
        {"just left: walk", 0x00400000 - 0x1000000, 0x80, 0, 0},
        {"on the left edge: nothing", 0x00400000, 0, 0, 0},
        {"inside: nothing", 0x00800000, 0, 0, 0},
        {"on the right edge: nothing", 0x01400000, 0, 0, 0},
        {"just right: walk", 0x01400000 + 0x1000000, 0x40, 0, 0},
        {"far right: walk and dash left", 0x01400000 + 0x1000001, 0x40, 0, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, 20);
        // The left and right edges the handler reads from the camera block; they lie 0x1000000
        // apart, the same distance as the dash threshold.
        f.put32(CAM + 408, 0x00400000);
        f.put32(CAM + 412, 0x01400000);
        f.put32(A + 124, (uint32_t)r.x);
        f.run(HANDLER);
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get8(A + 298), r.slot2);
        EXPECT_EQ(f.get8(A + 302), r.slot3);
        EXPECT_EQ(f.get16(T + 2), 20u);
    }
}

// The decision on task T in `state` with the actor at A and the opponent at O.
void decision(guest_fixture &f, uint16_t state) {
    task(f, state, false);
    f.put32(T + 16, O);
    // task() seeds the pad words with patterns that the handler would wipe. The decision is run
    // directly here, so they have to be cleared by hand.
    f.put16(A + 418, 0);
    f.put16(A + 420, 0);
    f.put16(A + 422, 0);
    f.put32(A + 124, 0x01000000);
    f.put32(O + 124, 0x01000000);
    // The row's points replace this 10, measured against the 100 at +248: the full special needs
    // more than half, so 51 allows it and 50 does not.
    f.put16(A + 246, 10);
    f.put16(A + 248, 100);
    // A result of 1 lets the decision go on, and 0x100 makes it stop before its first random draw.
    f.stub_ret(ROLL, 1);
    f.stub(FACE);
}

TEST(CpuControlTask, DecisionOnTheFloor) {
    // Both standing on their floors (height = floor = 0), the opponent at +dx.
    struct {
        const char *name;
        uint16_t state;
        // dx is added to the opponent's x and dz to its depth, both in 16.16 fixed point. A depth
        // gap of 0x100000 still attacks while 0x100001 does not; the jump needs dx strictly
        // between 0xA00000 and 0xC00000.
        int32_t dx, dz;
        int16_t points;
        // Picks one slot of a pair four bytes apart: 346 or 350 for the full special, 338 or 342
        // for slots 12 and 13.
        uint8_t facing;
        // Listed in the order drawn. The lowest bit of the first draw chooses the odd or the even
        // ladder once the special and the jump are ruled out, and the odd ladder may draw again
        // for its slots.
        std::vector<uint32_t> randoms;
        // These are the words at +418, +420 and +422. Held bits combine, so 0x90 is toward 0x80
        // with jump 0x10, and 0xA0 is toward with crouch 0x20. Rows that mark a slot expect their
        // button in the third word and 0 in the first two.
        uint16_t held, button, changed;
        uint32_t slot;  // the offset of the marked slot byte, or 0
        bool faces;
    } rows[] = {
        {"the roll fails: nothing", 17, 0x100000, 0, 10, 0, {}, 0, 0, 0, 0, false},
        {"the full special in state 19", 19, 0x900000, 0, 51, 0, {4}, 0, 0, 5, 346, false},
        {"the full special facing 1", 19, 0x900000, 0, 51, 1, {4}, 0, 0, 5, 350, false},
        {"the full special needs more than half the points",
         19,
         0x900000,
         0,
         50,
         0,
         {0},
         0xA0,
         4,
         0,
         0,
         true},
        {"across depth lines: nothing", 17, 0x100000, 0x100001, 10, 0, {}, 0, 0, 0, 0, false},
        {"depth exactly 16.0 still attacks", 17, 0x100000, 0x100000, 10, 0, {1, 1}, 0, 1, 0, 0, true},
        {"the jump toward", 17, 0xB00000, 0, 10, 0, {0x10}, 0x90, 0, 0, 0, false},
        {"0xA00000 is no jump distance", 17, 0xA00000, 0, 10, 0, {0}, 0, 0, 0, 0, false},
        {"0xC00000 neither", 17, 0xC00000, 0, 10, 0, {0}, 0, 0, 0, 0, false},
        {"odd, close: button 1", 17, 0x300000, 0, 10, 0, {1, 1}, 0, 1, 0, 0, true},
        {"odd, state 19, slot 12 with button 4", 19, 0x300000, 0, 17, 0, {1, 4, 2}, 0, 0, 4, 338, false},
        {"odd, slot 13 facing 1 with button 1", 19, 0x300000, 0, 17, 1, {1, 4, 3}, 0, 0, 1, 342, false},
        {"odd, the slot needs more than 16 points", 19, 0x300000, 0, 16, 0, {1, 1}, 0, 1, 0, 0, true},
        {"odd, slot 8 in state 19", 19, 0x480000, 0, 10, 0, {1, 8}, 0, 0, 4, 322, true},
        {"odd, no slot 8 in state 17", 17, 0x480000, 0, 10, 0, {1, 8}, 0x80, 1, 0, 0, true},
        {"odd, middle: toward with 4", 17, 0x900000, 0, 10, 0, {1}, 0x80, 4, 0, 0, true},
        {"even, close: crouch 1", 17, 0x300000, 0, 10, 0, {0}, 0x20, 1, 0, 0, true},
        {"even: 0 with 4", 17, 0x480000, 0, 10, 0, {0}, 0, 4, 0, 0, true},
        {"even: toward crouching with 1", 17, 0x580000, 0, 10, 0, {0}, 0xA0, 1, 0, 0, true},
        {"even: crouch 4", 17, 0x700000, 0, 10, 0, {0}, 0x20, 4, 0, 0, true},
        {"even: toward crouching with 4", 17, 0x900000, 0, 10, 0, {0}, 0xA0, 4, 0, 0, true},
        {"even, far: nothing", 17, 0xA00000, 0, 10, 0, {0xA0}, 0, 0, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        decision(f, r.state);
        // The row is picked by its text, so renaming it without changing this string would let the
        // roll succeed.
        if (std::string(r.name) == "the roll fails: nothing") f.stub_ret(ROLL, 0x100);
        // The script is passed as a braced list, so each length has its own branch; a row with
        // more than three draws needs another one.
        if (r.randoms.size() == 1) f.random_script({r.randoms[0]});
        if (r.randoms.size() == 2) f.random_script({r.randoms[0], r.randoms[1]});
        if (r.randoms.size() == 3) f.random_script({r.randoms[0], r.randoms[1], r.randoms[2]});
        if (r.randoms.empty()) f.random_script({});
        f.put32(O + 124, 0x01000000u + (uint32_t)r.dx);
        f.put32(O + 132, (uint32_t)r.dz);
        f.put16(A + 246, (uint16_t)r.points);
        f.put8(A + 187, r.facing);
        f.run(DECIDE);
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), r.button);
        EXPECT_EQ(f.get16(A + 422), r.changed);
        // A slot value of 0 matches no offset, so such a row demands that all the listed slot
        // bytes stay clear.
        for (uint32_t off : {322u, 330u, 334u, 338u, 342u, 346u, 350u})
            EXPECT_EQ(f.get8(A + off), off == r.slot ? 1u : 0u) << off;
        int faces = 0;
        for (auto &k : f.calls)
            if (k.addr == FACE) {
                ++faces;
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
            }
        EXPECT_EQ(faces, r.faces ? 1 : 0);
        for (auto &k : f.calls)
            if (k.addr == ROLL) {
                EXPECT_EQ(k.r[4], A) << "the roll is the actor's";
            }
    }
}

TEST(CpuControlTask, DecisionInTheAir) {
    // The actor's height and floor, the opponent's height and floor (floors at 0; negative is up).
    struct {
        const char *name;
        // With both floors at 0, a nonzero height means in the air, and the gap between the
        // heights picks the move. With both up and dx 0x300000, -0x200000 against -0x600000 is a
        // gap of 0x400000 and gives button 1; a gap of 0x500000 gives 4, and 0x600000 gives
        // nothing.
        int32_t a_height, o_height, dx;
        uint8_t facing;
        uint16_t held, button, changed;
        uint32_t slot;
        bool faces;
    } rows[] = {
        {"opponent above, close and low: slot 8", 0, -0x700000, 0x300000, 0, 0, 0, 4, 322, true},
        {"opponent high above: slot 10", 0, -0x800000, 0x300000, 0, 0, 0, 0, 330, true},
        {"opponent high above, facing 1: slot 11", 0, -0x800000, 0x300000, 1, 0, 0, 0, 334, true},
        {"opponent above, middle and low: crouch 4", 0, -0x700000, 0x500000, 0, 0x20, 4, 0, 0, true},
        {"opponent high above, middle: slot 10", 0, -0x800000, 0x500000, 0, 0, 0, 0, 330, true},
        {"opponent above, far: nothing", 0, -0x100000, 0x800000, 0, 0, 0, 0, 0, false},
        {"actor higher, close: 1", -0x400000, 0, 0x300000, 0, 0, 1, 0, 0, true},
        {"actor higher, middle: crouch 4", -0x400000, 0, 0x500000, 0, 0x20, 4, 0, 0, true},
        {"actor much higher: nothing", -0x500000, 0, 0x300000, 0, 0, 0, 0, 0, false},
        {"both up, actor lower, close: 1", -0x200000, -0x600000, 0x300000, 0, 0, 1, 0, 0, true},
        {"both up, actor lower by 0x500000: 4", -0x100000, -0x600000, 0x300000, 0, 0, 4, 0, 0, true},
        {"both up, actor lower, middle: 4", -0x200000, -0x600000, 0x500000, 0, 0, 4, 0, 0, true},
        {"both up, actor lower by 0x600000: nothing", -0x100000, -0x700000, 0x300000, 0, 0, 0, 0, 0, false},
        {"actor up, opponent on its floor below: nothing", -0x200000, 0, 0x300000, 0, 0x0, 1, 0, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        decision(f, 17);
        // The air branches have to decide from positions alone, so the script is empty and any
        // draw counts as a failure.
        f.random_script({});
        f.put32(A + 128, (uint32_t)r.a_height);
        f.put32(O + 128, (uint32_t)r.o_height);
        f.put32(O + 124, 0x01000000u + (uint32_t)r.dx);
        f.put8(A + 187, r.facing);
        f.run(DECIDE);
        EXPECT_EQ(f.draws(), 0);
        EXPECT_EQ(f.get16(A + 418), r.held);
        EXPECT_EQ(f.get16(A + 420), r.button);
        EXPECT_EQ(f.get16(A + 422), r.changed);
        for (uint32_t off : {322u, 330u, 334u}) EXPECT_EQ(f.get8(A + off), off == r.slot ? 1u : 0u) << off;
        int faces = 0;
        for (auto &k : f.calls) faces += k.addr == FACE;
        EXPECT_EQ(faces, r.faces ? 1 : 0);
    }
}

}  // namespace
