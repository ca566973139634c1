// The stage's second control task: its states, the end test, steering, the ambush with its marker and
// the walk off; then its attack choice by the distances and draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"
#include "pad_rig.h"

namespace {

// Runs the control task's state routine and its attack choice against stubbed callees, then
// compares guest memory and the logged calls with tables of cases. Each table row builds a fresh
// rig, so nothing carries over between cases, and the row's values are written over the rig's
// defaults before the entry runs. The state tests use second_rig, where the choice is itself a
// stub; the choice tests use pad_rig, where it runs for real. A few tests start in the middle of a
// routine and so lay out the stack and registers by hand.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u, MARK = 0x060C5000u, TGT = 0x060C6000u;
constexpr uint32_t FREE = k0::F_060093FA, NEAREST = game::F_0606EA28, PICK = game::F_0606ECF2,
                   RND = k0::F_06012336, CHOICE = st122::F_060A67B4, GUARD = game::F_0606CBF8,
                   RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, STEER = game::F_0606C70E,
                   STEER2 = game::F_0606C8B4, ALLOC = k0::F_06009478;

// Positions are 16.16 fixed point: by default the actor stands at 512.0 between camera edges at
// 256.0 and 768.0, with the opponent 16.0 away at larger X. The stubs read nearest, pick and
// marker through the captured this when they are called, so a test may change them after
// construction, but a copied rig would leave them reading the old object.
struct second_rig {
    guest_fixture f{&st122_module};
    uint32_t nearest = O, pick = TGT, marker = MARK;
    second_rig() {
        for (uint32_t a : {RESET, CLEAR, STEER, STEER2, GUARD, CHOICE, FREE, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(PICK, [this](sh2_ctx &c) { c.r[0] = pick; });
        // The fixed draw makes the new timer predictable: the Steering rows that draw end with
        // RETARGET at 0x4FF.
        f.stub(RND, [](sh2_ctx &c) { c.r[0] = 0xFFFF; });
        // Negated as unsigned, so 0x80000000 gives itself where a signed negation would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Division by 128 rounded up: 0 gives 0, 1 and 128 give 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // The arguments are checked inside the stub, so the check covers each allocation a test
        // causes. A marker of 0 plays the case without room.
        f.stub(ALLOC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_060776F8));
            c.r[0] = marker;
        });
        // Clearing has to come before the defaults below, which it would wipe out. The zeroed
        // marker record also lets a test tell an untouched marker, colour 0, from one that was set
        // up, colour 0x90.
        for (uint32_t a : {T, A, O, MARK}) f.fill(a, a + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        f.put32(A + act::X, 0x02000000);
        f.put32(O + act::X, 0x02100000);
        // A word that still reads 0x77 afterwards was left alone; a 0 was written by the routine.
        for (uint32_t o : {act::HELD, act::PRESSED, 422u}) f.put16(A + o, 0x77);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // The task goes in through R4 and the actor is found through the task's ACTOR word, which the
    // constructor has set.
    void run() {
        f.c.r[4] = T;
        f.run(st122::F_060A630E);
    }
};

// The rows also fix the order of the routine's own tests. A gone actor is freed even during a
// script, so that test comes before the script's, while state 48 in a script waits and so is not
// caught by it. The pad words keep 0x77 in the rows that end at either test and are 0 in the
// others, so they are cleared after both.
TEST(St122SecondControl, StatesAndTheEnd) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        int16_t points, points_max;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint8_t action_after;
        bool pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"state 0, the actor not set up: nothing", 0, 0, 4, 0, 0, 0, {}, 0, 0, true},
        {"state 0: standing, to 16", 0, 1, 4, 0, 0, 0, {RESET, CLEAR}, 16, 16, true},
        {"state 1: waiting in action 64, to 18", 1, 1, 4, 0, 0, 0, {RESET, CLEAR}, 18, 64, true},
        {"the actor gone: freed at once, the pad words kept", 16, 2, 4, 0, 0, 0, {FREE}, 49, 0, false},
        {"the actor's record free: freed", 17, 1, 0, 0, 0, 0, {FREE}, 49, 0, false},
        {"scripted: nothing, the pad words kept", 16, 1, 4, 1, 0, 0, {}, 16, 0, false},
        {"scripted, the actor gone: freed all the same", 16, 2, 4, 1, 0, 0, {FREE}, 49, 0, false},
        {"scripted in state 48: waits", 48, 2, 4, 1, 0, 0, {}, 48, 0, false},
        {"state 48 outside a script: freed", 48, 2, 4, 0, 0, 0, {FREE}, 49, 0, true},
        {"state 19 below half the points: to 32", 19, 1, 4, 0, 0, 3, {}, 32, 0, true},
        {"state 19 at 1 of 3: fighting on", 19, 1, 4, 0, 1, 3, {RND, PICK, STEER, NEAREST, CHOICE, GUARD}, 19, 0, true},
        {"state 20: nothing", 20, 1, 4, 0, 0, 0, {}, 20, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        second_rig r;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put16(A + tsk::RUN, w.actor_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        // Half the maximum loses its fraction: 3 gives 1, so 0 points are below it and the task
        // goes to 32, while 1 point is not and it fights on. A limit of 1.5 would break the second
        // of these rows.
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.points_max);
        r.run();
        // The row that fights on lists RND before PICK, but the log has PICK first; the swap
        // brings the log into the row's order. The Steering rows compare the two calls as logged.
        std::vector<uint32_t> calls = r.called();
        // The random pick comes before the draw of the timer.
        if (calls.size() > 1 && calls[0] == PICK && calls[1] == RND) std::swap(calls[0], calls[1]);
        EXPECT_EQ(calls, w.calls);
        // A freed task ends at 49, that is 48 plus one, whether it was freed from state 16, 17 or
        // 48.
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        for (uint32_t o : {act::HELD, act::PRESSED, 422u})
            EXPECT_EQ(r.f.get16(A + o), w.pads_cleared ? 0u : 0x77u);
        // After a tail jump PR still holds the sentinel, the caller's return address. A plain call
        // would have put an address inside the routine there.
        if (w.calls == std::vector<uint32_t>{FREE}) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the free as the tail jump";
        }
        if (w.state == 1 && w.state_after == 18) {
            EXPECT_EQ(r.f.get8(A + 285), 1u);
            EXPECT_EQ(r.f.get8(A + 280), 1u);
        }
    }
}

