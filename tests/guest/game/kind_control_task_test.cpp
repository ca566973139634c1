// The control tasks of computer-controlled actors of the second and third kinds: their front routines
// and decisions, run from GAME.BIN's table with the common control services, the searches and the
// kernel stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "decision_cases.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the guest's control routines for several kinds of computer-controlled actor. A front
// routine looks at the task state, the actor's state and the suppress byte, then finds targets,
// calls the decision and jumps to the guard; the front tests stub the decision and compare the
// order of calls. The decision tests run the guest's decision on a prepared scene with scripted
// random draws, and check the pad words, the slot bytes and the turn. Both start from task(),
// which zeroes the control record, the actor and the opponent, so a test sets its own fields after
// it.
constexpr uint32_t C = GT_SCRATCH;          // the control record
constexpr uint32_t A = GT_SCRATCH + 0x200;  // the controlled actor
constexpr uint32_t O = GT_SCRATCH + 0x400;  // its nearest opponent
// HANDLER and DECIDE without a number belong to the third kind; for the others the digit is the
// kind.
constexpr uint32_t HANDLER = 0x0608569C, DECIDE = 0x060857DC, HANDLER2 = 0x06083938, DECIDE2 = 0x06083A2C,
                   HANDLER4 = 0x06089322, DECIDE4 = 0x06089434, HANDLER6 = 0x0608D122, DECIDE6 = 0x0608D234;
// RANDOM_TARGET and NEAREST answer with an actor's address, and 0 from either means that there is
// nobody.
constexpr uint32_t RANDOM_TARGET = 0x0606ECF2, INPUT = 0x0606C70E, NEAREST = 0x0606EA28, GUARD = 0x0606CBF8,
                   FREE = 0x060093FA, RESET = 0x0606C5F0, ROLL = 0x0606EF58, FACE = 0x0606EEFE,
                   ABS = 0x0601BBBC;
// A non-zero byte here makes the front routine leave the pads, the countdown and the state alone,
// except that an ending actor still gets its task freed.
constexpr uint32_t SUPPRESS = 0x0601DD73;

// Leaves out the random draws and the absolute value helper, so that the remaining calls can be
// compared as one ordered list.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != 0x06012336 && k.addr != ABS) v.push_back(k.addr);
    return v;
}

// A running task: its actor in play with last frame's pad words, a random target, an opponent.
void task(guest_fixture &f, uint16_t state = 16, bool decision_stubbed = true) {
    f.fill(C, C + 0x600, 0);
    f.put16(C + 2, state);
    f.put32(C + 8, A);
    f.put32(C + 12, O);
    f.put16(C + 24, 5);
    f.put16(A + 0, 3);
    f.put16(A + 2, 1);
    // Three different non-zero pad words, so that cleared, kept and swapped words can be told
    // apart.
    f.put16(A + 418, 0x1111);
    f.put16(A + 420, 0x2222);
    f.put16(A + 422, 0x3333);
    f.put8(SUPPRESS, 0);
    // By default there is a target and an opponent; a test that wants neither stubs the same
    // address again after task().
    f.stub_ret(RANDOM_TARGET, O);
    f.stub_ret(NEAREST, O);
    for (uint32_t a : {INPUT, GUARD, FREE, RESET}) f.stub(a);
    // Passing false leaves the decisions as guest code, for the tests that enter them directly.
    if (decision_stubbed) {
        f.stub(DECIDE);
        f.stub(DECIDE2);
        f.stub(DECIDE4);
        f.stub(DECIDE6);
    }
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.c.r[4] = C;
}

