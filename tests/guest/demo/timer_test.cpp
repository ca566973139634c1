// The movie clock's timer set-up and read, and the start of playback once the preload is buffered.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t H = demo::SLOT_TABLE + 24;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;

TEST(DemoTimer, ReadAddsOneWrap) {
    guest_fixture f(&demo_module);
    std::vector<uint32_t> restored;
    // The shared tail as the module's second half has it: SR = (SR & R2) | R0, R0 = R4.
    f.stub(demo::F_06063572, [&](sh2_ctx &c) {
        restored.push_back((c.r[0] >> 4) & 15);
        EXPECT_EQ(c.i, 15u);
        sh2_set_sr(&c, (sh2_get_sr(&c) & c.r[2]) | c.r[0]);
        c.r[0] = c.r[4];
    });
    const uint32_t count = (f.get8(demo::FRT_HIGH) << 8) | f.get8(demo::FRT_LOW);
    struct row {
        const char *name;
        uint32_t last, high_after;
    };
    // The counter as the fixture reads it; a last count above it is a wrap.
    for (row r : {row{"no wrap", 0, 0x300}, row{"a wrap", count + 1, 0x400}}) {
        if (r.last > 0xFFFF) continue;
        SCOPED_TRACE(r.name);
        f.put32(demo::TIMER_HIGH, 0x300);
        f.put16(demo::TIMER_LAST, r.last);
        f.c.i = 6;
        f.run(0x06063520);
        const uint32_t now = (f.get16(demo::TIMER_LAST));
        EXPECT_EQ(f.get32(demo::TIMER_HIGH), r.high_after);
        EXPECT_EQ(f.c.r[0], r.high_after + (now >> 8));
        EXPECT_EQ(restored.back(), 6u);
        EXPECT_EQ(f.c.i, 6u);
    }
}

TEST(DemoTimer, SetUp) {
    guest_fixture f(&demo_module);
    f.put32(demo::TIMER_HIGH, 5);
    f.put16(demo::TIMER_LAST, 5);
    f.run(0x06063504);
    EXPECT_EQ(f.get32(demo::TIMER_HIGH), 0u);
    EXPECT_EQ(f.get16(demo::TIMER_LAST), 0u);
}

TEST(DemoTimer, PlaybackStart) {
    // The TV status register reads as the machine's NTSC standard here.
    struct row {
        const char *name;
        uint32_t preload, loaded, fast;
        bool starts;
        uint32_t units;
    };
    const row rows[] = {
        {"preload not yet in", 0x8000, 0x7FFF, 0, false, 0},
        {"NTSC", 0xF000, 0xF000, 0, true, 820},
        {"NTSC, fast clock", 0xF000, 0xF000, 1, true, 874},
        {"a file shorter than the preload", 0x100000, 0x9000, 0, true, 820},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.put32(S + 12, r.preload);
        f.put32(HDR + 4, 0x800);
        f.put32(HDR + 60, 3);
        f.put32(HDR + 64 + 32, 0x8000);  // the last chunk: offset 0x8000, 0x800 bytes: the file is 0x9000
        f.put32(HDR + 64 + 36, 0x800);
        f.put32(C + 84, r.loaded);
        f.put32(C + 4, 3);
        f.put32(C + 144, 9);
        f.put32(demo::FRAME_COUNT, 1234);
        f.put32(demo::CLOCK_MODE, r.fast);
        std::vector<uint32_t> masks;
        f.stub(demo::F_06064014, [&](sh2_ctx &c) { masks.push_back(c.i); });
        f.stub(demo::F_06063590, [&](sh2_ctx &c) { masks.push_back(c.i); });
        f.c.i = 3;
        f.c.r[4] = H;
        f.run(0x06062390);
        EXPECT_EQ(f.get32(C + 4), r.starts ? 4u : 3u);
        EXPECT_EQ(f.get32(C + 168), r.units);
        const std::vector<uint32_t> want = r.starts ? std::vector<uint32_t>{15, 15} : std::vector<uint32_t>{};
        EXPECT_EQ(masks, want);
        EXPECT_EQ(f.c.i, 3u);
        if (r.starts) {
            EXPECT_EQ(f.get32(C + 144), 0u);
            EXPECT_EQ(f.get32(C + 264), 1234u);
            EXPECT_EQ(f.get32(C + 272), 1234u);
        }
    }
}

}  // namespace
