// Kind A's computer control, ST251.BIN's body that ST211.BIN holds 0x788 higher: the task's states, the
// fight, the leaving and its attack choice. Each holder's test names its module and shift and runs these
// cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st251_kind_a_control_cases {

// Tests a control task and its attack choice in a guest fixture, with the routines around them
// stubbed. control_rig lays out a control record C, an actor A and an opponent O; its stubs read
// target, nearest, roll and randoms at the moment of the call, so a case can change them after
// construction. states, fight and leave each run one frame per row through step with the attack
// choice stubbed, while attack_choice runs that routine directly. Every row gets a new rig, and
// the macro at the end turns the four functions into tests for one holder.
constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u, T = 0x060C1800u;

// Returns copies in call order, so a caller can check how often a routine was reached and also the
// registers and PR it was given.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The stubs capture this rig's address, so it must stay where it was built: the stubs of a copy
// would still read the original's values.
struct control_rig {
    guest_fixture f;
    const stage_held_at k;
    std::deque<uint32_t> randoms;
    uint32_t target = T, nearest = O, roll = 1;
    // In the initializer list k names the parameter, so f can be built from it although the member
    // k is declared later.
    explicit control_rig(const stage_held_at &k, bool choice_stubbed = true) : f(k.m), k(k) {
        f.fill(C, C + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        // Run 4 and state 1 describe an actor that has started and is still there; with run 0 or
        // state 2 the task would free itself at once.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(C + ctl::ACTOR, A);
        // The record names the control task itself as its handler, at the address it has in this
        // holder.
        f.put32(C + ctl::HANDLER, k.at(0x0609D70Cu));
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a);
        // The task's cases only need to see whether the choice is called; attack_choice passes
        // false so that the real body runs.
        if (choice_stubbed) f.stub(k.at(0x0609D8DCu));
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // A draw beyond the script fails the test, then gives 0 so that the run can finish
            // without reading an empty deque.
            EXPECT_FALSE(randoms.empty()) << "a random number not scripted";
            c.r[0] = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
    }
    // Runs one frame from the given state. The call list is emptied first, so later counts cover
    // that frame alone.
    void step(uint16_t state) {
        f.put16(C + ctl::STATE, state);
        f.c.r[4] = C;
        f.calls.clear();
        f.run(k.at(0x0609D70Cu));
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// The states: waiting for the actor, the start of the fight or of the leaving, the end when the actor is
// gone, and the others that only clear the pad words.
inline void states(const stage_held_at &k) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t after;
        bool freed;
    };
    // States 0 and 1 start different paths, to 16 for the fight and to 17 for the leaving. 48 and
    // 49 both free the task and leave 49, while 50, just past them, must do no more than 5 does.
    const row rows[] = {
        {"0, the actor not started: waits", 0, 0, 4, 0, 0, false},
        {"0: the fight", 0, 1, 4, 0, 16, false},
        {"1: the leaving", 1, 1, 4, 0, 17, false},
        {"48: freed", 48, 1, 4, 0, 49, true},
        {"49: freed", 49, 1, 4, 0, 49, true},
        {"the actor at state 2: freed at once", 16, 2, 4, 0, 49, true},
        {"the actor's run freed: freed at once", 17, 1, 0, 0, 49, true},
        {"state 5: the pad words only", 5, 1, 4, 0, 5, false},
        {"state 50: the pad words only", 50, 1, 4, 0, 50, false},
        {"an event: nothing at all", 16, 1, 4, 1, 16, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(k);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        // Nonzero pad words make a clearing visible, and show that an event frame leaves them
        // alone.
        r.f.put16(A + act::HELD, 0x1234);
        r.f.put16(A + act::PRESSED, 0x5678);
        r.f.put16(A + act::CHANGED, 0x1000);
        // 50 differs from the 16 that a start writes, so the old action cannot pass for the new
        // one.
        r.f.put8(A + act::ACTION, 50);
        // No random number is scripted in these rows either, so one that drew a number would fail
        // in the stub.
        r.nearest = 0;
        r.step(w.state);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.after);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        // ASSERT ends the function on a wrong count, so freed[0] is read only when it exists.
        ASSERT_EQ(freed.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), gt_hex(C));
            // A plain call would have put its own return address in PR; the sentinel shows that
            // the free returns directly to the task's caller.
            EXPECT_EQ(gt_hex(freed[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        // The words are cleared even in the rows that free the task; only the event row keeps
        // them.
        EXPECT_EQ(r.f.get16(A + act::HELD), w.event ? 0x1234u : 0u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.event ? 0x1000u : 0u);
        // The reset is due once on the way out of state 0 or 1. The event row is already in 16 and
        // expects none.
        if (w.after == 16 || (w.after == 17 && w.state == 1)) {
            EXPECT_EQ(r.count(game::F_0606C5F0), w.state < 2 ? 1u : 0u);
        }
        // The waiting row is left out by the second condition, since its state stays 0 and nothing
        // is started.
        if (w.state < 2 && w.after >= 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
    }
}

// The fight: the target chosen when the countdown has run out (0..255 or 1024..1279 frames), the
// movement toward it, the attack choice and the guard reaction against the nearest opponent.
inline void fight(const stage_held_at &k) {
    struct row {
        const char *name;
        int16_t countdown;
        uint32_t random, target, nearest;
        int16_t countdown_after;
        bool moves, attacks;
    };
    // A countdown above 0 drops by one and keeps the old target, even when it reaches 0; the
    // choice is made on a frame that finds it at 0. The reloaded value is stored without that
    // frame's decrement: 0x12345 gives 0x45, which is 69, and 0x400 gives 1024.
    const row rows[] = {
        {"counting down", 5, 0, T, O, 4, true, true},
        {"1 becomes 0", 1, 0, T, O, 0, true, true},
        {"run out: a new target", 0, 0x12345, T, O, 0x45, true, true},
        {"0x400: 1024 frames", 0, 0x400, T, O, 1024, true, true},
        {"no target: no movement", 0, 3, 0, O, 3, false, true},
        {"no opponent near: nothing more", 0, 3, T, 0, 3, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(k);
        r.f.put16(C + ctl::RETARGET, (uint16_t)w.countdown);
        // A target is already stored, so the counting rows show that it is kept, and the row
        // without a target that 0 replaces it.
        r.f.put32(C + ctl::TARGET, T);
        // Scripted only when the countdown has run out, so a draw made while still counting fails
        // in the stub.
        if (w.countdown <= 0) r.randoms = {w.random};
        r.target = w.target;
        r.nearest = w.nearest;
        r.step(16);
        EXPECT_EQ((int16_t)r.f.get16(C + ctl::RETARGET), w.countdown_after);
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::TARGET)), gt_hex(w.countdown <= 0 ? w.target : T));
        // The nearest opponent is stored in the counting rows too, unlike the target, which
        // changes only when the countdown has run out.
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::OPPONENT)), gt_hex(w.nearest));
        EXPECT_EQ(r.count(game::F_0606C70E), w.moves ? 1u : 0u);
        // The attack choice and the guard reaction go together: both need an opponent near, and
        // neither needs a target.
        EXPECT_EQ(r.count(k.at(0x0609D8DCu)), w.attacks ? 1u : 0u);
        const auto guard = calls_to(r.f, game::F_0606CBF8);
        ASSERT_EQ(guard.size(), w.attacks ? 1u : 0u);
        if (w.attacks) {
            EXPECT_EQ(gt_hex(guard[0].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(guard[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
    }
}

// The leaving: action 107 becomes 101 in motion mode 1; removed more than 128.0 left of the left edge.
inline void leave(const stage_held_at &k) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        uint8_t action_after, mode_after;
        bool removed;
    };
    // 256.0 in 16.16 fixed point. 128.0 is 0x800000, so X = 0x800000 still stays and X = 0x7FFFFF
    // is removed.
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"107 becomes 101", 107, EDGE, 101, 1, false},
        {"101 keeps mode 1", 101, EDGE, 101, 1, false},
        {"16: its timer cleared", 16, EDGE, 16, 9, false},
        {"exactly 128.0 left: stays", 101, EDGE - 0x800000, 101, 1, false},
        {"one unit further: removed", 101, EDGE - 0x800001, 101, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(k);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        // 9 and the 7 below are markers: mode 1 must be written even when the action is already
        // 101, and the timer may change only for action 16.
        r.f.put8(A + act::MOTION, 9);
        r.f.put16(A + act::FRAME_TIMER, 7);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.step(17);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode_after);
        // This routine is stubbed, so the 101 and the mode 1 checked above are the task's own
        // writes.
        EXPECT_EQ(r.count(game::F_0606C612), w.action == 107 ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.action == 16 ? 0u : 7u);
        // Removal puts 48 in the control record and 2 in the actor's state; the cases in states
        // show that either of them leads to the free when the task next runs.
        EXPECT_EQ(r.f.get16(C + ctl::STATE), w.removed ? 48u : 17u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.removed ? 2u : 1u);
    }
}

