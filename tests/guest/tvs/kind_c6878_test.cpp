// Fighter kind 060C6878 at TVS.BIN's addresses: the set-up, the frame routine, the command routine, the
// starters (the gauge test first), the three own checks (bit 1 by the held direction, bit 3 with PR alone
// saved, bit 2 by the completed sequences) and the two runners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060C6878, FRAME = 0x060C6126, COMMAND = 0x060C5B70, CHECKS = 0x060C6048,
                   ACTIONS = 0x060C60B4, BIT0 = 0x060C5BBE, BIT1 = 0x060C5D4E, BIT3 = 0x060C5E50,
                   BIT2 = 0x060C5EE4;
constexpr uint32_t GAUGE = 0x0606E8F8, KEEP = 0x0606DAFE, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The set-up: the kind's parameter block in TVS.BIN's image and scale 1.0, R0 = 164, no call.
TEST(TvsKindC6878, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8B78u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_TRUE(f.calls.empty());
}

// The frame routine: +252 and +250 held at 9999; action 192 first only in actions 96 to 98 with a negative
// x acceleration and the new press 0x0004; then the shared reaction dispatch.
TEST(TvsKindC6878, FrameRoutine) {
    constexpr uint32_t A192 = 0x0606C614, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 97", 97, -1, 4, {A192, COMMON}},
        {"action 96", 96, -0x10000, 0xFFFF, {A192, COMMON}},
        {"action 98", 98, (int32_t)0x80000000, 4, {A192, COMMON}},
        {"action 95", 95, -1, 4, {COMMON}},
        {"action 99", 99, -1, 4, {COMMON}},
        {"acceleration 0", 97, 0, 4, {COMMON}},
        {"no press of 0x0004", 97, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, COMMON}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(called(f, {A192, COMMON}), r.calls);
        EXPECT_EQ(f.get16(F + 252), 9999u);
        EXPECT_EQ(f.get16(F + 250), 9999u);
    }
}

// The command routine: the shared sequences, then the matcher on slots 8 and 10 to 15 with the kind's
// step tables in TVS.BIN's image.
TEST(TvsKindC6878, CommandRoutine) {
    constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430;
    guest_fixture f(&tvs_module);
    f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    f.stub(MATCH, [&seen](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        seen.emplace_back(c.r[6], c.r[5]);
        c.r[4] = 0;
    });
    f.c.r[4] = F;
    f.run(COMMAND);
    EXPECT_EQ(called(f, {COMMON}).size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{8, 0x060D7C58},
                                                                {10, 0x060D7D4E},
                                                                {11, 0x060D7D6C},
                                                                {12, 0x060D7E02},
                                                                {13, 0x060D7E1A},
                                                                {14, 0x060D7EF2},
                                                                {15, 0x060D7F10}}));
}

// The starters: the gauge test first (a refusal changes nothing), the momentum kept where marked, the
// restart and the clear, then the stores.
TEST(TvsKindC6878, Starters) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t refuse;  // R0 of the gauge test
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        uint32_t cost;  // R5 at the gauge test
    } rows[] = {
        {"23: the dash", 0x060C482A, 0, {RESTART, CLEAR}, 23, 19, 0},
        {"24: the hop", 0x060C485C, 0, {RESTART, CLEAR}, 24, 21, 0},
        {"216", 0x060C4894, 0, {KEEP, RESTART, CLEAR}, 216, 26, 0},
        {"217", 0x060C48CA, 0, {KEEP, RESTART, CLEAR}, 217, 26, 0},
        {"218: the leap", 0x060C4900, 0, {RESTART, CLEAR}, 218, 27, 0},
        {"219 variant 0", 0x060C4974, 0, {GAUGE, KEEP, RESTART, CLEAR}, 219, 28, 32},
        {"219 variant 1", 0x060C49BC, 0x100, {GAUGE, KEEP, RESTART, CLEAR}, 219, 28, 32},
        {"219 refused", 0x060C49BC, 1, {GAUGE}, 99, 99, 32},
        {"220 by the cost word", 0x060C4A06, 0, {GAUGE, RESTART, CLEAR}, 220, 29, 0xFFFFFFF0},
        {"220 refused", 0x060C4A06, 0xFF, {GAUGE}, 99, 99, 0xFFFFFFF0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(GAUGE, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], r.cost);
            c.r[0] = r.refuse;
        });
        for (uint32_t a : {KEEP, RESTART, CLEAR}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, 99);
        f.put8(F + 263, 99);
        f.put8(F + 272, 5);
        f.put16(F + 248, 0xFFF0);
        f.put16(F + 180, 7);
        f.put32(F + 212, 0x1234);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {GAUGE, KEEP, RESTART, CLEAR}), r.calls);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), r.action == 99 ? 5u : 0u);
        if (r.entry == 0x060C482A) {
            EXPECT_EQ(f.get32(F + 136), 0x40000u);
            EXPECT_EQ(f.get32(F + 212), 0u);
        }
        if (r.entry == 0x060C485C) {
            EXPECT_EQ(f.get32(F + 136), 0xFFFD0000u);
            EXPECT_EQ(f.get32(F + 140), 0xFFFD0000u);
            EXPECT_EQ(f.get32(F + 152), 0x3000u);
        }
        if (r.entry == 0x060C4900) {
            EXPECT_EQ(f.get32(F + 136), 0x60000u);
            EXPECT_EQ(f.get32(F + 140), 0xFFFA0000u);
            EXPECT_EQ(f.get32(F + 148), 0xFFFFE000u);
            EXPECT_EQ(f.get32(F + 152), 0x3000u);
        }
        if (r.action == 219) {
            EXPECT_EQ(f.get32(F + 148), r.entry == 0x060C49BC ? 1u : 0u);
        }
        if (r.entry == 0x060C4A06) {
            EXPECT_EQ(f.get16(F + 180), r.action == 220 ? 0u : 7u);
        }
    }
}

