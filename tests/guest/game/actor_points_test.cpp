// Points of an actor, run from GAME.BIN's table: the spend from points A, the gauge spent for
// experience, and the experience with the level rise, its display task and the new maxima.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The actor, its parameter block and the display task's block lie apart in scratch memory, so each
// write can be assigned to one of them.
constexpr uint32_t ME = GT_SCRATCH;
constexpr uint32_t PARAMS = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = GT_SCRATCH + 0x400;

// Absolute value and unsigned remainder, the latter giving 0 for a divisor of 0 so that a zero
// stat means no spread.
void kernel_helpers(guest_fixture &f) {
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}

// The spend is refused, with R0 = 1, unless the points exceed half the cost, the half being
// rounded toward zero. So 10 against 20 fails and 11 against 20 succeeds; 11 - 20 = -9 is then
// raised to 0.
TEST(PointsSpend, FromPointsA) {
    struct {
        const char *name;
        int16_t points, cost;
        uint32_t r0;
        int16_t after;
    } rows[] = {
        {"gauge 10, cost 20: refused", 10, 20, 1, 10},
        {"gauge 11, cost 20: clamped at 0", 11, 20, 0, 0},
        {"cost 0 against 0: refused", 0, 0, 1, 0},
        {"cost 0 against 1: paid", 1, 0, 0, 1},
        {"cost 15 against 10: 0, not -5", 10, 15, 0, 0},
        {"odd negative cost: half -1 against -2 refused", -2, -3, 1, -2},
        {"negative cost raises", 100, -10, 0, 110},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(ME + 242, (uint16_t)r.points);
        f.c.r[4] = ME;
        f.c.r[5] = 0xABCD0000u | (uint16_t)r.cost;  // only the low 16 bits count
        f.run(0x0606D3CC);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ((int16_t)f.get16(ME + 242), r.after);
        f.expect_ram_only({{ME + 242, ME + 244}});
    }
}

// The same half-cost test as for points A, but the gauge may go below 0. The experience is the
// amount x (16 x stat +268 + 256) / 256, then x (8 x spread + 256) / 256. For 100 with stat 16 and
// spread 7 % 4 = 3 that is 200, then 200 x 280 / 256 = 218.
TEST(PointsSpend, GaugeForExperience) {
    struct {
        const char *name;
        int16_t gauge, amount;
        uint8_t stat268, stat271;
        uint32_t random;
        uint32_t r0;
        int16_t gauge_after;
        int32_t experience;  // R5 of the experience call; 0x7FFFFFFF: not called
    } rows[] = {
        {"gauge 10, amount 20: refused", 10, 20, 0, 0, 0, 1, 10, 0x7FFFFFFF},
        {"gauge 11, amount 20: -9, experience = amount", 11, 20, 0, 0, 7, 0, -9, 20},
        {"stat 16, amount 100, spread 3", 500, 100, 16, 4, 7, 0, 400, 218},
        {"spread 0 with stat +271 = 1", 500, 100, 16, 1, 7, 0, 400, 200},
        {"negative amount above the gauge's half", -4, -10, 0, 0, 0, 0, 6, -10},
        {"negative product toward zero", 1, -1, 1, 0, 0, 0, 2, -1},
        {"stat 255 and a large spread", 0x7000, 0x1000, 255, 255, 254, 0, 0x6000, 0x7FFFFFFF - 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        kernel_helpers(f);
        f.random_script({r.random});
        // The experience routine is cut off here so that its argument can be checked alone.
        f.stub(0x0606D4E8);
        f.put16(ME + 246, (uint16_t)r.gauge);
        f.put8(ME + 268, r.stat268);
        f.put8(ME + 271, r.stat271);
        f.c.r[4] = ME;
        f.c.r[5] = (uint32_t)(int32_t)r.amount;
        f.run(0x0606D428);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ((int16_t)f.get16(ME + 246), r.gauge_after);
        int calls = 0;
        for (auto &k : f.calls) {
            if (k.addr != 0x0606D4E8) continue;
            ++calls;
            EXPECT_EQ(k.r[4], ME);
            // Marks the row whose result is written out below, where the first product no longer
            // fits in 16 bits.
            if (r.experience == 0x7FFFFFFF - 1) {
                // p = 4336 x 4096 / 256 = 69376, low 16 bits 3840; x (8 x 254 + 256) / 256 = 34320
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(34320u));
            } else {
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex((uint32_t)r.experience));
            }
        }
        EXPECT_EQ(calls, r.experience == 0x7FFFFFFF ? 0 : 1);
        if (r.r0 == 0) {
            // The spread: the draw, its remainder by stat +271, made absolute, then the experience.
            ASSERT_EQ(f.calls.size(), 4u);
            EXPECT_EQ(f.calls[1].addr, 0x0601B86Cu);
            EXPECT_EQ(f.calls[1].r[0], r.stat271);
            EXPECT_EQ(f.calls[1].r[1], r.random);
            EXPECT_EQ(f.calls[2].addr, 0x0601BBBCu);
            EXPECT_EQ(f.calls[2].r[4], r.stat271 ? r.random % r.stat271 : 0u);
            EXPECT_EQ(f.calls[3].addr, 0x0606D4E8u);
        }
        EXPECT_EQ(f.draws(), r.r0 == 1 ? 0 : 1);
        f.expect_ram_only({{ME + 246, ME + 248}});
    }
}

