// The four control tasks (frame preamble, start-up states, targeting, the leave and retreat of the
// third) and their close-range decisions (the rule lists by distance, height and draw).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/st081/st081.h"
#include "st081_rig.h"

namespace {

// Guest addresses of the test's records. The actor-sized ones are 0x200 bytes apart and P0 has the
// highest address, so one fill from SELF to P0 + 440 clears them all. A record added above P0, or
// a closer spacing, would need that fill looked at again.
constexpr uint32_t REC = 0x060C5000u, SELF = 0x060C5100u, OPP = 0x060C5300u, TARGET = 0x060C5500u;
constexpr uint32_t OBJ = 0x060C5700u, P1 = 0x060C5900u, P2 = 0x060C5B00u, P0 = 0x060C5D00u;
// The two edges are 16.16 fixed-point words like the positions they are compared with, so
// 0x01000000 means 256.0.
constexpr uint32_t EDGE_L = game::CAMERA + 408, EDGE_R = game::CAMERA + 412;
// Entry addresses of the four tasks. The inner-entry test also enters TASK_C two bytes further on,
// past the push of R14, so that address has to move together with this one.
constexpr uint32_t TASK_A = 0x0609C0C0u, TASK_B = 0x0609D9C0u, TASK_C = 0x0609E816u, TASK_D = 0x0609F998u;

// One test's guest memory, its stubbed services and the results those stubs give. The stubs
// capture this and read the members when they are called, so a test may change nearest, player or
// block after construction. For the same reason a rig must stay where it was built: the stubs of a
// copy would still read the first object.
struct rig {
    guest_fixture f{&st081_module};
    uint32_t nearest = OPP, player = TARGET, random_opp = TARGET, block = OBJ, roll = 1;

    // With stub_decisions set, the close-range decisions are just recorded, so the task tests see
    // the call and nothing of its effects. The decision tests pass false to run the real rules on
    // the same memory.
    explicit rig(bool stub_decisions = true) {
        // The control record starts as 0x11 bytes rather than zeros, so a field that the code
        // reads without a set-up here shows up as junk. The fields the tasks use are then written
        // one by one.
        f.fill(REC, REC + 36, 0x11);
        f.fill(SELF, P0 + 440, 0);
        f.put16(REC + ctl::STATE, 0);
        f.put32(REC + ctl::ACTOR, SELF);
        // Target and opponent start null and the count at 0, which is already run out for the
        // tasks that count down. A row that wants a running count or a held target has to set it.
        f.put32(REC + ctl::TARGET, 0);
        f.put32(REC + ctl::OPPONENT, 0);
        f.put16(REC + ctl::RETARGET, 0);
        f.put16(SELF + act::RUN, 4);
        f.put16(SELF + act::STATE, 1);
        // 100 of 100 points keeps the low-points rules quiet. The tests lower the first value
        // around 50, half the maximum, to set them off.
        f.put16(SELF + act::POINTS, 100);
        f.put16(SELF + act::POINTS_MAX, 100);
        f.put8(k0::STORY_EVENT, 0);
        // Edges at 256.0 and 768.0. The expected positions of the walk-in, approach and retreat
        // rows are worked out from these two values.
        f.put32(EDGE_L, 0x01000000);
        f.put32(EDGE_R, 0x03000000);
        // Clears 32 pointers, then fills in the first three, so the table has null entries after
        // P2. The leave test tells the three actors apart by their scores.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS, P0);
        f.put32(k0::STORY_ACTORS + 4, P1);
        f.put32(k0::STORY_ACTORS + 8, P2);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EBFC, [this](sh2_ctx &c) { c.r[0] = player; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_opp; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        // The 2 returned here is expected back in R6 of the allocation call, which is how the
        // engage test sees that the result is passed on.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        // Stands in for the absolute value that the distance code relies on. The negation is done
        // unsigned, so 0x80000000 does not overflow, and 0xFFF00000 (-16.0) gives 0x00100000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These stubs do nothing but leave a call record. Whatever a service would have written
        // therefore stays as the test set it, and a field that does change was changed by the code
        // under test.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CA68, game::F_0606CBF8, game::F_0606EEFE, k0::F_060093FA,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        if (stub_decisions)
            for (uint32_t a : {st081::F_0609C3D8, st081::F_0609DACC, st081::F_0609ED34, st081::F_0609FAFC})
                f.stub(a);
    }
    void state(uint32_t s) { f.put16(REC + ctl::STATE, s); }
    uint32_t state() const { return f.get16(REC + ctl::STATE); }
    // The tasks and the decisions take the control record in R4 and find the actor through it.
    void run(uint32_t entry) {
        f.c.r[4] = REC;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The order of the calls made, by address.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        // Draws from the random service show up here as well, since the expected lists name its
        // address between the other calls.
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Pairs a task with its own decision routine. TASK_D is handled by the default, so any other value
// passed in would also give D's routine.
uint32_t close_of(uint32_t task) {
    switch (task) {
    case TASK_A: return st081::F_0609C3D8;
    case TASK_B: return st081::F_0609DACC;
    case TASK_C: return st081::F_0609ED34;
    default: return st081::F_0609FAFC;
    }
}

// ---- the frame preamble, every member --------------------------------------------------------------

TEST(St081Control, PreambleFreesAndHolds) {
    // One frame of a task: the state and the actor's condition going in, then the state, the free
    // and the pad words coming out. The event byte counts as running when it is not 0.
    struct row {
        const char *name;
        uint16_t state;
        uint16_t run, actor_state;
        uint8_t event;
        uint16_t state_after;
        bool freed, pads_cleared;
    };
    // The rows fix the order of the checks. A freed or removed actor is dealt with first, even
    // with an event running, and its pads are left alone. A running event then ends the frame with
    // nothing changed. After that the pads are cleared and the state is looked at, so 48 frees
    // with cleared pads, while 40 clears them and does no more. State 48 is outside the first
    // check: with run 0 it still waits for the event.
    const row rows[] = {
        {"actor freed, event running: frees at once", 16, 0, 1, 1, 49, true, false},
        {"actor being removed: frees at once", 16, 4, 2, 0, 49, true, false},
        {"actor being removed in a start-up state", 0, 4, 3, 1, 49, true, false},
        {"alive, event running: nothing", 16, 4, 1, 1, 16, false, false},
        {"state 48 waits for the event", 48, 0, 1, 2, 48, false, false},
        {"state 48 without event frees", 48, 0, 1, 0, 49, true, true},
        {"state 49 frees again", 49, 4, 1, 0, 49, true, true},
        {"an unknown state only clears the pads", 40, 4, 1, 0, 40, false, true},
    };
    // All eight rows go through each of the four tasks, because the preamble has to behave alike
    // in all of them.
    for (uint32_t task : {TASK_A, TASK_B, TASK_C, TASK_D})
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(task) + " " + w.name);
            rig r;
            r.state(w.state);
            r.f.put16(SELF + act::RUN, w.run);
            r.f.put16(SELF + act::STATE, w.actor_state);
            r.f.put8(k0::STORY_EVENT, w.event);
            // 0x5555 differs from 0, so cleared pads and untouched pads can be told apart.
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(SELF + p, 0x5555);
            r.run(task);
            EXPECT_EQ(r.state(), w.state_after);
            const auto fr = calls_to(r.f, k0::F_060093FA);
            // ASSERT rather than EXPECT, because the next check reads the first call and there
            // must be one.
            ASSERT_EQ(fr.size(), w.freed ? 1u : 0u);
            if (w.freed) {
                EXPECT_EQ(gt_hex(fr[0].r[4]), gt_hex(REC));
            }
            for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(r.f.get16(SELF + p), w.pads_cleared ? 0u : 0x5555u) << p;
            // A frame that does not free makes no service call at all: no search, no input step
            // and no decision.
            if (!w.freed) {
                EXPECT_EQ(r.f.calls.size(), 0u);
            }
        }
}

// ---- start-up states ---------------------------------------------------------------------------------

TEST(St081Control, StartUpStates) {
    // One start-up frame. When action_after is -1 the loop stops after the unchanged checks, so
    // motion and speeds_cleared carry no meaning in those rows.
    struct row {
        const char *name;
        uint32_t task;
        uint16_t state, actor_state;
        uint8_t action;
        bool airborne;
        uint16_t state_after;
        int action_after;  // -1: unchanged
        uint8_t motion;
        bool speeds_cleared;  // the speed-clear service called
    };
    // For A, states 1 to 5 each pick an action and the running state that follows, but they wait
    // until the actor is started, standing (action 16) and on its floor. B, C and D are given
    // action 40 and still move on, so they do not wait for standing. State 0 of A changes the
    // state alone and leaves the action as it was.
    const row rows[] = {
        {"A 0: not started waits", TASK_A, 0, 0, 16, false, 0, -1, 0, false},
        {"A 0: to 18", TASK_A, 0, 1, 16, false, 18, -1, 0, false},
        {"A 1: action 66 to 20", TASK_A, 1, 1, 16, false, 20, 66, 2, true},
        {"A 2: to 16", TASK_A, 2, 1, 16, false, 16, 66, 2, true},
        {"A 3: to 17", TASK_A, 3, 1, 16, false, 17, 66, 2, true},
        {"A 4: to 18", TASK_A, 4, 1, 16, false, 18, 66, 2, true},
        {"A 5: action 11 to 19", TASK_A, 5, 1, 16, false, 19, 11, 2, true},
        {"A 3 airborne waits", TASK_A, 3, 1, 16, true, 3, -1, 0, false},
        {"A 1 not standing waits", TASK_A, 1, 1, 2, false, 1, -1, 0, false},
        {"A 1 not started waits", TASK_A, 1, 0, 16, false, 1, -1, 0, false},
        {"B 0: action 16, no speed clear", TASK_B, 0, 1, 40, false, 16, 16, 2, false},
        {"B 0 not started", TASK_B, 0, 0, 40, false, 0, -1, 0, false},
        {"C 0: action 16 mode 1", TASK_C, 0, 1, 40, false, 16, 16, 1, true},
        {"C 1: action 64 to 18", TASK_C, 1, 1, 40, false, 18, 64, 1, true},
        {"D 0: action 16, no speed clear", TASK_D, 0, 1, 40, false, 16, 16, 2, false},
        {"D 1: action 12", TASK_D, 1, 1, 40, false, 16, 12, 2, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(w.state);
        // 77 marks the count so that its reset can be seen. A started actor resets it even when
        // the state then waits, as in the airborne row, where state 3 stays and the count still
        // becomes 0.
        r.f.put16(REC + ctl::RETARGET, 77);
        r.f.put16(SELF + act::STATE, w.actor_state);
        r.f.put8(SELF + act::ACTION, w.action);
        r.f.put32(SELF + act::FLOOR, 0x00400000);
        // Heights grow downward: 0x00300000 is less than the floor's 0x00400000, so the actor is
        // 16.0 above it. Equal values mean it stands on the floor.
        r.f.put32(SELF + act::HEIGHT, w.airborne ? 0x00300000 : 0x00400000);
        // Nonzero speeds, because the stubbed speed-clear service leaves them as they are. When
        // they read 0 afterwards, the task itself has written them.
        r.f.put32(SELF + act::VX, 0x1234);
        r.f.put32(SELF + act::VHEIGHT, 0x1234);
        r.run(w.task);
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get16(REC + ctl::RETARGET), w.actor_state ? 0u : 77u) << "the timer on activation";
        if (w.action_after < 0) {
            EXPECT_EQ(r.f.get8(SELF + act::ACTION), w.action);
            EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
            // Rows that keep the action end here; the checks below are for a start-up that went
            // through.
            continue;
        }
        EXPECT_EQ(r.f.get8(SELF + act::ACTION), (uint32_t)w.action_after);
        EXPECT_EQ(r.f.get8(SELF + act::MOTION), w.motion);
        ASSERT_EQ(r.count(game::F_0606C5F0), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0)[0].r[4]), gt_hex(SELF));
        EXPECT_EQ(r.count(game::F_0606C612), w.speeds_cleared ? 1u : 0u);
        // The speeds are checked for A, B and state 0 of D. For C and state 1 of D the test goes
        // by the call of the speed-clear service alone.
        if (w.task != TASK_C && !(w.task == TASK_D && w.state == 1)) {
            EXPECT_EQ(r.f.get32(SELF + act::VX), 0u);
            EXPECT_EQ(r.f.get32(SELF + act::VHEIGHT), 0u);
        }
    }
    {
        SCOPED_TRACE("C 1: the kind bytes");
        rig r;
        r.state(1);
        // The rig has zeroed both bytes, so the 1s come from this start-up frame. The engage rows
        // of the approach test expect the same two bytes to be back at 0.
        r.run(TASK_C);
        EXPECT_EQ(r.f.get8(SELF + 285), 1u);
        EXPECT_EQ(r.f.get8(SELF + act::BOUNDS_OFF), 1u);
    }
}