// The check of bit 1: the hop of a completed slot 4 outside action 24, else the ground attacks by the held
// direction bits, the new press 0x0001 before 0x0004.
TEST(TvsKindC6878, CheckBit1) {
    constexpr uint32_t HOP = 0x060C485C, A163 = 0x0606C472, A160 = 0x0606C3DC, A161 = 0x0606C40E,
                       A171 = 0x0606C55A, A168 = 0x0606C4A4, A169 = 0x0606C4D6;
    const std::vector<uint32_t> all{HOP, A163, A160, A161, A171, A168, A169};
    struct {
        const char *name;
        uint8_t action, slot4;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        uint8_t slot4_after;
    } rows[] = {
        {"slot 4: the hop", 16, 1, 0, 1, HOP, 0},
        {"slot 4 in action 24: the pads", 24, 1, 0, 4, A160, 1},
        {"slot 4 not exactly 1", 16, 2, 0x80, 4, A161, 2},
        {"no direction, 0x0001", 16, 0, 0, 5, A163, 0},
        {"0x40 with 0x0004", 16, 0, 0x40, 4, A161, 0},
        {"0x80 with 0x0001", 16, 0, 0x8F, 1, A163, 0},
        {"0x20 with 0x0004: 168", 16, 0, 0x20, 4, A168, 0},
        {"0x30 with 0x0004: 169", 16, 0, 0x30, 4, A169, 0},
        {"0xA0 with 0x0001: 171", 16, 0, 0xA0, 1, A171, 0},
        {"0x10: nothing", 16, 0, 0x10, 5, 0, 0},
        {"no press", 16, 0, 0, 0xFFFA, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 306, r.slot4);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(BIT1);
        EXPECT_EQ(called(f, all), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 306), r.slot4_after);
    }
}

// The check of bit 3: 0x0001 starts 178 whatever is held, else 0x0004 starts 177 with 0x0020 held and
// 176 without. Only PR is saved: the frame is one word, R14 untouched, R4 handed on as it came.
TEST(TvsKindC6878, CheckBit3) {
    constexpr uint32_t A176 = 0x0606C58C, A177 = 0x0606C5AE, A178 = 0x0606C5D0;
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    } rows[] = {
        {"0x0001", 0, 1, A178},
        {"0x0001 with 0x0020 and 0x0004", 0x20, 5, A178},
        {"0x0004 with 0x0020", 0x20, 4, A177},
        {"0x0004 alone", 0xDF, 4, A176},
        {"neither", 0x20, 0xFFFA, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        for (uint32_t a : {A176, A177, A178})
            f.stub(a, [sp, pr, &f](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[15], sp - 4);
                EXPECT_EQ(f.get32(sp - 4), pr);
                c.r[0] = 0;
            });
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(BIT3);
        EXPECT_EQ(called(f, {A176, A177, A178}),
                  r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    }
}

// The check of bit 2: the first completed sequence whose buttons of +422 fit writes the facing, runs its
// starter and is cleared (also when the starter refuses for want of gauge); R0 = 1. A flag whose buttons
// fail stays set.
TEST(TvsKindC6878, CheckBit2) {
    constexpr uint32_t S216 = 0x060C4894, S217 = 0x060C48CA, S218 = 0x060C4900, S219A = 0x060C4974,
                       S219B = 0x060C49BC, S220 = 0x060C4A06;
    const std::vector<uint32_t> all{S216, S217, S218, S219A, S219B, S220};
    struct {
        const char *name;
        std::vector<uint32_t> done;  // the done bytes set
        uint16_t changed;
        uint32_t starter;
        uint32_t cleared;  // the byte cleared (0: none)
        uint8_t facing;    // after (starts at 7)
    } rows[] = {
        {"slot 14 with both", {346, 322}, 5, S220, 346, 0},
        {"slot 15 with both", {350}, 0x1005, S220, 350, 1},
        {"slot 14 with 0x0001 only: slot 8", {346, 322}, 1, S216, 322, 7},
        {"slot 8 with 0x0004: 217", {322}, 4, S217, 322, 7},
        {"slot 10 needs no button", {330, 338}, 0, S218, 330, 0},
        {"slot 11", {334}, 0, S218, 334, 1},
        {"slot 12 with 0x0001", {338}, 1, S219A, 338, 0},
        {"slot 12 with 0x0004", {338}, 4, S219B, 338, 0},
        {"slot 13 with 0x0005: variant 0", {342}, 5, S219A, 342, 1},
        {"slot 13 with 0x0004", {342}, 4, S219B, 342, 1},
        {"slot 8 with 0x1000: nothing", {322, 342}, 0x1000, 0, 0, 7},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0x55;
            });
        for (uint32_t b : r.done) f.put8(F + b, 1);
        f.put16(F + 422, r.changed);
        f.put8(F + 187, 7);
        f.c.r[4] = F;
        f.run(BIT2);
        EXPECT_EQ(called(f, all), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        for (uint32_t b : r.done) EXPECT_EQ(f.get8(F + b), b == r.cleared ? 0u : 1u) << b;
        EXPECT_EQ(f.get8(F + 187), r.facing);
    }
}