// RETARGET counts down. At 0 a target is picked and the timer drawn anew; at 5 it drops to 4 and
// the preset target 060C7000 stays, although the pick stub would offer another. A pick of 0 is
// stored as well and skips the steering, but the search for the nearest opponent still runs.
TEST(St122SecondControl, Steering) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t pick, nearest;
        std::vector<uint32_t> calls;
        uint16_t timer_after;
        uint32_t target_after;
    };
    // clang-format off
    const row rows[] = {
        {"state 16, timer 0: a target drawn, steering, the choice, the guard", 16, 0, TGT, O, {PICK, RND, STEER, NEAREST, CHOICE, GUARD}, 0x4FF, TGT},
        {"state 16, nobody: no steering, the close step returns", 16, 0, 0, 0, {PICK, RND, NEAREST}, 0x4FF, 0},
        {"state 16, timer 5: counted down", 16, 5, TGT, 0, {STEER, NEAREST}, 4, 0x060C7000},
        {"state 17: the second steering", 17, 0, TGT, O, {PICK, RND, STEER2, NEAREST, CHOICE, GUARD}, 0x4FF, TGT},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        second_rig r;
        r.pick = w.pick, r.nearest = w.nearest;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.timer);
        r.f.put32(T + ctl::TARGET, 0x060C7000u);
        r.run();
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) {
            // The steering, the choice and the guard get the task in R4, the pick and the search
            // get the actor. The draw is left out because its stub reads no argument, so R4 there
            // is whatever the routine last held.
            const bool on_task = c.addr == STEER || c.addr == STEER2 || c.addr == CHOICE || c.addr == GUARD;
            if (c.addr != RND) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_task ? T : A)) << gt_hex(c.addr);
            }
        }
        EXPECT_EQ(r.f.get16(T + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(w.target_after));
        // The search result is stored even when it is 0, and that 0 ends the turn before the
        // choice and the guard.
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(w.nearest));
        if (w.nearest) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(T));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the guard as the tail jump";
        }
    }
}