// The rows fix the order of the checks. An ending or freed actor comes first, and the ending one
// wins even over the suppress byte. Suppression then stops the rest with pads and countdown
// untouched. After that the pad words are cleared and the state is acted on: in state 16 a
// countdown above 0 loses 1, while 0 or less asks for a new target.
TEST(Kind3ControlTask, Handler) {
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t suppress;
        int16_t countdown;
        uint32_t random_target, nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool pads_cleared;
        // A fresh countdown is the draw masked with 0x4FF: 0x12345 & 0x4FF = 0x45, or 69.
        int16_t countdown_after;
    } rows[] = {
        {"running", 16, 1, 3, 0, 5, O, O, {INPUT, NEAREST, DECIDE, GUARD}, 16, true, 4},
        {"suppressed: last frame's pads stay", 16, 1, 3, 1, 5, O, O, {}, 16, false, 5},
        {"countdown out: a new target",
         16,
         1,
         3,
         0,
         0,
         O,
         O,
         {RANDOM_TARGET, INPUT, NEAREST, DECIDE, GUARD},
         16,
         true,
         0x4FF & 0x12345},
        {"negative countdown too",
         16,
         1,
         3,
         0,
         -1,
         O,
         O,
         {RANDOM_TARGET, INPUT, NEAREST, DECIDE, GUARD},
         16,
         true,
         0x4FF & 0x12345},
        {"no random target: no common input",
         16,
         1,
         3,
         0,
         0,
         0,
         O,
         {RANDOM_TARGET, NEAREST, DECIDE, GUARD},
         16,
         true,
         0x4FF & 0x12345},
        {"no opponent: no decision, no guard", 16, 1, 3, 0, 5, O, 0, {INPUT, NEAREST}, 16, true, 4},
        {"actor ending: freed, even suppressed", 16, 2, 3, 1, 5, O, O, {FREE}, 49, false, 5},
        {"actor freed", 16, 1, 0, 0, 5, O, O, {FREE}, 49, false, 5},
        {"state 48 clears the pads and frees", 48, 1, 3, 0, 5, O, O, {FREE}, 49, true, 5},
        {"state 49", 49, 1, 3, 0, 5, O, O, {FREE}, 49, true, 5},
        {"state 48 suppressed does nothing", 48, 1, 3, 1, 5, O, O, {}, 48, false, 5},
        {"waiting for the actor", 0, 0, 3, 0, 5, O, O, {}, 0, true, 5},
        {"the actor comes into play", 0, 1, 3, 0, 5, O, O, {RESET}, 16, true, 0},
        {"unknown state", 7, 1, 3, 0, 5, O, O, {}, 7, true, 5},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        f.random_script({0x12345});
        f.put16(A + 2, r.actor_state);
        f.put16(A + 0, r.actor_run);
        f.put8(SUPPRESS, r.suppress);
        f.put16(C + 24, (uint16_t)r.countdown);
        f.stub_ret(RANDOM_TARGET, r.random_target);
        f.stub_ret(NEAREST, r.nearest);
        // task() left O as the target at C + 12; it has to go as well for the row to have no
        // target at all.
        if (r.random_target == 0) f.put32(C + 12, 0);
        f.run(HANDLER);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        EXPECT_EQ(f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + 420), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        EXPECT_EQ((int16_t)f.get16(C + 24), r.countdown_after);
        for (auto &k : f.calls) {
            // Both are entered with the return address the front itself was given, so nothing in
            // the front runs after them.
            if (k.addr == FREE || k.addr == GUARD) {
                EXPECT_EQ(k.r[4], C);
                EXPECT_EQ(k.pr, SH2_SENTINEL_PR) << "a tail jump";
            }
            if (k.addr == INPUT || k.addr == DECIDE) {
                EXPECT_EQ(k.r[4], C);
            }
            if (k.addr == RANDOM_TARGET || k.addr == NEAREST || k.addr == RESET) {
                EXPECT_EQ(k.r[4], A);
            }
        }
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
        }
        if (r.nearest == 0 && r.state == 16 && r.actor_state == 1 && r.actor_run) {
            EXPECT_EQ(f.get32(C + 16), 0u);
        }
    }
}

// The decision: the actor at X0 on its floor, the opponent dx away.
using dcase::outcome;
using dcase::scene;

void place(guest_fixture &f, const scene &s) {
    // put_scene() comes last, because task() zeroes the records that hold the scene. The roll
    // answers 1, a success, so the decision goes on past it unless a test stubs ROLL again.
    task(f, 16, false);
    f.stub_ret(ROLL, 1);
    f.stub(FACE);
    dcase::put_scene(f, s);
}