// A completed slot 14 with the gauge too low: the facing written, the flag used up, R0 = 1, no move.
TEST(TvsKindC6878, CheckBit2GaugeRefused) {
    guest_fixture f(&tvs_module);
    f.stub_ret(GAUGE, 1);
    f.put8(F + 346, 1);
    f.put16(F + 422, 5);
    f.put8(F + 187, 1);
    f.put8(F + 86, 16);
    f.put16(F + 248, 80);
    f.c.r[4] = F;
    f.run(BIT2);
    EXPECT_EQ(called(f, {GAUGE}).size(), 1u);
    EXPECT_EQ(f.get8(F + 187), 0u);
    EXPECT_EQ(f.get8(F + 346), 0u);
    EXPECT_EQ(f.get8(F + 86), 16u);
    EXPECT_EQ(f.c.r[0], 1u);
}

// The check runner: nothing while a reaction is pending; then bits 0, 2, 1, 3 of +273, read afresh before
// each test; the low byte of bit 2's or bit 1's result stops it; bit 4 selects nothing.
TEST(TvsKindC6878, CheckRunner) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r2, r1;
        uint8_t bit0_sets;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a reaction blocks", 1, 0x0F, 0, 0, 0, {}},
        {"bit 0 only", 0, 0x01, 0, 0, 0, {BIT0}},
        {"0x06, bit 2 started a move", 0, 0x06, 1, 0, 0, {BIT2}},
        {"0x0A, both return 0", 0, 0x0A, 0, 0, 0, {BIT1, BIT3}},
        {"bit 2 result 0x100 goes on", 0, 0x0F, 0x100, 1, 0, {BIT0, BIT2, BIT1}},
        {"bit 4 calls nothing", 0, 0x10, 0, 0, 0, {}},
        {"bit 0's routine turns on bit 3", 0, 0x01, 0, 0, 0x08, {BIT0, BIT3}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(BIT0, [&f, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            if (r.bit0_sets) f.put8(F + 273, r.bit0_sets);
            c.r[4] = 0;
        });
        f.stub(BIT2, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = r.r2;
            c.r[4] = 0;
        });
        f.stub(BIT1, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = r.r1;
            c.r[4] = 0;
        });
        f.stub(BIT3, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        f.c.r[4] = F;
        f.run(CHECKS);
        EXPECT_EQ(called(f, {BIT0, BIT2, BIT1, BIT3}), r.calls);
    }
}

// The action runner: modes 17 and 26 to 29 to the kind's motion routines, any other mode to the shared
// motion step; then the check runner once more only when +274 is exactly 1, and +274 cleared.
TEST(TvsKindC6878, ActionRunner) {
    constexpr uint32_t SHARED = 0x0606A90C, M17 = 0x060C4A5C, M26 = 0x060C4E2E, M27 = 0x060C4EC8,
                       M28 = 0x060C4F50, M29 = 0x060C5630;
    const std::vector<uint32_t> all{SHARED, M17, M26, M27, M28, M29, CHECKS};
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool rechecks;
        uint8_t rerun_after;
    } rows[] = {
        {"mode 17", 17, 0, M17, false, 0},    {"mode 26", 26, 1, M26, true, 0},
        {"mode 27", 27, 0, M27, false, 0},    {"mode 28", 28, 0, M28, false, 0},
        {"mode 29", 29, 0, M29, false, 0},    {"mode 18", 18, 1, SHARED, true, 0},
        {"mode 30", 30, 2, SHARED, false, 2}, {"mode 16", 16, 0xFF, SHARED, false, 0xFF},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(ACTIONS);
        std::vector<uint32_t> want{r.routine};
        if (r.rechecks) want.push_back(CHECKS);
        EXPECT_EQ(called(f, all), want);
        EXPECT_EQ(f.get8(F + 274), r.rerun_after);
    }
}

}  // namespace
