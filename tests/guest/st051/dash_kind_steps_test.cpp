// The dash-charge kind's reaction step, command sequences, flag checks with the idle draw, and motion
// step.
#include <gtest/gtest.h>

#include <vector>

#include "dash_kind_rig.h"

namespace {

using V = std::vector<uint32_t>;
// A is the actor the tested routines receive in R4; B is a second record used only as the actor
// that hit it.
constexpr uint32_t A = dashk_rig::A, B = dashk_rig::B;

// A nonzero reaction during action 64 or 66 takes 4 off the hitter's score, 100 to 96, while 63
// and 70 leave it. Separately, actions 96 to 98 with a negative AX and bit 0x04 pressed call
// F_0606B144 first. The step then ends in F_0609AE04 for reaction 184 and in F_06069540 for the
// other reactions listed.
TEST(St051DashKindSteps, ReactionStep) {
    struct row {
        const char *name;
        int8_t reaction;
        uint8_t action;
        bool hitter;
        int32_t ax;
        uint16_t pressed;
        uint16_t score_want;
        V want;
    };
    // Rows sit on both sides of a limit: 95 and 99 fail where 96 and 98 pass, and pressed 0xFB is
    // the whole low byte but 0x04. Reaction 184 is -72 as int8_t and is stored as byte 0xB8.
    const row rows[] = {
        {"no reaction", 0, 64, true, 0, 0, 100, {game::F_06069540}},
        {"action 70 leaves the hitter", 5, 70, true, 0, 0, 100, {game::F_06069540}},
        {"action 63 leaves the hitter", 5, 63, true, 0, 0, 100, {game::F_06069540}},
        {"action 64 lowers its score", 5, 64, true, 0, 0, 96, {game::F_06069540}},
        {"action 66 lowers its score", -3, 66, true, 0, 0, 96, {game::F_06069540}},
        {"action 65 without a hitter", 5, 65, false, 0, 0, 100, {game::F_06069540}},
        {"reaction 184 starts its own action", (int8_t)184, 16, true, 0, 0, 100, {st051::F_0609AE04}},
        {"192 then 184", (int8_t)184, 97, false, -1, 4, 100, {game::F_0606B144, st051::F_0609AE04}},
        {"192 from action 96", 0, 96, false, -0x10000, 5, 100, {game::F_0606B144, game::F_06069540}},
        {"192 from action 98", 0, 98, false, -1, 4, 100, {game::F_0606B144, game::F_06069540}},
        {"not from action 99", 0, 99, false, -1, 4, 100, {game::F_06069540}},
        {"not from action 95", 0, 95, false, -1, 4, 100, {game::F_06069540}},
        {"not while AX is 0", 0, 97, false, 0, 4, 100, {game::F_06069540}},
        {"not without 0x04", 0, 97, false, -1, 0xFB, 100, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        r.stubs({game::F_06069540, game::F_0606B144, st051::F_0609AE04});
        r.f.put8(A + act::REACTION, (uint8_t)w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(B + act::SCORE, 100);
        if (w.hitter) r.f.put32(A + act::HITTER, B);
        r.f.c.r[4] = A;
        r.f.run(0x0609B5CE);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(r.f.get16(B + act::SCORE), w.score_want);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

// Both of the kind's own sequences go through F_0606925C, after the standard call. The exact call
// list is asserted, not just expected, because the reads of calls 1 and 2 below depend on it.
TEST(St051DashKindSteps, SequencesStandardThenSlots8And9) {
    dashk_rig r;
    r.stubs({game::F_0606CE6E, game::F_0606925C});
    r.f.c.r[4] = A;
    r.f.run(0x0609B092);
    ASSERT_EQ(r.called(), (V{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x06092E1Eu));
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), gt_hex(0x06092E42u));
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
}

// The checks and idle starters stubbed; R0 of each check as given.
struct checks_rig : dashk_rig {
    // The stubs capture this and read these fields when called, so a test may set them after
    // construction, but the rig must stay at its address: a copy's stubs would still read the
    // original.
    uint32_t r_move = 0, r_cmd = 0, r_ground = 0, r_air = 0;
    checks_rig() {
        stubs({st051::F_0609AD7A, st051::F_0609ADAC, st051::F_0609ADD8});
        f.stub(st051::F_0609B0B4, [this](sh2_ctx &c) { c.r[0] = r_move; });
        f.stub(st051::F_0609B43E, [this](sh2_ctx &c) { c.r[0] = r_cmd; });
        f.stub(st051::F_0609B240, [this](sh2_ctx &c) { c.r[0] = r_ground; });
        f.stub(st051::F_0609B3CC, [this](sh2_ctx &c) { c.r[0] = r_air; });
    }
};

// The first random number must have its low 9 bits clear: 0x200 and 0x400 pass, 0x100 and 0x201 do
// not. The second, modulo 3, picks the starter: 3 gives 0, 4 gives 1, 5 gives 2. After a pick no
// flag check runs, even with checks 0x0F.
TEST(St051DashKindSteps, IdleDrawWhileWalkingOrRunning) {
    struct row {
        const char *name;
        uint8_t action, scene, checks;
        V randoms;
        size_t draws;
        V want;
    };
    // The unsigned remainder matters for large values: 0xFFFFFFFF is a multiple of 3 and gives 0,
    // while a signed remainder of -1 would be -1.
    const row rows[] = {
        {"walking, pick 0", 22, 0, 0x0F, {0x200, 3}, 2, {st051::F_0609AD7A}},
        {"running, pick 1", 23, 0, 0x0F, {0x400, 4}, 2, {st051::F_0609ADAC}},
        {"pick 2", 22, 0, 0x0F, {0, 5}, 2, {st051::F_0609ADD8}},
        {"the remainder is unsigned", 22, 0, 0, {0, 0xFFFFFFFFu}, 2, {st051::F_0609AD7A}},
        {"0xFFFFFFFE gives 2", 22, 0, 0, {0, 0xFFFFFFFEu}, 2, {st051::F_0609ADD8}},
        {"low 9 bits not zero: the checks", 23, 0, 0x01, {0x201}, 1, {st051::F_0609B0B4}},
        {"bit 8 set counts", 22, 0, 0x01, {0x100}, 1, {st051::F_0609B0B4}},
        {"a scene runs: no draw", 22, 1, 0x01, {}, 0, {st051::F_0609B0B4}},
        {"action 24: no draw", 24, 0, 0x01, {}, 0, {st051::F_0609B0B4}},
        {"action 21: no draw", 21, 0, 0, {}, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r;
        r.randoms = w.randoms;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(k0::STORY_EVENT, w.scene);
        r.f.c.r[4] = A;
        r.f.run(0x0609B4A4);
        EXPECT_EQ(r.drawn, w.draws);
        EXPECT_EQ(r.called(), w.want);
    }
}

// Action 22 and checks 0x0F would otherwise allow the draw and all four checks, so the empty call
// list is due to the reaction alone. Its byte comes back in R0 sign-extended.
TEST(St051DashKindSteps, PendingReactionSkipsEverything) {
    checks_rig r;
    r.f.put8(A + act::REACTION, 0x85);
    r.f.put8(A + act::ACTION, 22);
    r.f.put8(A + act::CHECKS, 0x0F);
    r.f.c.r[4] = A;
    r.f.run(0x0609B4A4);
    EXPECT_TRUE(r.called().empty());
    EXPECT_EQ(r.drawn, 0u);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(0xFFFFFF85u));
}

// Bits 0 to 3 of the checks byte select move, command, ground and air. A nonzero low byte from the
// command or ground check ends the step, so 1 stops it while 0x100 counts as nothing started.
TEST(St051DashKindSteps, FlagChecksInOrderAndTheirStops) {
    const uint32_t MV = st051::F_0609B0B4, CM = st051::F_0609B43E, GR = st051::F_0609B240,
                   AI = st051::F_0609B3CC;
    struct row {
        const char *name;
        uint8_t checks;
        uint32_t r_move, r_cmd, r_ground, r_air;
        V want;
        bool t;
    };
    // T is expected set when the air result's low byte is 0, so 0x100 gives true and 1 gives
    // false. Rows that do not end in the air check leave the last column unused.
    const row rows[] = {
        {"all four in order", 0x0F, 0, 0, 0, 0, {MV, CM, GR, AI}, true},
        {"the move check's result is not looked at", 0x0F, 1, 0, 0, 1, {MV, CM, GR, AI}, false},
        {"a started command stops", 0x0F, 0, 1, 0, 0, {MV, CM}, false},
        {"the command result by its low byte", 0x0F, 0, 0x100, 0, 0, {MV, CM, GR, AI}, true},
        {"a started ground attack stops", 0x0E, 0, 0, 1, 0, {CM, GR}, false},
        {"the ground result by its low byte", 0x0A, 0, 0, 0x200, 0, {GR, AI}, true},
        {"the air result by its low byte", 0x08, 0, 0, 0, 0x100, {AI}, true},
        {"bit 4 selects nothing", 0x10, 0, 0, 0, 0, {}, false},
        {"bit 3 alone", 0x08, 0, 0, 0, 0, {AI}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r;
        r.r_move = w.r_move, r.r_cmd = w.r_cmd, r.r_ground = w.r_ground, r.r_air = w.r_air;
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.c.t = 0;
        r.f.c.r[4] = A;
        r.f.run(0x0609B4A4);
        EXPECT_EQ(r.called(), w.want);
        if (!w.want.empty() && w.want.back() == AI) {
            EXPECT_EQ(r.f.c.t != 0, w.t);
        }
    }
}

// Modes 26 to 29 have routines of their own; the neighbours 25 and 30 fall to F_0606943C. After
// the motion, a rerun byte of exactly 1 is cleared and the checks step called again.
TEST(St051DashKindSteps, MotionStepByModeAndTheRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        V want;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {"mode 26", 26, 0, {st051::F_0609AF48}, 0},
        {"mode 27", 27, 0, {st051::F_0609AFBC}, 0},
        {"mode 28", 28, 0, {st051::F_0609AFF2}, 0},
        {"mode 29 and the rerun", 29, 1, {st051::F_0609B054, st051::F_0609B4A4}, 0},
        {"mode 25: common", 25, 0, {game::F_0606943C}, 0},
        {"mode 30: common", 30, 0, {game::F_0606943C}, 0},
        {"mode 0: common", 0, 0, {game::F_0606943C}, 0},
        {"rerun 2 is not 1", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dashk_rig r;
        // The checks step is stubbed too, so a rerun shows as one entry at the end of the list
        // instead of the calls it would make itself.
        r.stubs({st051::F_0609AF48, st051::F_0609AFBC, st051::F_0609AFF2, st051::F_0609B054, game::F_0606943C,
                 st051::F_0609B4A4});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.c.r[4] = A;
        r.f.run(0x0609B570);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

}  // namespace
