// Kind D's computer control: the presence test and the hold gate, the placing states, fighting on the
// floor and in the air, the walk out, the end, the ground attack choice and the airborne steering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t T = 0x060C5000u, A = 0x060C5200u, O = 0x060C5400u;
constexpr int32_t U = 0x10000;

// Sets up a task whose actor is present, with both opponent searches returning O by default. Pass
// own_routines to let the ground attack choice and the airborne steering run for real; otherwise
// they are empty stubs and the state tests see only the calls.
struct control_rig {
    guest_fixture f{&st052_module};
    explicit control_rig(uint16_t state, bool own_routines = false) {
        st052_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These stubs overwrite R4, as a callee may. Code that fails to reload the record address
        // before its next call then passes 0xDEAD and fails the R4 checks.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        if (!own_routines) f.stub(st052::F_060A1C2E, [](sh2_ctx &) {});
        if (!own_routines) f.stub(st052::F_060A1DAA, [](sh2_ctx &) {});
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(T + ctl::STATE, state);
        f.put32(T + ctl::ACTOR, A);
        // RUN 4 and STATE 1 satisfy the presence test; RUN 0 or STATE 2 counts as the actor being
        // gone.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        f.c.r[4] = T;
        f.run(0x060A19EEu);
    }
    uint16_t state() const { return f.get16(T + ctl::STATE); }
    // Joins the call targets into one string for comparison. gt_hex gives eight digits, and the
    // two leading ones are dropped: 0x060A1C2E becomes 0A1C2E.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
};