// The rows sit on both sides of the limits. The ambush fires at 159.0 across and 47.0 deep
// (0x9F0000, 0x2F0000) but waits at 160.0 or at a depth of 48.0; out of action 64 it fires even at
// 512.0. While leaving, 127.0 makes the actor turn and 128.0 does not.
TEST(St122SecondControl, AmbushAndLeaving) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t action;
        uint32_t x, opp_x, opp_depth, nearest, marker;
        uint16_t state_after, actor_state_after;
        uint8_t action_after, facing_after;
        bool marked;
    };
    const uint32_t X = 0x02000000;
    // clang-format off
    const row rows[] = {
        {"ambush, 256.0 past the left edge: the end", 18, 64, 0x00FFFFFF - 0xFFFFFF, X, 0, O, MARK, 18, 1, 64, 9, false},
        {"ambush at dx 160.0: waiting", 18, 64, X, X + 0xA00000, 0, O, MARK, 18, 1, 64, 9, false},
        {"ambush, close: the trigger and the marker", 18, 64, X, X - 0x9F0000, 0x2F0000, O, MARK, 17, 1, 3, 1, true},
        {"ambush, too deep: waiting", 18, 64, X, X - 0x9F0000, 0x300000, O, MARK, 18, 1, 64, 9, false},
        {"ambush, out of action 64: the trigger", 18, 22, X, X + 0x2000000, 0, O, MARK, 17, 1, 3, 0, true},
        {"ambush, no room for the marker", 18, 22, X, X + 0x100000, 0, O, 0, 17, 1, 3, 0, false},
        {"ambush, nobody near", 18, 64, X, X, 0, 0, MARK, 18, 1, 64, 9, false},
        {"leaving from standing: action 65 at 3.0", 32, 16, X, X + 0x100000, 0, O, MARK, 32, 1, 65, 1, false},
        {"leaving, 256.0 past the right edge: the end", 32, 65, 0x04000001, X, 0, O, MARK, 48, 2, 65, 9, false},
        {"leaving, an opponent close at larger X: facing away", 32, 65, X, X + 0x7F0000, 0x2F0000, O, MARK, 32, 1, 65, 1, false},
        {"leaving, an opponent close at smaller X", 32, 65, X, X - 0x100000, 0, O, MARK, 32, 1, 65, 0, false},
        {"leaving, 128.0 away: no turn", 32, 65, X, X + 0x800000, 0, O, MARK, 32, 1, 65, 9, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        second_rig r;
        r.nearest = w.nearest, r.marker = w.marker;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put8(A + act::ACTION, w.action);
        // The routine's turns write 0 or 1, so a 9 afterwards means that no turn was made. The
        // ambush turns toward the opponent, 0 for larger X; leaving turns away, 1 for larger X.
        r.f.put8(A + act::FACING, 9);
        // The end test while leaving works on this value: the right edge 0x03000000 plus 256.0 is
        // 0x04000000, and the row's 0x04000001 is one unit beyond it.
        r.f.put32(A + act::X, w.x);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00400000);
        r.f.put32(O + act::X, w.opp_x);
        r.f.put32(O + act::DEPTH, 0x00400000 + w.opp_depth);
        r.f.put8(A + 285, 1);
        r.run();
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(r.f.get16(A + tsk::STATE), w.actor_state_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.state_after == 17) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get8(A + 285), 0u);
        }
        if (w.state == 32 && w.action == 16) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
            EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(r.f.get8(A + 280), 1u);
        }
        // Without room for the marker the actor must still reach state 17, and the record at MARK
        // stays 0.
        EXPECT_EQ(r.f.get16(MARK + obj::COLOUR), w.marked ? 0x90u : 0u);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == NEAREST || c.addr == RESET || c.addr == CLEAR) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            if (c.addr == game::F_0606CD5C) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(MARK + 120));
            }
        }
        size_t clears = 0;
        for (const call_rec &c : r.f.calls) clears += c.addr == game::F_0606CD5C;
        EXPECT_EQ(clears, w.marked ? 1u : 0u);
        if (w.marked) {
            // Heights shrink upward: 128.0 less 72.0 is 56.0, or 0x00380000.
            EXPECT_EQ(gt_hex(r.f.get32(MARK + obj::HEIGHT)), "00380000") << "72.0 above the actor";
            EXPECT_EQ(gt_hex(r.f.get32(MARK + obj::X)), gt_hex(w.x));
            EXPECT_EQ(r.f.get8(MARK + 91), 0x3Cu);
            EXPECT_EQ(r.f.get16(MARK + obj::SCALE), 0x100u);
            EXPECT_EQ(r.f.get16(MARK + obj::DEPTH_BIAS), 4u);
        }
    }
}

