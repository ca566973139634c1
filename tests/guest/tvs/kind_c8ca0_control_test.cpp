// Fighter kind 060C8CA0's set-up, command routine, checks, check runner, action runner and frame routine
// at TVS.BIN's addresses: its parameter block and scale, the step tables, the starts of the two checks,
// the runner that calls only bits 0 and 1 and the R0 it leaves, the kind's motion modes with the re-run,
// and the frame routine's 9999 writes, its action 192 and the reaction code handed on in R0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060C8CA0, COMMAND = 0x060C7FDC, BIT0 = 0x060C7FFE, BIT1 = 0x060C810C,
                   CHECKS = 0x060C826C, ACTIONS = 0x060C82E0, FRAME = 0x060C836A;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The set-up: TVS.BIN's parameter block (0x3D8 above VS.BIN's) and the scale 1.5, R0 = 164.
TEST(TvsKindC8ca0, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D85B8u);
    EXPECT_EQ(f.get16(F + 164), 0x0180u);
    EXPECT_EQ(f.c.r[0], 164u);
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
}

// The command routine: the common sequences, then the matcher for slot 8 and, as its tail jump, for
// slot 9, with TVS.BIN's step tables.
TEST(TvsKindC8ca0, CommandRoutine) {
    constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430;
    guest_fixture f(&tvs_module);
    f.stub(COMMON);
    f.stub(MATCH);
    f.c.r[4] = F;
    f.run(COMMAND);
    ASSERT_EQ(called(f, {COMMON, MATCH}), (std::vector<uint32_t>{COMMON, MATCH, MATCH}));
    EXPECT_EQ(f.calls[0].r[4], F);
    EXPECT_EQ(f.calls[0].pr, 0x060C7FE6u);
    EXPECT_EQ(f.calls[1].r[4], F);
    EXPECT_EQ(f.calls[1].r[5], 0x060D7EB6u);
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(f.calls[1].pr, 0x060C7FF0u);
    EXPECT_EQ(f.calls[2].r[4], F);
    EXPECT_EQ(f.calls[2].r[5], 0x060D7ED4u);
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(f.calls[2].pr, SH2_SENTINEL_PR);  // the tail jump returns to the caller
}

// The bit-0 check: the depth buttons first, then 0x0010 (not in action 25), the turns, the walk from
// actions 16 and 1, and back to standing from the walk; each start a tail jump with R4 = the fighter.
TEST(TvsKindC8ca0, Bit0Check) {
    constexpr uint32_t DEPTH = 0x0606D72C, FLY = 0x060C6916, TURN = 0x0606BF7C, WALK = 0x0606BFEC,
                       STAND = 0x0606BED0;
    struct {
        const char *name;
        uint8_t action, posture, facing;
        uint16_t held;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"a depth button wins over everything", 22, 0, 0, 0x0850, DEPTH, 0},
        {"0x0010 wins over the turn", 16, 0, 0, 0x0050, FLY, 0},
        {"0x0010 in action 25 turns", 25, 0, 0, 0x0050, TURN, 1},
        {"facing 0, 0x0040: turn to 1", 16, 0, 0, 0x0040, TURN, 1},
        {"facing 1, 0x0080: turn to 0", 1, 0, 1, 0x0080, TURN, 0},
        {"crouched: no turn", 16, 1, 0, 0x0040, 0, 0},
        {"facing 0, 0x0080 alone: walk", 16, 0, 0, 0x0080, WALK, 0},
        {"facing 1, 0x0040 alone from action 1: walk", 1, 0, 1, 0x0040, WALK, 1},
        {"diagonal: no walk", 16, 0, 0, 0x00A0, 0, 0},
        {"walk in action 2: nothing", 2, 0, 0, 0x0080, 0, 0},
        {"walking with no direction: stand", 22, 0, 0, 0x0001, STAND, 0},
        {"turning in action 17: no turn, no stand", 17, 0, 0, 0x0040, 0, 0},
        {"facing 2 matches neither turn nor walk", 16, 0, 2, 0x0080, 0, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {DEPTH, FLY, TURN, WALK, STAND})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 272, r.posture);
        f.put8(F + 187, r.facing);
        f.put16(F + 418, r.held);
        f.c.r[4] = F;
        f.run(BIT0);
        EXPECT_EQ(called(f, {DEPTH, FLY, TURN, WALK, STAND}),
                  r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
    }
}

