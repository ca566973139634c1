// The fighter kind of 060BCD44 at TVS.BIN's addresses: set-up, the gauge-paid starter, the command
// routine, the choosers (bit 0's movement code, bit 1's pad moves and box, bit 2's sequence slots, bit
// 3), the input dispatcher, the action runner, the reaction step and the return-0 entry. Callees are
// recorders at their TVS.BIN addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, BOX = 0x060E2390;
// The kind's entries.
constexpr uint32_t SETUP = 0x060BCD44, START_184 = 0x060BCD52, START_161 = 0x060BCD86, START_176 = 0x060BCDB8,
                   START_216 = 0x060BCDDA, COMMAND = 0x060BDDD4, BIT0 = 0x060BDDF6, BIT1 = 0x060BDF92,
                   BIT3 = 0x060BE0AE, BIT2 = 0x060BE15A, ZERO = 0x060BE1B0, INPUT = 0x060BE1B4,
                   RUNNER = 0x060BE22C, REACTION = 0x060BE28E;
// The engine's routines they reach.
constexpr uint32_t GAUGE = 0x0606E8F8, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, ADD_BOX = 0x0606F5B0,
                   ATTACK_162 = 0x0606C440, ATTACK_160 = 0x0606C3DC, ATTACK_170 = 0x0606C528,
                   GUARD_60 = 0x0606C3A8, AIR_178 = 0x0606C5D0, MATCHER = 0x06069430, COMMON_SEQ = 0x0606E33E,
                   COMMON_STEP = 0x0606A90C, COMMON_REACTION = 0x0606AA10, RECOVER = 0x0606C614;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(TvsKindBcd44, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8B38u);
    EXPECT_EQ(f.get16(F + 164), 0x0180u);
}

// The mode-28 starter: a refused payment changes nothing and leaves the refusal in R0; an accepted one
// restarts the actor into 216/28 with the charge 128.0.
TEST(TvsKindBcd44, GaugeStarter) {
    for (uint32_t refusal : {0u, 1u}) {
        SCOPED_TRACE(refusal);
        guest_fixture f(&tvs_module);
        f.stub(GAUGE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = refusal;
        });
        f.stub(RESTART);
        f.stub(CLEAR);
        f.put32(F + 212, 0x1234);
        f.c.r[4] = F;
        f.run(START_216);
        if (refusal) {
            EXPECT_EQ(called(f), std::vector<uint32_t>{GAUGE});
            EXPECT_EQ(f.c.r[0] & 0xFF, 1u);
            EXPECT_EQ(f.get8(F + 86), 0u);
            EXPECT_EQ(f.get32(F + 212), 0x1234u);
        } else {
            EXPECT_EQ(called(f), (std::vector<uint32_t>{GAUGE, RESTART, CLEAR}));
            EXPECT_EQ(f.get8(F + 86), 216u);
            EXPECT_EQ(f.get8(F + 263), 28u);
            EXPECT_EQ(f.get8(F + 272), 1u);
            EXPECT_EQ(f.get32(F + 156), 0x800000u);
            EXPECT_EQ(f.get32(F + 212), 0u);
        }
    }
}

// The command routine: the common sequences, then slots 16 and 17 with their step tables.
TEST(TvsKindBcd44, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_SEQ);
    f.stub(MATCHER);
    f.c.r[4] = F;
    f.run(COMMAND);
    ASSERT_EQ(called(f), (std::vector<uint32_t>{COMMON_SEQ, MATCHER, MATCHER}));
    EXPECT_EQ(f.calls[1].r[5], 0x060D7EB6u);
    EXPECT_EQ(f.calls[1].r[6], 16u);
    EXPECT_EQ(f.calls[2].r[5], 0x060D7ED4u);
    EXPECT_EQ(f.calls[2].r[6], 17u);
    for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
}

