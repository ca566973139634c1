// VS.BIN's fighter of types 55 and 57: the placed-shot mode (a still shot at one of three distances on
// the first tick of frame 4) and the line-column mode (sixteen segments in frame 1, their half-length,
// and the delayed beam spawner of tick 16).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t NEW = GT_SCRATCH + 0x400;  // the run of records the allocation hands out
constexpr uint32_t LINE = vs::LINE_REQUEST;
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000;

const uint32_t SETUPS[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0};

void stub_all(guest_fixture &f, uint32_t object) {
    for (uint32_t a : SETUPS) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
    for (uint32_t a : {vs::F_0606BAF8, vs::F_0606D5E4, vs::F_0607052C, vs::F_06070E98}) f.stub(a);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, object);
}

void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put32(A + act::FLOOR, Y0);
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::BASE_COLOUR, 0x0456);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 5);
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The allocation's calls and the set-up calls of the new run, in order, with their arguments.
void expect_creation(const guest_fixture &f, uint32_t handler) {
    ASSERT_GE(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, k0::F_060094F4);
    EXPECT_EQ(f.calls[0].r[4], 320u);
    EXPECT_EQ(f.calls[1].addr, k0::F_06009478);
    EXPECT_EQ(f.calls[1].r[4], 176u);
    EXPECT_EQ(f.calls[1].r[5], 528u);
    EXPECT_EQ(f.calls[1].r[6], 3u);
    EXPECT_EQ(f.calls[1].r[7], handler);
    const uint32_t offs[] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.calls[2 + i].addr, SETUPS[i]);
        EXPECT_EQ(f.calls[2 + i].r[4], NEW + offs[i]);
    }
    EXPECT_EQ(f.calls.back().addr, vs::F_0607052C);
    EXPECT_EQ(f.calls.back().r[4], A);
    EXPECT_EQ(f.calls.back().r[5], NEW);
    EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
}

// The placed shot: the end flag first; a shot only on frame 4, tick 0, at 64.0 / 192.0 / 320.0 ahead
// by the selector, not scaled; any other selector leaves x as it was.
TEST(VsKind55Placed, ShotPlacement) {
    struct Case {
        const char *name;
        uint8_t frame, end, facing;
        int16_t timer;
        uint32_t selector;
        uint32_t x;  // 0: no shot
    } cases[] = {
        {"selector 0", 4, 0, 0, 0, 0, X0 + 0x400000},
        {"selector 1 facing 1", 4, 0, 1, 0, 1, X0 - 0xC00000},
        {"selector 2 facing 1", 4, 0, 1, 0, 2, X0 - 0x1400000},
        {"selector 2 facing 0", 4, 0, 0, 0, 2, X0 + 0x1400000},
        {"selector 3 keeps x", 4, 0, 0, 0, 3, 0xEEEEEEEEu},
        {"tick 1", 4, 0, 0, 1, 0, 0},
        {"frame 3", 3, 0, 0, 0, 0, 0},
        {"end flag in frame 4", 4, 1, 0, 0, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_all(f, NEW);
        put_fighter(f, k.frame, k.timer, k.facing);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::AX, k.selector);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x30000);
        f.fill(NEW, NEW + 384, 0xEE);
        f.c.r[4] = A;
        f.run(vs::F_060A7B0E);
        if (k.end) {
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606BAF8});
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            continue;
        }
        if (k.x == 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        expect_creation(f, vs::F_0607C6E2);
        EXPECT_EQ(f.get32(NEW + act::X), k.x);
        EXPECT_EQ(f.get32(NEW + act::HEIGHT), Y0);
        EXPECT_EQ(f.get32(NEW + act::DEPTH), Z0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(NEW + o), 0u) << o;
        EXPECT_EQ(f.get8(NEW + act::KIND), 3u);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 253u);
        EXPECT_EQ(f.get8(NEW + act::MOTION), 0u);
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x0456u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 0x180u);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get8(NEW + act::FACING), k.facing);
        EXPECT_EQ(f.get8(NEW + act::BIT), 3u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(NEW + 8), A);
        EXPECT_EQ(f.get8(NEW + act::SCALE_X), 0xEEu);  // not written
    }
}

// No free run: the allocation's two calls and nothing more, for either routine.
TEST(VsKind55Placed, NoFreeRecords) {
    for (uint32_t entry : {vs::F_060A7B0E, vs::F_060A7CB4}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&vs_module);
        stub_all(f, 0);
        const bool shot = entry == vs::F_060A7B0E;
        put_fighter(f, shot ? 4 : 1, shot ? 0 : 16, 0);
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> want;
        for (int i = 0; i < (shot ? 0 : 16); ++i) want.push_back(vs::F_06070E98);
        want.insert(want.end(), {k0::F_060094F4, k0::F_06009478});
        EXPECT_EQ(addrs(f), want);
    }
}

// The column's segments as the line routine saw them.
struct line {
    uint32_t x0, y0, z0, x1, y1, z1;
    uint16_t colour;
};

