// Stats and status records of an actor, run from GAME.BIN's table: the luck roll, the status store and
// load, the set-up of a fresh actor's stats, the stat copy and the last-frame test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The actor under test lies at the start of scratch RAM. The offsets used on it end at +271, so it
// stays clear of the parameter block at +0x200.
constexpr uint32_t ME = GT_SCRATCH;
constexpr uint32_t PARAMS = GT_SCRATCH + 0x200;
// Character records are 36 bytes apart and the byte at actor +258 picks one, so index 2 lies 72
// bytes in. A non-zero NO_SCALING byte keeps the actor's level as it is, whatever the difficulty.
constexpr uint32_t RECORDS = 0x0601DC48, DIFFICULTY = 0x0601D7C4, NO_SCALING = 0x0601DD6C;

// Stands in for a callee that answers from a list, logging R4.
struct scripted {
    std::vector<uint32_t> values;
    size_t next = 0;
    // The stub keeps a pointer to this object, so the script must stay in place until the run is
    // over.
    void install(guest_fixture &f, uint32_t addr) {
        f.stub(addr, [this](sh2_ctx &c) {
            // A call past the end of the list fails the test and leaves R0 unchanged, so one draw
            // too many shows up even if the final result happens to match.
            if (next < values.size())
                c.r[0] = values[next++];
            else
                ADD_FAILURE() << "call " << next + 1 << " beyond the script";
        });
    }
};

