// The burst kind's four steps: the reaction step's hand-over, the command recognisers, the input
// dispatcher's order and stops, and the motion step's choice by mode with its second dispatcher run.
#include <gtest/gtest.h>

#include "burst_rig.h"

namespace {

constexpr uint32_t A = BURST_ACTOR;

// 0xB8 has its top bit set on purpose. The SH-2 extends the sign when it loads a byte, so without
// a zero extension R0 would be 0xFFFFFFB8.
TEST(St042BurstSteps, ReactionHandsTheByteToGame) {
    burst_run r;
    r.set8(act::REACTION, 0xB8);
    r.f.stub(game::F_06069540);
    r.run(st042::F_0609C242);
    ASSERT_EQ(r.called(), burst_names({game::F_06069540}));
    EXPECT_EQ(r.f.calls[0].r[0], 0xB8u) << "R0 = the pending reaction, unsigned";
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, not a call";
}

// One general call comes first, then the recogniser runs twice, with a command table in R5 and the
// slot in R6. These are the two slots whose flags the special-command check uses up.
TEST(St042BurstSteps, CommandStepFeedsSlotsEightAndNine) {
    burst_run r;
    r.stub_all({game::F_0606CE6E, game::F_0606925C});
    r.run(st042::F_0609BD84);
    ASSERT_EQ(r.called(), burst_names({game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092D9A");
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092CEC");
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the last one a tail call";
}

// Bit 1 of act::CHECKS selects the movement, bit 4 the special commands and bit 2 the attack. They
// run in that order, so the special goes before the attack although its bit is higher.
TEST(St042BurstSteps, DispatcherOrderAndStops) {
    const uint32_t MV = st042::F_0609BDA6, SP = st042::F_0609C086, AT = st042::F_0609BEFA;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0, attack_r0;
        std::string calls;
    };
    // R0 of 0x100 has a zero low byte and counts as not taken, so the attack check still runs. A
    // pending reaction bars all three, even with every check bit set.
    const row rows[] = {
        {"a pending reaction stops everything", 3, 0xFF, 0, 0, ""},
        {"all three in order", 0, 0x07, 0, 0, burst_names({MV, SP, AT})},
        {"a taken special ends it", 0, 0x06, 1, 0, burst_names({SP})},
        {"only the low byte of the special's R0 counts", 0, 0x06, 0x100, 0, burst_names({SP, AT})},
        {"a taken attack", 0, 0x03, 0, 1, burst_names({MV, AT})},
        {"other bits select nothing", 0, 0xF8, 0, 0, ""},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r;
        r.set8(act::REACTION, w.reaction);
        r.set8(act::CHECKS, w.checks);
        // Returns 1 in every row, and the later checks still run: the movement's R0 does not end
        // the dispatch.
        r.f.stub(MV, [](sh2_ctx &c) { c.r[0] = 1; });
        r.f.stub_ret(SP, w.special_r0);
        r.f.stub_ret(AT, w.attack_r0);
        r.run(st042::F_0609C130);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St042BurstSteps, DispatcherRereadsTheFlags) {
    // The movement input clears the flags: the later checks see that.
    burst_run r;
    r.set8(act::CHECKS, 0x07);
    // From 7 to 2: the special's bit 4 is gone when it is tested and that check is skipped, while
    // the attack's bit 2 is still set.
    r.f.stub(st042::F_0609BDA6, [&](sh2_ctx &) { r.f.put8(A + act::CHECKS, 0x02); });
    r.stub_all({st042::F_0609C086, st042::F_0609BEFA});
    r.run(st042::F_0609C130);
    EXPECT_EQ(r.called(), burst_names({st042::F_0609BDA6, st042::F_0609BEFA}));
}

// Modes 16 and 26 to 33 have routines of their own; the others listed go to the game's common one.
// 15, 17, 25 and 34 are the neighbours of those ranges, where a wrong bound would show.
TEST(St042BurstSteps, MotionStepByMode) {
    const struct {
        uint8_t mode;
        uint32_t to;
    } rows[] = {
        {16, st042::F_0609AD04}, {26, st042::F_0609A9AC}, {27, st042::F_0609AB42}, {28, st042::F_0609AF92},
        {29, st042::F_0609B226}, {30, st042::F_0609B4FC}, {31, st042::F_0609B81C}, {32, st042::F_0609B9A2},
        {33, st042::F_0609BBEC}, {0, game::F_0606943C},   {15, game::F_0606943C},  {17, game::F_0606943C},
        {25, game::F_0606943C},  {34, game::F_0606943C},  {255, game::F_0606943C},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(int(w.mode));
        burst_run r;
        r.set8(act::MOTION, w.mode);
        r.f.stub(w.to);
        r.run(st042::F_0609C188);
        ASSERT_EQ(r.called(), burst_names({w.to}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

// The request is set inside the motion stub, so the step has to read it after the motion routine.
// Only the value 1 counts: 2 starts no second run and is left in place.
TEST(St042BurstSteps, MotionStepRerunsTheDispatcherOnce) {
    for (uint8_t rerun : {0, 1, 2}) {
        SCOPED_TRACE(int(rerun));
        burst_run r;
        r.set8(act::MOTION, 2);
        // The motion routine asks for the second run.
        r.f.stub(game::F_0606943C, [&](sh2_ctx &) { r.f.put8(A + act::RERUN, rerun); });
        r.f.stub(st042::F_0609C130);
        r.run(st042::F_0609C188);
        if (rerun == 1) {
            EXPECT_EQ(r.called(), burst_names({game::F_0606943C, st042::F_0609C130}));
            // The dispatcher is stubbed and does not touch the flag, so it is the motion step that
            // clears it; left set, it would ask again on the next tick.
            EXPECT_EQ(r.get8(act::RERUN), 0u);
        } else {
            EXPECT_EQ(r.called(), burst_names({game::F_0606943C}));
            EXPECT_EQ(r.get8(act::RERUN), rerun);
        }
    }
}

}  // namespace
