// Kind D's motion mode 28 at TVS.BIN's addresses: the strike point, the column of sixteen segments and its
// half length, and the pillar, from the head and from each of the pillar's inner entries. The kernel's
// arithmetic runs as stubs with its own semantics; the line drawer, the set-up sequence and the
// attribute copy are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x400;
constexpr uint32_t MODE28 = 0x0609597C, PILLAR_RUN = 0x0607D396, LINE = 0x06071270, STAND = 0x0606BED0,
                   STATS = 0x06070904;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<std::pair<uint32_t, uint32_t>> segments;  // start y, end y
    std::vector<uint32_t> setups;                         // the set-up calls' R4
    uint32_t run = P;
    fixture() {
        tvs_stub_arith(f);
        f.fill(A, A + 320, 0);
        f.fill(P, P + 320, 0xEE);
        f.stub(STAND);
        f.stub(STATS);
        for (uint32_t a : SETUP) f.stub(a, [this](sh2_ctx &c) { setups.push_back(c.r[4]); });
        f.stub(LINE, [this](sh2_ctx &c) {
            EXPECT_EQ(f.get16(c.r[4] + 24), 0x1854u);
            segments.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 16)});
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], PILLAR_RUN);
            c.r[0] = run;
        });
        f.put32(A + 124, 0x00640000);
        f.put32(A + 128, 0x00C80000);
        f.put16(A + 174, 7);
        f.put8(A + 259, 3);
        f.put8(A + 261, 5);
        f.put32(A + 136, 0x00300000);  // a strike point chosen earlier
        f.put32(A + 140, 0x00A00000);
        f.put32(A + 144, 0x00600000);
        f.c.r[4] = A;
    }
    void frame(uint8_t step, int16_t timer, uint8_t facing = 0) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
        f.put8(A + 187, facing);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
    // The pillar as the spawn leaves it, whatever entry made it.
    void expect_pillar() const {
        EXPECT_EQ(f.get16(P + 160), 0x1870u);
        EXPECT_EQ(f.get32(P + 124), 0x00300000u);
        EXPECT_EQ(f.get32(P + 128), 0x00A00000u - 0x2000000u);
        EXPECT_EQ(f.get32(P + 132), 0x00600000u);
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(P + o), 0u) << o;
        EXPECT_EQ(f.get16(P + 174), 8u);
        EXPECT_EQ(f.get16(P + 164), 0x180u);
        EXPECT_EQ(f.get16(P + 180), 0x80u);
        EXPECT_EQ(f.get8(P + 259), 3u);
        EXPECT_EQ(f.get8(P + 261), 5u);
        EXPECT_EQ(f.get32(P + 8), A);
        ASSERT_EQ(f.calls.back().addr, STATS);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[5], P);
    }
};

// Tick 0 of frames 3 to 6 picks the strike point (in front by the unsigned remainder, on the line of the
// remainder by 3) before the column is drawn; the column has 16 segments 32.0 apart about h; h grows by
// 2.0 below tick 8 and shrinks by 1.0 above tick 16; other frames do nothing; the end flag stands.
TEST(TvsKindDMode28, StrikePointColumnAndLength) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        uint32_t random;
        int32_t h, h_after;
        uint32_t x, z;  // strike point after the tick
    } rows[] = {
        {"tick 0, facing 0", 3, 0, 0, 0x00100004, 0x100000, 0x120000, 0x00640000 + 0x00100004 % 0x1800000,
         (0x00100004u % 3u) * 0x600000u},
        {"tick 0, facing 1", 6, 0, 1, 0x01900002, 0, 0x20000, 0x00640000 - 0x01900002 % 0x1800000,
         (0x01900002u % 3u) * 0x600000u},
        {"tick 7 still grows", 4, 7, 0, 0, 0x20000, 0x40000, 0x300000, 0x600000},
        {"tick 8 keeps", 4, 8, 0, 0, 0x100000, 0x100000, 0x300000, 0x600000},
        {"tick 16 keeps", 5, 16, 0, 0, 0x100000, 0x100000, 0x300000, 0x600000},
        {"tick 17 shrinks", 5, 17, 0, 0, 0x100000, 0xF0000, 0x300000, 0x600000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.run = 0;
        x.frame(r.frame, r.timer, r.facing);
        x.f.stub_ret(k0::F_06012336, r.random);
        x.f.put32(A + 152, (uint32_t)r.h);
        x.f.run(MODE28);
        EXPECT_EQ(x.f.get32(A + 136), r.x);
        EXPECT_EQ(x.f.get32(A + 144), r.z);
        EXPECT_EQ((int32_t)x.f.get32(A + 152), r.h_after);
        ASSERT_EQ(x.segments.size(), 16u);
        const uint32_t y = x.f.get32(A + 140);
        for (uint32_t k = 0; k < 16; ++k) {
            EXPECT_EQ(x.segments[k].first, y - k * 0x200000u + (uint32_t)r.h) << k;
            EXPECT_EQ(x.segments[k].second, y - k * 0x200000u - (uint32_t)r.h) << k;
        }
    }
    for (uint8_t frame : {2, 7}) {
        SCOPED_TRACE(frame);
        fixture x;
        x.frame(frame, 0);
        x.f.run(MODE28);
        EXPECT_TRUE(x.f.calls.empty());
    }
    fixture x;
    x.frame(3, 16);
    x.f.put8(A + 88, 1);
    x.f.run(MODE28);
    EXPECT_EQ(x.count(STAND), 1u);
    EXPECT_TRUE(x.segments.empty());
}

