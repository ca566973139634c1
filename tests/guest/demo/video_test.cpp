// The video chunk stage: the waits and stalls, the decoders' arguments, the drop of a late frame
// before a loaded key frame, the preload wait of the first frame, a decoder error; and the drop test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the video chunk stage once per case on a small chunk table and a ring held in guest memory.
// The stage first checks whether it may decode at all, then whether the chunk is loaded and due,
// then whether a late frame can be skipped, and at last calls one of two decoders and releases the
// chunk's bytes. It returns 0 after a decode and -1 when it has to wait. Record words at C hold
// the chunk index, the clock-related times and the counters that the tests read back.
constexpr uint32_t H = demo::SLOT_TABLE + 28;
constexpr uint32_t S = 0x060A0000u;
constexpr uint32_t C = S + 56;
constexpr uint32_t HDR = 0x06068340u;
constexpr uint32_t RING = 0x06068B40u;

struct video {
    guest_fixture f{&demo_module};
    uint32_t now = 0;
    uint32_t decoder_r0 = 0;
    std::vector<std::vector<uint32_t>> decodes;  // R4, R5, R6, R7, five stack words
    std::vector<uint32_t> releases, errors, spills;
    // Chunks: {stamp, size}; offsets follow each other from data offset 0.
    video(std::vector<std::pair<uint32_t, uint32_t>> chunks, uint32_t codec = 0x72617720) {
        f.put32(H, S);
        f.put32(S + 368, HDR);
        f.put32(S + 16, 0x060C8340);
        f.put32(S + 20, 0x280);
        f.put32(S + 12, 0xF000);
        f.put32(HDR + 4, 0x800);
        f.put32(HDR + 24, codec);
        f.put32(HDR + 28, 224);
        f.put32(HDR + 32, 320);
        f.put8(HDR + 36, 0xFF);
        f.put32(HDR + 44, 0x44);
        f.put32(HDR + 60, (uint32_t)chunks.size());
        // Entries are 16 bytes: offset, size, stamp and a duration of 10. Offsets count from the
        // data start, which lies 0x800 bytes into the file, so a chunk is loaded once C + 84
        // reaches 0x800 + offset + size.
        uint32_t off = 0;
        for (size_t k = 0; k < chunks.size(); ++k) {
            const uint32_t e = HDR + 64 + 16 * (uint32_t)k;
            f.put32(e, off);
            f.put32(e + 4, chunks[k].second);
            f.put32(e + 8, chunks[k].first);
            f.put32(e + 12, 10);
            off += chunks[k].second;
        }
        f.put32(C + 4, 4);
        f.put32(C + 20, 0x800);
        f.put32(C + 52, 15);
        f.put32(C + 68, 21);
        f.put32(C + 84, 0x100000);
        f.put32(C + 100, RING);
        f.put32(C + 104, RING + 0x50000);
        f.put32(C + 108, 0x800);
        f.put32(C + 112, 0x50000);
        f.stub(demo::F_060636E8, [this](sh2_ctx &c) { f.put32(c.r[5], now); });
        // Both decoders share one stub, so the tests tell them apart by the stack arguments.
        for (uint32_t d : {demo::F_06065674, demo::F_060652DA})
            f.stub(d, [this](sh2_ctx &c) {
                std::vector<uint32_t> v = {c.r[4], c.r[5], c.r[6], c.r[7]};
                for (uint32_t k = 0; k < 5; ++k) v.push_back(f.get32(c.r[15] + 4 * k));
                decodes.push_back(v);
                c.r[0] = decoder_r0;
            });
        f.stub(demo::F_06061C82, [this](sh2_ctx &c) { releases.push_back(c.r[5]); });
        f.stub(demo::F_06061BC8, [this](sh2_ctx &c) { spills.push_back(c.r[5]); });
        f.stub(demo::F_06061600, [this](sh2_ctx &c) { errors.push_back(c.r[4]); });
        f.stub(demo::F_06061CD4);
        // Unsigned remainder of R1 by R0, which wraps a chunk's offset into the ring.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    }
    uint32_t go() {
        f.c.r[4] = H;
        f.run(0x06062ECE);
        return f.c.r[0];
    }
};

TEST(DemoVideo, RawDecode) {
    video t({{0x80000005u, 0x1000}, {20, 0x1000}});
    t.now = 5;
    EXPECT_EQ(t.go(), 0u);
    ASSERT_EQ(t.decodes.size(), 1u);
    // R7 is the byte 0xFF from HDR + 36, sign-extended. The last two stack words are the ring's
    // start and end, which let the raw copier wrap by itself.
    EXPECT_EQ(t.decodes[0], (std::vector<uint32_t>{RING, 0x060C8340, 0x280, 0xFFFFFFFF, 15, 224, 320, RING,
                                                   RING + 0x50000}));
    EXPECT_TRUE(t.spills.empty());  // the raw copier reads across the ring end itself
    EXPECT_EQ(t.f.get32(C + 32), 1u);
    EXPECT_EQ(t.f.get32(C + 28), 0u);  // bit 31: not a key frame
    EXPECT_EQ(t.f.get32(C + 36), 5u);
    EXPECT_EQ(t.f.get32(C + 40), 10u);
    EXPECT_EQ(t.f.get32(C + 16), 1u);
    EXPECT_EQ(t.releases, std::vector<uint32_t>{0x1000});
}

TEST(DemoVideo, CompressedDecodeAfterTheSpillCopy) {
    video t({{0, 0x800}, {10, 0x800}}, 0x12345678);
    t.f.put32(C + 12, 1);
    // Chunk 1 starts 0x800 bytes into the data; 0x800 modulo a capacity of 0x800 is 0, so it is
    // read from the start of the ring.
    t.f.put32(C + 112, 0x800);  // the chunk's file offset is at the capacity: the remainder
    t.now = 10;
    t.decoder_r0 = 0x7777;
    EXPECT_EQ(t.go(), 0u);
    ASSERT_EQ(t.decodes.size(), 1u);
    EXPECT_EQ(t.decodes[0],
              (std::vector<uint32_t>{RING, 0x060C8340, 0x280, 0xFFFFFFFF, 15, S + 436, 0, 0x44, 21}));
    EXPECT_EQ(t.spills, std::vector<uint32_t>{RING});
    // The decoder's non-zero result goes to the error function unchanged, and the stage still
    // returns 0.
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x7777});
    EXPECT_EQ(t.f.get32(C + 32), 1u);  // shown all the same
}

