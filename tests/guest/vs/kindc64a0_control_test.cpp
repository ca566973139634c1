// VS.BIN's character kind 060C64A0: the set-up, the starters, the move-input check, the movement and
// move checks, the reaction checks, the motion step and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

// These tests drive the control routines of one character kind: the starters that put the object
// into an action and motion mode, the checks that choose a starter from held and pressed buttons
// and done flags, and the step routines that dispatch to them. Each test seeds the object, runs
// one entry and compares the calls with the fields left behind. In tests of the choosing routines
// the kind's other routines are stubs, so only the choice is under test. The done flags lie four
// bytes apart from +290, which puts slot 2 at +298.
constexpr uint32_t DONE_2 = 290 + 8, DONE_3 = 290 + 12, DONE_4 = 290 + 16;
// Three recognisable speeds; finding one of them after a run means that nothing stored into that
// field.
constexpr uint32_t V0 = 0x11111111u, V1 = 0x22222222u, V2 = 0x33333333u;

// The shared services stubbed; with `kind` the kind's own routines too (for the routines that call them),
// except the entry under test. The stubs scramble R4, so a later call must set it again.
void scramble(sh2_ctx &c) {
    // R4 is an argument register that a callee may change under the SH calling convention, so code
    // that relied on it surviving a call would fail the R4 checks.
    c.r[4] = 0x0BADBAD0u;
}

// Without the flag only shared services are stubbed and a starter runs for real. With it, entry
// has to name the routine under test, or its own stub would run in its place.
struct ctl_rig : af_rig {
    explicit ctl_rig(bool kind, uint32_t entry = 0) {
        for (uint32_t a : {vs::F_0606D70A, vs::F_0606D354, vs::F_0606BBA4, vs::F_0606BC14, vs::F_0606C004,
                           vs::F_0606C036, vs::F_0606DF66, vs::F_06069058, vs::F_0606A534, vs::F_0606A638})
            f.stub(a, scramble);
        if (!kind) return;
        for (uint32_t a :
             {vs::F_060C64AE, vs::F_060C64E0, vs::F_060C6512, vs::F_060C653E, vs::F_060C656A, vs::F_060C658C,
              vs::F_060C660C, vs::F_060C7C26, vs::F_060C7E82, vs::F_060C7D34, vs::F_060C6794, vs::F_060C6A98,
              vs::F_060C6F48, vs::F_060C725A, vs::F_060C73C8, vs::F_060C6CA4, vs::F_060C76C8, vs::F_060C7E94})
            if (a != entry) f.stub(a, scramble);
    }
};

TEST(VsKindC64A0Control, SetUp) {
    ctl_rig g(false);
    // Different from the 0x100 expected afterwards, so the store is visible.
    g.f.put16(A + act::SCALE, 0x80);
    g.f.run(vs::F_060C64A0);
    EXPECT_EQ(g.f.get32(A + act::PARAMS), vs::KIND_C64A0_PARAMS);
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x100u);
    EXPECT_TRUE(g.f.calls.empty());
    // The set-up may write two fields only: the 16-bit scale and the 32-bit parameter address.
    g.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// The starters: the calls, then the stores (+272 always 0; +212 only where the row clears it).
struct starter_case {
    const char *name;
    uint32_t entry;
    uint8_t facing;
    bool clear;
    uint8_t action, mode;
    uint32_t vx, vy, vz;  // +136, +140, +144 afterwards
    bool carry_cleared;
};