// The attack choice by the distances and where each stands.
inline void attack_choice(const stage_held_at &k) {
    struct row {
        const char *name;
        // All in 16.16 fixed point. dz becomes O's depth while A's stays 0, so it is the whole
        // distance in depth.
        int32_t dx, dy, dz;
        bool a_air, o_air;  // above the floor
        int16_t gauge;
        std::deque<uint32_t> randoms;
        uint16_t held, pressed, changed;  // 0xFFFF: nothing written
        bool turns;
    };
    const uint16_t NO = 0xFFFF;
    // clang-format off
    const std::vector<row> rows = {
        {"depth 0x100001: nothing", 0x100000, 0, 0x100001, false, false, 0, {}, NO, NO, NO, false},
        {"depth 0x100000 still goes on", 0x100000, 0, 0x100000, false, false, 0, {1}, 0x80, 4, NO, true},
        {"0x900000: the jump roll", 0x900000, 0, 0, false, false, 0, {0}, 0x90, NO, NO, false},
        {"0x900000: no jump, odd: nothing", 0x900000, 0, 0, false, false, 0, {0x11, 1}, NO, NO, NO, false},
        {"odd, close: step 4", 0x200000, 0, 0, false, false, 0, {1}, 0x80, 4, NO, true},
        {"odd, 0x300000: press 1", 0x300000, 0, 0, false, false, 0, {1}, 0, 1, NO, true},
        {"odd, far, gauge 65: the special", 0x1000000, 0, 0, false, false, 65, {1, 0x20}, NO, NO, 0x1000, false},
        {"odd, far, gauge 64: nothing", 0x1000000, 0, 0, false, false, 64, {1}, NO, NO, NO, false},
        {"odd, far, gauge 65, the roll fails", 0x1000000, 0, 0, false, false, 65, {1, 0x21}, NO, NO, NO, false},
        {"even, close: press 4", 0x200000, 0, 0, false, false, 0, {2}, 0, 4, NO, true},
        {"even, 0x300000: low 1", 0x300000, 0, 0, false, false, 0, {2}, 0xA0, 1, NO, true},
        {"even, 0x800000: step 4", 0x800000, 0, 0, false, false, 0, {2}, 0x80, 4, NO, true},
        {"even, 0xC00000: nothing", 0xC00000, 0, 0, false, false, 0, {2}, NO, NO, NO, false},
        {"the opponent in the air, close", 0x500000, 0x500000, 0, false, true, 0, {}, 0, 1, NO, true},
        {"the opponent in the air, farther", 0xB00000, 0x700000, 0, false, true, 0, {}, 0, 4, NO, true},
        {"both in the air, the actor lower", 0xB00000, 0x700000, 0, true, true, 0, {}, 0, 4, NO, true},
        {"the actor higher, close", 0x500000, -0x500000, 0, true, false, 0, {}, 0, 1, NO, true},
        {"the actor higher, far: nothing", 0x700000, -0x500000, 0, true, false, 0, {}, NO, NO, NO, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(k, false);
        const int32_t floor = 0x400000;
        // O stands dx to the right (the direction toward it is +X), dy below A.
        r.f.put32(A + act::FLOOR, floor);
        r.f.put32(O + act::FLOOR, floor);
        // Heights shrink upward, so 0x400000 - 0x100000 = 0x300000 puts A 16.0 above the floor.
        const int32_t ah = w.a_air ? floor - 0x100000 : floor;
        r.f.put32(A + act::HEIGHT, (uint32_t)ah);
        // With both in the air O is placed dy above A: 0x300000 - 0x700000 is -0x400000, stored as
        // 0xFFC00000. When O is on the floor dy is not used, so in the rows with only A in the air
        // the vertical gap is 0x100000.
        r.f.put32(O + act::HEIGHT, (uint32_t)(w.o_air ? (w.a_air ? ah - w.dy : floor - 0x100000) : floor));
        // With only O in the air this replaces the height just stored, so that O is exactly dy
        // above the floor on which A stands.
        if (!w.a_air && w.o_air) r.f.put32(O + act::HEIGHT, (uint32_t)(floor - w.dy));
        r.f.put32(A + act::X, 0x1000000);
        r.f.put32(O + act::X, (uint32_t)(0x1000000 + w.dx));
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        // 0xFFFF marks a word as not written, so an expected 0 means that the choice really stored
        // a 0.
        r.f.put16(A + act::HELD, NO);
        r.f.put16(A + act::PRESSED, NO);
        r.f.put16(A + act::CHANGED, NO);
        // The choice runs here without the task's frame, which would have stored the nearest
        // opponent, so the record is given it by hand.
        r.f.put32(C + ctl::OPPONENT, O);
        r.randoms = w.randoms;
        r.f.c.r[4] = C;
        r.f.run(k.at(0x0609D8DCu));
        // Together with the stub's failure on an empty script, this makes the number of draws
        // exact.
        EXPECT_TRUE(r.randoms.empty()) << "every scripted random number drawn";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // 66 is 16 * 4 + 2: the slots are four bytes apart and the completed flag is the third
        // byte of its slot.
        if (w.changed == 0x1000) {
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 66), 1u) << "slot 16, facing +X";
        }
        const auto turn = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
        }
    }
    // The skill roll's low byte 0: nothing, whatever the upper bytes.
    control_rig r(k, false);
    // 0x100 is nonzero as a whole word, so a choice that tested all of R0 would wrongly go on.
    r.roll = 0x100;
    r.f.put16(A + act::HELD, NO);
    r.f.put32(C + ctl::OPPONENT, O);
    r.f.c.r[4] = C;
    r.f.run(k.at(0x0609D8DCu));
    // No absolute value was taken, so the choice ended before measuring any distance.
    EXPECT_EQ(r.count(k0::F_0601BBBC), 0u);
    EXPECT_EQ(r.f.get16(A + act::HELD), NO);
}
}  // namespace st251_kind_a_control_cases

// gtest forms a class from the suite and test names, so SUITE must differ for each holder. HOLDER
// is pasted into all four tests and must be usable as a stage_held_at in each.
#define ST251_KIND_A_CONTROL_TESTS(SUITE, HOLDER)                                                            \
    TEST(SUITE, States) {                                                                                    \
        st251_kind_a_control_cases::states(HOLDER);                                                          \
    }                                                                                                        \
    TEST(SUITE, Fight) {                                                                                     \
        st251_kind_a_control_cases::fight(HOLDER);                                                           \
    }                                                                                                        \
    TEST(SUITE, Leave) {                                                                                     \
        st251_kind_a_control_cases::leave(HOLDER);                                                           \
    }                                                                                                        \
    TEST(SUITE, AttackChoice) {                                                                              \
        st251_kind_a_control_cases::attack_choice(HOLDER);                                                   \
    }