// Presence comes first, then the hold gate, then the pads and the state's own work. A missing
// actor turns state 16 into 48; without the hold the same pass goes on to 49 and frees the task,
// and with it the pass ends there. State 60 keeps its number although the actor is gone.
TEST(St052KindDControl, PresenceAndTheHoldByte) {
    struct row {
        const char *name;
        uint16_t state, a_state, a_run;
        uint8_t hold;
        uint16_t after;
        bool pads_cleared, freed;
    };
    const row rows[] = {
        {"a state without a row: only the pads cleared", 3, 1, 4, 0, 3, true, false},
        {"the actor freed: 48, then 49 and freed at once", 16, 1, 0, 0, 49, true, true},
        {"the actor being removed", 17, 2, 4, 0, 49, true, true},
        {"held: only the state becomes 48", 16, 2, 4, 2, 48, false, false},
        {"held in state 49: not freed yet", 49, 1, 4, 1, 49, false, false},
        {"state 49 frees the task", 49, 1, 4, 0, 49, true, true},
        {"a state above 49 with the actor gone stays", 60, 1, 0, 0, 60, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.put16(A + act::STATE, w.a_state);
        r.f.put16(A + act::RUN, w.a_run);
        r.f.put16(T + ctl::RETARGET, 5);
        r.f.put8(k0::STORY_EVENT, w.hold);
        r.f.c.r[4] = T;
        r.f.run_raw(0x060A19EE);
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        if (w.hold != 0) {
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 5u) << "no countdown while held";
            EXPECT_TRUE(r.f.calls.empty());
        }
        const auto frees = calls_to(r.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // The SH calling convention preserves R8 to R15 across calls, R15 being the stack
            // pointer. Since the free routine is jumped to, they have to be restored before it,
            // not after.
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(frees[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        }
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

// States 0, 1 and 2 wait while the actor's STATE is 0, then place it and move on to 16, 17 and 18.
// Flying in and sending away need both the reset and the clear call; standing makes do with the
// reset.
TEST(St052KindDControl, PlacingStates) {
    struct row {
        const char *name;
        uint16_t state, a_state;
        std::string calls;
        uint16_t after;
        uint8_t action, motion;
    };
    const row rows[] = {
        {"standing waits for the set-up", 0, 0, "", 0, 7, 9},
        {"standing", 0, 1, "06C5F0", 16, 16, 2},
        {"flying in waits", 1, 0, "", 1, 7, 9},
        {"flying in", 1, 1, "06C5F0 06C612", 17, 52, 37},
        {"sending away waits", 2, 0, "", 2, 7, 9},
        {"sending away", 2, 1, "06C5F0 06C612", 18, 101, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.put16(A + act::STATE, w.a_state);
        // Placing sets the countdown to 0, and a countdown of 0 makes the floor state pick a
        // target at once. While the task waits, the 77 must survive.
        r.f.put16(T + ctl::RETARGET, 77);
        r.f.put8(A + act::ACTION, 7);
        r.f.put8(A + act::MOTION, 9);
        r.f.put8(A + act::CROUCH, 1);
        // One marker in all four words shows which of them a placing state writes: standing zeroes
        // the two speeds, flying in sets the height and zeroes the carried speed, and sending away
        // touches none.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::CARRY, act::HEIGHT}) r.f.put32(A + o, 0x12345678);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
        const bool went = w.after != w.state;
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), went ? 0u : 77u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), w.state == 0 && went ? "00000000" : "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), w.state == 0 && went ? "00000000" : "12345678");
        // 0xFF800000 is -128.0. A height less than the floor's is in the air, so the actor starts
        // 128.0 above a floor at 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.state == 1 && went ? "FF800000" : "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), w.state == 1 && went ? "00000000" : "12345678");
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.state == 1 && went ? 0u : 1u);
    }
}

// State 16 counts down to the next target choice, and state 17 leaves the countdown alone. Leaving
// the floor does not cut the pass short: the row with height -1 still makes the ground choice and
// the guard call, and ends in state 17.
TEST(St052KindDControl, FightingOnTheFloorAndInTheAir) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t retarget;
        // The new countdown fits random & 0x4FF: 0xFFFF gives 0x4FF and 0x0701 gives 0x401. It is
        // stored without a decrement on that pass, whereas a running 5 becomes 4.
        uint32_t random;
        // target is what the first search returns and nearest what the second does. A target of 0
        // drops the approach call; a nearest of 0 drops the attack choice and the guard call.
        uint32_t target, nearest;
        int32_t height, floor;
        std::string calls;
        int16_t retarget_after;
        uint16_t after;
    };
    const row rows[] = {
        {"countdown 0 re-picks", 16, 0, 0xFFFF, O, O, 0, 0, "06ECF2 012336 06C70E 06EA28 0A1C2E 06CBF8",
         0x4FF, 16},
        {"a negative countdown re-picks", 16, -3, 0x0701, O, O, 0, 0,
         "06ECF2 012336 06C70E 06EA28 0A1C2E 06CBF8", 0x401, 16},
        {"no opponent to pick: no approach", 16, 0, 0x10, 0, O, 0, 0, "06ECF2 012336 06EA28 0A1C2E 06CBF8",
         0x10, 16},
        {"a running countdown", 16, 5, 0, O, O, 0, 0, "06C70E 06EA28 0A1C2E 06CBF8", 4, 16},
        {"no nearest opponent: no choice, no guard", 16, 5, 0, O, 0, 0, 0, "06C70E 06EA28", 4, 16},
        {"off the floor: state 17", 16, 5, 0, O, O, -1, 0, "06C70E 06EA28 0A1C2E 06CBF8", 4, 17},
        {"in the air with an opponent", 17, 5, 0, O, O, -1, 0, "06EA28 0A1DAA", 5, 17},
        {"landed", 17, 5, 0, O, 0, 0x10000, 0x10000, "06EA28", 5, 16},
        {"below the floor counts as landed", 17, 5, 0, O, 0, 0x20000, 0x10000, "06EA28", 5, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.state);
        r.f.stub_ret(game::F_0606ECF2, w.target);
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.random_script({w.random});
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(T + ctl::TARGET, w.target);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) {
            const bool on_record = c.addr == game::F_0606C70E || c.addr == game::F_0606CBF8 ||
                                   c.addr == st052::F_060A1C2E || c.addr == st052::F_060A1DAA;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? T : A)) << gt_hex(c.addr);
            }
        }
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.nearest));
        EXPECT_EQ(r.state(), w.after);
    }
}

