// Gauge spending, points and levels as TVS.BIN holds them: the half-cost threshold, the points drawn
// from a spend, the level loop's boundary, the level-up effect and the new maxima, and the inner entry
// past the level loop.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, PARAMS = 0x060C4000, EFFECT = 0x060C6000;
constexpr uint32_t SPEND = 0x0606E8F8u, AWARD = 0x0606E9B8u, EFFECT_ROUTINE = 0x06078BC8u;

struct fighter {
    guest_fixture f{&tvs_module};
    fighter() {
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060082B4);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = EFFECT; });
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS + 28, 0x00300001);
        f.put32(A + 124, 0x00100000);
        f.put32(A + 128, 0x00500000);
        f.put32(A + 132, 0x00200000);
        f.put8(A + 265, 5);
        f.put32(A + 232, 16 * 25);  // level 5 reached exactly
    }
    uint32_t spend(int32_t cost) {
        f.c.r[4] = A;
        f.c.r[5] = (uint32_t)cost;
        f.run(SPEND);
        return f.c.r[0];
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == addr;
        return n;
    }
};

// The gauge pays when it is above cost / 2 (toward zero); the spend has no floor.
TEST(TvsGauges, SpendAboveHalfTheCost) {
    struct {
        int16_t gauge;
        int32_t cost;
        uint32_t r0;
        int16_t after;
    } rows[] = {
        {10, 16, 0, -6}, {8, 16, 1, 8}, {9, 17, 0, -8}, {8, 17, 1, 8},
        {0, -1, 1, 0},   {1, -1, 0, 2}, {0, -3, 0, 3},  {-1, -2, 1, -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.gauge) + " cost " + std::to_string(row.cost));
        fighter t;
        t.f.put8(A + 265, 10);  // far below the next level: the gauge moves by the spend alone
        t.f.put32(A + 232, 0);
        t.f.put16(A + 246, (uint16_t)row.gauge);
        EXPECT_EQ(t.spend(row.cost), row.r0);
        EXPECT_EQ((int16_t)t.f.get16(A + 246), row.after);
        EXPECT_EQ(t.f.get32(A + 232), row.r0 ? 0u : (uint32_t)(int16_t)row.cost);
    }
}

// Points from a spend: cost x (256 + 16 x stat +268) / 256, then x (256 + 8 x |random % stat +271|).
TEST(TvsGauges, PointsFromTheSpend) {
    struct {
        uint8_t s268, s271;
        uint32_t random;
        int32_t points;
    } rows[] = {{0, 0, 7, 16}, {1, 0, 0, 17}, {0, 4, 7, 17}, {2, 5, 3, 19}};
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.s268) + "/" + std::to_string(row.s271));
        fighter t;
        t.f.stub(k0::F_06012336, [r = row.random](sh2_ctx &c) { c.r[0] = r; });
        t.f.put16(A + 246, 100);
        t.f.put8(A + 268, row.s268);
        t.f.put8(A + 271, row.s271);
        t.f.put32(A + 232, 0x10000);
        EXPECT_EQ(t.spend(16), 0u);
        EXPECT_EQ(t.f.get32(A + 232), 0x10000u + (uint32_t)row.points);
    }
}

// The level loop stops below 16 x L^2; one sound and one effect however many levels; a type 85 never
// gains points.
TEST(TvsGauges, LevelBoundaryEffectAndMaxima) {
    struct {
        const char *name;
        uint32_t type;
        int16_t points;
        uint8_t level;
        size_t effects;
    } rows[] = {
        {"one short of level 6", 0, 16 * 36 - 400 - 1, 6, 1},
        {"exactly level 6's threshold", 0, 16 * 36 - 400, 7, 1},
        {"several levels at once", 0, 16 * 100 - 400, 11, 1},
        {"type 85 gains nothing", 85, 1000, 5, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put32(PARAMS, row.type);
        t.f.put8(A + 265, 5);
        t.f.put32(A + 232, 0);  // level 5 holds: the first round passes
        t.f.put8(A + 267, 2);
        t.f.put8(A + 269, 3);
        t.f.put16(A + 244, 100);
        t.f.put16(A + 242, 95);
        t.f.put16(A + 248, 10);
        t.f.put16(A + 246, 10);
        t.f.put32(A + 232, 400);
        t.f.c.r[4] = A;
        t.f.c.r[5] = (uint16_t)row.points;
        t.f.run(AWARD);
        EXPECT_EQ(t.f.get8(A + 265), row.level);
        EXPECT_EQ(t.count(k0::F_060082B4), row.effects);
        EXPECT_EQ(t.count(k0::F_06009478), row.effects);
        if (!row.effects) continue;
        for (const call_rec &r : t.f.calls)
            if (r.addr == k0::F_06009478) {
                EXPECT_EQ(r.r[4], 176u);
                EXPECT_EQ(r.r[5], 528u);
                EXPECT_EQ(gt_hex(r.r[7]), gt_hex(EFFECT_ROUTINE));
            }
        const uint32_t l = row.level;
        EXPECT_EQ(t.f.get16(A + 244), 10 * l + 40);
        EXPECT_EQ(t.f.get16(A + 242), 10 * l + 40 - 5) << "gauge A keeps its distance to the maximum";
        EXPECT_EQ(t.f.get16(A + 248), 10 * l + 60);
        EXPECT_EQ(t.f.get16(A + 252), 5 + l);
        EXPECT_EQ(t.f.get16(A + 250), 5 + l);
        EXPECT_EQ(gt_hex(t.f.get32(EFFECT + 128)), gt_hex(0x00500000u - 0x00180000u));
        EXPECT_EQ(gt_hex(t.f.get32(EFFECT + 132)), gt_hex(0x00180000u));
        EXPECT_EQ(gt_hex(t.f.get32(EFFECT + 140)), gt_hex(0xFFFF0000u));
    }
}

// The inner entry past the level loop: T set returns at once, T clear raises the effect and the maxima.
TEST(TvsGauges, InnerEntryPastTheLevelLoop) {
    for (uint32_t t_flag : {1u, 0u}) {
        SCOPED_TRACE(t_flag);
        fighter t;
        t.f.c.r[14] = A;
        t.f.c.r[12] = 0;
        t.f.c.r[13] = 64;
        t.f.c.t = t_flag;
        const uint32_t sp = t.f.c.r[15] - 20;
        t.f.c.r[15] = sp;
        // the routine's frame: R14, R13, R12, PR and MACL pushed in that order
        t.f.put32(sp + 16, 0x14141414u);
        t.f.put32(sp + 12, 0x13131313u);
        t.f.put32(sp + 8, 0x12121212u);
        t.f.put32(sp + 4, 0x06012340u);
        t.f.put32(sp, 0x0000ABCDu);
        EXPECT_EQ(gt_hex(t.f.run_raw(0x0606EA28)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 20));
        EXPECT_EQ(t.count(k0::F_060082B4), t_flag ? 0u : 1u);
        EXPECT_EQ(t.f.get16(A + 252), t_flag ? 0u : 5u);
    }
}

}  // namespace
