// The audio chunk stage: the transfer list for mono and stereo chunks with and without a wrap at the
// PCM ring end, the CPU copy path, the refusals with their counts, the release of chunks without
// sound; and the silence tail.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest routines, the audio chunk step and the silence tail, on a player record built by
// hand in guest memory, and checks what they pass to their callees. The stage writes the record,
// its control words and one chunk table entry, then replaces the callees with stubs that record
// their arguments. A case adjusts the room, the free bytes or single guest words, runs a routine,
// and compares the recorded calls and the control words left behind. No sample data is written, so
// the results are addresses, counts and flags.
constexpr uint32_t H = demo::SLOT_TABLE + 16;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;
constexpr uint32_t RING = 0x06068B40u;  // the data ring after one header sector
constexpr uint32_t PCM = 0x25A60000u;
// The two channel rings lie 0x4000 apart, the ring size stored at C + 128. Both write positions
// are 0x3000 into their ring, so the default room of 0x1000 ends exactly at the ring end.
constexpr uint32_t WA = PCM + 0x3000, WB = PCM + 0x4000 + 0x3000;

// The stubs capture this, so a stage must stay where it was built and not be copied or moved. They
// read room and free_bytes when called, which lets a case set both after construction.
struct stage {
    guest_fixture f{&demo_module};
    uint32_t room = 0x1000, free_bytes = 0x2000;
    std::vector<uint32_t> releases, commits, dma, spill;
    std::vector<std::vector<uint32_t>> copies;
    std::vector<std::vector<uint32_t>> fills;
    stage(uint8_t channels, uint32_t size, uint32_t mode = 1) {
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.put32(S + 36, PCM);
        f.put8(HDR + 37, channels);
        f.put8(HDR + 38, 16);
        f.put32(HDR + 60, 4);
        // Table entries are 16 bytes and start 64 bytes into the header; the index 2 stored at C +
        // 12 selects this one.
        f.put32(HDR + 64 + 16 * 2, 0x100);  // chunk 2 at data offset 0x100
        f.put32(HDR + 64 + 16 * 2 + 4, size);
        f.put32(HDR + 64 + 16 * 2 + 8, 0xFFFFFFFF);
        f.put32(C + 12, 2);
        f.put32(C + 20, 0x800);
        f.put32(C + 84, 0x100000);
        f.put32(C + 100, RING);
        f.put32(C + 108, 0x800);
        f.put32(C + 112, 0x50000);
        f.put32(C + 124, 1);
        f.put32(C + 128, 0x4000);
        f.put32(C + 140, 22050);
        f.put32(C + 76, 8);
        f.put32(C + 192, mode);
        // Four results go through pointers in R5, R6, R7 and on the stack. The answer does not
        // change between calls, so a routine that asks again after writing gets the same write
        // positions.
        f.stub(demo::F_060643A4, [this](sh2_ctx &c) {
            f.put32(c.r[5], WA);
            f.put32(c.r[6], WB);
            f.put32(c.r[7], room);
            f.put32(f.get32(c.r[15]), free_bytes);
        });
        f.stub(demo::F_06061C10, [this](sh2_ctx &c) { releases.push_back(c.r[5]); });
        f.stub(demo::F_06064448, [this](sh2_ctx &c) { commits.push_back(c.r[5]); });
        f.stub(demo::F_06061BC8, [this](sh2_ctx &c) { spill = {c.r[5], c.r[6]}; });
        f.stub(k0::F_06012350, [this](sh2_ctx &c) { dma = {c.r[4], c.r[5], c.r[6]}; });
        f.stub(demo::F_060642A8, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            EXPECT_EQ(c.r[5], S + 4);
            EXPECT_EQ(c.r[6], HDR);
            copies.push_back({c.r[7], f.get32(c.r[15]), f.get32(c.r[15] + 4)});
        });
        f.stub(demo::F_06064590, [this](sh2_ctx &c) { fills.push_back({c.r[4], c.r[5], c.r[6]}); });
        // The divide helpers take the dividend in R1 and the divisor in R0, and return in R0. A
        // zero divisor would be a division by zero on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[1] / c.r[0]; });
    }
    uint32_t go() {
        f.c.r[4] = H;
        f.run(0x060628C6);
        return f.c.r[0];
    }
    // An entry is three words: destination, source and a count in 4-byte units.
    std::vector<uint32_t> entry(uint32_t i) const {
        const uint32_t e = C + 212 + 12 * i;
        return {f.get32(e), f.get32(e + 4), f.get32(e + 8)};
    }
};