// Tick 16 drops the pillar 512.0 above the strike point (none without a free run).
TEST(TvsKindDMode28, PillarFromTheHead) {
    for (bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free run" : "the table full");
        fixture x;
        x.run = free ? P : 0;
        x.frame(4, 16);
        x.f.run(MODE28);
        EXPECT_EQ(x.count(STATS), free ? 1u : 0u);
        if (free) {
            EXPECT_EQ(x.setups, (std::vector<uint32_t>{P, P + 76, P + 100, P + 120, P + 196}));
            x.expect_pillar();
        }
    }
}

// Each inner entry, with the mode's frame pushed and the registers the piece before it leaves, finishes
// the same pillar and runs only the set-up calls after its point.
TEST(TvsKindDMode28, PillarFromEachPiece) {
    struct row {
        uint32_t entry, r0, r4;
        std::vector<uint32_t> setups;
    } rows[] = {
        {0x06095B64, 0, 0, {P + 76, P + 100, P + 120, P + 196}},
        {0x06095B68, 0, P, {P + 76, P + 100, P + 120, P + 196}},
        {0x06095B6C, 0, 0, {P + 100, P + 120, P + 196}},
        {0x06095B72, 0, P, {P + 120, P + 196}},
        {0x06095B74, 0, 0, {P + 120, P + 196}},
        {0x06095B84, 0, 0, {}},
        {0x06095B88, 160, 0, {}},
        {0x06095B8C, 136, 0, {}},
        {0x06095B90, 124, 0, {}},
        {0x06095B94, 140, 0, {}},
        {0x06095B98, 140, 0, {}},
        {0x06095B9C, 128, 0, {}},
        {0x06095BA0, 144, 0, {}},
    };
    const sh2_saves &S = vs::SAVES_0606E3B4;
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        fixture x;
        // What the pieces before the entry wrote.
        const uint32_t e = r.entry;
        if (e > 0x06095B88) x.f.put16(P + 160, 0x1870);
        if (e > 0x06095B90) x.f.put32(P + 124, 0x00300000);
        if (e > 0x06095B9C) x.f.put32(P + 128, 0x00A00000u - 0x2000000u);
        const uint32_t top = x.f.c.r[15];
        std::vector<uint32_t> saved;
        for (int i = 0; i < S.n; ++i) {
            const uint32_t v = 0xE00u + (uint32_t)i;
            saved.push_back(v);
            x.f.push_arg(S.code[i] == SH2_PR ? SH2_SENTINEL_PR : v);
        }
        x.f.c.r[14] = A;
        x.f.c.r[13] = P;
        x.f.c.r[8] = 0;
        x.f.c.r[0] = r.r0;
        x.f.c.r[2] = e == 0x06095B98 ? 0x00A00000u : e == 0x06095B88 ? 0x1870u : 0x0606E1D4u;
        x.f.c.r[3] = e == 0x06095B90 ? 0x00300000u : 0xFE000000u;
        if (e == 0x06095B9C) x.f.c.r[2] = 0x00A00000u - 0x2000000u;
        x.f.c.r[4] = r.r4;
        EXPECT_EQ(x.f.run_raw(e), SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], saved[0]);
        EXPECT_EQ(x.f.c.r[8], saved[6]);
        EXPECT_EQ(x.setups, r.setups);
        x.expect_pillar();
    }
}

}  // namespace