// The bit-1 check: the dashes of the slot flags (slot 4 not in action 24, slots 2 and 3 not in 23; a
// flag is cleared after its starter), then a new 0x0001 or 0x0004 by the held directions, the held
// 0x0020 last; R0 = 1 after a start, else 0.
TEST(TvsKindC8ca0, Bit1Check) {
    constexpr uint32_t DASH = 0x060C6886, BACK = 0x060C68B8, HAND = 0x060C6942, NEAR = 0x060C6964,
                       FAR = 0x060C69E4, A160 = 0x0606C3DC, A161 = 0x0606C40E;
    const std::vector<uint32_t> all{DASH, BACK, HAND, NEAR, FAR, A160, A161};
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t to;
        uint8_t facing, s2_after, s3_after, s4_after;
    } rows[] = {
        {"slot 2 wins over 3: facing 0", 16, 1, 1, 1, 0, 0, DASH, 0, 0, 1, 1},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, DASH, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 1, 0, 0, BACK, 9, 0, 0, 0},
        {"action 23 answers only slot 4", 23, 1, 1, 1, 0, 0, BACK, 9, 1, 1, 0},
        {"action 24 ignores slot 4", 24, 0, 0, 1, 0, 1, NEAR, 9, 0, 0, 1},
        {"action 24 still answers slot 2", 24, 1, 0, 1, 0, 0, DASH, 0, 0, 0, 1},
        {"a flag of 2 is not done", 16, 2, 2, 2, 0, 4, A160, 9, 2, 2, 2},
        {"no direction, 0x0001", 16, 0, 0, 0, 0, 0x0005, NEAR, 9, 0, 0, 0},
        {"no direction, 0x0004", 16, 0, 0, 0, 0x0001, 0x0004, A160, 9, 0, 0, 0},
        {"across, 0x0001", 16, 0, 0, 0, 0x0040, 0x0001, FAR, 9, 0, 0, 0},
        {"across, 0x0004", 16, 0, 0, 0, 0x0080, 0x0004, A161, 9, 0, 0, 0},
        {"0x0020, 0x0001: the hand beam", 16, 0, 0, 0, 0x0020, 0x0001, HAND, 9, 0, 0, 0},
        {"0x0020, 0x0004", 16, 0, 0, 0, 0x0020, 0x0004, A160, 9, 0, 0, 0},
        {"0x0020 and no button", 16, 0, 0, 0, 0x0020, 0x0002, 0, 9, 0, 0, 0},
        {"diagonal 0x00A0, 0x0001", 16, 0, 0, 0, 0x00A0, 0x0001, FAR, 9, 0, 0, 0},
        {"diagonal 0x0060, 0x0004", 16, 0, 0, 0, 0x0060, 0x0004, A161, 9, 0, 0, 0},
        {"0x0010 held: nothing", 16, 0, 0, 0, 0x0010, 0x0005, 0, 9, 0, 0, 0},
        {"0x00C0, no 0x0020: nothing", 16, 0, 0, 0, 0x00C0, 0x0001, 0, 9, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0x77;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 187, 9);
        f.put8(F + 298, r.s2);
        f.put8(F + 302, r.s3);
        f.put8(F + 306, r.s4);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(BIT1);
        EXPECT_EQ(called(f, all), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.to ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 187), r.facing);
        EXPECT_EQ(f.get8(F + 298), r.s2_after);
        EXPECT_EQ(f.get8(F + 302), r.s3_after);
        EXPECT_EQ(f.get8(F + 306), r.s4_after);
    }
}

