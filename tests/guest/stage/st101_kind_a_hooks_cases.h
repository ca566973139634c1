// The frame hooks of ST101.BIN's fighter kind A (guest/common/stage_held_st101_kind_a_hooks.cpp), run at
// a holder's shift: the check step's idle draw and flag order, the motion step's modes and re-run, the
// reaction step's counter, break-out and hand-over. Each holder's test calls the cases with its module
// and shift; the routines the hooks reach are stubbed at their shifted addresses.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace st101_kind_a_hooks_cases {

// The two records sit 0x400 bytes apart and the rig clears 440 (0x1B8) bytes of each, so the two
// fills can't overlap.
constexpr uint32_t A = 0x060C1000u, OTHER = 0x060C1400u;
// The model's addresses: the hooks, the idle actions, the choosers, the modes and the own reaction.
constexpr uint32_t CHECKS = 0x06099DF4, MOTION = 0x06099EC0, REACTION = 0x06099F1E;
// These addresses are unshifted. The rig adds the shift when it stubs or runs one, so a case that
// compares against the call log must add it too.
constexpr uint32_t IDLE_32 = 0x060996CA, IDLE_11 = 0x060996FC, IDLE_64 = 0x06099728, OWN_184 = 0x06099754;
constexpr uint32_t MOVES = 0x06099A04, GROUND = 0x06099B90, AIR = 0x06099D1C, DASH = 0x06099D8E;
constexpr uint32_t MODE26 = 0x06099898, MODE27 = 0x0609990C, MODE28 = 0x06099942, MODE29 = 0x060999A4;