constexpr uint32_t P = RING + 0x100;  // the chunk's ring position

TEST(DemoAudio, TransferLists) {
    {
        SCOPED_TRACE("stereo wrap: entries 3, 2, 1, 0");
        stage t(2, 0x1800);  // 0xC00 per channel, 0x800 of room
        t.room = 0x800;
        EXPECT_EQ(t.go(), 0u);
        EXPECT_EQ(t.f.get32(C + 208), 3u);
        // Each channel has 0xC00 bytes: 0x800 fit before the ring end, 0x200 units, and 0x400 go
        // to the ring start, 0x100 units. The list is filled so that the highest index runs first,
        // and C + 208 holds that index. The first half of the chunk goes to the second ring.
        EXPECT_EQ(t.entry(3), (std::vector<uint32_t>{WB, P, 0x200}));
        EXPECT_EQ(t.entry(2), (std::vector<uint32_t>{WA, P + 0xC00, 0x200}));
        EXPECT_EQ(t.entry(1), (std::vector<uint32_t>{PCM + 0x4000, P + 0x800, 0x100}));
        EXPECT_EQ(t.entry(0), (std::vector<uint32_t>{PCM, P + 0xC00 + 0x800, 0x100}));
        EXPECT_EQ(t.dma, t.entry(3));
        EXPECT_EQ(t.f.get32(C + 200), 0xC00u);
        EXPECT_EQ(t.f.get32(C + 204), 0x1800u);
        EXPECT_EQ(t.f.get32(C + 196), 1u);
        EXPECT_EQ(t.f.get32(demo::PCM_BUSY), 1u);
        EXPECT_EQ(t.spill, (std::vector<uint32_t>{P, 0x1800}));
        // With the transfer only started, the chunk's bytes in the data ring are still being read,
        // so nothing may be released yet.
        EXPECT_TRUE(t.releases.empty());
    }
    {
        SCOPED_TRACE("mono filling the room exactly: no wrap");
        stage t(1, 0x1000);
        EXPECT_EQ(t.go(), 0u);
        EXPECT_EQ(t.f.get32(C + 208), 0u);
        EXPECT_EQ(t.entry(0), (std::vector<uint32_t>{WA, P, 0x400}));
    }
    {
        SCOPED_TRACE("mono wrap, a count not of 4");
        stage t(1, 0x1006);
        EXPECT_EQ(t.go(), 0u);
        EXPECT_EQ(t.f.get32(C + 208), 1u);
        EXPECT_EQ(t.entry(1), (std::vector<uint32_t>{WA, P, 0x400}));
        // 0x1006 - 0x1000 leaves 6 bytes, and 6 / 4 is cut to 1 unit.
        EXPECT_EQ(t.entry(0), (std::vector<uint32_t>{PCM, P + 0x1000, 1}));
    }
    {
        SCOPED_TRACE("stereo, no wrap");
        stage t(2, 0x1000);
        EXPECT_EQ(t.go(), 0u);
        EXPECT_EQ(t.f.get32(C + 208), 1u);
        EXPECT_EQ(t.entry(1), (std::vector<uint32_t>{WB, P, 0x200}));
        EXPECT_EQ(t.entry(0), (std::vector<uint32_t>{WA, P + 0x800, 0x200}));
    }
}