TEST(VsKindC64A0Control, Starters) {
    // The dashes store +8.0 and -8.0. The action 162 starters use the three speed fields for a
    // point instead: x a reach ahead by the facing, the floor height, and depth plus 192.0. A
    // reach of 160 is 0x00A00000, added at facing 0 and subtracted at facing 1.
    const starter_case cases[] = {
        {"dash 23", vs::F_060C64AE, 0, true, 23, 19, 0x00080000u, V1, V2, true},
        {"dash 24", vs::F_060C64E0, 0, true, 24, 19, 0xFFF80000u, V1, V2, true},
        {"192/28", vs::F_060C6512, 0, true, 192, 28, V0, V1, V2, true},
        {"52/37", vs::F_060C653E, 0, true, 52, 37, V0, V1, V2, true},
        {"170/34 keeps speeds", vs::F_060C656A, 0, false, 170, 34, V0, V1, V2, false},
        {"162 reach 128", vs::F_060C658C, 0, false, 162, 32, X0 + 0x00800000u, FLOOR0, Z0 + 0x00C00000u,
         false},
        {"162 reach 256 facing 1", vs::F_060C660C, 1, false, 162, 32, X0 - 0x01000000u, FLOOR0,
         Z0 + 0x00C00000u, false},
        {"162 reach 160", vs::F_060C665C, 0, false, 162, 32, X0 + 0x00A00000u, FLOOR0, Z0 + 0x00C00000u,
         false},
        {"162 reach 384 facing 1", vs::F_060C66AC, 1, false, 162, 32, X0 - 0x01800000u, FLOOR0,
         Z0 + 0x00C00000u, false},
        {"176/35", vs::F_060C66FC, 0, true, 176, 35, V0, V1, V2, true},
    };
    for (const starter_case &k : cases) {
        SCOPED_TRACE(k.name);
        ctl_rig g(false);
        g.f.put8(A + act::FACING, k.facing);
        // Crouch and carry start non-zero so that clearing them, or leaving carry alone, can be
        // seen.
        g.f.put8(A + act::CROUCH, 1);
        g.f.put32(A + act::CARRY, 0x44);
        // The stub of the speed-clearing call stores nothing in the object, so V0 to V2 remain
        // even in rows that make the call, unless the starter itself writes the field.
        g.f.put32(A + act::VX, V0);
        g.f.put32(A + act::VHEIGHT, V1);
        g.f.put32(A + act::VDEPTH, V2);
        g.f.run(k.entry);
        // The animation restart comes first and the clear, where a row has one, second.
        std::vector<uint32_t> want{vs::F_0606D6E8};
        if (k.clear) want.push_back(vs::F_0606D70A);
        EXPECT_EQ(addrs(g.f), want);
        // JSR saves its own address plus 4, past the delay slot, so the first call sits at entry +
        // 6 and the second at entry + 0x0E. All the starters share this opening.
        EXPECT_EQ(g.f.calls[0].pr, k.entry + 0x0Au);
        if (k.clear) {
            EXPECT_EQ(g.f.calls[1].pr, k.entry + 0x12u);
        }
        // The first stub has scrambled R4, so the second call gets the object only if the starter
        // loads it again.
        for (const call_rec &r : g.f.calls) EXPECT_EQ(r.r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), k.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), k.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(g.f.get32(A + act::VX), k.vx);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), k.vy);
        EXPECT_EQ(g.f.get32(A + act::VDEPTH), k.vz);
        EXPECT_EQ(g.f.get32(A + act::CARRY), k.carry_cleared ? 0u : 0x44u);
    }
}

// 060C6758 pays 64 points; only a low byte 0 of the answer lets it run (0x100 is a payment).
TEST(VsKindC64A0Control, GaugeStarter) {
    struct gauge_case {
        const char *name;
        uint32_t answer;
        bool runs;
    } cases[] = {{"paid", 0, true}, {"refused", 1, false}, {"high bits only", 0x100, true}};
    // An answer of 0x100 has a low byte of 0 and therefore starts the move; a test of the whole
    // register would refuse it.
    for (const gauge_case &k : cases) {
        SCOPED_TRACE(k.name);
        ctl_rig g(false);
        g.f.stub_ret(vs::F_0606E520, k.answer);
        g.f.put8(A + act::ACTION, 16);
        g.f.put8(A + act::CROUCH, 1);
        g.f.put32(A + act::MOTION_WORD, 5);
        g.f.run(vs::F_060C6758);
        ASSERT_GE(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, vs::F_0606E520);
        EXPECT_EQ(g.f.calls[0].r[5], 64u);
        if (!k.runs) {
            // On a refusal the payment request is the only call, R0 is 1 and the object keeps its
            // action, crouch and motion word.
            EXPECT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(g.f.c.r[0], 1u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(A + act::CROUCH), 1u);
            EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 5u);
            continue;
        }
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{vs::F_0606E520, vs::F_0606D6E8, vs::F_0606D70A}));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 40u);
        // This is 128.0 in 16.16, and it replaces the 5 stored before the run.
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00800000u);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
    }
}

