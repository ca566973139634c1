// Kind D's motion modes at TVS.BIN's addresses: mode 29, the growing orb with its carried child. The
// kernel's arithmetic runs as stubs with its own semantics; the effect spawner, the line drawer, the
// set-up sequence, the attribute copy and the sound are recorders.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, C = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = 0x060E2324, LINE = 0x060E235C;
constexpr uint32_t ORB = 0x06095C14, CHILD_RUN = 0x0607F510;
constexpr uint32_t STAND = 0x0606BED0, EFFECT = 0x0607959A, LINES = 0x06070E92, STATS = 0x06070904;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct line_seen {
    uint32_t x0, y0, z0, x1, y1, z1, colour;
};

struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<line_seen> lines;
    uint32_t handler = 0;
    explicit fixture(uint32_t run = C) {
        tvs_stub_arith(f);
        f.fill(A, A + 320, 0);
        f.fill(C, C + 320, 0xEE);
        for (uint32_t a : {STAND, EFFECT, STATS, k0::F_060082B4}) f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub(LINES, [this](sh2_ctx &c) {
            const uint32_t r = c.r[4];
            lines.push_back({f.get32(r), f.get32(r + 4), f.get32(r + 8), f.get32(r + 12), f.get32(r + 16),
                             f.get32(r + 20), f.get16(r + 24)});
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this, run](sh2_ctx &c) {
            handler = c.r[7];
            c.r[0] = run;
        });
        f.put32(A + 124, 0x00640000);
        f.put32(A + 128, 0x00C80000);
        f.put32(A + 132, 0x00320000);
        f.put16(A + 164, 0x0180);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0200);
        f.put16(A + 174, 7);
        f.put8(A + 259, 3);
        f.put8(A + 261, 5);
        f.c.r[4] = A;
    }
    void frame(uint8_t step, int16_t timer, uint8_t facing) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
        f.put8(A + 187, facing);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
};

// The orb centre (12.0 ahead at horizontal scale 1.0, 144.0 up at vertical scale 2.0).
uint32_t centre_x(uint8_t facing) {
    return facing ? 0x640000u - 0xC0000u : 0x640000u + 0xC0000u;
}
constexpr uint32_t CENTRE_Y = 0xC80000u - 0x900000u;

// Frames 3 and 4: the effect and three jagged lines at the centre, sized by g before its growth step
// (8 on each of frame 3's first 16 ticks); the sound only on frame 3's first tick.
TEST(TvsKindDModes, OrbGrowth) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        int32_t g_before, g_after;
        bool sound;
    } rows[] = {
        {"frame 3, tick 0 draws g = 0", 3, 0, 0, 0, 8, true},
        {"frame 3, tick 15 draws 120", 3, 15, 1, 120, 128, false},
        {"frame 3, tick 16 keeps", 3, 16, 0, 128, 128, false},
        {"frame 3, negative timer grows", 3, -1, 0, 40, 48, false},
        {"frame 4 keeps", 4, 0, 1, 128, 128, false},
        {"negative g truncates toward zero", 4, 3, 0, -3, -3, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(0);
        x.frame(r.frame, r.timer, r.facing);
        x.f.put32(A + 156, (uint32_t)r.g_before);
        x.f.run(ORB);
        EXPECT_EQ((int32_t)x.f.get32(A + 156), r.g_after);
        EXPECT_EQ(x.count(k0::F_060082B4), r.sound ? 1u : 0u);
        EXPECT_EQ(x.count(EFFECT), 1u);
        EXPECT_EQ(x.count(STAND), 0u);
        const uint32_t ex = centre_x(r.facing);
        EXPECT_EQ(x.f.get32(REQ + 4), ex);
        EXPECT_EQ(x.f.get32(REQ + 8), CENTRE_Y);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x320000u);
        EXPECT_EQ((int16_t)x.f.get16(REQ + 42), (int16_t)(r.g_before * 0x180 / 256));
        EXPECT_EQ(x.f.get8(REQ + 52), 11u);
        EXPECT_EQ(x.f.get8(REQ + 54), 0u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(x.f.get8(REQ + 55), r.facing);
        EXPECT_EQ(x.f.get16(REQ + 46), 8u);
        const uint32_t h = (uint32_t)(r.g_before * 0x200 / 256) << 13;
        ASSERT_EQ(x.lines.size(), 3u);
        for (uint32_t k = 0; k < 3; ++k) {
            const line_seen &l = x.lines[k];
            EXPECT_EQ(l.x0, ex);
            EXPECT_EQ(l.x1, ex);
            EXPECT_EQ(l.y0, CENTRE_Y - h);
            EXPECT_EQ(l.y1, CENTRE_Y + h);
            EXPECT_EQ(l.z0, 0x320000u);
            EXPECT_EQ(l.z1, 0x320000u);
            EXPECT_EQ(l.colour, 0x1892u + 2 * k);
        }
        EXPECT_EQ(x.f.get16(LINE + 26), 6u);
    }
}