// ---- control_task_a's running states -------------------------------------------------------------

TEST(St081Control, TaskAStates) {
    // The calls column is the complete list of one frame in order, so an extra search or a missing
    // input step fails the row just as a wrong state does.
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t player, nearest, random_opp;
        int16_t points;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
    };
    const uint32_t NP = game::F_0606EBFC, NO = game::F_0606EA28, RO = game::F_0606ECF2, RND = k0::F_06012336;
    const uint32_t DEC = st081::F_0609C3D8;
    // In state 18 two rules can set the state in one frame. Without an opponent it falls back to
    // 17, but with 49 of 100 points the later points rule overwrites that with 5, while 50 is not
    // low enough. In state 19 a count of 5 becomes 4 with no new search, and since the rig's
    // target is null the state drops to 17. A count of 0 goes to -1 and brings a random target and
    // a new count.
    const row rows[] = {
        {"16: the nearest player, second input step",
         16,
         5,
         TARGET,
         OPP,
         0,
         100,
         {NP, game::F_0606C8B4},
         16,
         5},
        {"16: no player", 16, 5, 0, OPP, 0, 100, {NP}, 16, 5},
        {"17: third input step, the decision",
         17,
         5,
         TARGET,
         OPP,
         0,
         100,
         {NP, game::F_0606CA68, NO, DEC},
         17,
         5},
        {"17: nobody", 17, 5, 0, 0, 0, 100, {NP, NO}, 17, 5},
        {"18: common input step, the decision",
         18,
         5,
         0,
         OPP,
         0,
         100,
         {NO, game::F_0606C70E, NO, DEC},
         18,
         5},
        {"18: no opponent falls back to 17", 18, 5, 0, 0, 0, 100, {NO, NO}, 17, 5},
        {"18: no opponent and low points: 5 wins", 18, 5, 0, 0, 0, 49, {NO, NO}, 5, 5},
        {"18: points at half stay", 18, 5, 0, OPP, 0, 50, {NO, game::F_0606C70E, NO, DEC}, 18, 5},
        {"19: count running", 19, 5, 0, OPP, TARGET, 100, {NO, DEC}, 17, 4},
        {"19: count at 0 goes negative: retarget",
         19,
         0,
         0,
         OPP,
         TARGET,
         100,
         {RO, RND, game::F_0606C8B4, NO, DEC},
         19,
         0x34},
        {"19: retarget finds nobody", 19, 0, 0, 0, 0, 100, {RO, RND, NO}, 17, 0x34},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(w.state);
        r.f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        r.player = w.player, r.nearest = w.nearest, r.random_opp = w.random_opp;
        r.f.put16(SELF + act::POINTS, (uint16_t)w.points);
        // One scripted draw for the new count. 0x1234 ends up as 0x34, which shows that the high
        // bits of the draw do not reach the count.
        r.f.random_script({0x1234});
        r.run(TASK_A);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ((int16_t)r.f.get16(REC + ctl::RETARGET), w.timer_after);
        // State 16 makes no nearest-opponent search in its rows, so the opponent field is not
        // checked there. In the other states the field takes the search result even when it is
        // null.
        if (w.state != 16) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::OPPONENT)), gt_hex(w.nearest))
                << "the nearest opponent kept";
        }
        // The input steps and the decision all get the control record in R4, not the actor.
        for (const call_rec &c : r.f.calls) {
            if (c.addr == DEC || c.addr == game::F_0606C8B4 || c.addr == game::F_0606CA68 ||
                c.addr == game::F_0606C70E) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
            }
        }
    }
}