// One preparing call, then the same recogniser twice with different command tables and the numbers
// 8 and 9 in R6. The order is fixed by the comparison of the call list.
TEST(VsKindC64A0Control, MoveInputCheck) {
    ctl_rig g(false);
    g.f.run(vs::F_060C7C04);
    ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{vs::F_0606DF66, vs::F_06069058, vs::F_06069058}));
    EXPECT_EQ(g.f.calls[1].r[5], vs::KIND4_COMMANDS_16);
    EXPECT_EQ(g.f.calls[1].r[6], 8u);
    EXPECT_EQ(g.f.calls[2].r[5], vs::KIND4_COMMANDS_17);
    EXPECT_EQ(g.f.calls[2].r[6], 9u);
    EXPECT_EQ(g.f.calls[2].pr, SH2_SENTINEL_PR);  // the second recogniser returns to the caller
    for (const call_rec &r : g.f.calls) EXPECT_EQ(r.r[4], A);
}

// The movement check: at most one start, a tail call; the facing written before a turn.
TEST(VsKindC64A0Control, MovementCheck) {
    struct move_case {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t to;  // 0 = nothing
        uint8_t facing_after;
    } cases[] = {
        {"depth line", 0x8010, 16, 0, 0, vs::F_0606D354, 0},
        {"0x10 flies in any action", 0x0010, 17, 0, 1, vs::F_060C653E, 0},
        {"0x10 not in action 25", 0x0010, 25, 0, 0, 0, 0},
        {"turn to facing 0", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"turn to facing 1", 0x0040, 22, 0, 0, vs::F_0606BBA4, 1},
        {"no turn while crouched", 0x0040, 16, 0, 1, 0, 0},
        {"no turn in action 17", 0x0040, 17, 0, 0, 0, 0},
        {"walk on", 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"walk needs one direction", 0x00A0, 16, 0, 0, 0, 0},
        {"stand from a walk", 0x0100, 22, 0, 0, vs::F_0606BAF8, 0},
        {"facing 2 neither turns nor walks", 0x0080, 16, 2, 0, 0, 2},
    };
    for (const move_case &k : cases) {
        SCOPED_TRACE(k.name);
        // The entry is left out of the stubs, so the real check runs and whatever it picks is only
        // recorded.
        ctl_rig g(true, vs::F_060C7C26);
        g.f.put16(A + act::HELD, k.held);
        g.f.put8(A + act::ACTION, k.action);
        g.f.put8(A + act::FACING, k.facing);
        g.f.put8(A + act::CROUCH, k.crouch);
        g.f.run(vs::F_060C7C26);
        if (k.to == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{k.to});
            // The unchanged return address proves the tail call, so the facing must already be
            // stored when the routine jumps.
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.calls[0].r[4], A);
        }
        // Checked in every row, so a step that starts nothing must also leave the facing alone.
        EXPECT_EQ(g.f.get8(A + act::FACING), k.facing_after);
    }
}