// The actor leaves with action 101 in motion mode 1. From 16 or 107 the action is started afresh
// through reset and clear; in 101 only the mode is written again, 9 to 1; action 23 is left
// running. The distance test applies even to action 23.
TEST(St052KindDControl, LeavingThroughTheLeftEdge) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        std::string calls;
        uint8_t action_after, motion_after;
        uint16_t after, a_state;
    };
    // The edge is at 256.0. The actor must be strictly more than 128.0 to its left: at EDGE -
    // 0x00800000 it stays, and one step further it is removed.
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"action 101 keeps mode 1", 101, EDGE, "", 101, 1, 18, 1},
        {"standing restarts as 101", 16, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"action 107 restarts too", 107, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"action 23 is left running", 23, EDGE, "", 23, 9, 18, 1},
        {"exactly 128.0 beyond the edge: not yet", 101, EDGE - 0x00800000, "", 101, 1, 18, 1},
        {"past it: removed", 101, EDGE - 0x00800001, "", 101, 1, 48, 2},
        {"past it in another action", 23, EDGE - 0x01000000, "", 23, 9, 48, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(18);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::MOTION, 9);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion_after);
        EXPECT_EQ(r.state(), w.after);
        // STATE 2 is the value the presence test treats as gone, so removal is requested here
        // while the task itself stands at 48.
        EXPECT_EQ(r.f.get16(A + act::STATE), w.a_state);
    }
}

// Chooses by distance in X once the roll passes; a first draw with zero low bits, such as 0x30,
// gives held 0x10 alone. With both on the floor, below 96.0 means down with button 1, 96.0 and
// 100.0 take a second draw with button 4, 150.0 gives button 1 alone, 300.0 adds the direction
// toward the opponent, and 352.0 gives nothing. A depth gap of exactly 32.0 still counts as the
// same line.
TEST(St052KindDControl, GroundAttackChoice) {
    struct row {
        const char *name;
        uint8_t roll;
        std::vector<uint32_t> random;
        int32_t ax, ox;      // X of the actor and the opponent
        // The more negative height is the higher one. An opponent above its floor has its own
        // cases: 100.0 across gives button 4, and 144.0 across with a height gap just under 160.0
        // gives button 1. An actor in the air or an opponent below its floor gives nothing.
        int32_t ah, oh, of;  // heights, the opponent's floor (the actor's floor is 0)
        int32_t dz;
        int32_t held, pressed;  // -1: untouched
        bool turns;
    };
    // clang-format off
    const row rows[] = {
        {"the roll fails: nothing", 0, {}, 0, 50 * U, 0, 0, 0, 0, -1, -1, false},
        {"1 in 16: 0x10, on another depth line too", 1, {0x30}, 0, 50 * U, 0, 0, 0, 100 * U, 0x10, -1, false},
        {"another depth line", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U + 1, -1, -1, false},
        {"exactly 32.0 in depth still acts", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U, 0x20, 1, true},
        {"dx 0x5FFFFF", 1, {1}, 0, 0x5FFFFF, 0, 0, 0, 0, 0x20, 1, true},
        {"dx 0x600000: the random row, odd: toward", 1, {1, 1}, 0, 0x600000, 0, 0, 0, 0, 0x80, 4, true},
        {"the random row, even: standing", 1, {1, 2}, 96 * U, 0, 0, 0, 0, 0, 0, 4, true},
        {"to the left: toward is 0x40", 1, {1, 3}, 100 * U, 0, 0, 0, 0, 0, 0x40, 4, true},
        {"below 192.0", 1, {1}, 0, 150 * U, 0, 0, 0, 0, 0, 1, true},
        {"below 352.0", 1, {1}, 0, 300 * U, 0, 0, 0, 0, 0x80, 1, true},
        {"dx 0x1600000: nothing", 1, {1}, 0, 0x1600000, 0, 0, 0, 0, -1, -1, false},
        {"airborne opponent close", 1, {1}, 0, 100 * U, 0, -U, 0, 0, 0, 4, true},
        {"airborne, dx 0x900000, dy 0x9FFFFF", 1, {1}, 0, 0x900000, 0, -0x9FFFFF, 0, 0, 0, 1, true},
        {"airborne, dy 0xA00000: nothing", 1, {1}, 0, 0x900000, 0, -0xA00000, 0, 0, -1, -1, false},
        {"airborne, 256.0 across: nothing", 1, {1}, 0, 256 * U, 0, -10 * U, 0, 0, -1, -1, false},
        {"the actor in the air: nothing", 1, {1}, 0, 50 * U, -U, 0, 0, 0, -1, -1, false},
        {"the opponent below its floor: nothing", 1, {1}, 0, 50 * U, 0, U, 0, 0, -1, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(16, true);
        // The high byte is set even for a failed roll, so a test of the whole register would take
        // 0xFF00 for success.
        r.f.stub_ret(game::F_0606EF58, 0xFF00u | w.roll);
        if (w.random.size() == 1) r.f.random_script({w.random[0]});
        if (w.random.size() == 2) r.f.random_script({w.random[0], w.random[1]});
        r.f.put32(T + ctl::OPPONENT, O);
        r.f.put32(A + act::X, (uint32_t)w.ax);
        r.f.put32(O + act::X, (uint32_t)w.ox);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::HELD, 0x5555);
        r.f.put16(A + act::PRESSED, 0x6666);
        r.f.c.r[4] = T;
        r.f.run(st052::F_060A1C2E);
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x5555u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x6666u : (uint32_t)w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x3333u);
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
}