// State 20 holds the pad toward greater X while the actor is left of the edge, and adds the run
// byte at +298 when the gap is more than 256.0.
TEST(St081Control, TaskAWalksInFromTheLeft) {
    struct row {
        const char *name;
        uint32_t x;
        uint16_t held;
        uint8_t run;
    };
    // The edge is at 256.0. The first row starts at -1.0, written as an unsigned wrap to
    // 0xFFFF0000, which makes the gap 257.0 and sets the run. X = 0 gives exactly 256.0 and walks
    // without running. The position must therefore be compared as a signed value. At the edge
    // nothing is held, yet the state stays 20.
    const row rows[] = {
        {"far off: walk and run", 0x00000000 - 0x10000u, 0x80, 1},
        {"exactly 256.0 off: walk only", 0x00000000, 0x80, 0},
        {"just off: walk", 0x00FF0000, 0x80, 0},
        {"at the edge: nothing", 0x01000000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(20);
        r.f.put32(SELF + act::X, w.x);
        r.run(TASK_A);
        EXPECT_EQ(r.f.get16(SELF + act::HELD), w.held);
        EXPECT_EQ(r.f.get8(SELF + 298), w.run);
        EXPECT_EQ(r.state(), 20u);
    }
}

// ---- the timed retarget of members B to D ----------------------------------------------------------

TEST(St081Control, TimedRetargetDecisionAndGuard) {
    // target_before is the target held when the frame starts. It decides whether the input step
    // runs when the count is still going and no new target is searched for.
    struct row {
        const char *name;
        uint32_t task;
        uint16_t state;
        int16_t timer;
        uint32_t random_opp, nearest, target_before;
        uint32_t input;
        int16_t timer_after;
        bool input_runs, decides;
    };
    // The target and the nearest opponent act separately. A target lets the input step run, an
    // opponent lets the decision run. In the D row the random search finds nobody but an opponent
    // is near, so there is a decision without an input step; C 19 is the reverse.
    const row rows[] = {
        {"B: count out, retarget", TASK_B, 16, 0, TARGET, OPP, 0, game::F_0606C70E, 0x4FF, true, true},
        {"B: count running keeps the target", TASK_B, 16, 3, 0, OPP, TARGET, game::F_0606C70E, 2, true, true},
        {"B: no target, no opponent", TASK_B, 16, 3, 0, 0, 0, game::F_0606C70E, 2, false, false},
        {"C 16", TASK_C, 16, -1, TARGET, OPP, 0, game::F_0606C70E, 0x4FF, true, true},
        {"C 17: second input step", TASK_C, 17, 1, 0, OPP, TARGET, game::F_0606C8B4, 0, true, true},
        {"C 19: points fine", TASK_C, 19, 2, 0, 0, TARGET, game::F_0606C70E, 1, true, false},
        {"D 16", TASK_D, 16, 0, 0, OPP, 0, game::F_0606C70E, 0x4FF, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(w.state);
        r.f.put16(REC + ctl::RETARGET, (uint16_t)w.timer);
        r.f.put32(REC + ctl::TARGET, w.target_before);
        r.random_opp = w.random_opp, r.nearest = w.nearest;
        // The draw has all its low 16 bits set, and the count comes out as 0x4FF, so the draw is
        // cut down before it is stored. Rows with a running count do not use it.
        r.f.random_script({0xFFFF});
        r.run(w.task);
        EXPECT_EQ((int16_t)r.f.get16(REC + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(r.count(w.input), w.input_runs ? 1u : 0u);
        // Once the random search has run, its result replaces the target even when it is null.
        // Otherwise the old target must still be there.
        EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::TARGET)),
                  gt_hex(r.count(game::F_0606ECF2) ? w.random_opp : w.target_before));
        // The count is taken down first and tested for below zero, so 0 and -1 search again in
        // this frame, while 1 becomes 0 and searches in the next.
        EXPECT_EQ(r.count(game::F_0606ECF2), w.timer < 1 ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::OPPONENT)), gt_hex(w.nearest));
        std::vector<uint32_t> tail;
        if (w.decides) tail = {close_of(w.task), game::F_0606CBF8};
        std::vector<uint32_t> got = r.order();
        // Keeps just the last calls, as many as the tail holds, because the decision and the guard
        // step must close the frame in that order. The min keeps the erase inside the list when
        // fewer calls were made.
        got.erase(got.begin(), got.end() - std::min(got.size(), tail.size()));
        EXPECT_EQ(got, tail);
        // Without a decision the tail is empty and the comparison above holds for any calls, so
        // the missing guard step is checked on its own.
        if (!w.decides) {
            EXPECT_EQ(r.count(game::F_0606CBF8), 0u);
        }
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
            }
        }
        EXPECT_EQ(r.state(), w.state);
    }
}

// ---- control_task_c: the approach, the engage, the retreat and the leave -------------------------------

struct c_case {
    // A frame of task C in state 18 or 32. left means that the actor goes off for good, with its
    // state set to removal and the scores raised; object means that an extra record is set up on
    // engaging.
    const char *name;
    uint16_t state;
    uint8_t action;
    uint32_t x, opp_x, opp_z;
    uint32_t nearest, block;
    uint16_t state_after;
    int action_after;  // -1 unchanged
    bool left, object;
    int facing;  // -1 unchanged
};