// The move check: R0, the starter, the facing and the done flags.
TEST(VsKindC64A0Control, MoveCheck) {
    struct move_case {
        const char *name;
        uint8_t action, d2, d3, d4;
        uint16_t held, pressed;
        uint32_t to;  // 0 = nothing
        uint8_t facing;
        uint8_t d2_after, d3_after, d4_after;
    } cases[] = {
        {"slot 2 dashes facing 0", 16, 1, 1, 1, 0, 0, vs::F_060C64AE, 0, 0, 1, 1},
        {"slot 3 dashes facing 1", 16, 0, 1, 1, 0, 0, vs::F_060C64AE, 1, 0, 0, 1},
        {"slot 4 backs off", 16, 0, 0, 1, 0, 0, vs::F_060C64E0, 5, 0, 0, 0},
        {"action 23 keeps slots 2 and 3", 23, 1, 1, 1, 0, 0, vs::F_060C64E0, 5, 1, 1, 0},
        {"action 24 keeps slot 4", 24, 0, 0, 1, 0, 0x01, vs::F_060C658C, 5, 0, 0, 1},
        {"none + 0x01", 16, 0, 0, 0, 0x0000, 0x05, vs::F_060C658C, 5, 0, 0, 0},
        {"none + 0x04", 16, 0, 0, 0, 0x0100, 0x04, vs::F_0606C004, 5, 0, 0, 0},
        {"side + 0x01", 16, 0, 0, 0, 0x0080, 0x01, vs::F_060C660C, 5, 0, 0, 0},
        {"side + 0x04", 16, 0, 0, 0, 0x0040, 0x04, vs::F_0606C036, 5, 0, 0, 0},
        {"0x20 + 0x01", 16, 0, 0, 0, 0x0020, 0x01, vs::F_060C656A, 5, 0, 0, 0},
        {"0x20 + 0x04", 16, 0, 0, 0, 0x0020, 0x04, vs::F_0606C004, 5, 0, 0, 0},
        {"0x20 with 0x80 + 0x01", 16, 0, 0, 0, 0x00A0, 0x01, vs::F_060C660C, 5, 0, 0, 0},
        {"0x20 with 0x10 + 0x04", 16, 0, 0, 0, 0x0030, 0x04, vs::F_0606C036, 5, 0, 0, 0},
        {"0x10 + 0x01 starts nothing", 16, 0, 0, 0, 0x0010, 0x01, 0, 5, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0x0000, 0x02, 0, 5, 0, 0, 0},
    };
    for (const move_case &k : cases) {
        SCOPED_TRACE(k.name);
        ctl_rig g(true, vs::F_060C7D34);
        g.f.put8(A + act::ACTION, k.action);
        g.f.put8(A + DONE_2, k.d2);
        g.f.put8(A + DONE_3, k.d3);
        g.f.put8(A + DONE_4, k.d4);
        g.f.put16(A + act::HELD, k.held);
        g.f.put16(A + act::PRESSED, k.pressed);
        // Neither 0 nor 1, so an unchanged 5 shows that the starter was chosen without setting a
        // facing. Only slots 2 and 3 set one, 0 and 1, since they share a starter.
        g.f.put8(A + act::FACING, 5);
        g.f.run(vs::F_060C7D34);
        // The stubs leave R0 alone, so the answer comes from the check itself: 1 when something
        // started and 0 otherwise.
        EXPECT_EQ(g.f.c.r[0], k.to != 0 ? 1u : 0u);
        if (k.to != 0) {
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{k.to});
            EXPECT_EQ(g.f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), k.facing);
        EXPECT_EQ(g.f.get8(A + DONE_2), k.d2_after);
        EXPECT_EQ(g.f.get8(A + DONE_3), k.d3_after);
        EXPECT_EQ(g.f.get8(A + DONE_4), k.d4_after);
    }
}

// A dash's done flag is cleared after the starter returns (the starter still sees it set).
TEST(VsKindC64A0Control, DoneFlagClearedAfterTheStarter) {
    ctl_rig g(true, vs::F_060C7D34);
    g.f.put8(A + DONE_2, 1);
    uint32_t seen = 0;
    // This replaces the rig's stub for the starter. Because seen begins at 0, the test fails if
    // the starter isn't called as well as if the flag is cleared too early.
    g.f.stub(vs::F_060C64AE, [&](sh2_ctx &) { seen = g.f.get8(A + DONE_2); });
    g.f.run(vs::F_060C7D34);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(g.f.get8(A + DONE_2), 0u);
}