// Entered past its first two pushes (060A6312) the routine sets R9 = 48 itself: the gone actor's task is
// freed through state 48.
TEST(St122SecondControl, EnteredPastItsFirstPushes) {
    second_rig r;
    r.f.put16(T + ctl::STATE, 16);
    r.f.put16(A + tsk::STATE, 2);
    // R14 goes first and R13 last, the order of the two skipped pushes, so the pops return each
    // value to its own register.
    for (uint32_t v : {14u, 13u}) r.f.push_arg(0xA5A50000u + v);
    r.f.c.r[4] = T, r.f.c.pr = 0xA5A50010u;
    r.f.run_raw(0x060A6312u);
    EXPECT_EQ(r.called(), std::vector<uint32_t>{FREE});
    EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[13]), "A5A5000D") << "the frame popped before the free";
}

// The shared tail: R10 to R14 popped, the routine at R3.
TEST(St122SecondControl, FreeTail) {
    second_rig r;
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u}) r.f.push_arg(0xA5A50000u + v);
    // This piece pops and jumps but loads no target, so R3 has to be set beforehand. PR passes
    // through unchanged.
    r.f.c.r[3] = FREE, r.f.c.r[4] = T, r.f.c.pr = 0xA5A50010u;
    r.f.run_raw(0x060A6796u);
    EXPECT_EQ(r.called(), std::vector<uint32_t>{FREE});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[10]), "A5A5000A");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "A5A50010");
}

using choice_rig = pad_rig;