// Each row builds a new rig, so no memory, stub or call log carries over. Some stubs capture
// `this`, so a rig must stay where it was built.
struct rig {
    guest_fixture f;
    uint32_t s;
    uint32_t stop = 0;  // the choosers' R0
    rig(const sh2_module *m, uint32_t shift) : f(m), s(shift) {
        // The kind's routines take the actor in R4 and may change it.
        for (uint32_t a : {IDLE_32, IDLE_11, IDLE_64, OWN_184, MOVES, MODE26, MODE27, MODE28, MODE29})
            f.stub(a + s, [](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                // Spoiling R4 makes a hook that fails to reload the actor before its next call
                // trip that stub's R4 check.
                c.r[4] = 0xDEAD0004;
            });
        for (uint32_t a : {GROUND, AIR, DASH})
            f.stub(a + s, [this](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                c.r[4] = 0xDEAD0004;
                // Read when the stub runs, so a row can set `stop` after construction. GROUND, AIR
                // and DASH all return the same value.
                c.r[0] = stop;
            });
        // GAME.BIN's routines stay at fixed addresses, so they take no shift.
        for (uint32_t a : {game::F_0606943C, game::F_06069540, game::F_0606B144}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(uint32_t model) {
        f.c.r[4] = A;
        f.run(model + s);
    }
    // Leaves out the two 0KRNL helpers used by the idle draw, so a row lists only the routines
    // chosen. The addresses returned include the shift.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C) v.push_back(c.addr);
        return v;
    }
};

// Flags 0x0F with no idle give the full order MOVES, DASH, GROUND, AIR. Flags 0x05 drop GROUND and
// AIR, and 0x08 leaves AIR alone. A pending reaction ends the step before any draw or check.
inline void check_step(const sh2_module *m, uint32_t s) {
    struct row {
        const char *name;
        uint8_t action, event, reaction, flags;
        // The first value decides whether an idle starts, and the second picks which one. In the
        // rows 0x200, 0x400 and 0 hit, while 1 misses and no second value is drawn.
        std::vector<uint32_t> draws;  // the random values
        uint32_t stop;
        std::vector<uint32_t> calls;  // model addresses
    };
    const row rows[] = {
        {"a pending reaction", 22, 0, 5, 0x0F, {}, 0, {}},
        {"idle 32", 22, 0, 0, 0x0F, {0x200, 0}, 0, {IDLE_32}},
        {"idle 11", 23, 0, 0, 0x0F, {0x400, 1}, 0, {IDLE_11}},
        {"idle 64", 22, 0, 0, 0x0F, {0, 5}, 0, {IDLE_64}},
        {"no idle draw hit: the checks", 22, 0, 0, 0x0F, {1}, 0, {MOVES, DASH, GROUND, AIR}},
        {"in an event no draw", 22, 1, 0, 0x0F, {}, 0, {MOVES, DASH, GROUND, AIR}},
        {"standing no draw", 16, 0, 0, 0x05, {}, 0, {MOVES, DASH}},
        {"the dash stops the rest", 16, 0, 0, 0x0F, {}, 1, {MOVES, DASH}},
        {"bit 3 alone", 16, 0, 0, 0x08, {}, 0, {AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(m, s);
        r.stop = w.stop;
        // Only one or two values can be passed on, so a longer row would need another branch here.
        if (!w.draws.empty()) {
            if (w.draws.size() == 1)
                r.f.random_script({w.draws[0]});
            else
                r.f.random_script({w.draws[0], w.draws[1]});
        }
        // Stands in for the division helper: divisor in R0, dividend in R1, remainder back in R0.
        // With R0 = 3 and R1 = 5 it returns 2. A zero divisor gives 0 instead of dividing by zero
        // on the host.
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(CHECKS);
        std::vector<uint32_t> want;
        for (uint32_t a : w.calls) want.push_back(a + s);
        EXPECT_EQ(r.order(), want);
        // The count also proves that the rows with an empty list drew nothing, which the call
        // order can't show because it filters the draw out.
        EXPECT_EQ(r.f.draws(), (int)w.draws.size());
    }
}

// Modes 26 to 29 go to the kind's own routines at the shift, and mode 30 goes to GAME.BIN's.
inline void motion_step(const sh2_module *m, uint32_t s) {
    const std::pair<uint8_t, uint32_t> rows[] = {
        {26, MODE26 + s}, {27, MODE27 + s}, {28, MODE28 + s}, {29, MODE29 + s}, {30, game::F_0606943C}};
    for (const auto &[mode, to] : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            // The trace packs both values into one number: mode 26 with re-run 1 shows as 261.
            SCOPED_TRACE(mode * 10 + rerun);
            rig r(m, s);
            // Stubbed here rather than in the rig, because check_step runs the real routine. The
            // re-run then logs as a single call.
            r.f.stub(CHECKS + s);
            r.f.put8(A + act::MOTION, mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(MOTION);
            std::vector<uint32_t> want{to};
            // Only the value 1 re-runs the checks, after the mode's routine, and is then cleared.
            // A 2 causes no call and stays 2.
            if (rerun == 1) want.push_back(CHECKS + s);
            EXPECT_EQ(r.order(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// The counter belongs to the dealer's record, not the actor's, and drops by 4 (100 to 96) in the
// rows for actions 64 and 65. The break-out call comes before the usual hand-over, while reaction
// 184 replaces that hand-over with the own routine.
inline void reaction_step(const sh2_module *m, uint32_t s) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        // 0xFFFF0000 is negative as a signed word, -1.0 in 16.16 fixed point.
        uint32_t ax;
        uint16_t pressed;
        bool other;
        int16_t counter_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a reaction in action 65 lowers the counter", 7, 65, 0, 0, true, 96, {game::F_06069540}},
        {"reaction 184 in action 64: the own reaction", 184, 64, 0, 0, true, 96, {OWN_184 + s}},
        {"no dealer", 7, 66, 0, 0, false, 100, {game::F_06069540}},
        {"action 67", 7, 67, 0, 0, true, 100, {game::F_06069540}},
        {"the break-out", 0, 97, 0xFFFF0000, 4, true, 100, {game::F_0606B144, game::F_06069540}},
        {"action 99 never", 0, 99, 0xFFFF0000, 4, true, 100, {game::F_06069540}},
        {"no acceleration", 0, 96, 0, 4, true, 100, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(m, s);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::HITTER, w.other ? OTHER : 0);
        // Set even when the actor has no dealer, so that row also shows the record is left alone.
        r.f.put16(OTHER + 254, 100);
        r.run(REACTION);
        EXPECT_EQ((int16_t)r.f.get16(OTHER + 254), w.counter_after);
        // The rows already hold final addresses, with the shift added only to OWN_184, so nothing
        // is added here.
        EXPECT_EQ(r.order(), w.calls);
    }
}

}  // namespace st101_kind_a_hooks_cases

// Both `module` and `shift` are pasted into each of the three test bodies, so they must be valid
// expressions there. Each holder needs its own suite name, since the test names are fixed.
#define ST101_KIND_A_HOOKS_TESTS(suite, module, shift)                                                       \
    TEST(suite, CheckStep) {                                                                                 \
        st101_kind_a_hooks_cases::check_step(module, shift);                                                 \
    }                                                                                                        \
    TEST(suite, MotionStep) {                                                                                \
        st101_kind_a_hooks_cases::motion_step(module, shift);                                                \
    }                                                                                                        \
    TEST(suite, ReactionStep) {                                                                              \
        st101_kind_a_hooks_cases::reaction_step(module, shift);                                              \
    }