TEST(DemoAudio, RefusalsAndRelease) {
    struct row {
        const char *name;
        uint32_t loaded, sound, busy, free_bytes;
        uint32_t r0, counter, releases;
    };
    // The chunk ends at 0x100 + 0x800 = 0x900 in the data, after a 0x800 header, so 0x10FF loaded
    // bytes are one short. The soundless row has the channel busy and no free bytes, yet succeeds:
    // neither condition may hold up a release. In the last row 0x5000 free bytes exceed the 0x4000
    // ring, which marks the underrun.
    const row rows[] = {
        {"not yet loaded", 0x8FF + 0x800, 1, 0, 0x2000, 0xFFFFFFFFu, 300, 0},
        {"transfer channel busy", 0x100000, 1, 1, 0x2000, 0xFFFFFFFFu, 296, 0},
        {"PCM ring too full", 0x100000, 1, 0, 0x7FF, 0xFFFFFFFFu, 296, 0},
        {"no sound: released", 0x100000, 0, 1, 0, 0, 0, 1},
        {"underrun: counted and written", 0x100000, 1, 0, 0x5000, 0, 288, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        stage t(1, 0x800);
        t.f.put32(C + 84, r.loaded);
        t.f.put32(C + 124, r.sound);
        t.f.put32(demo::PCM_BUSY, r.busy);
        t.free_bytes = r.free_bytes;
        EXPECT_EQ(t.go(), r.r0);
        // A counter of 0 means the row expects no count.
        if (r.counter) {
            EXPECT_EQ(t.f.get32(C + r.counter), 1u);
        }
        EXPECT_EQ(t.releases.size(), r.releases);
        EXPECT_EQ(t.f.get32(C + 12), 2u);  // the serve routine advances the index
    }
}

TEST(DemoAudio, CpuCopy) {
    stage t(2, 0x1800, 0);
    t.room = 0x800;
    EXPECT_EQ(t.go(), 0u);
    // Counts are bytes here. The stub's write positions do not advance, so the second pair goes to
    // WB and WA again, while the sources move on by 0x800.
    const std::vector<std::vector<uint32_t>> want = {
        {WB, P, 0x800}, {WA, P + 0xC00, 0x800}, {WB, P + 0x800, 0x400}, {WA, P + 0xC00 + 0x800, 0x400}};
    EXPECT_EQ(t.copies, want);
    EXPECT_EQ(t.commits, (std::vector<uint32_t>{0x800, 0x400}));
    // The copy is finished on return, so the whole chunk is released at once, unlike a started
    // transfer.
    EXPECT_EQ(t.releases, std::vector<uint32_t>{0x1800});
    EXPECT_EQ(t.f.get32(C + 196), 0u);
}

TEST(DemoAudio, SilenceTail) {
    {
        SCOPED_TRACE("22,050 Hz 16-bit stereo: 2,756 zero words a ring");
        stage t(2, 0);
        t.room = 0x4000;
        t.f.c.r[4] = H;
        t.f.run(0x06062CFE);
        // An eighth of a second at 22,050 Hz is 2,756.25 samples, cut to 2,756.
        EXPECT_EQ(t.fills, (std::vector<std::vector<uint32_t>>{{WB, 0, 2756}, {WA, 0, 2756}}));
        EXPECT_EQ(t.f.get32(C + 148), 1u);
        t.fills.clear();
        t.f.c.r[4] = H;
        t.f.run(0x06062CFE);
        EXPECT_TRUE(t.fills.empty());  // once per stream
    }
    {
        SCOPED_TRACE("a wrap: the rest from the ring starts");
        stage t(1, 0);
        t.room = 0x1000;
        t.f.c.r[4] = H;
        t.f.run(0x06062CFE);
        EXPECT_EQ(t.fills,
                  (std::vector<std::vector<uint32_t>>{{WA, 0, 0x800}, {PCM, 0, (5512 - 0x1000) / 2}}));
    }
    {
        SCOPED_TRACE("no room yet: later");
        stage t(1, 0);
        // 2,756 words need 5,512 bytes, so 5,000 are too few. The flag at C + 148 must stay 0, or
        // a later call would skip the silence.
        t.free_bytes = 5000;
        t.f.c.r[4] = H;
        t.f.run(0x06062CFE);
        EXPECT_TRUE(t.fills.empty());
        EXPECT_EQ(t.f.get32(C + 148), 0u);
    }
}

}  // namespace