// The check runner: nothing while a reaction is pending (R0 = the code sign-extended); then bit 0's
// check and bit 1's (+273 read afresh), bits 2, 4 and 3 calling nothing; the low byte of bit 1's
// result stops it; R0 is that byte or the last +273 read, sign-extended.
TEST(TvsKindC8ca0, CheckRunner) {
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r1;        // the bit-1 check's R0
        uint8_t bit0_sets;  // what the bit-0 check writes to +273 (0: leaves it)
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"reaction 184 blocks", 184, 0x1F, 0, 0, {}, 0xFFFFFFB8},
        {"reaction 1", 1, 0x03, 0, 0, {}, 1},
        {"bit 0 only: its result not looked at", 0, 0x01, 0, 0, {BIT0}, 1},
        {"bits 2, 4 and 3 call nothing", 0, 0x1C, 0, 0, {}, 0x1C},
        {"bit 1 started a move", 0, 0x07, 1, 0, {BIT0, BIT1}, 1},
        {"bit 1's low byte sign-extended", 0, 0x02, 0x1C3, 0, {BIT1}, 0xFFFFFFC3},
        {"bit 1 result 0x100 goes on", 0, 0x0A, 0x100, 0, {BIT1}, 0x0A},
        {"+273 read sign-extended", 0, 0x83, 0, 0, {BIT0, BIT1}, 0xFFFFFF83},
        {"bit 0's check turns bit 1 off", 0, 0x03, 1, 0x01, {BIT0}, 1},
        {"bit 0's check turns bit 1 on", 0, 0x01, 0, 0x0B, {BIT0, BIT1}, 0x0B},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(BIT0, [&f, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            if (r.bit0_sets) f.put8(F + 273, r.bit0_sets);
            c.r[0] = 0x55;
            c.r[4] = 0;  // a check may leave R4 changed: each call loads it again
        });
        f.stub(BIT1, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = r.r1;
        });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        f.put16(F + 422, 0x1000);
        f.c.r[4] = F;
        f.run(CHECKS);
        EXPECT_EQ(called(f, {BIT0, BIT1}), r.calls);
        EXPECT_EQ(f.c.r[0], r.r0);
        f.expect_ram_only({{F + 273, F + 274}});
    }
}

// The action runner: the kind's modes to its motion routines (mode 17 among them), any other mode to
// the shared motion step; then the check runner once more only when +274 is exactly 1, and +274
// cleared.
TEST(TvsKindC8ca0, ActionRunner) {
    constexpr uint32_t SHARED = 0x0606A90C;
    struct {
        uint8_t mode;
        uint32_t routine;
    } modes[] = {{17, 0x060C6B6C}, {28, 0x060C6E70}, {32, 0x060C7320}, {34, 0x060C7632}, {35, 0x060C77A0},
                 {37, 0x060C707C}, {40, 0x060C7AA0}, {16, SHARED},     {26, SHARED},     {41, SHARED}};
    std::vector<uint32_t> all{SHARED, CHECKS};
    for (const auto &m : modes)
        if (m.routine != SHARED) all.push_back(m.routine);
    for (const auto &m : modes)
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(m.mode) + ", re-run " + std::to_string(rerun));
            guest_fixture f(&tvs_module);
            for (uint32_t a : all)
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[4] = 0;  // a motion routine may leave R4 changed
                });
            f.put8(F + 263, m.mode);
            f.put8(F + 274, rerun);
            f.c.r[4] = F;
            f.run(ACTIONS);
            std::vector<uint32_t> want{m.routine};
            if (rerun == 1) want.push_back(CHECKS);
            EXPECT_EQ(called(f, all), want);
            EXPECT_EQ(f.calls[0].pr, 0x060C831Au);
            EXPECT_EQ(f.get8(F + 274), rerun == 1 ? 0u : rerun);
        }
}

// The frame routine: +252 and +250 = 9999 first; action 192 in the kind's mode 28 only in actions 96
// to 98 with a negative x acceleration and the new press 0x0004; then the shared reaction dispatch
// with R0 = the reaction code (zero-extended) and R4 = the fighter.
TEST(TvsKindC8ca0, FrameRoutine) {
    constexpr uint32_t A192 = 0x060C68EA, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 184 to the shared dispatch", 16, 184, 0, 0, {COMMON}},
        {"no code", 16, 0, 0, 0, {COMMON}},
        {"action 96: 192, then the dispatch", 96, 0, -1, 4, {A192, COMMON}},
        {"action 98 with code 186", 98, 186, -0x10000, 0xFFFF, {A192, COMMON}},
        {"action 95", 95, 0, -1, 4, {COMMON}},
        {"action 99", 99, 0, -1, 4, {COMMON}},
        {"acceleration 0", 97, 0, 0, 4, {COMMON}},
        {"no new press of 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(A192, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(f.get16(F + 250), 9999u);  // the 9999 writes come first
            EXPECT_EQ(c.pr, 0x060C83A0u);
            c.r[4] = 0;
            c.r[0] = 0;
        });
        f.stub(COMMON, [&f, &r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[0], r.reaction);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.get16(F + 252), 9999u);
        });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(called(f, {A192, COMMON}), r.calls);
        EXPECT_EQ(f.get16(F + 250), 9999u);
        EXPECT_EQ(f.get16(F + 252), 9999u);
    }
}

}  // namespace