TEST(St081Control, TaskCApproachAndRetreat) {
    // Leaving needs more than 128.0 beyond an edge: 256.0 - 128.0 is 0x00800000 on the left and
    // 768.0 + 128.0 is 0x03800000 on the right, and both exact values stay. Engaging needs X
    // closer than 160.0 and depth closer than 48.0: 0x01800000 - 0x00E80000 is 152.0 and engages,
    // 0x00E00000 gives exactly 160.0 and does not. An action other than 64 engages at any
    // distance.
    const c_case rows[] = {
        {"18: beyond the left edge leaves", 18, 64, 0x00700000, 0, 0, OPP, OBJ, 48, -1, true, false, -1},
        {"18: at the edge less 128.0 stays", 18, 64, 0x00800000, 0x03000000, 0, OPP, OBJ, 18, -1, false,
         false, -1},
        {"18: nobody near", 18, 64, 0x01800000, 0, 0, 0, OBJ, 18, -1, false, false, -1},
        {"18: close: engages (opponent at smaller X)", 18, 64, 0x01800000, 0x00E80000, 0x002FFFFF, OPP, OBJ,
         17, 3, false, true, 1},
        {"18: 160.0 off in X: still walks", 18, 64, 0x01800000, 0x00E00000, 0, OPP, OBJ, 18, -1, false, false,
         -1},
        {"18: 48.0 off in depth: still walks", 18, 64, 0x01800000, 0x01900000, 0x00300000, OPP, OBJ, 18, -1,
         false, false, -1},
        {"18: far but action 64 over: engages", 18, 2, 0x01800000, 0x03000000, 0, OPP, OBJ, 17, 3, false,
         true, 0},
        {"18: engages without a free record", 18, 2, 0x01800000, 0x03000000, 0, OPP, 0, 17, 3, false, false,
         0},
        {"32: from standing, the run away", 32, 16, 0x02000000, 0x02100000, 0, OPP, OBJ, 32, 65, false, false,
         1},
        {"32: back to a near opponent at smaller X", 32, 65, 0x02000000, 0x01900000, 0x00200000, OPP, OBJ, 32,
         -1, false, false, 0},
        {"32: opponent 128.0 off: facing kept", 32, 65, 0x02000000, 0x01800000, 0, OPP, OBJ, 32, -1, false,
         false, -1},
        {"32: beyond the right edge leaves", 32, 65, 0x03800001, 0, 0, OPP, OBJ, 48, -1, true, false, -1},
        {"32: exactly at right + 128.0 stays", 32, 65, 0x03800000, 0, 0, 0, OBJ, 32, -1, false, false, -1},
        {"32: beyond the left edge leaves", 32, 65, 0x007FFFFF, 0, 0, OPP, OBJ, 48, -1, true, false, -1},
    };
    for (const c_case &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(w.state);
        r.f.put8(SELF + act::ACTION, w.action);
        // 7 and, further down, 9 are marks outside the values the task writes, so a kept byte and
        // a written one cannot be confused.
        r.f.put8(SELF + act::FACING, 7);
        r.f.put32(SELF + act::X, w.x);
        r.f.put32(SELF + act::HEIGHT, 0x00900000);
        r.f.put32(SELF + act::DEPTH, 0);
        r.f.put32(OPP + act::X, w.opp_x);
        r.f.put32(OPP + act::DEPTH, w.opp_z);
        r.f.put8(SELF + 285, 9);
        r.f.put8(SELF + act::BOUNDS_OFF, 9);
        r.f.put16(P0 + act::SCORE, 1), r.f.put16(P1 + act::SCORE, 2), r.f.put16(P2 + act::SCORE, 3);
        // Filled with 0x66 over the whole 212 bytes, so every 0 found in the new record afterwards
        // was written during the set-up.
        r.f.fill(OBJ, OBJ + 212, 0x66);
        r.nearest = w.nearest, r.block = w.block;
        r.run(TASK_C);
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get8(SELF + act::ACTION), w.action_after < 0 ? w.action : (uint32_t)w.action_after);
        // Facing 1 looks toward smaller X. The engage turns to the opponent, so one at smaller X
        // gives 1. The retreat turns its back, so one at greater X gives 1 and one at smaller X
        // gives 0. At 128.0 or more the retreat keeps the facing.
        EXPECT_EQ(r.f.get8(SELF + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(r.f.get16(SELF + act::STATE), w.left ? 2u : 1u);
        EXPECT_EQ(r.f.get16(P0 + act::SCORE), 1u) << "entry 0 never";
        // Leaving adds 8 to the scores of entries 1 and 2: 2 becomes 10 and 3 becomes 11. Entry 0
        // is passed over.
        EXPECT_EQ(r.f.get16(P1 + act::SCORE), w.left ? 10u : 2u);
        EXPECT_EQ(r.f.get16(P2 + act::SCORE), w.left ? 11u : 3u);
        // Leaving sets state 48 and stops there. The preamble frees the record on a later frame,
        // once no event is running.
        EXPECT_EQ(r.count(k0::F_060093FA), 0u) << "the free waits for the next frame";
        if (!w.nearest) {
            EXPECT_EQ(r.count(k0::F_0601BBBC), 0u) << "no distances without an opponent";
        }
        // What an engage does to the actor and the control record, whether or not a record could
        // be allocated. The opponent becomes the target, with a fresh count of 256 frames before
        // the next random search.
        if (w.action_after == 3) {
            EXPECT_EQ(r.f.get8(SELF + act::MOTION), 2u);
            EXPECT_EQ(r.f.get8(SELF + 285), 0u);
            EXPECT_EQ(r.f.get8(SELF + act::BOUNDS_OFF), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::TARGET)), gt_hex(OPP));
            EXPECT_EQ(r.f.get16(REC + ctl::RETARGET), 256u);
            const auto al = calls_to(r.f, k0::F_06009478);
            ASSERT_EQ(al.size(), 1u);
            EXPECT_EQ(al[0].r[4], 0xB0u);
            EXPECT_EQ(al[0].r[5], 0x210u);
            EXPECT_EQ(al[0].r[6], 2u);
            EXPECT_EQ(gt_hex(al[0].r[7]), gt_hex(game::F_060776F8));
            // The size class is asked for with 212, the length of the record being set up, before
            // the allocation uses the answer.
            EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 212u);
        }
        if (w.action_after == 65) {
            EXPECT_EQ(r.f.get8(SELF + act::MOTION), 1u);
            EXPECT_EQ(r.f.get8(SELF + act::BOUNDS_OFF), 1u);
            // The run away starts at 3.0 per frame in 16.16.
            EXPECT_EQ(gt_hex(r.f.get32(SELF + act::VX)), "00030000");
        }
        // With a null result from the allocation none of the clears may run, since they would
        // write through address 0; the engage itself still goes through.
        EXPECT_EQ(r.count(game::F_0606CCFC), w.object ? 1u : 0u);
        if (w.object) {
            const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                                  game::F_0606CD5C};
            // Offsets of the parts that the four clear services work on. The services are stubs
            // here, so the checks below cover the fields that the task writes itself.
            const uint32_t offs[] = {0, 76, 100, 120};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(calls_to(r.f, clears[i]).at(0).r[4], OBJ + offs[i]);
            EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(OBJ + act::FRAME_BOX), 60u);
            EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), 16u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 144u);
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(w.x));
            // Half the actor's height: 0x00900000 is 144.0 and the record gets 72.0, while X is
            // copied unchanged.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00480000");
            EXPECT_EQ(r.f.get32(OBJ + act::DEPTH), 0u);
            // Walks the words from the X speed to the motion word, each of which must have been
            // zeroed over the 0x66 fill.
            for (uint32_t f = act::VX; f <= act::MOTION_WORD; f += 4) EXPECT_EQ(r.f.get32(OBJ + f), 0u) << f;
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 256u);
            EXPECT_EQ(r.f.get8(OBJ + act::FACING), 0u);
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
        }
    }
}

TEST(St081Control, TaskCLowPointsRetreat) {
    struct row {
        const char *name;
        uint16_t actor_state;
        int16_t points;
        uint16_t state_after;
    };
    // Half of 100 is 50, and the test is for less than half. An actor being removed has just 10
    // points, but the preamble acts first and the retreat is not reached.
    const row rows[] = {
        {"below half: retreat", 1, 49, 32},
        {"at half: fights on", 1, 50, 19},
        {"being removed: freed instead", 3, 10, 48},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.state(19);
        r.f.put16(REC + ctl::RETARGET, 5);
        r.f.put16(SELF + act::STATE, w.actor_state);
        r.f.put16(SELF + act::POINTS, (uint16_t)w.points);
        r.run(TASK_C);
        // The row gives 48 for the freeing case, but the preamble frees at once and leaves 49, so
        // that value is expected instead.
        EXPECT_EQ(r.state(), w.state_after == 48 ? 49u : w.state_after);
        EXPECT_EQ(r.count(st081::F_0609ED34), w.state_after == 19 ? 1u : 0u);
    }
}

// ---- the inner entries ---------------------------------------------------------------------------------