// Bit 1: the pad moves by the direction group; the forward press's 161 enters the kind's box.
TEST(TvsKindBcd44, BitOneChooser) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t start;  // 0: nothing
        bool box;
    };
    const row rows[] = {
        {"toward larger x, 0x04: 161 with the box", 0x0080, 0x0004, START_161, true},
        {"toward smaller x, 0x04: 161 with the box", 0x0040, 0x0004, START_161, true},
        {"toward larger x, 0x01 first", 0x0080, 0x0005, ATTACK_162, false},
        {"no direction, 0x04: 160", 0x0000, 0x0004, ATTACK_160, false},
        {"down, 0x01: 170", 0x0020, 0x0001, ATTACK_170, false},
        {"down, 0x04: 160", 0x0020, 0x0004, ATTACK_160, false},
        {"both x directions: nothing", 0x00C0, 0x0004, 0, false},
        {"both x directions and down: 161 without the box", 0x00E0, 0x0004, START_161, false},
        {"down and toward x, 0x01: 170", 0x00A0, 0x0001, ATTACK_170, false},
        {"up only: nothing", 0x0010, 0x0005, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {ATTACK_162, ATTACK_160, ATTACK_170, ADD_BOX}) f.stub(a);
        f.stub(START_161, [](sh2_ctx &c) { c.r[4] = 0; });  // the starter leaves R4 changed
        f.fill(BOX, BOX + 24, 0xEE);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(BIT1);
        EXPECT_EQ(f.c.r[0], r.start ? 1u : 0u);
        std::vector<uint32_t> want;
        if (r.start) want.push_back(r.start);
        if (r.box) want.push_back(ADD_BOX);
        EXPECT_EQ(called(f), want);
        if (r.box) {
            EXPECT_EQ(f.calls[1].r[4], F);
            EXPECT_EQ(f.calls[1].r[5], BOX);
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            const int16_t words[9] = {8, -32, 0, 32, 8, -32, 32, 0, -32};
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
            EXPECT_EQ(f.get32(BOX), 0xEEEEEEEEu);
        } else {
            EXPECT_EQ(f.get8(BOX + 4), 0xEEu);
        }
    }
}

// Bit 2: with the changed 0x1000 the done slot 16 (facing 0) before slot 17 (facing 1), the flag
// consumed even when the gauge refuses; without 0x1000 the flags are not looked at.
TEST(TvsKindBcd44, BitTwoChooser) {
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t done16, done17;
        uint32_t gauge_r0;
        int facing;  // -1: nothing started
        uint8_t after16, after17;
    };
    const row rows[] = {
        {"both done: slot 16 only", 0x1000, 1, 1, 0, 0, 0, 1},
        {"slot 17", 0x1000, 0, 1, 0, 1, 0, 0},
        {"refused: consumed all the same", 0x1000, 1, 0, 1, 0, 0, 0},
        {"no 0x1000", 0x0FFF, 1, 1, 0, -1, 1, 1},
        {"no slot done", 0x1000, 0, 0, 0, -1, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(GAUGE, r.gauge_r0);
        f.stub(RESTART);
        f.stub(CLEAR);
        f.put8(F + 187, 7);
        f.put16(F + 422, r.changed);
        f.put8(F + 354, r.done16);
        f.put8(F + 358, r.done17);
        f.c.r[4] = F;
        f.run(BIT2);
        EXPECT_EQ(f.c.r[0], r.facing >= 0 ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 187), r.facing >= 0 ? (uint32_t)r.facing : 7u);
        EXPECT_EQ(f.get8(F + 354), r.after16);
        EXPECT_EQ(f.get8(F + 358), r.after17);
        EXPECT_EQ(f.get8(F + 86), r.facing >= 0 && r.gauge_r0 == 0 ? 216u : 0u);
    }
}

// Bit 3: held 0x02 the guard before any press, then 0x01 (178), then 0x04 (the kind's 176).
TEST(TvsKindBcd44, BitThreeChooser) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t start;
    } rows[] = {
        {"guard wins", 0x0002, 0x0005, GUARD_60},
        {"0x01", 0x0020, 0x0005, AIR_178},
        {"0x04", 0x0000, 0x0004, START_176},
        {"nothing", 0x0000, 0x0002, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {GUARD_60, AIR_178, START_176}) f.stub(a);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(BIT3);
        EXPECT_EQ(f.c.r[0], r.start ? 1u : 0u);
        EXPECT_EQ(called(f), r.start ? std::vector<uint32_t>{r.start} : std::vector<uint32_t>{});
    }
}