TEST(DemoVideo, WaitsAndStalls) {
    struct row {
        const char *name;
        uint32_t state, pending, waiting, cont, loaded;
        uint32_t stall, late_data;
    };
    // Stalls at C + 296 and late data at C + 300 are counted in state 4 but not while preloading.
    // The chunk needs 0x800 + 0x1000 = 0x1800 bytes, so 0x17FF is one byte short.
    const row rows[] = {
        {"display pending", 4, 1, 0, 0, 0x100000, 1, 0},
        {"continuation flag", 4, 0, 0, 1, 0x100000, 1, 0},
        {"a frame waits, playing", 4, 0, 1, 0, 0x100000, 1, 0},
        {"a frame waits, preloading", 3, 0, 1, 0, 0x100000, 0, 0},
        {"not loaded, playing", 4, 0, 0, 0, 0x17FF, 0, 1},
        {"not loaded, preloading", 3, 0, 0, 0, 0x17FF, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        video t({{0, 0x1000}});
        t.f.put32(C + 4, r.state);
        t.f.put32(C + 8, r.pending);
        t.f.put32(C + 32, r.waiting);
        t.f.put32(C + 184, r.cont);
        t.f.put32(C + 84, r.loaded);
        EXPECT_EQ(t.go(), 0xFFFFFFFFu);
        EXPECT_EQ(t.f.get32(C + 296), r.stall);
        EXPECT_EQ(t.f.get32(C + 300), r.late_data);
        EXPECT_TRUE(t.decodes.empty());
    }
}

TEST(DemoVideo, LateFrames) {
    struct row {
        const char *name;
        std::vector<std::pair<uint32_t, uint32_t>> chunks;
        uint32_t loaded, no_drop;
        bool dropped;
    };
    // The first row meets all the conditions for a drop and each later row breaks one of them.
    // 0xFFFFFFFF marks audio, and bit 31 a frame that depends on earlier ones, so decoding can't
    // resume there.
    const row rows[] = {
        {"next is a loaded key frame: dropped", {{0, 0x100}, {10, 0x100}}, 0x100000, 0, true},
        {"next is a non-key frame", {{0, 0x100}, {0x8000000A, 0x100}}, 0x100000, 0, false},
        {"next is audio", {{0, 0x100}, {0xFFFFFFFF, 0x100}}, 0x100000, 0, false},
        {"next not yet loaded", {{0, 0x100}, {10, 0x100}}, 0x800 + 0x1FF, 0, false},
        {"no next chunk", {{0, 0x100}}, 0x100000, 0, false},
        {"drops disabled", {{0, 0x100}, {10, 0x100}}, 0x100000, 1, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        video t(r.chunks);
        t.now = 100;  // frame 0 ends at 10: late
        t.f.put32(C + 84, r.loaded);
        t.f.put32(C + 64, r.no_drop);
        EXPECT_EQ(t.go(), 0u);
        EXPECT_EQ(t.f.get32(C + 284), r.dropped ? 1u : 0u);
        EXPECT_EQ(t.f.get32(C + 12), r.dropped ? 1u : 0u);  // the caller advances past the decoded one
        // A dropped frame still counts as handled and its bytes are released, or the ring would
        // never get that space back. Chunk 1 ends at 20 and is late as well, but with no chunk
        // after it, it is decoded.
        EXPECT_EQ(t.f.get32(C + 16), r.dropped ? 2u : 1u);
        EXPECT_EQ(t.f.get32(C + 36), r.dropped ? 10u : 0u);
        ASSERT_EQ(t.decodes.size(), 1u);
        EXPECT_EQ(t.decodes[0][0], r.dropped ? RING + 0x100 : RING);
        EXPECT_EQ(t.releases.size(), r.dropped ? 2u : 1u);
    }
}

TEST(DemoVideo, WaitForTimeAndThePreload) {
    struct row {
        const char *name;
        uint32_t stamp, now, loaded;
        uint32_t r0, stall;
    };
    const row rows[] = {
        {"a later frame waits", 30, 20, 0x100000, 0xFFFFFFFFu, 1},
        {"the first frame before the preload", 0, 0, 0xEFFF, 0xFFFFFFFFu, 0},
        {"the first frame with the preload in", 0, 0, 0xF000, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The large second chunk makes the file longer than the preload of 0xF000 bytes, so the
        // file's end can't cut the preload short.
        video t({{r.stamp, 0x100}, {40, 0x100000}});
        // With this word set, the first frame waits for the whole preload: 0xEFFF is one byte
        // short and returns -1 without counting a stall. The late-frame test leaves the word alone
        // and decodes with just 0x9FF bytes loaded.
        t.f.put32(C + 60, 1);
        t.f.put32(C + 84, r.loaded);
        t.now = r.now;
        EXPECT_EQ(t.go(), r.r0);
        EXPECT_EQ(t.f.get32(C + 296), r.stall);
    }
}

}  // namespace