TEST(St081Control, InnerEntries) {
    // 0609C24C: task A's state 18 past its second nearest-opponent search (R0 = the opponent found).
    for (uint32_t found : {OPP, 0u}) {
        SCOPED_TRACE(found ? "0609C24C with an opponent" : "0609C24C without");
        rig r;
        r.state(18);
        r.f.put32(REC + ctl::TARGET, 0);
        // The frame as task A would have pushed it: R14, R13, R12 and the return address on top.
        // The marks make it visible which slot goes back into which register.
        for (uint32_t w : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B00001u}) r.f.push_arg(w);
        // R0 carries the result of the search that this entry comes after, so the search must not
        // show up in the list of calls.
        r.f.c.r[14] = REC, r.f.c.r[13] = SELF, r.f.c.r[12] = 0, r.f.c.r[0] = found;
        r.f.run_raw(0x0609C24Cu);
        EXPECT_EQ(gt_hex(r.f.get32(REC + ctl::OPPONENT)), gt_hex(found));
        std::vector<uint32_t> want;
        if (found) want.push_back(st081::F_0609C3D8);
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "B0B0000C");
        // The target is null in both cases, so state 18 ends in 17 even when an opponent was found
        // and the decision ran.
        EXPECT_EQ(r.state(), 17u) << "no target: state 17";
    }
    {
        SCOPED_TRACE("0609E818: R14 pushed by the caller");
        rig r;
        r.state(0);
        // The entry lies behind the task's own push of R14, so the test has to push it. Without it
        // the final pop would take a wrong word and shift the stack.
        r.f.push_arg(0xB0B0000Eu);
        r.f.c.r[4] = REC;
        r.f.run_raw(0x0609E818u);
        EXPECT_EQ(r.state(), 16u);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "B0B0000E");
    }
}

// ---- the close-range decisions ---------------------------------------------------------------------

struct side {
    // Where one fighter is. height equal to floor means on the ground, and a smaller height means
    // higher up.
    uint32_t x, height, floor, depth;
};
// The reference point for at(): X 256.0, height and floor 128.0, depth 0.
constexpr side GROUND{0x01000000, 0x00800000, 0x00800000, 0};

// One call of a decision. draws lists the random values in the order they are used, and their
// number counts too. held, pressed and changed are the pad words afterwards, with K for untouched.
// turn tells whether the turn service was called.
struct decision_case {
    const char *name;
    side self, opp;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t request;  // the request byte set (0: none)
    bool turn;
    uint8_t facing = 0, action = 0;
    uint16_t state = 0;
    int16_t gauge = 0, gauge_max = 0;
    uint8_t difficulty = 0;
    uint32_t roll = 1;
    // The fields a few rows set.
    decision_case F(uint8_t v) const {
        // Each of these setters changes one field in a copy and returns it, so rows can chain
        // them, as in .F(1).S(19).G(51, 100), while the plain braces hold just the common fields.
        decision_case d = *this;
        d.facing = v;
        return d;
    }
    decision_case A(uint8_t v) const {
        decision_case d = *this;
        d.action = v;
        return d;
    }
    decision_case S(uint16_t v) const {
        decision_case d = *this;
        d.state = v;
        return d;
    }
    // The maximum defaults to 0, which is enough for rows that depend on the gauge's own value,
    // such as 17 against 16. Rows about half the gauge must pass both numbers.
    decision_case G(int16_t g, int16_t max = 0) const {
        decision_case d = *this;
        d.gauge = g;
        d.gauge_max = max;
        return d;
    }
    decision_case D(uint8_t v) const {
        decision_case d = *this;
        d.difficulty = v;
        return d;
    }
    // The result of the stubbed roll. 1 passes and 0x100 fails.
    decision_case R(uint32_t v) const {
        decision_case d = *this;
        d.roll = v;
        return d;
    }
};

// Places a fighter relative to GROUND. rise is subtracted because smaller heights are higher:
// at(0x100000, 0x500000) gives X 0x01100000 and height 0x00300000 over the floor 0x00800000.
// floor_gap lowers the fighter's own floor, so with both set to 0x400000 it is 0x800000 above it.
// A negative dx wraps to the right unsigned word.
side at(int32_t dx, int32_t rise = 0, int32_t floor_gap = 0, int32_t dz = 0) {
    return side{(uint32_t)(0x01000000 + dx), (uint32_t)(0x00800000 - rise),
                (uint32_t)(0x00800000 + floor_gap), (uint32_t)dz};
}

// Runs each row on a fresh rig against the real rules and compares all that a decision can leave
// behind: pad words, request bytes, the turn and the number of draws.
void run_decisions(uint32_t entry, const std::vector<decision_case> &rows) {
    // All seven request bytes are checked in every row, so a request that lands in a neighbouring
    // byte fails as well.
    const uint32_t REQS[] = {322, 330, 334, 338, 342, 346, 350};
    for (const decision_case &w : rows) {
        SCOPED_TRACE(gt_hex(entry) + " " + w.name);
        rig r(false);
        r.roll = w.roll;
        r.state(w.state);
        r.f.put32(REC + ctl::OPPONENT, OPP);
        for (auto [a, s] : {std::pair{SELF, w.self}, std::pair{OPP, w.opp}}) {
            r.f.put32(a + act::X, s.x);
            r.f.put32(a + act::HEIGHT, s.height);
            r.f.put32(a + act::FLOOR, s.floor);
            r.f.put32(a + act::DEPTH, s.depth);
        }
        r.f.put8(SELF + act::FACING, w.facing);
        r.f.put8(SELF + act::ACTION, w.action);
        r.f.put16(SELF + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(SELF + act::GAUGE_MAX, (uint16_t)w.gauge_max);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(SELF + p, 0x7777);
        // The script is handed over as a braced list, so each length needs its own case. Four
        // draws is the limit; a longer row needs another case, as the default passes on the first
        // four.
        switch (w.draws.size()) {
        case 0: break;
        case 1: r.f.random_script({w.draws[0]}); break;
        case 2: r.f.random_script({w.draws[0], w.draws[1]}); break;
        case 3: r.f.random_script({w.draws[0], w.draws[1], w.draws[2]}); break;
        default: r.f.random_script({w.draws[0], w.draws[1], w.draws[2], w.draws[3]}); break;
        }
        r.run(entry);
        // An exact count, because the order of the rules decides which of them draw. An additional
        // draw would shift the values that every later rule sees.
        EXPECT_EQ(r.f.draws(), (int)w.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::HELD)), gt_hex(w.held)) << "held";
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::PRESSED)), gt_hex(w.pressed)) << "pressed";
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::CHANGED)), gt_hex(w.changed)) << "changed";
        for (uint32_t q : REQS) EXPECT_EQ(r.f.get8(SELF + q), q == w.request ? 1u : 0u) << "request " << q;
        const auto tu = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(tu.size(), w.turn ? 1u : 0u) << "turn";
        if (w.turn) {
            EXPECT_EQ(gt_hex(tu[0].r[4]), gt_hex(SELF));
            EXPECT_EQ(gt_hex(tu[0].r[5]), gt_hex(OPP));
        }
        const auto ro = calls_to(r.f, game::F_0606EF58);
        // The roll is made exactly once per decision, also when it fails or the opponent is on
        // another depth line.
        ASSERT_EQ(ro.size(), 1u);
        EXPECT_EQ(gt_hex(ro[0].r[4]), gt_hex(SELF));
    }
}

constexpr uint16_t K = 0x7777;  // a pad word left as the input step wrote it