// The reaction checks: the flag byte read afresh before each test, nothing while a reaction is pending.
TEST(VsKindC64A0Control, ReactionChecks) {
    struct check_case {
        const char *name;
        uint8_t flags, reaction;
        uint8_t flags_after_movement;  // what the movement check leaves in +273
        std::vector<uint32_t> calls;
    } cases[] = {
        {"all three in order", 0x1F, 0, 0x1F, {vs::F_060C7C26, vs::F_060C7E82, vs::F_060C7D34}},
        {"a pending reaction", 0x1F, 3, 0x1F, {}},
        {"no flags", 0x00, 0, 0x00, {}},
        {"0x10 and 0x08 call nothing", 0x18, 0, 0x18, {}},
        {"re-read after the movement check", 0x07, 0, 0x01, {vs::F_060C7C26}},
    };
    for (const check_case &k : cases) {
        SCOPED_TRACE(k.name);
        ctl_rig g(true, vs::F_060C7E94);
        g.f.put8(A + act::CHECKS, k.flags);
        g.f.put8(A + act::REACTION, k.reaction);
        const uint8_t after = k.flags_after_movement;
        // Plays a movement check that changes the flags while the routine is running. Rows that
        // never reach it keep their first value.
        g.f.stub(vs::F_060C7C26, [&g, after](sh2_ctx &) { g.f.put8(A + act::CHECKS, after); });
        g.f.run(vs::F_060C7E94);
        // The whole list is compared, so the order movement, then F_060C7E82, then the move check
        // is part of the rule.
        EXPECT_EQ(addrs(g.f), k.calls);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(r.r[4], A);
    }
}

TEST(VsKindC64A0Control, MotionStep) {
    struct mode_case {
        uint8_t mode;
        // Seven modes have a routine of their own. 26 and 1 stand for modes without one, which go
        // to the shared F_0606A534.
        uint32_t to;
    } cases[] = {{17, vs::F_060C6794}, {28, vs::F_060C6A98}, {32, vs::F_060C6F48},
                 {34, vs::F_060C725A}, {35, vs::F_060C73C8}, {37, vs::F_060C6CA4},
                 {40, vs::F_060C76C8}, {26, vs::F_0606A534}, {1, vs::F_0606A534}};
    for (const mode_case &k : cases) {
        // Only the value 1 asks for the reaction checks; 2 is neither acted on nor cleared.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " rerun " << int(rerun));
            ctl_rig g(true, vs::F_060C7F08);
            g.f.put8(A + act::MOTION, k.mode);
            g.f.put8(A + act::RERUN, rerun);
            g.f.run(vs::F_060C7F08);
            std::vector<uint32_t> want{k.to};
            // The checks come after the motion routine, so they see the state it has just left.
            if (rerun == 1) want.push_back(vs::F_060C7E94);
            EXPECT_EQ(addrs(g.f), want);
            // The request is used up by one step, otherwise the checks would run again on the
            // next.
            EXPECT_EQ(g.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
            for (const call_rec &r : g.f.calls) EXPECT_EQ(r.r[4], A);
        }
    }
}

// The reaction step: the stun pair, action 192 in actions 96..98 on a new 0x04 with +148 below 0, then
// the shared dispatch as a tail call.
TEST(VsKindC64A0Control, ReactionStep) {
    struct step_case {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool starts;
    } cases[] = {
        {"action 97", 97, 0xFFFFFFFFu, 0x04, true},  {"action 96", 96, 0x80000000u, 0x05, true},
        {"action 98", 98, 0xFFFF0000u, 0x04, true},  {"action 99", 99, 0xFFFFFFFFu, 0x04, false},
        {"action 95", 95, 0xFFFFFFFFu, 0x04, false}, {"+148 zero", 97, 0, 0x04, false},
        {"no 0x04", 97, 0xFFFFFFFFu, 0x01, false},
    };
    for (const step_case &k : cases) {
        SCOPED_TRACE(k.name);
        ctl_rig g(true, vs::F_060C7F92);
        g.f.put8(A + act::ACTION, k.action);
        g.f.put32(A + act::AX, k.ax);
        g.f.put16(A + act::PRESSED, k.pressed);
        g.f.run(vs::F_060C7F92);
        // Both stun fields are set in every row, whether or not the move starts.
        EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);
        std::vector<uint32_t> want;
        // F_060C6512 is the starter of action 192 in mode 28. It runs before the shared dispatch,
        // which therefore works on the new action.
        if (k.starts) want.push_back(vs::F_060C6512);
        want.push_back(vs::F_0606A638);
        EXPECT_EQ(addrs(g.f), want);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        // The starter's stub has scrambled R4, so the routine has to load the object again before
        // the jump.
        EXPECT_EQ(g.f.calls.back().r[4], A);
    }
}

}  // namespace