// The end flag stands the fighter before anything else; other frames draw nothing.
TEST(TvsKindDModes, OrbOutsideItsFrames) {
    {
        fixture x;
        x.frame(3, 0, 0);
        x.f.put8(A + 88, 1);
        x.f.run(ORB);
        ASSERT_FALSE(x.f.calls.empty());
        EXPECT_EQ(x.f.calls.back().addr, STAND);
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
        EXPECT_EQ(x.f.calls.back().r[4], A);
        EXPECT_EQ(x.count(EFFECT), 0u);
        EXPECT_EQ(x.count(k0::F_060082B4), 0u);
    }
    fixture y;
    y.frame(5, 0, 0);
    y.f.put32(A + 12, C);
    y.f.put16(C + 2, 0);
    y.f.run(ORB);
    EXPECT_EQ(y.count(EFFECT), 0u);
    EXPECT_EQ(y.lines.size(), 0u);
    EXPECT_EQ(y.f.get32(A + 12), C);
    EXPECT_EQ(y.f.get32(C + 124), 0xEEEEEEEEu);
}

// Frame 4: the child made on tick 0 (its link kept in +12, 0 when no run is free) and placed on the same
// tick; carried while its state word stays below 2 (signed: a word of 0x8000 or more is below), let go
// after one last placement.
TEST(TvsKindDModes, OrbChild) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t run, link;
        uint16_t state;
        uint32_t link_after;
        bool made, placed;
    } rows[] = {
        {"tick 0 makes and places the child", 0, C, 0, 0, C, true, true},
        {"tick 0, no run free", 0, 0, 0, 0, 0, false, false},
        {"state 1 is carried", 3, C, C, 1, C, false, true},
        {"state 2: let go, placed once more", 3, C, C, 2, 0, false, true},
        {"state 0x8000 counts as below 2", 3, C, C, 0x8000, C, false, true},
        {"state 0x7FFF lets go", 3, C, C, 0x7FFF, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(4, r.timer, 1);
        x.f.put32(A + 156, 128);
        x.f.put32(A + 12, r.link);
        x.f.put16(C + 2, r.state);
        x.f.run(ORB);
        EXPECT_EQ(x.f.get32(A + 12), r.link_after);
        EXPECT_EQ(x.count(STATS), r.made ? 1u : 0u);
        if (r.made) {
            EXPECT_EQ(x.handler, CHILD_RUN);
            EXPECT_EQ(x.f.get16(C + 160), 0x1890u);
            EXPECT_EQ(x.f.get8(C + 187), 1u);
            EXPECT_EQ(x.f.get16(C + 174), 11u);
            EXPECT_EQ(x.f.get16(C + 164), 0x300u);
            EXPECT_EQ(x.f.get16(C + 180), 64u);
            EXPECT_EQ(x.f.get16(C + 176), 0x100u);
            EXPECT_EQ(x.f.get8(C + 259), 3u);
            EXPECT_EQ(x.f.get8(C + 261), 5u);
            EXPECT_EQ(x.f.get32(C + 8), A);
            for (uint32_t a : SETUP) EXPECT_EQ(x.count(a), 1u);
        }
        if (r.placed) {
            EXPECT_EQ(x.f.get32(C + 124), centre_x(1));
            EXPECT_EQ(x.f.get32(C + 128), CENTRE_Y);
            EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        } else {
            EXPECT_EQ(x.f.get32(C + 124), 0xEEEEEEEEu);
        }
    }
}

}  // namespace