TEST(St081Close, RulesCAndD) {
    // Shared by C and D (the odd draw, the dash, the air rules); the opponent at greater X: dir 0x80.
    const std::vector<decision_case> shared = {
        decision_case{"failed roll", GROUND, at(0x100000), {}, K, K, K, 0, false}.R(0x100),
        {"another depth line", GROUND, at(0x100000, 0, 0, 0x100001), {}, K, K, K, 0, false},
        {"depth 16.0 exactly still counts", GROUND, at(0x100000, 0, 0, 0x100000), {1}, 0, 1, K, 0, true},
        {"dash band: dir + 0x10, no turn", GROUND, at(0x900000), {0x10}, 0x90, K, K, 0, false},
        {"dash band at smaller X", GROUND, at(-0x900000), {0x20}, 0x50, K, K, 0, false},
        {"dx 128.0 exactly: no dash draw, odd far: air rules", GROUND, at(0x800000), {1}, K, K, K, 0, false},
        {"dash band, draw misses, odd far: nothing", GROUND, at(0x900000), {1, 1}, K, K, K, 0, false},
        {"odd < 0x200000: 0/1", GROUND, at(0x1FFFFF), {1}, 0, 1, K, 0, true},
        {"odd < 0x300000: 0/4", GROUND, at(0x200000), {3}, 0, 4, K, 0, true},
        {"odd < 0x400000: dir/1", GROUND, at(0x3FFFFF), {1}, 0x80, 1, K, 0, true},
        {"odd < 0x500000: dir/4", GROUND, at(-0x4FFFFF), {1}, 0x40, 4, K, 0, true},
        {"even < 0x200000: 0x20/1", GROUND, at(0x100000), {2}, 0x20, 1, K, 0, true},
        {"air: opponent up close: dirx/1", GROUND, at(0x100000, 0x500000), {}, 0xA0, 1, K, 0, true},
        {"air: opponent up high close: 0/4", GROUND, at(0x100000, 0x700000), {}, 0, 4, K, 0, true},
        {"air: opponent up, mid: 0/4", GROUND, at(0x300000, 0x700000), {}, 0, 4, K, 0, true},
        {"air: opponent very high: 0x20/4", GROUND, at(0x300000, 0x900000), {}, 0x20, 4, K, 0, true},
        {"air: opponent at 0x600000 high exactly: nothing",
         GROUND,
         at(0x500000, 0x600000),
         {},
         K,
         K,
         K,
         0,
         false},
        {"actor higher: 0x20/1", at(0, 0x400000, 0x400000), at(0x200000), {}, 0x20, 1, K, 0, true},
        {"actor higher, farther: 0x20/4", at(0, 0x500000, 0x500000), at(0x500000), {}, 0x20, 4, K, 0, true},
        {"both up, opponent higher: 0/1", at(0, 0x100000), at(0x200000, 0x400000), {}, 0, 1, K, 0, true},
        {"both up, opponent higher, farther: 0/4",
         at(0, 0x100000),
         at(0x500000, 0x600000),
         {},
         0,
         4,
         K,
         0,
         true},
        {"both up at one height: nothing", at(0, 0x100000), at(0x700000, 0x100000), {}, K, K, K, 0, false},
    };
    // C and D start from the same shared rows and part in the even list, so a change to a shared
    // rule is tested in both routines.
    std::vector<decision_case> c_rows = shared, d_rows = shared;
    // D takes the even bands with no further draw: up to 0x300000, 0x400000 and 0x500000, then the
    // air rules, which do nothing with both fighters on the ground.
    for (const decision_case &w : std::vector<decision_case>{
             {"D even < 0x300000: dirx/1", GROUND, at(0x200000), {2}, 0xA0, 1, K, 0, true},
             {"D even < 0x400000: 0x20/4", GROUND, at(-0x300000), {2}, 0x20, 4, K, 0, true},
             {"D even < 0x500000: dirx/4", GROUND, at(-0x400000), {2}, 0x60, 4, K, 0, true},
             {"D even far: air rules", GROUND, at(0x500000), {2}, K, K, K, 0, false},
         })
        d_rows.push_back(w);
    // C's even bands past 0x200000 depend on the difficulty: 0 skips them, 2 takes them as D does,
    // 1 needs a hit in a further draw for each. A miss goes on to the next wider band: at 0x200000
    // the draws {2, 1, 1, 0} miss twice and hit the third, giving 0xA0 and 4. At 0x400000 only the
    // last band covers the distance, so {2, 0} is enough.
    for (decision_case w : std::vector<decision_case>{
             {"C difficulty 0: even from 0x200000 to the air rules",
              GROUND,
              at(0x200000),
              {2},
              K,
              K,
              K,
              0,
              false},
             decision_case{"C difficulty 2: dirx/1", GROUND, at(0x200000), {2}, 0xA0, 1, K, 0, true}.D(2),
             decision_case{"C difficulty 2: 0x20/4", GROUND, at(0x300000), {2}, 0x20, 4, K, 0, true}.D(2),
             decision_case{"C difficulty 2: dirx/4", GROUND, at(-0x4FFFFF), {2}, 0x60, 4, K, 0, true}.D(2),
             decision_case{"C difficulty 1, draw hits", GROUND, at(0x200000), {2, 0x30}, 0xA0, 1, K, 0, true}
                 .D(1),
             decision_case{
                 "C difficulty 1, each band draws", GROUND, at(0x200000), {2, 1, 1, 1}, K, K, K, 0, false}
                 .D(1),
             decision_case{"C difficulty 1, the third band hits",
                           GROUND,
                           at(0x200000),
                           {2, 1, 1, 0},
                           0xA0,
                           4,
                           K,
                           0,
                           true}
                 .D(1),
             decision_case{"C difficulty 1, only the bands dx reaches",
                           GROUND,
                           at(0x400000),
                           {2, 0},
                           0xA0,
                           4,
                           K,
                           0,
                           true}
                 .D(1),
         })
        c_rows.push_back(w);
    run_decisions(st081::F_0609ED34, c_rows);
    run_decisions(st081::F_0609FAFC, d_rows);
}

// Kind C's decision entered in its air rules with the actor on its floor (0609EF50): the frame and the
// locals (down-toward, toward) pushed, dx in R12, dy in R10; only the air rules run, from O's test in the
// air on (no roll, no draw, no distance taken again).
TEST(St081Close, RulesCAirEntry) {
    // dx and dy go in through registers, while rise places the opponent in memory to make its
    // in-the-air test true or false.
    struct row {
        const char *name;
        int32_t rise;  // the opponent above its floor
        uint32_t dx, dy;
        uint16_t held, pressed;
        bool turn;
    };
    // dx and dy need not match the placed records. In the first row the opponent is 0x400000 up
    // but dy says 0x500000, and the expected result follows from the registers.
    const row rows[] = {
        {"O in the air, near: down-toward and 1", 0x400000, 0x100000, 0x500000, 0xA0, 1, true},
        {"O in the air, dx 3.0: 0 and 4", 0x400000, 0x300000, 0x700000, 0, 4, true},
        {"O in the air, dx 5.0, high: 0x20 and 4", 0x700000, 0x500000, 0x700000, 0x20, 4, true},
        {"O on its floor at the same height: nothing", 0, 0x100000, 0, K, K, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(false);
        for (auto [a, s] : {std::pair{SELF, GROUND}, std::pair{OPP, at(0x100000, w.rise)}}) {
            r.f.put32(a + act::X, s.x);
            r.f.put32(a + act::HEIGHT, s.height);
            r.f.put32(a + act::FLOOR, s.floor);
        }
        for (uint32_t p : {act::HELD, act::PRESSED}) r.f.put16(SELF + p, K);
        // Pushes R14 down to R8 with marks that carry the register's number, in the order in which
        // the routine would have saved them.
        for (int k = 14; k >= 8; --k) r.f.push_arg(0xB0B00000u + (uint32_t)k);
        // The return address slot holds the sentinel, so the return that ends the routine also
        // ends the run.
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x80);  // toward
        r.f.push_arg(0xA0);  // down-toward
        r.f.c.r[14] = SELF, r.f.c.r[13] = OPP, r.f.c.r[12] = w.dx, r.f.c.r[10] = w.dy;
        // The rules expect these registers already loaded: the two button values 1 and 4, and the
        // address of the turn service that is called through R11.
        r.f.c.r[8] = 1, r.f.c.r[9] = 4, r.f.c.r[11] = game::F_0606EEFE;
        r.f.run_raw(0x0609EF50u);
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(r.order(), w.turn ? std::vector<uint32_t>{game::F_0606EEFE} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.draws(), 0);
        // Back at the top means that both locals, the return address and the seven registers were
        // released.
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "B0B0000C");
    }
}