// The held word is a sum of bits: 0x80 or 0x40 toward the opponent, plus 0x10 for the jump or 0x20
// for low, hence 0x90, 0x50 and 0xA0. At 40.0 and at 56.0 the lowest bit of the draw picks between
// two attacks.
TEST(St122SecondControlChoice, Rows) {
    struct row {
        const char *name;
        uint32_t ah, oh;
        int32_t dx;
        uint32_t dz;
        uint8_t facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        bool turn;
    };
    // A smaller height is higher up. G is the floor at 128.0, and G - 0x900000 wraps to
    // 0xFFF00000, which stands for -16.0, or 144.0 above the floor.
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000;
    // clang-format off
    const row rows[] = {
        {"too deep", G, G, 0x100000, 0x100001, 0, {}, 0x77, 0x77, false},
        {"the jump toward, no turn", G, G, 0x900000, 0, 0, {0x10}, 0x90, 0x77, false},
        {"the jump toward smaller X", G, G, -0x900000, 0, 1, {0x20}, 0x50, 0x77, false},
        {"at 40.0, odd: 0 / 4", G, G, 0x280000, 0, 0, {1}, 0, 4, true},
        {"at 40.0, even: toward-low / 1", G, G, 0x280000, 0, 0, {2}, 0xA0, 1, true},
        {"at 56.0, odd: toward / 1", G, G, 0x380000, 0, 0, {3}, 0x80, 1, true},
        {"at 56.0, even: 0x20 / 4", G, G, 0x380000, 0, 0, {4}, 0x20, 4, true},
        {"at 72.0, even: toward-low / 4", G, G, 0x480000, 0, 0, {4}, 0xA0, 4, true},
        {"at 80.0 on one floor: nothing", G, G, 0x500000, 0, 0, {1}, 0x77, 0x77, false},
        {"the opponent straight above: 0 / 4", G, G - 0x700000, 0, 0, 0, {}, 0, 4, true},
        {"the opponent high above: 0x20 / 4", G, G - 0x900000, 0, 0, 0, {}, 0x20, 4, true},
        {"the opponent in the air, close: toward-low / 1", G, UP, 0x100000, 0, 0, {}, 0xA0, 1, true},
        {"higher than the opponent", UP2, UP, 0x100000, 0, 0, {}, 0x20, 1, true},
        {"both in the air, lower", UP, UP2, 0x500000, 0, 0, {}, 0, 4, true},
        {"facing away: the turn wins", G, G, 0x100000, 0, 1, {1}, 0x80, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        // One value per expected draw: a draw too many throws in draws.at, and the count at the
        // end of the row catches one too few.
        r.draws = w.draws;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.f.put32(A + act::X, 0x01000000);
        // The cast lets a negative distance wrap: with -0x900000 the sum is 0x00700000, so the
        // opponent stands at 112.0, 144.0 below the fighter's X of 256.0.
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.c.r[4] = T;
        r.f.run(st122::F_060A67B4);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        // The turn has to come after the attack's words: in the row facing away its 0x80 and 0 are
        // what remains of the turn.
        EXPECT_EQ(r.turns(), w.turn ? 1u : 0u);
        EXPECT_EQ(r.drawn, w.draws.size());
    }
    choice_rig z;
    // The rows run with the rig's roll of 1, which lets the choice go on. With 0x100 it must stop
    // after that single call, before a draw.
    z.roll = 0x100;
    z.f.c.r[4] = T;
    z.f.run(st122::F_060A67B4);
    EXPECT_EQ(z.f.calls.size(), 1u) << "a failed chance roll";
    EXPECT_EQ(z.f.get16(A + act::HELD), 0x77u);
}

TEST(St122SecondControlChoice, InnerEntries) {
    struct row {
        uint32_t entry;
        bool t;
        uint32_t oh;
        uint16_t held, pressed;
    };
    const row rows[] = {
        {0x060A6988, false, 0x00400000, 0xA0, 1},
        {0x060A6988, true, 0x00800000, 0x77, 0x77},
        {0x060A6A6A, false, 0x00800000, 0x77, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry) + (w.t ? " T" : ""));
        choice_rig r;
        // T stands for a comparison made before the entry: the row with T set writes neither pad
        // word. R0 holds the offset of HELD because the code that loads it is skipped.
        r.f.c.r[4] = 0x00600000, r.f.c.t = w.t, r.f.c.r[0] = act::HELD;
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(O + act::HEIGHT, w.oh);
        // The opponent is at larger X and the cleared facing is 0, so the turn stub leaves the
        // attack's words in place for the checks.
        r.f.put32(O + act::X, 0x00100000);
        EXPECT_EQ(gt_hex(r.run_inside(w.entry, 0x00100000, 0x00400000)), "A5A50010");
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.turns(), w.pressed == 0x77 ? 0u : 1u);
    }
}

}  // namespace