// Far apart, the steering holds the direction toward the opponent, and close by the direction
// away, with a dead zone between: in X, 0x600000 and 0xC00000 set no bit, 0x100000 sets away and
// 0xC00001 toward. Height works likewise, and depth adds 0x8000 or 0x0800 when the gap exceeds
// 16.0.
TEST(St052KindDControl, AirborneSteeringAndAttackChoice) {
    struct row {
        const char *name;
        // In motion mode 40 with the roll passed, an opponent nearer than 128.0 in X gives pressed
        // 0x1000 without a random draw; at 128.0 only the steering remains.
        uint8_t roll, mode;
        std::vector<uint32_t> random;
        int32_t dx, dy, dz;  // actor minus opponent, in X, height and depth
        // The close attack replaces the steering: at 16.0 in both X and height, held ends as 0
        // with button 4. The ranged one keeps the steering and adds button 1 and a turn, from
        // 0xA00001 to 0x1600000 in X.
        uint16_t held, pressed, changed;
        // Flags of slots 8 and 9, set together with 0x1000 in the changed word. An opponent at
        // greater X gets slot 8 and one at smaller X slot 9, matching the facing 0 and 1 those
        // slots give in kind C's special move.
        uint8_t s8, s9;
        bool turns;
    };
    // clang-format off
    const row rows[] = {
        {"dead zones, failed roll", 0, 37, {}, 0x600000, 0x700000, 0x100000, 0, 0, 0, 0, 0, false},
        {"dx 0xC00000: still no bit", 0, 37, {}, -0xC00000, 0x700000, 0, 0, 0, 0, 0, 0, false},
        {"close to the right: away is 0x80", 0, 37, {}, 0x100000, 0x700000, 0, 0x80, 0, 0, 0, 0, false},
        {"close to the left: away is 0x40", 0, 37, {}, -0x100000, 0x700000, 0, 0x40, 0, 0, 0, 0, false},
        {"far to the right: toward is 0x40", 0, 37, {}, 0xC00001, 0x700000, 0, 0x40, 0, 0, 0, 0, false},
        {"lower and close in height: down 0x20", 0, 37, {}, 0x700000, 0x100000, 0, 0x20, 0, 0, 0, 0, false},
        {"higher and close: up 0x10", 0, 37, {}, 0x700000, -0x100000, 0, 0x10, 0, 0, 0, 0, false},
        {"dy 0x800001 below: toward is up", 0, 37, {}, 0x700000, 0x800001, 0, 0x10, 0, 0, 0, 0, false},
        {"dy 0x800001 above: toward is down", 0, 37, {}, 0x700000, -0x800001, 0, 0x20, 0, 0, 0, 0, false},
        {"depth beyond 16.0, deeper: 0x8000", 0, 37, {}, 0x700000, 0x700000, 0x100001, 0x8000, 0, 0, 0, 0, false},
        {"depth beyond 16.0, nearer: 0x0800", 0, 37, {}, 0x700000, 0x700000, -0x100001, 0x0800, 0, 0, 0, 0, false},
        {"mode 40 within 128.0: the release", 1, 40, {}, 0x7FFFFF, 0x700000, 0, 0, 0x1000, 0, 0, 0, false},
        {"mode 40 at 128.0: steering only", 1, 40, {}, -0x800000, 0x700000, 0, 0, 0, 0, 0, 0, false},
        {"special move toward greater X: slot 8", 1, 37, {0x20}, -0x900000, 0x700000, 0, 0, 0, 0x1000, 1, 0, false},
        {"special move toward smaller X: slot 9", 1, 37, {0x20}, 0x900000, -0x700000, 0, 0, 0, 0x1000, 0, 1, false},
        {"close: the held word replaced, button 4", 1, 37, {1}, 0x100000, 0x100000, 0, 0, 4, 0, 0, 0, false},
        {"depth 0x300000: only the ranged rows", 1, 37, {}, 0x100000, 0x700000, 0x300000, 0x8080, 0, 0, 0, 0, false},
        {"dx 0xA00000: nothing", 1, 37, {1}, 0xA00000, 0x700000, 0, 0, 0, 0, 0, 0, false},
        {"dx 0xA00001: button 1 and the turn", 1, 37, {1}, 0xA00001, 0x700000, 0, 0, 1, 0, 0, 0, true},
        {"dx 0x1600000 toward greater X: toward and button 1", 1, 37, {1}, -0x1600000, 0x700000, 0, 0x80, 1, 0, 0, 0, true},
        {"dx 0x1600001: steering only", 1, 37, {1}, 0x1600001, 0x700000, 0, 0x40, 0, 0, 0, 0, false},
        {"far in depth: steering only", 1, 37, {}, 0xB00000, 0x700000, 0xC00000, 0x8000, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(17, true);
        r.f.stub_ret(game::F_0606EF58, 0xFF00u | w.roll);
        if (w.random.size() == 1) r.f.random_script({w.random[0]});
        // The rig's patterns would mix with the steering bits, so the pad words start at 0 and the
        // rows can compare them whole.
        r.f.put16(A + act::HELD, 0);
        r.f.put16(A + act::PRESSED, 0);
        r.f.put16(A + act::CHANGED, 0);
        r.f.put32(T + ctl::OPPONENT, O);
        r.f.put8(A + act::MOTION, w.mode);
        // The opponent sits at fixed bases, and the offsets make the gaps under test. The height
        // base of -512.0 keeps both records above a floor of 0 for all the offsets used.
        r.f.put32(A + act::X, (uint32_t)(0x01000000 + w.dx));
        r.f.put32(O + act::X, 0x01000000u);
        r.f.put32(A + act::HEIGHT, (uint32_t)(-0x02000000 + w.dy));
        r.f.put32(O + act::HEIGHT, (uint32_t)-0x02000000);
        r.f.put32(A + act::DEPTH, (uint32_t)(0x00400000 + w.dz));
        r.f.put32(O + act::DEPTH, 0x00400000u);
        r.f.c.r[4] = T;
        r.f.run(st052::F_060A1DAA);
        EXPECT_EQ(calls_to(r.f, game::F_0606EF58).size(), 1u);
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        EXPECT_EQ(r.f.get8(A + 322), w.s8);
        EXPECT_EQ(r.f.get8(A + 326), w.s9);
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

}  // namespace