TEST(St081Close, RulesA) {
    // The first rule does not need a shared depth line: in state 19, more than half the gauge, 51
    // of 100 but not 50, earns a draw, and the facing picks +346 or +350. The dash lies between
    // 160.0 and 192.0. An odd draw goes to the gauge list when the gauge is above 16: with {1, 4,
    // 1} the 4 hits the request and the last 1 makes the changed word 1, while {1, 0, 2} ends in
    // 4.
    const std::vector<decision_case> rows = {
        decision_case{"A0: request 5 on another depth line",
                      GROUND,
                      at(0x800001, 0, 0, 0x400000),
                      {4},
                      K,
                      K,
                      5,
                      346,
                      false}
            .S(19)
            .G(51, 100),
        decision_case{
            "A0 by the facing: +350", GROUND, at(0x800001, 0, 0, 0x400000), {0}, K, K, 5, 350, false}
            .F(1)
            .S(19)
            .G(51, 100),
        decision_case{
            "A0 needs more than half the gauge", GROUND, at(0x800001, 0, 0, 0x400000), {}, K, K, K, 0, false}
            .S(19)
            .G(50, 100),
        decision_case{"A0 needs state 19", GROUND, at(0x800001, 0, 0, 0x400000), {}, K, K, K, 0, false}
            .S(18)
            .G(60, 100),
        decision_case{"A0 draw misses, other line: nothing",
                      GROUND,
                      at(0x800001, 0, 0, 0x400000),
                      {1},
                      K,
                      K,
                      K,
                      0,
                      false}
            .S(19)
            .G(60, 100),
        {"dash 160.0 to 192.0", GROUND, at(0xA00001), {0x10}, 0x90, K, K, 0, false},
        {"dx 0xC00000 exactly: no dash; even: air rules", GROUND, at(0xC00000), {2}, K, K, K, 0, false},
        {"even: air rules (nothing on the ground)", GROUND, at(0x100000), {2}, K, K, K, 0, false},
        decision_case{"odd, gauge 17, far: air rules", GROUND, at(0x2000000), {1}, K, K, K, 0, false}.G(17),
        decision_case{
            "odd, gauge 17, far, state 19: no request draw", GROUND, at(0x2000000), {1}, K, K, K, 0, false}
            .S(19)
            .G(17, 100),
        decision_case{"odd, gauge, state 19: request +338, changed 1",
                      GROUND,
                      at(0x600000),
                      {1, 4, 1},
                      K,
                      K,
                      1,
                      338,
                      false}
            .S(19)
            .G(17),
        decision_case{"odd, gauge, state 19: +342 by the facing, changed 4",
                      GROUND,
                      at(0x600000),
                      {1, 0, 2},
                      K,
                      K,
                      4,
                      342,
                      false}
            .F(1)
            .S(19)
            .G(17),
        decision_case{
            "odd, gauge, state 19 close: +322, 4, turn", GROUND, at(0x100000), {1, 1, 8}, K, K, 4, 322, true}
            .S(19)
            .G(17),
        decision_case{"odd, gauge, close, state 18: 0/1", GROUND, at(0x100000), {1, 0}, 0, 1, K, 0, true}
            .S(18)
            .G(17),
        decision_case{"odd, gauge, 0x400000: dir/1", GROUND, at(0x400000), {1, 1}, 0x80, 1, K, 0, true}.G(17),
        decision_case{"odd, gauge, 0x800000: dir/4", GROUND, at(0x800000), {1}, 0x80, 4, K, 0, true}.G(17),
        decision_case{"odd, gauge, 0xA00000: air", GROUND, at(0xA00000), {1}, K, K, K, 0, false}.G(17),
        decision_case{"odd, gauge 16: 0x20/1", GROUND, at(0x3FFFFF), {1}, 0x20, 1, K, 0, true}.G(16),
        {"odd, low gauge: 0/4", GROUND, at(0x400000), {1}, 0, 4, K, 0, true},
        {"odd, low gauge: dirx/1", GROUND, at(0x500000), {1}, 0xA0, 1, K, 0, true},
        {"odd, low gauge: 0x20/4", GROUND, at(0x600000), {1}, 0x20, 4, K, 0, true},
        {"odd, low gauge: dirx/4", GROUND, at(-0x800000), {1}, 0x60, 4, K, 0, true},
        {"air: opponent up close: +322, 4, turn", GROUND, at(0x300000, 0x700000), {}, K, K, 4, 322, true},
        {"air: opponent high close: +330, turn", GROUND, at(0x300000, 0x800000), {}, K, K, K, 330, true},
        decision_case{"air: opponent high close, facing 1: +334",
                      GROUND,
                      at(0x300000, 0x800000),
                      {},
                      K,
                      K,
                      K,
                      334,
                      true}
            .F(1),
        {"air: opponent up, mid: 0x20/4", GROUND, at(0x400000, 0x700000), {}, 0x20, 4, K, 0, true},
        {"air: opponent high, mid: +330", GROUND, at(0x700000, 0x800000), {}, K, K, K, 330, true},
        {"air: opponent up, far: nothing", GROUND, at(0x800000, 0x100000), {}, K, K, K, 0, false},
        {"actor higher close: 0/1", at(0, 0x400000, 0x400000), at(0x300000), {}, 0, 1, K, 0, true},
        {"actor higher mid: 0x20/4", at(0, 0x400000, 0x400000), at(0x400000), {}, 0x20, 4, K, 0, true},
        {"both up, opponent higher: 0/4", at(0, 0x100000), at(0x700000, 0x600000), {}, 0, 4, K, 0, true},
    };
    run_decisions(st081::F_0609C3D8, rows);
}