struct level_case {
    const char *name;
    uint32_t kind;
    uint8_t level;
    int32_t experience, add;
    // 0 stands for a failed allocation: the display is then skipped, but the level, the sound and
    // the new maxima are not.
    uint32_t task;  // R0 of the allocation
    uint8_t level_after;
    bool rise;
};

// The level rises while the experience reaches a threshold, and the rows fit 16 x level x level:
// 16 is needed at level 1, and 1015 passes 784 at level 7 but not 1024 at level 8. The loop ends
// after 64 steps, so from 255 one step wraps to 0 and the other 63 lead to 63.
TEST(Experience, LevelsSoundDisplayAndMaxima) {
    const level_case rows[] = {
        {"15 + 1 at level 1: level 2", 0, 1, 15, 1, TASK, 2, true},
        {"15 + 1000 at level 1: level 8", 0, 1, 15, 1000, TASK, 8, true},
        {"14 + 1 at level 1: no rise", 0, 1, 14, 1, TASK, 1, false},
        {"negative experience at level 0: no rise", 0, 0, -5, 0, TASK, 0, false},
        {"level 0 with 0: level 1", 0, 0, 0, 0, TASK, 1, true},
        {"no free run: sound and maxima still", 0, 1, 15, 1, 0, 2, true},
        {"at most 64 steps", 0, 0, 0x7FFF0000, 0, TASK, 64, true},
        {"negative addition below a threshold", 0, 2, 70, -7, TASK, 2, false},
        {"level 255 wraps to 0 and climbs again", 0, 255, 0x7FFFFFF0, 0, TASK, 63, true},
        {"kind 85 gains nothing", 85, 1, 15, 1000, TASK, 1, false},
    };
    for (const level_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(0x060082B4);
        f.stub_ret(0x060094F4, 2);
        f.stub_ret(0x06009478, r.task);
        // A nonzero fill, so that display fields expected to be 0 must really have been written.
        f.fill(TASK, TASK + 212, 0xEE);
        f.put32(ME + 208, PARAMS);
        f.put32(PARAMS, r.kind);
        f.put32(PARAMS + 28, 0x00310001);  // half toward zero: 0x00188000
        f.put32(ME + 124, 0x01000000);
        f.put32(ME + 128, 0x00200000);
        f.put32(ME + 132, 0x00600000);
        f.put32(ME + 232, (uint32_t)r.experience);
        f.put8(ME + 265, r.level);
        f.put8(ME + 267, 3);
        f.put8(ME + 269, 1);
        f.put16(ME + 242, 30);
        f.put16(ME + 244, 50);
        f.put16(ME + 246, 90);
        f.put16(ME + 248, 100);
        f.put16(ME + 250, 0x1111);
        f.put16(ME + 252, 0x2222);
        f.c.r[4] = ME;
        // The addition is the signed low half of R5; the upper half is filled with other bits to
        // show that it is ignored.
        f.c.r[5] = 0x55550000u | (uint16_t)r.add;
        f.run(0x0606D4E8);
        EXPECT_EQ(f.get8(ME + 265), r.level_after);
        EXPECT_EQ((int32_t)f.get32(ME + 232), r.kind == 85 ? r.experience : r.experience + r.add);
        // The sound, the search for a run and the allocation happen once for a rise, even when
        // several levels are gained together.
        EXPECT_EQ(f.calls.size(), r.rise ? 3u : 0u);
        if (!r.rise) {
            EXPECT_EQ(f.get16(ME + 244), 50u);
            EXPECT_EQ(f.get16(ME + 250), 0x1111u);
            continue;
        }
        EXPECT_EQ(f.calls[0].addr, 0x060082B4u);
        EXPECT_EQ(f.calls[0].r[4], 48u);
        EXPECT_EQ(f.calls[1].r[4], 212u);
        EXPECT_EQ(f.calls[2].r[4], 176u);
        EXPECT_EQ(f.calls[2].r[5], 528u);
        EXPECT_EQ(f.calls[2].r[6], 2u);
        EXPECT_EQ(gt_hex(f.calls[2].r[7]), gt_hex(0x060776F8u));
        const uint32_t L = r.level_after;
        EXPECT_EQ(f.get16(ME + 244), (10 * L + 60) & 0xFFFF);
        // The current points move by the change of the maximum. At level 2 the maximum goes from
        // 50 to 80, so 30 becomes 60. The gauge's maximum falls from 100 to 40 in the same way and
        // takes 90 down to 30.
        EXPECT_EQ(f.get16(ME + 242), (30 + 10 * L + 60 - 50) & 0xFFFF);
        EXPECT_EQ(f.get16(ME + 248), (10 * L + 20) & 0xFFFF);
        EXPECT_EQ(f.get16(ME + 246), (90 + 10 * L + 20 - 100) & 0xFFFF);
        EXPECT_EQ(f.get16(ME + 252), 4 + L);
        // Unlike the other two, these points are filled up to their new maximum.
        EXPECT_EQ(f.get16(ME + 250), 4 + L);
        if (r.task == 0) {
            f.expect_ram_only({{ME + 232, ME + 254}, {ME + 265, ME + 266}});
            continue;
        }
        struct {
            uint32_t off, width, value;
        } fields[] = {
            {91, 1, 48},          {124, 4, 0x01000000}, {128, 4, 0x00200000 - 0x00188000},
            {132, 4, 0x00580000}, {136, 4, 0},          {140, 4, 0xFFFF0000},
            {144, 4, 0},          {148, 4, 0},          {152, 4, 0},
            {156, 4, 0},          {160, 2, 64},         {164, 2, 0x100},
            {174, 2, 4},          {180, 2, 64},         {186, 1, 0},
            {187, 1, 0},
        };
        // Starts with the actor's own ranges and grows by each display field checked, so a write
        // to any other byte of the task fails the last check.
        std::vector<ram_range> allowed{{ME + 232, ME + 254}, {ME + 265, ME + 266}};
        for (auto &d : fields) {
            SCOPED_TRACE("display +" + std::to_string(d.off));
            uint32_t got = d.width == 1   ? f.get8(TASK + d.off)
                           : d.width == 2 ? f.get16(TASK + d.off)
                                          : f.get32(TASK + d.off);
            EXPECT_EQ(gt_hex(got), gt_hex(d.value));
            allowed.push_back({TASK + d.off, TASK + d.off + d.width});
        }
        f.expect_ram_only(allowed);
    }
}

// Level 0 with no experience rises to level 1, which is enough to create the display. Half of -3
// is -1, and subtracting it from height 0 gives 1; an arithmetic shift would give -2 and a height
// of 2.
TEST(Experience, NegativeHeightHalvesTowardZero) {
    guest_fixture f(&game_module);
    f.stub(0x060082B4);
    f.stub_ret(0x060094F4, 2);
    f.stub_ret(0x06009478, TASK);
    f.put32(ME + 208, PARAMS);
    f.put32(PARAMS + 28, 0xFFFFFFFD);  // -3: half -1
    f.c.r[4] = ME;
    f.c.r[5] = 0;
    f.run(0x0606D4E8);
    EXPECT_EQ(gt_hex(f.get32(TASK + 128)), gt_hex(1u));
}

}  // namespace