// Bit 0 runs the movement check's code under TVS.BIN's map: each start is a jump to TVS.BIN's starter.
TEST(TvsKindBcd44, BitZeroChooser) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing;
        uint32_t to;  // 0: returns
    } rows[] = {
        {"depth line", 0x0800, 16, 0, 0x0606D72C},   {"guard and up: 42", 0x0012, 16, 0, 0x0606C2F0},
        {"jump", 0x0010, 16, 0, 0x0606C01E},         {"walk toward larger x", 0x0080, 16, 0, 0x0606BFEC},
        {"stop from 22", 0x0000, 22, 0, 0x0606BED0}, {"nothing", 0x0000, 16, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606D72Cu, 0x0606C2F0u, 0x0606C01Eu, 0x0606BFECu, 0x0606BED0u}) f.stub(a);
        f.put16(F + 418, r.held);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        f.c.r[4] = F;
        f.run(BIT0);
        EXPECT_EQ(called(f), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        if (r.to) {
            EXPECT_EQ(f.calls[0].r[4], F);
        }
    }
}

// The input dispatcher: nothing with a reaction pending; bits 0, 2, 1, 3 in that order (bit 0x10 runs
// nothing); a chooser of bit 2 or 1 that started a move ends the chain; bit 0's result does not.
TEST(TvsKindBcd44, InputDispatcher) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t r0_bit0, r0_bit2, r0_bit1;
        std::vector<uint32_t> want;
    };
    const row rows[] = {
        {"reaction pending", 1, 0x1F, 0, 0, 0, {}},
        {"all bits, none starts", 0, 0x1F, 1, 0, 0, {BIT0, BIT2, BIT1, BIT3}},
        {"bit 2 starts", 0, 0x0F, 0, 1, 0, {BIT0, BIT2}},
        {"bit 1 starts", 0, 0x0A, 0, 0, 0x101, {BIT1}},
        {"bit 0x10 alone", 0, 0x10, 0, 0, 0, {}},
        {"only the low byte counts", 0, 0x0C, 0, 0x100, 0, {BIT2, BIT3}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(BIT0, r.r0_bit0);
        f.stub_ret(BIT2, r.r0_bit2);
        f.stub_ret(BIT1, r.r0_bit1);
        f.stub_ret(BIT3, 1);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.flags);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(called(f), r.want);
    }
}

// The action runner: the kind's modes 17, 26, 27 and 28, the common step otherwise; the re-run flag 1
// runs the dispatcher once more and is cleared, 2 is left.
TEST(TvsKindBcd44, ActionRunner) {
    struct row {
        uint8_t mode, rerun;
        uint32_t handler;
    } rows[] = {
        {17, 0, 0x060BCE1C}, {26, 1, 0x060BD138},  {27, 0, 0x060BD6C6},
        {28, 2, 0x060BD7D0}, {16, 1, COMMON_STEP}, {29, 0, COMMON_STEP},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.mode) + " rerun " + std::to_string(r.rerun));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x060BCE1Cu, 0x060BD138u, 0x060BD6C6u, 0x060BD7D0u, COMMON_STEP, INPUT}) f.stub(a);
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(RUNNER);
        std::vector<uint32_t> want{r.handler};
        if (r.rerun == 1) want.push_back(INPUT);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(F + 274), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The reaction step: +250/+252 pinned at 9999; the recovery in actions 96..98; 184 to the kind's own
// starter, anything else to the common dispatch, both by a jump.
TEST(TvsKindBcd44, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> want;
    };
    const row rows[] = {
        {"184", 16, 184, 0, 0, {START_184}},
        {"other", 16, 183, 0, 0, {COMMON_REACTION}},
        {"recovery first, then 184", 97, 184, 0xFFFF0000, 0x0004, {RECOVER, START_184}},
        {"no recovery with ax >= 0", 96, 0, 0, 0x0004, {COMMON_REACTION}},
        {"no recovery in 99", 99, 0, 0xFFFF0000, 0x0004, {COMMON_REACTION}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {START_184, COMMON_REACTION, RECOVER}) f.stub(a);
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(REACTION);
        EXPECT_EQ(called(f), r.want);
        EXPECT_EQ(f.get16(F + 250), 9999u);
        EXPECT_EQ(f.get16(F + 252), 9999u);
        EXPECT_EQ(f.calls.back().r[4], F);
    }
}

TEST(TvsKindBcd44, ReturnZeroEntry) {
    guest_fixture f(&tvs_module);
    f.run(ZERO);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