TEST(St081Close, RulesB) {
    // The dash is tested before action 221, so at 0x900000 the dash wins, while below 0x800000 the
    // action presses 0x1000 without a draw. Otherwise a draw whose low six bits are 0, such as
    // 0x40, gives the 1 in 64 request, and a second draw chooses odd or even. Far odd rows draw
    // again: {1, 1, 0} requests with 1, {1, 1, 1, 0} with 4. Unlike in A, a request here goes
    // without a turn.
    const std::vector<decision_case> rows = {
        {"dash", GROUND, at(0x9FFFFF), {0}, 0x80 + 0x10, K, K, 0, false},
        {"another depth line", GROUND, at(0x100000, 0, 0, 0x100001), {}, K, K, K, 0, false},
        decision_case{
            "action 221 near: pressed 0x1000 only", GROUND, at(0x7FFFFF), {}, K, 0x1000, K, 0, false}
            .A(221),
        decision_case{"action 221 far: nothing", GROUND, at(0x800000), {}, K, K, K, 0, false}.A(221),
        decision_case{
            "action 221 in the dash band: the dash", GROUND, at(0x900000), {0}, 0x90, K, K, 0, false}
            .A(221),
        {"1 in 64: +346 with 0x1000", GROUND, at(0x100000), {0x40}, K, K, 0x1000, 346, false},
        decision_case{"1 in 64, facing 1: +350", GROUND, at(0x100000), {0x40}, K, K, 0x1000, 350, false}.F(1),
        {"odd < 0x300000: dir/4", GROUND, at(0x200000), {1, 1}, 0x80, 4, K, 0, true},
        {"odd < 0x400000: 0/1", GROUND, at(0x300000), {1, 1}, 0, 1, K, 0, true},
        {"odd < 0x500000: 0/4", GROUND, at(0x400000), {1, 1}, 0, 4, K, 0, true},
        {"odd < 0x600000: dir/1", GROUND, at(-0x500000), {1, 1}, 0x40, 1, K, 0, true},
        {"odd < 0x800000: dir/4", GROUND, at(0x600000), {1, 1}, 0x80, 4, K, 0, true},
        {"odd far: +346, 1", GROUND, at(0xA00000), {1, 1, 0}, K, K, 1, 346, false},
        {"odd farther: +346, 4", GROUND, at(0xA00000), {1, 1, 1, 0}, K, K, 4, 346, false},
        decision_case{
            "odd beyond 0x1000000: one draw, +350, 4", GROUND, at(0x1000000), {1, 1, 0}, K, K, 4, 350, false}
            .F(1),
        {"odd beyond 0x2000000: air rules", GROUND, at(0x2000000), {1, 1}, K, K, K, 0, false},
        {"even < 0x300000: 0x20/1", GROUND, at(0x200000), {1, 2}, 0x20, 1, K, 0, true},
        {"even < 0x500000: 0x20/4", GROUND, at(0x400000), {1, 2}, 0x20, 4, K, 0, true},
        decision_case{
            "even < 0x800000: +330, 1 whatever the facing", GROUND, at(0x700000), {1, 2}, K, K, 1, 330, false}
            .F(1),
        {"even to 0xFFFFFF: +330, 4", GROUND, at(0xFFFFFF), {1, 2, 0}, K, K, 4, 330, false},
        {"even 0x1000000: air rules", GROUND, at(0x1000000), {1, 2}, K, K, K, 0, false},
        {"air: opponent up close: +322, 1", GROUND, at(0x500000, 0x500000), {}, K, K, 1, 322, false},
        {"air: opponent up: +322, 4", GROUND, at(0x500000, 0x700000), {}, K, K, 4, 322, false},
        {"air: opponent up, mid: +322, 4", GROUND, at(0x700000, 0x500000), {}, K, K, 4, 322, false},
        {"air: opponent too high: nothing", GROUND, at(0x100000, 0x800000), {}, K, K, K, 0, false},
        {"actor higher: 0x20/1", at(0, 0x400000, 0x400000), at(0x300000), {}, 0x20, 1, K, 0, true},
        {"actor higher: 0x20/4", at(0, 0x500000, 0x500000), at(0x300000), {}, 0x20, 4, K, 0, true},
        {"actor higher, mid: 0x20/4", at(0, 0x500000, 0x500000), at(0x700000), {}, 0x20, 4, K, 0, true},
        {"both up, opponent higher: 0/1", at(0, 0x100000), at(0x300000, 0x500000), {}, 0, 1, K, 0, true},
        {"both up, opponent higher: 0/4", at(0, 0x100000), at(0x500000, 0x600000), {}, 0, 4, K, 0, true},
    };
    run_decisions(st081::F_0609DACC, rows);
}

// The decisions' inner entries, with the frame and the registers in place.
TEST(St081Close, InnerEntries) {
    // r0 is the value the skipped part would have left, such as the roll's result. draws is the
    // number that must be used, which shows how far into the rules the entry starts.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r1, r5, r6, draw;
        uint16_t held, pressed, changed;
        uint32_t request;
        bool turn;
        int draws;
    };
    // The roll entry with 0x100 stops without a draw. With 1 it draws twice: the first 2 misses
    // the 1 in 64 request, the second is even and dx 0x100000 lies in the first band, so 0x20 and
    // 1. The ground entry of A takes one draw, and the air entry none, as both fighters are on
    // their floors.
    const row rows[] = {
        {"0609DAF0: the roll failed", 0x0609DAF0u, 0x100, 0, 0, 0, 2, K, K, K, 0, false, 0},
        {"0609DAF0: the roll passed, close: even 0x20/1", 0x0609DAF0u, 1, 0, 0, 0, 2, 0x20, 1, K, 0, true, 2},
        {"0609C430: the ground rules", 0x0609C430u, 1, 0, 0, 0, 1, 0x20, 1, K, 0, true, 1},
        {"0609C624: the air rules only", 0x0609C624u, 1, 0, 0, 0, 1, K, K, K, 0, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(false);
        // The positions agree with the distances loaded into the registers below: 0x01100000 -
        // 0x01000000 is the 0x100000 in R12, and both heights are equal, as R10 = 0 says.
        r.f.put32(SELF + act::X, 0x01000000), r.f.put32(OPP + act::X, 0x01100000);
        r.f.put32(SELF + act::HEIGHT, 0x00800000), r.f.put32(SELF + act::FLOOR, 0x00800000);
        r.f.put32(OPP + act::HEIGHT, 0x00800000), r.f.put32(OPP + act::FLOOR, 0x00800000);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(SELF + p, K);
        // Two draws are scripted for every row, and the count at the end shows how many were
        // taken.
        r.f.random_script({w.draw, w.draw});
        // R14 down to R8 and then the return address: eight words, the whole frame that the
        // decisions release.
        for (uint32_t v : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B0000Bu, 0xB0B0000Au, 0xB0B00009u,
                           0xB0B00008u, 0xB0B00001u})
            r.f.push_arg(v);
        // 32 bytes up is the stack pointer from before the pushes, where it has to be once the
        // frame is released.
        const uint32_t sp = r.f.c.r[15] + 32;
        r.f.c.r[14] = SELF, r.f.c.r[13] = OPP, r.f.c.r[12] = 0x100000, r.f.c.r[11] = 0, r.f.c.r[10] = 0;
        r.f.c.r[9] = 0x80, r.f.c.r[8] = REC;
        r.f.c.r[0] = w.r0, r.f.c.r[1] = w.r1, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(SELF + act::CHANGED)), gt_hex(w.changed));
        EXPECT_EQ(r.f.get8(SELF + 346), w.request == 346 ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606EEFE), w.turn ? 1u : 0u);
        EXPECT_EQ(r.f.draws(), w.draws);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "B0B00008");
    }
}

// 0609DD10, the attack choice's request of slot 14, on the choice's frame (R14 to R8 and PR pushed, the
// direction word below them): the low byte of R11 at +346, the low half of R9 as the changed word, the
// 36 bytes released with R8 to R14 and PR as pushed.
TEST(St081Close, SlotRequestTail) {
    rig r(false);
    for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(SELF + p, K);
    // Nine words this time, because the direction word lies below the eight saved ones. The
    // routine must drop it before it restores anything, or each register would get its neighbour's
    // mark.
    for (uint32_t v : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B0000Bu, 0xB0B0000Au, 0xB0B00009u,
                       0xB0B00008u, 0xB0B00001u, 0x00000080u})
        r.f.push_arg(v);
    const uint32_t sp = r.f.c.r[15] + 36;
    // Both registers carry extra high bits on purpose. Just the low byte 1 of 0x0301 and the low
    // half 4 of 0x00050004 may reach the record.
    r.f.c.r[14] = SELF, r.f.c.r[13] = OPP, r.f.c.r[11] = 0x0301u, r.f.c.r[9] = 0x00050004u;
    // The value returned by run_raw is the address the routine went back to, so this checks the
    // restored PR.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DD10u)), "B0B00001");
    EXPECT_EQ(r.f.get8(SELF + 346), 1u);
    // The SH-2 is big-endian, so a halfword store of 0x0301 at +346 would put 3 there and 1 in
    // this byte.
    EXPECT_EQ(r.f.get8(SELF + 347), 0u) << "a byte store";
    EXPECT_EQ(gt_hex(r.f.get16(SELF + act::CHANGED)), gt_hex(uint16_t{4}));
    // The held and pressed words keep their marks: a slot request goes through the changed word
    // alone.
    EXPECT_EQ(gt_hex(r.f.get16(SELF + act::HELD)), gt_hex(K));
    EXPECT_EQ(gt_hex(r.f.get16(SELF + act::PRESSED)), gt_hex(K));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "B0B0000E");
    EXPECT_EQ(gt_hex(r.f.c.r[11]), "B0B0000B");
    EXPECT_EQ(gt_hex(r.f.c.r[9]), "B0B00009");
    EXPECT_EQ(gt_hex(r.f.c.r[8]), "B0B00008");
}

}  // namespace