// A row gives the scene, the draws it uses and the outcome: held, pressed and third pad words, the
// offset of the slot byte set to 1, and whether the actor is turned. Slot n lies at 290 + 4 * n,
// so slot 14 is 346 and slot 20 is 370; 0 means no slot. The limits are sharp: a dz of 0x100000
// still counts as the same plane and 0x100001 does not, and a dx of exactly 0x800000 brings no
// jump.
TEST(Kind3ControlTask, Decision) {
    // These are labels, not the draws themselves; the loop below turns them into values. HIT
    // becomes 0x120 and MISS 0x121, which pass and fail a chance, while ODD and EVEN become 0x1001
    // and 0x1002 and choose between two sets of answers on the same plane.
    constexpr uint32_t HIT = 0x10, MISS = 0x11, ODD = 1, EVEN = 2;
    struct row {
        const char *name;
        scene s;
        std::vector<uint32_t> random;
        outcome want;
    } rows[] = {
        {"across planes, near: slot 14", {.dx = 0x100000, .dz = 0x100001}, {HIT}, {0, 0, 0x1000, 346, false}},
        {"across planes, facing 1: slot 15",
         {.dx = 0x100000, .dz = 0x100001, .facing = 1},
         {HIT},
         {0, 0, 0x1000, 350, false}},
        {"across planes at exactly 0x800000: the far line",
         {.dx = 0x800000, .dz = 0x100001},
         {HIT},
         {0, 0, 0x1000, 362, false}},
        {"across planes, few points",
         {.dx = 0x100000, .dz = 0x100001, .points = 16},
         {},
         {0, 0, 0, 0, false}},
        {"dz exactly 0x100000 is on the plane",
         {.dx = 0x100000, .dz = 0x100000},
         {ODD},
         {0x80, 4, 0, 0, true}},
        {"jump over: 0x50/0x90 held", {.dx = 0x900000}, {HIT}, {0x90, 0, 0, 0, false}},
        {"at exactly 0x800000 no jump, odd: slot 14 by chance",
         {.dx = 0x800000},
         {ODD, HIT},
         {0, 0, 4, 346, false}},
        {"odd, close: toward and 0x04", {.dx = 0x370000}, {ODD}, {0x80, 4, 0, 0, true}},
        {"odd, 0x3F0000: 0x01", {.dx = 0x3F0000}, {ODD}, {0, 1, 0, 0, true}},
        {"odd, 0x4F0000: toward and 0x01", {.dx = 0x4F0000}, {ODD}, {0x80, 1, 0, 0, true}},
        {"odd, 0x7F0000: 0x04", {.dx = 0x7F0000}, {ODD}, {0, 4, 0, 0, true}},
        {"odd, far with points: slot 16", {.dx = 0x1900000}, {ODD, HIT}, {0, 0, 0x1000, 354, false}},
        {"even, close: slot 20", {.dx = 0x370000}, {EVEN}, {0, 0, 4, 370, false}},
        {"even, 0x5F0000: 0x20 and 0x04", {.dx = 0x5F0000}, {EVEN}, {0x20, 4, 0, 0, true}},
        {"even, 0x7F0000 by chance: slot 10", {.dx = 0x7F0000}, {EVEN, HIT}, {0, 0, 1, 330, true}},
        {"even, 0x7F0000 without: T2 and 0x04", {.dx = 0x7F0000}, {EVEN, MISS}, {0xA0, 4, 0, 0, true}},
        {"even, opponent behind: T2 = 0x60",
         {.dx = (uint32_t)-0x7F0000},
         {EVEN, MISS},
         {0x60, 4, 0, 0, true}},
        {"even, 0x1700000: slot 8", {.dx = 0x1700000}, {EVEN, HIT}, {0, 0, 0x1000, 322, false}},
        {"even, 0x1700000 without: slot 10 by the next chance",
         {.dx = 0x1700000},
         {EVEN, MISS, HIT},
         {0, 0, 0x1000, 330, true}},
        {"even, far, no chance: nothing", {.dx = 0x1F00000}, {EVEN, MISS}, {0, 0, 0, 0, false}},
        {"opponent in the air, near: slot 8 and 0x01",
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 10},
         {},
         {0, 0, 1, 322, false}},
        {"below the opponent, close: slot 12",
         {.dx = 0x200000, .dy = 0x400000, .actor_floor = false, .opp_floor = false},
         {HIT},
         {0, 0, 0, 338, false}},
        {"below the opponent, close, no chance: 0x20 and 0x01",
         {.dx = 0x200000, .dy = 0x400000, .actor_floor = false, .opp_floor = false},
         {MISS},
         {0x20, 1, 0, 0, true}},
        {"below, at exactly 0x800000: no last lines",
         {.dx = 0x800000, .dy = 0x900000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
        {"below, far: slot 4 and 0x04",
         {.dx = 0x900000, .dy = 0x900000, .actor_floor = false, .opp_floor = false},
         {HIT},
         {0, 0, 4, 306, false}},
        {"above the opponent in the air: 0x04",
         {.dx = 0x400000, .dy = (uint32_t)-0x400000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 4, 0, 0, true}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        place(f, r.s);
        std::vector<uint32_t> script;
        for (uint32_t v : r.random)
            script.push_back(v == HIT ? 0x120 : v == MISS ? 0x121 : v == ODD ? 0x1001 : 0x1002);
        f.random_script({});
        // Takes over the random routine, so the draws come from the row. pos lives inside the
        // lambda and moves on through the whole run; the assertion stops a draw too many, and the
        // count after the run catches one too few.
        f.stub(0x06012336, [&, pos = size_t(0)](sh2_ctx &c) mutable {
            ASSERT_LT(pos, script.size()) << "a draw beyond the script";
            c.r[0] = script[pos++];
        });
        f.run(DECIDE);
        int draws = 0;
        for (auto &k : f.calls) draws += k.addr == 0x06012336;
        EXPECT_EQ(draws, (int)script.size()) << "random draws";
        EXPECT_EQ(f.get16(A + 418), r.want.held);
        EXPECT_EQ(f.get16(A + 420), r.want.pressed);
        EXPECT_EQ(f.get16(A + 422), r.want.third);
        // Goes through all 22 slots, 290 to 374, so that a second slot set by mistake is noticed
        // as well as a missing one.
        for (uint32_t off = 290; off <= 374; off += 4) {
            EXPECT_EQ(f.get8(A + off), off == r.want.slot ? 1u : 0u) << "+" << off;
        }
        int faces = 0;
        for (auto &k : f.calls) {
            if (k.addr == FACE) {
                ++faces;
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
            }
        }
        EXPECT_EQ(faces, r.want.faces ? 1 : 0);
    }
}

// The roll is judged by its low byte: 0x100 counts as a failure although the register is not zero.
// After a failure the decision ends before it measures anything, hence no absolute values. After a
// success it takes three, and action 52 is answered by pressing 2.
TEST(Kind3ControlTask, DecisionRollAndAction52) {
    for (uint32_t roll : {0x100u, 1u}) {
        SCOPED_TRACE(roll == 1 ? "rolled" : "roll failed (low byte 0)");
        guest_fixture f(&game_module);
        place(f, {.dx = 0x100000, .dz = 0x200000, .points = 0, .action = 52});
        f.stub_ret(ROLL, roll);
        f.run(DECIDE);
        EXPECT_EQ(f.get16(A + 420), roll == 1 ? 2u : 0u);
        int abs_calls = 0;
        for (auto &k : f.calls) abs_calls += k.addr == ABS;
        EXPECT_EQ(abs_calls, roll == 1 ? 3 : 0);
    }
}

// The second kind's front: the same states, but state 0 only starts the task (the actor is not stood).
TEST(Kind2ControlTask, FrontRoutine) {
    struct {
        const char *name;
        uint16_t state, actor_state;
        uint8_t suppress;
        std::vector<uint32_t> want;
        uint16_t state_after;
    } rows[] = {
        {"the actor comes into play: not stood", 0, 1, 0, {}, 16},
        {"running", 16, 1, 0, {INPUT, NEAREST, DECIDE2, GUARD}, 16},
        {"suppressed", 16, 1, 1, {}, 16},
        {"actor ending", 16, 2, 1, {FREE}, 49},
        {"state 49", 49, 1, 0, {FREE}, 49},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        f.put16(A + 2, r.actor_state);
        f.put8(SUPPRESS, r.suppress);
        // 77 is a marker. This kind must leave the byte alone, where the third kind writes 16 as
        // its task goes from state 0 to 16.
        f.put8(A + 86, 77);
        f.run(HANDLER2);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        EXPECT_EQ(f.get8(A + 86), 77u);
        // The 5 from task() has to be gone: with the countdown at 0 the first running frame asks
        // for a target at once.
        if (r.state == 0) {
            EXPECT_EQ(f.get16(C + 24), 0u);
        }
    }
}

// The two kinds' decisions where they differ: the jump-over chance (through the absolute value for the
// third kind only) and slot 8 (by the facing without a turn, or slot 8 itself with a turn).
TEST(Kind2ControlTask, DecisionDifferences) {
    // The rows come in pairs with the same scene and draws, one per kind, so a difference can come
    // only from the decision entered. Slot 8 is at 322 and slot 9 at 326: with facing 1 the third
    // kind moves to 326 without a turn, while the second keeps 322 and turns.
    struct {
        const char *name;
        uint32_t entry;
        scene s;
        std::vector<uint32_t> random;
        int abs_calls;  // besides the three distances
        uint16_t slot;
        bool faces;
    } rows[] = {
        {"third kind: jump chance through |x|", DECIDE, {.dx = 0x900000}, {0x120}, 1, 0, false},
        {"second kind: jump chance as drawn", DECIDE2, {.dx = 0x900000}, {0x120}, 0, 0, false},
        {"third kind: slot 8 by facing, no turn",
         DECIDE,
         {.dx = 0x1700000, .facing = 1},
         {0x1002, 0x120},
         1,
         326,
         false},
        {"second kind: slot 8 with a turn",
         DECIDE2,
         {.dx = 0x1700000, .facing = 1},
         {0x1002, 0x120},
         1,
         322,
         true},
        {"third kind: air answer slot 8/9",
         DECIDE,
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 10, .facing = 1},
         {},
         0,
         326,
         false},
        {"second kind: air answer slot 8 with a turn",
         DECIDE2,
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 10, .facing = 1},
         {},
         0,
         322,
         true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        place(f, r.s);
        std::vector<uint32_t> script = r.random;
        f.stub(0x06012336, [&, pos = size_t(0)](sh2_ctx &c) mutable {
            ASSERT_LT(pos, script.size()) << "a draw beyond the script";
            c.r[0] = script[pos++];
        });
        f.run(r.entry);
        int abs_calls = 0, faces = 0;
        for (auto &k : f.calls) {
            abs_calls += k.addr == ABS;
            faces += k.addr == FACE;
        }
        // Three absolute values belong to the distances. In the jump pair the third kind needs one
        // more for its chance, so it makes 4 calls where the second kind makes 3.
        EXPECT_EQ(abs_calls, 3 + r.abs_calls);
        EXPECT_EQ(faces, r.faces ? 1 : 0);
        if (r.slot) {
            EXPECT_EQ(f.get8(A + r.slot), 1u);
        } else {
            EXPECT_EQ(f.get16(A + 418), 0x90u);
        }
    }
}

// Coming into play calls RESET and writes 16 at A + 86, as for the third kind and unlike the
// second. The running row shows that this front reaches its own decision, DECIDE4.
TEST(Kind4ControlTask, FrontRoutine) {
    struct {
        const char *name;
        uint16_t state, actor_state;
        std::vector<uint32_t> want;
        uint16_t state_after;
    } rows[] = {
        {"the actor comes into play: stood", 0, 1, {RESET}, 16},
        {"running", 16, 1, {INPUT, NEAREST, DECIDE4, GUARD}, 16},
        {"actor ending", 16, 2, {FREE}, 49},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        f.put16(A + 2, r.actor_state);
        f.run(HANDLER4);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        if (r.state == 0) {
            EXPECT_EQ(f.get8(A + 86), 16u);
        }
    }
}

// The same sort of scene leads to other answers than for the third kind: close by on an even draw
// this one takes slot 14 with 0x01 in the third pad word, the other slot 20 with 0x04. The draws
// of a row stand in the order in which the decision asks for them.
TEST(Kind4ControlTask, Decision) {
    // Here the names are the draws themselves, so the list is used without translation. In the
    // last row MISS fails the jump chance first, and EVEN then picks the answers for an even draw.
    constexpr uint32_t HIT = 0x120, MISS = 0x121, ODD = 0x1001, EVEN = 0x1002;
    struct row {
        const char *name;
        scene s;
        std::vector<uint32_t> random;
        outcome want;
    } rows[] = {
        {"across planes, near: slot 11 with a turn",
         {.dx = 0x300000, .dz = 0x100001},
         {HIT},
         {0, 0, 0x1000, 334, true}},
        {"across planes: slot 8/9 by facing",
         {.dx = 0x500000, .dz = 0x100001, .facing = 1},
         {HIT},
         {0, 0, 0x1000, 326, false}},
        {"across planes, few points: slot 14",
         {.dx = 0x500000, .dz = 0x100001, .points = 20},
         {HIT},
         {0, 0, 0x1000, 346, false}},
        {"jump over without the absolute value", {.dx = 0x900000}, {0x10}, {0x90, 0, 0, 0, false}},
        {"odd, close", {.dx = 0x300000}, {ODD}, {0x80, 4, 0, 0, true}},
        {"odd, 0x5F0000: 0x04 alone", {.dx = 0x5F0000}, {ODD}, {0, 4, 0, 0, true}},
        {"odd, far: slot 16", {.dx = 0x1000000}, {ODD, HIT}, {0, 0, 0x1000, 354, false}},
        {"even, close: slot 14 and 0x01", {.dx = 0x300000}, {EVEN}, {0, 0, 1, 346, false}},
        {"even, 0x5F0000: dirv", {.dx = 0x5F0000}, {EVEN}, {0xA0, 4, 0, 0, true}},
        {"opponent in the air: slot 11 and 0x01",
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 10},
         {},
         {0, 0, 1, 334, true}},
        {"below the opponent: 0x01, no turn",
         {.dx = 0x300000, .dy = 0x500000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 1, 0, 0, false}},
        {"even, far, on the floor: nothing", {.dx = 0x900000}, {MISS, EVEN}, {0, 0, 0, 0, false}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        place(f, r.s);
        std::vector<uint32_t> script = r.random;
        f.stub(0x06012336, [&, pos = size_t(0)](sh2_ctx &c) mutable {
            ASSERT_LT(pos, script.size()) << "a draw beyond the script";
            c.r[0] = script[pos++];
        });
        f.run(DECIDE4);
        int draws = 0, faces = 0;
        for (auto &k : f.calls) {
            draws += k.addr == 0x06012336;
            faces += k.addr == FACE;
        }
        // Too few draws would mean that a branch ended before its chance was taken, which the pad
        // words alone may not show.
        EXPECT_EQ(draws, (int)script.size());
        EXPECT_EQ(f.get16(A + 418), r.want.held);
        EXPECT_EQ(f.get16(A + 420), r.want.pressed);
        EXPECT_EQ(f.get16(A + 422), r.want.third);
        for (uint32_t off = 290; off <= 374; off += 4) {
            EXPECT_EQ(f.get8(A + off), off == r.want.slot ? 1u : 0u) << "+" << off;
        }
        EXPECT_EQ(faces, r.want.faces ? 1 : 0);
    }
}

// The sixth kind's front: the fourth kind's with the task states read as signed halfwords.
TEST(Kind6ControlTask, FrontRoutine) {
    // Two rows hold the signed reading. Actor state 0xFFFF is -1, below the ending state 2, so the
    // task keeps running; read as unsigned it would count as past it. Task state 0xFFF0 is -16,
    // below 48, so the ending actor frees the task with the pads untouched, while the running
    // actor's rows for 48 and 49 clear them.
    struct {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t suppress;
        int16_t countdown;
        uint32_t nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool pads_cleared;
    } rows[] = {
        {"running", 16, 1, 3, 0, 5, O, {INPUT, NEAREST, DECIDE6, GUARD}, 16, true},
        {"a new target when the countdown is out",
         16,
         1,
         3,
         0,
         0,
         O,
         {RANDOM_TARGET, INPUT, NEAREST, DECIDE6, GUARD},
         16,
         true},
        {"suppressed: last frame's pads stay, no decision", 16, 1, 3, 1, 5, O, {}, 16, false},
        {"no opponent: no decision, no guard", 16, 1, 3, 0, 5, 0, {INPUT, NEAREST}, 16, true},
        {"actor ending, even suppressed", 16, 2, 3, 1, 5, O, {FREE}, 49, false},
        {"a negative actor state is not an end",
         16,
         0xFFFF,
         3,
         0,
         5,
         O,
         {INPUT, NEAREST, DECIDE6, GUARD},
         16,
         true},
        {"actor freed", 16, 1, 0, 0, 5, O, {FREE}, 49, false},
        {"state 48 frees", 48, 1, 3, 0, 5, O, {FREE}, 49, true},
        {"state 49 frees", 49, 1, 3, 0, 5, O, {FREE}, 49, true},
        {"state 48 suppressed waits", 48, 1, 3, 1, 5, O, {}, 48, false},
        {"a negative state is below 48", 0xFFF0, 2, 3, 0, 5, O, {FREE}, 49, false},
        {"waiting for the actor", 0, 0, 3, 0, 5, O, {}, 0, true},
        {"the actor comes into play: stood", 0, 1, 3, 0, 5, O, {RESET}, 16, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        f.random_script({0x12345});
        f.put16(A + 2, r.actor_state);
        f.put16(A + 0, r.actor_run);
        f.put8(SUPPRESS, r.suppress);
        f.put16(C + 24, (uint16_t)r.countdown);
        f.stub_ret(NEAREST, r.nearest);
        f.run(HANDLER6);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        EXPECT_EQ(f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        for (auto &k : f.calls) {
            if (k.addr == FREE || k.addr == GUARD) {
                EXPECT_EQ(k.r[4], C);
                EXPECT_EQ(k.pr, SH2_SENTINEL_PR) << "a tail jump";
            }
            if (k.addr == INPUT || k.addr == DECIDE6) {
                EXPECT_EQ(k.r[4], C);
            }
            if (k.addr == RANDOM_TARGET || k.addr == NEAREST || k.addr == RESET) {
                EXPECT_EQ(k.r[4], A);
            }
        }
        // The same mask as in the third kind's front: the scripted draw leaves 0x45.
        if (r.countdown == 0) {
            EXPECT_EQ(f.get16(C + 24), 0x12345u & 0x4FF);
        }
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get16(C + 24), 0u);
        }
    }
}

// The rows come from the shared case table, and dcase::run() is told which decision to enter and
// which address is the turn. place() has to come first on the new fixture, because it builds the
// scene and stubs ROLL and FACE.
TEST(Kind6ControlTask, Decision) {
    for (const dcase::row &r : dcase::kind6_rows()) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        place(f, r.s);
        dcase::run(f, r, DECIDE6, FACE);
    }
}

// As for the third kind, but with the opponent at a distance of 0x1000000. The failing roll ends
// the decision before the three distances are taken, so a count of 0 shows how early it stopped.
TEST(Kind6ControlTask, DecisionRollAndAction52) {
    for (uint32_t roll : {0x100u, 1u}) {
        SCOPED_TRACE(roll == 1 ? "rolled" : "roll failed (low byte 0)");
        guest_fixture f(&game_module);
        place(f, {.dx = 0x1000000, .dz = 0x200000, .points = 0, .action = 52});
        f.stub_ret(ROLL, roll);
        f.run(DECIDE6);
        EXPECT_EQ(f.get16(A + 420), roll == 1 ? 2u : 0u);
        int abs_calls = 0;
        for (auto &k : f.calls) abs_calls += k.addr == ABS;
        EXPECT_EQ(abs_calls, roll == 1 ? 3 : 0);
    }
}

}  // namespace