// Signed division of R1 by R0 with the quotient in R0, rounded toward zero: -3 * 2048 / 4096 gives
// -1. A zero divisor answers 0, which keeps the host from dividing by zero.
void divide(guest_fixture &f) {
    f.stub(0x0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
}

// The roll draws until the first zero or the sixteenth draw, and the number k of non-zero draws
// sets the result: 2048 + 128k at difficulty 0, 1248 + 102k at 1, 416 + 102k at 2. Sixteen at
// difficulty 2 thus give 416 + 1632 = 2048. The other difficulty bytes tried come back
// sign-extended, whatever was drawn.
TEST(LuckRoll, DrawsAndDifficulty) {
    std::vector<uint32_t> sixteen(16, 9);
    struct {
        const char *name;
        uint32_t n;
        uint8_t difficulty;
        std::vector<uint32_t> values;
        uint32_t r0;
    } rows[] = {
        {"a zero first: 2048", 1, 0, {0}, 2048},
        {"three before the zero, difficulty 0", 7, 0, {5, 1, 2, 0}, 2048 + 3 * 128},
        {"three before the zero, difficulty 1", 7, 1, {5, 1, 2, 0}, 1248 + 3 * 102},
        {"three before the zero, difficulty 2", 7, 2, {5, 1, 2, 0}, 416 + 3 * 102},
        {"sixteen non-zero, difficulty 0: 4096", 0, 0, sixteen, 4096},
        {"sixteen non-zero, difficulty 2: 2048", 0, 2, sixteen, 2048},
        {"difficulty 5 gives 5", 7, 5, {0}, 5},
        {"difficulty 0xFF gives -1", 7, 0xFF, {3, 0}, 0xFFFFFFFFu},
        {"only the low 8 bits of the size", 0x1FF, 0, {0}, 2048},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        scripted bounded{r.values};
        bounded.install(f, 0x06063504);
        f.put8(DIFFICULTY, r.difficulty);
        f.c.r[4] = r.n;
        f.run(0x0606F2E2);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        // Each script ends at its first zero or at sixteen values, so equal lengths show that
        // drawing stops there.
        ASSERT_EQ(f.calls.size(), r.values.size());
        for (auto &k : f.calls) EXPECT_EQ(k.r[4], r.n & 0xFFu);
        f.expect_ram_only({});
    }
}

// Each stored value is the current one plus gap * fraction / 4096, then capped at its maximum.
// With 50 of 150 points and fraction 2048 that is 50 + 100 * 2048 / 4096 = 100. A value above its
// maximum has a negative gap: 120 of 100 comes to 110, and the cap brings it to 100.
TEST(StatusStore, RefillCapAndRecord) {
    struct {
        const char *name;
        int16_t a, a_max, g, g_max;
        uint32_t frac1, frac2;
        int16_t a_stored, g_stored;
    } rows[] = {
        {"half of the missing points", 50, 150, 10, 20, 2048, 2048, 100, 15},
        {"full fraction: the maxima", 50, 150, 10, 20, 4096, 4096, 150, 20},
        {"value at its maximum", 150, 150, 20, 20, 416, 1248, 150, 20},
        {"value above the maximum: capped", 120, 100, 10, 20, 2048, 416, 100, 11},
        {"negative gaps: capped at the maxima", 103, 100, 21, 20, 2048, 1, 100, 20},
        {"separate fractions in order", 0, 4096, 0, 4096, 1, 4095, 1, 4095},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        divide(f);
        // The two point values use separate rolls; the fractions 1 and 4095 in the last row would
        // expose a swap.
        scripted luck{{r.frac1, r.frac2}};
        luck.install(f, 0x0606F2E2);
        const uint32_t rec = RECORDS + 36 * 2;
        // The filler covers records 0 to 2, so a store to a wrong index shows against a known
        // pattern.
        f.fill(RECORDS, RECORDS + 36 * 3, 0x99);
        f.put8(ME + 258, 2);
        f.put32(ME + 232, 0x12345678);
        f.put16(ME + 242, (uint16_t)r.a);
        f.put16(ME + 244, (uint16_t)r.a_max);
        f.put16(ME + 246, (uint16_t)r.g);
        f.put16(ME + 248, (uint16_t)r.g_max);
        // 0xFFFB is -5 as a signed halfword. The store adds 10 to this counter and leaves the sum,
        // 5, in both the actor and the record.
        f.put16(ME + 254, 0xFFFB);
        f.put8(ME + 265, 33);
        f.put8(ME + 271, 4);
        f.c.r[4] = ME;
        f.run(0x0606F364);
        EXPECT_EQ(gt_hex(f.get32(rec)), gt_hex(0x12345678));
        EXPECT_EQ((int16_t)f.get16(rec + 4), r.a_stored);
        EXPECT_EQ((int16_t)f.get16(rec + 6), r.a_max);
        EXPECT_EQ((int16_t)f.get16(rec + 8), r.g_stored);
        EXPECT_EQ((int16_t)f.get16(rec + 10), r.g_max);
        EXPECT_EQ(f.get16(rec + 12), 5u);
        EXPECT_EQ(f.get8(rec + 14), 33u);
        EXPECT_EQ(f.get16(ME + 254), 5u);
        EXPECT_EQ((int16_t)f.get16(ME + 242), r.a) << "the actor's own points are left";
        // Roll, divide, roll, divide: the first pair serves the points at +242, the second those
        // at +246.
        ASSERT_EQ(f.calls.size(), 4u);
        EXPECT_EQ(f.calls[0].addr, 0x0606F2E2u);
        // The roll's size is the stat byte at +271 plus one, here 4 + 1.
        EXPECT_EQ(f.calls[0].r[4], 5u);
        EXPECT_EQ(f.calls[1].addr, 0x0601B6A0u);
        EXPECT_EQ(f.calls[1].r[0], 4096u);
        EXPECT_EQ(f.calls[1].r[1], (uint32_t)((int32_t)(r.a_max - r.a) * (int32_t)r.frac1));
        EXPECT_EQ(f.calls[2].addr, 0x0606F2E2u);
        EXPECT_EQ(f.calls[3].addr, 0x0601B6A0u);
        // The store ends at record byte 14. The bytes from 15 on hold the stat bases and additions
        // that the load works from, so they must survive.
        f.expect_ram_only({{rec, rec + 15}, {ME + 254, ME + 256}});
    }
}

TEST(StatusStore, LuckSizeAndTwice) {
    guest_fixture f(&game_module);
    divide(f);
    scripted luck{{0, 0, 0, 0}};
    luck.install(f, 0x0606F2E2);
    // 0xFF counts as -1, so adding one gives size 0 and not 256.
    f.put8(ME + 271, 0xFF);
    f.c.r[4] = ME;
    f.run(0x0606F364);
    f.c.r[4] = ME;
    f.run(0x0606F364);
    EXPECT_EQ(f.get16(ME + 254), 20u);
    EXPECT_EQ(f.calls[0].r[4], 0u) << "stat -1: size 0";
}

// One row of the stats set-up. An a_max_before of 0xFFFF marks the maximum as not yet set, so the
// set-up computes it; the one row with another value expects it to be kept.
struct setup_case {
    const char *name;
    uint8_t difficulty, no_scaling, level;
    uint32_t bases[6];
    std::vector<uint32_t> randoms;
    uint8_t level_after;
    uint8_t stats[6];
    uint16_t a_max_before;
};

// The level, once scaled, is the number of points to hand out. Each of the first five stats gets
// draw % points left, limited to 32 - base; the sixth takes the rest under the same limit. In the
// row with shares and caps, 10 points go as 7 % 10 = 7 cut to 2, 5 % 8 = 5, 4 % 3 = 1, 2 % 2 = 0,
// 3 % 2 = 1, and 1 is left for the sixth.
TEST(StatsSetUp, LevelStatsAndPoints) {
    // A base above 32 has a negative limit, which gives points back: 34 drops by 2, and the 4
    // points become 6 for the last stat. Level 183 at difficulty 2 scales to 256, which is 0 in a
    // byte, so nothing is drawn.
    const setup_case rows[] = {
        {"level 0: the bases, no draws", 0, 0, 0, {5, 6, 7, 8, 9, 10}, {}, 0, {5, 6, 7, 8, 9, 10}, 0xFFFF},
        {"difficulty 1: level 10 to 12",
         1,
         0,
         10,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         12,
         {0, 0, 0, 0, 0, 12},
         0xFFFF},
        {"difficulty 2: level 10 to 14",
         2,
         0,
         10,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         14,
         {0, 0, 0, 0, 0, 14},
         0xFFFF},
        {"difficulty 2: level 50 to 70",
         2,
         0,
         50,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         70,
         {0, 0, 0, 0, 0, 32},
         0xFFFF},
        {"no scaling: level 10 stays",
         2,
         1,
         10,
         {0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         10,
         {0, 0, 0, 0, 0, 10},
         0xFFFF},
        {"difficulty 2: level 183 becomes 0",
         2,
         0,
         183,
         {1, 2, 3, 4, 5, 6},
         {},
         0,
         {1, 2, 3, 4, 5, 6},
         0xFFFF},
        {"level 1: the last stat takes the point",
         0,
         0,
         1,
         {0, 0, 0, 0, 0, 0},
         {7, 7, 7, 7, 7},
         1,
         {0, 0, 0, 0, 0, 1},
         0xFFFF},
        {"shares, caps and the rest",
         0,
         0,
         10,
         {30, 0, 0, 0, 0, 0},
         {7, 5, 4, 2, 3},
         10,
         {32, 5, 1, 0, 1, 1},
         0xFFFF},
        {"a base above 32 is pulled down",
         0,
         0,
         4,
         {34, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         4,
         {32, 0, 0, 0, 0, 6},
         0xFFFF},
        {"caps of 0 spend nothing",
         0,
         0,
         40,
         {32, 32, 32, 32, 32, 30},
         {9, 9, 9, 9, 9},
         40,
         {32, 32, 32, 32, 32, 32},
         0xFFFF},
        {"the whole longword caps",
         0,
         0,
         2,
         {0x100, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         2,
         {32, 0, 0, 0, 0, 32},
         0xFFFF},
        {"a set maximum is kept", 0, 0, 0, {5, 6, 7, 8, 9, 10}, {}, 0, {5, 6, 7, 8, 9, 10}, 50},
    };
    for (const setup_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        divide(f);
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Remainder of R1 by R0. With the points left as divisor a share is smaller than what
        // remains, so the first five stats cannot use up the points and the divisor stays above 0.
        f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        std::vector<uint32_t> script = r.randoms;
        size_t next = 0;
        f.stub(0x06012336, [&](sh2_ctx &c) {
            if (next < script.size())
                c.r[0] = script[next++];
            else
                ADD_FAILURE() << "draw beyond the script";
        });
        f.put8(DIFFICULTY, r.difficulty);
        f.put8(NO_SCALING, r.no_scaling);
        f.put32(ME + 208, PARAMS);
        for (int k = 0; k < 6; ++k) f.put32(PARAMS + 36 + 4 * (uint32_t)k, r.bases[k]);
        f.put8(ME + 265, r.level);
        // 7 and 9 are markers. The 7 must survive when the first maximum is already set; the 9 is
        // replaced in each row, because the second maximum starts unset.
        f.put16(ME + 242, 7);
        f.put16(ME + 244, r.a_max_before);
        f.put16(ME + 246, 9);
        f.put16(ME + 248, 0xFFFF);
        f.c.r[4] = ME;
        f.run(0x0606F474);
        // A non-zero level uses five draws and level 0 none; unused values fail here.
        EXPECT_EQ(next, script.size());
        EXPECT_EQ(f.get8(ME + 265), r.level_after);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(f.get8(ME + 266 + (uint32_t)k), r.stats[k]) << "stat " << k;
        const uint32_t L = r.level_after;
        if (r.a_max_before == 0xFFFF) {
            // 10 per level plus 20 per point of the second stat: level 10 with stat 5 gives 100 +
            // 100 = 200. The current points start at the maximum.
            EXPECT_EQ(f.get16(ME + 244), 10 * L + 20u * r.stats[1]);
            EXPECT_EQ(f.get16(ME + 242), 10 * L + 20u * r.stats[1]);
        } else {
            EXPECT_EQ(f.get16(ME + 244), r.a_max_before);
            EXPECT_EQ(f.get16(ME + 242), 7u);
        }
        EXPECT_EQ(f.get16(ME + 248), 10 * L + 20u * r.stats[3]);
        EXPECT_EQ(f.get16(ME + 246), 10 * L + 20u * r.stats[3]);
        EXPECT_EQ(f.get16(ME + 252), r.stats[1] + L + r.stats[3]);
        EXPECT_EQ(f.get16(ME + 250), r.stats[1] + L + r.stats[3]);
        for (auto &k : f.calls) {
            if (k.addr != 0x0601B6A0) continue;
            EXPECT_EQ(k.r[0], 100u);
            // The level before scaling is multiplied by a percentage, then divided by 100: level
            // 10 gives 1200 / 100 = 12 at difficulty 1 and 1400 / 100 = 14 at difficulty 2.
            EXPECT_EQ(k.r[1], r.level * (r.difficulty == 1 ? 120u : 140u));
        }
    }
}

// The load refreshes the record's six bases from the parameter block, forms each stat as base plus
// two bytes of the record, and derives the maxima from those stats and the level.
TEST(StatusLoad, FromTheCharacterRecord) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved points" : "first stage: full points");
        guest_fixture f(&game_module);
        const uint32_t rec = RECORDS + 36;
        f.fill(RECORDS, RECORDS + 36 * 3, 0x99);
        f.put8(ME + 258, 1);
        f.put32(ME + 208, PARAMS);
        // The 0x100 must be lost on the way, since the record keeps just the low byte of each base
        // longword.
        for (uint32_t k = 0; k < 6; ++k) f.put32(PARAMS + 36 + 4 * k, 0x100 + 10 + k);
        f.put32(rec, 1234);
        f.put16(rec + 4, 999);
        // A stored maximum of 0 means there are no saved points, so the actor starts full. With 1
        // the saved points are taken uncapped: 999 stays although the computed maximum is 330.
        f.put16(rec + 6, saved ? 1 : 0);
        f.put16(rec + 8, 888);
        f.put16(rec + 10, saved ? 1 : 0);
        f.put16(rec + 12, 0xFFF0);
        f.put8(rec + 14, 7);
        for (uint32_t k = 0; k < 6; ++k) {
            f.put8(rec + 21 + k, 1 + k);
            // 250 makes the sixth sum overflow its byte: 15 + 6 + 250 = 271, kept as 15.
            f.put8(rec + 27 + k, k == 5 ? 250 : 0);
        }
        f.c.r[4] = ME;
        f.run(0x0606F0E8);
        EXPECT_EQ(f.get32(ME + 232), 1234u);
        EXPECT_EQ(f.get8(ME + 265), 7u);
        // The load copies this counter unchanged; the step of 10 belongs to the store.
        EXPECT_EQ(f.get16(ME + 254), 0xFFF0u);
        const uint32_t want[6] = {11, 13, 15, 17, 19, (15 + 6 + 250) & 0xFF};
        for (uint32_t k = 0; k < 6; ++k) {
            EXPECT_EQ(f.get8(rec + 15 + k), 10 + k) << "base " << k << " refreshed";
            EXPECT_EQ(f.get8(ME + 266 + k), want[k]) << "stat " << k;
        }
        EXPECT_EQ(f.get16(ME + 244), 70u + 20 * 13);
        EXPECT_EQ(f.get16(ME + 248), 70u + 20 * 17);
        EXPECT_EQ(f.get16(ME + 242), saved ? 999u : 330u);
        EXPECT_EQ(f.get16(ME + 246), saved ? 888u : 410u);
        // The points chosen for the actor also go back into the record, so a first load leaves 330
        // and 410 there.
        EXPECT_EQ(f.get16(rec + 4), saved ? 999u : 330u);
        EXPECT_EQ(f.get16(rec + 8), saved ? 888u : 410u);
        EXPECT_EQ(f.get16(rec + 6), saved ? 1u : 0u) << "the stored maxima are not written";
        EXPECT_EQ(f.get16(ME + 252), 13u + 17 + 7);
        EXPECT_EQ(f.get16(ME + 250), 13u + 17 + 7);
        f.expect_ram_only({{ME + 232, ME + 236},
                           {ME + 242, ME + 256},
                           {ME + 265, ME + 272},
                           {rec + 4, rec + 6},
                           {rec + 8, rec + 10},
                           {rec + 15, rec + 21}});
    }
}

TEST(StatCopy, SixBytes) {
    guest_fixture f(&game_module);
    const uint32_t to = GT_SCRATCH + 0x400;
    // The filler reaches past both ends of the six bytes, so a copy that is too long would disturb
    // it.
    f.fill(to + 260, to + 280, 0x44);
    for (uint32_t k = 0; k < 6; ++k) f.put8(ME + 266 + k, 0xA0 + k);
    f.c.r[4] = ME;
    f.c.r[5] = to;
    f.run(0x0606F434);
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(f.get8(to + 266 + k), 0xA0 + k);
    EXPECT_EQ(f.c.r[4], ME);
    EXPECT_EQ(f.c.r[5], to);
    f.expect_ram_only({{to + 266, to + 272}});
}

// The answer is 1 when the last-frame byte is non-zero and timer + 1 is at least the length. Timer
// -1 with length 0 passes as 0 >= 0. The sum must not wrap at 16 bits: 0x7FFF + 1 has to count as
// 32768, not -32768.
TEST(AnimationEnd, NextTick) {
    struct {
        const char *name;
        int16_t timer;
        uint8_t length, last;
        uint32_t r0;
    } rows[] = {
        {"last frame of length 1, timer 0", 0, 1, 1, 1},
        {"length 2, timer 0", 0, 2, 1, 0},
        {"not the last frame", 0, 1, 0, 0},
        {"length 0, timer -1", -1, 0, 1, 1},
        {"length 0, timer -2", -2, 0, 1, 0},
        {"length 255 reached", 254, 255, 1, 1},
        {"timer 0x7FFF, signed", 0x7FFF, 255, 1, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(ME + 84, (uint16_t)r.timer);
        f.put8(ME + 92, r.length);
        f.put8(ME + 89, r.last);
        f.c.r[4] = ME;
        f.run(0x0606EFB8);
        EXPECT_EQ(f.c.r[0], r.r0);
        f.expect_ram_only({});
    }
}

}  // namespace