// Frame 1: sixteen straight lines, each 2L long, centred 32.0 x k above a base 86.0 x height scale
// above the fighter and 6.0 x width scale behind it, drawn with the L of the previous run.
TEST(VsKind55Column, SixteenSegments) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint16_t sx, sy;
        int32_t L;
    } cases[] = {
        {"facing 0, L 16.0", 0, 0x100, 0x100, 0x100000},
        {"facing 1, scaled", 1, 0x200, 0x80, 0x20000},
        {"negative L", 0, 0x100, 0x100, -0x30000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_all(f, NEW);
        std::vector<line> lines;
        f.stub(vs::F_06070E98, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            lines.push_back({f.get32(LINE), f.get32(LINE + 4), f.get32(LINE + 8), f.get32(LINE + 12),
                             f.get32(LINE + 16), f.get32(LINE + 20), (uint16_t)f.get16(LINE + 24)});
            c.r[4] = 0x0600DEADu;
        });
        put_fighter(f, 1, 9, k.facing);
        f.put16(A + act::SCALE_X, k.sx);
        f.put16(A + act::SCALE_Y, k.sy);
        f.put32(A + act::AHEIGHT, (uint32_t)k.L);
        f.fill(LINE, LINE + 28, 0xEE);
        f.c.r[4] = A;
        f.run(vs::F_060A7CB4);
        ASSERT_EQ(lines.size(), 16u);
        const uint32_t x = k.facing ? X0 + 6u * k.sx * 0x100u : X0 - 6u * k.sx * 0x100u;
        const uint32_t y = Y0 - 86u * k.sy * 0x100u;
        for (uint32_t i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            const line &l = lines[i];
            EXPECT_EQ(l.x0, x);
            EXPECT_EQ(l.x1, x);
            EXPECT_EQ(l.z0, Z0);
            EXPECT_EQ(l.z1, Z0);
            EXPECT_EQ(l.y0, y - i * 0x200000u + (uint32_t)k.L);
            EXPECT_EQ(l.y1, y - i * 0x200000u - (uint32_t)k.L);
            EXPECT_EQ(l.colour, 0x1854u);
        }
        EXPECT_EQ(f.get16(LINE + 26), 0xEEEEu);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (uint32_t)k.L);  // tick 9 holds L
    }
}

// The half-length over the frame's ticks, the end of the animation and the frames that draw nothing.
TEST(VsKind55Column, LengthEndAndFrames) {
    struct Case {
        const char *name;
        uint8_t frame, end;
        int16_t timer, gauge;
        int32_t L, L_after;
        int draws;
        uint32_t tail;
    } cases[] = {
        {"tick 0 grows", 1, 0, 0, 0, 0, 0x20000, 16, 0},
        {"tick 7 grows", 1, 0, 7, 0, 0xE0000, 0x100000, 16, 0},
        {"tick -1 grows", 1, 0, -1, 0, 0, 0x20000, 16, 0},
        {"tick 8 holds", 1, 0, 8, 0, 0x100000, 0x100000, 16, 0},
        {"tick 17 shrinks", 1, 0, 17, 0, 0x100000, 0xF0000, 16, 0},
        {"past 0 it goes on", 1, 0, 40, 0, 0, -0x10000, 16, 0},
        {"frame 0 nothing", 0, 0, 0, 0, 0, 0, 0, 0},
        {"frame 2 nothing", 2, 0, 16, 0, 0, 0, 0, 0},
        {"end, gauge 0 stands", 1, 1, 0, 0, 0, 0, 0, vs::F_0606BAF8},
        {"end, gauge -1", 1, 1, 0, -1, 0, 0, 0, vs::F_0606D5E4},
        {"end, gauge 5 stands", 1, 1, 16, 5, 0, 0, 0, vs::F_0606BAF8},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        stub_all(f, NEW);
        put_fighter(f, k.frame, k.timer, 0);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.put32(A + act::AHEIGHT, (uint32_t)k.L);
        f.c.r[4] = A;
        f.run(vs::F_060A7CB4);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), (uint32_t)k.L_after);
        std::vector<uint32_t> want;
        for (int i = 0; i < k.draws; ++i) want.push_back(vs::F_06070E98);
        if (k.tail) want.insert(want.end(), k.tail);
        EXPECT_EQ(addrs(f), want);
        if (k.tail) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Tick 16 of frame 1: the column is drawn, L holds, and the delayed beam spawner is made 64.0 x width
// scale ahead and 512.0 above the fighter (not scaled), counting 192 at scale 2.0.
TEST(VsKind55Column, SpawnerOnTick16) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        stub_all(f, NEW);
        put_fighter(f, 1, 16, facing);
        f.put16(A + act::SCALE_X, 0x200);
        f.put32(A + act::AHEIGHT, 0x100000);
        f.fill(NEW, NEW + 384, 0xEE);
        f.c.r[4] = A;
        f.run(vs::F_060A7CB4);
        EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x100000u);
        ASSERT_EQ(f.calls.size(), 16u + 8u);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(f.calls[i].addr, vs::F_06070E98);
        f.calls.erase(f.calls.begin(), f.calls.begin() + 16);
        expect_creation(f, vs::F_0607CFBE);
        EXPECT_EQ(f.get32(NEW + act::X), facing ? X0 - 0x800000 : X0 + 0x800000);
        EXPECT_EQ(f.get32(NEW + act::HEIGHT), Y0 - 0x2000000);
        EXPECT_EQ(f.get32(NEW + act::DEPTH), Z0);
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(NEW + o), 0u) << o;
        EXPECT_EQ(f.get16(NEW + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get16(NEW + act::SCALE), 512u);
        EXPECT_EQ(f.get16(NEW + act::MODE_TIMER), 192u);
        EXPECT_EQ(f.get16(NEW + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get8(NEW + act::FACING), facing);
        EXPECT_EQ(f.get8(NEW + act::BIT), 3u);
        EXPECT_EQ(f.get8(NEW + act::SAVED_SIDE), 5u);
        EXPECT_EQ(f.get32(NEW + 8), A);
        EXPECT_EQ(f.get8(NEW + act::KIND), 0xEEu);  // type, mode and action as the set-up left them
        EXPECT_EQ(f.get8(NEW + act::MOTION), 0xEEu);
        EXPECT_EQ(f.get8(NEW + act::ACTION), 0xEEu);
    }
}

}  // namespace
