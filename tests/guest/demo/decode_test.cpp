// Decoding a chosen chunk outside the timed playback: chunk n alone and the key-frame seek.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two guest routines, 0x06061250 for one chosen chunk and 0x060613F4 for a seek, against a
// hand-built movie whose parser, decoders and error report are stubs. The slot at H points to the
// state at S, which points to the header at HDR with its chunk table. The stubs record what they
// are handed, so each case compares the reported codes, the ring addresses or full decoder
// arguments, and the words at C + 8 and C + 24. No picture data is decoded.
constexpr uint32_t H = demo::SLOT_TABLE + 20;
constexpr uint32_t S = 0x060A0000u, C = S + 56;
constexpr uint32_t HDR = 0x06090000u;
constexpr uint32_t RING = 0x06070000u, RING_CAP = 0x10000u, DATA = 0x100u;
constexpr uint32_t AUDIO = 0xFFFFFFFFu, LATE = 0x80000000u;  // time stamps: an audio chunk, no key frame

// The stubs capture this, so a movie must stay where it was built and not be copied or moved. They
// read parse_r0, parse_reports and decoder_r0 when called, so a test may set these after
// construction but before go.
struct movie {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> errors, decoded;  // reported codes; ring addresses handed to the decoder
    std::vector<std::vector<uint32_t>> args;
    uint32_t parse_r0 = 0, decoder_r0 = 0;
    bool parse_reports = false;

    // Chunks of 0x400 bytes each, one after the other from the data start, with their time stamps.
    movie(const std::vector<uint32_t> &stamps, bool raw = true) {
        f.put32(H, S);
        f.put32(S + demo::HEADER_PTR, HDR);
        f.put32(S + 16, 0x060C8340);
        f.put32(S + 20, 640);
        f.put32(C + 20, DATA);
        f.put32(C + 52, 16);
        f.put32(C + 68, 21);
        // File bytes loaded so far. 0x8000 covers every table built here: the longest, seven
        // chunks, ends at 0x100 + 7 * 0x400 = 0x1D00.
        f.put32(C + 84, 0x8000);
        f.put32(C + 100, RING);
        f.put32(C + 104, RING + RING_CAP);
        f.put32(C + 108, 0);
        f.put32(C + 112, RING_CAP);
        f.put32(HDR + 24, raw ? demo::RAW_VIDEO : 0x63766964u);
        f.put32(HDR + 28, 224);
        f.put32(HDR + 32, 320);
        // A single byte with its top bit set, so the expected argument 0xFFFFFFF0 proves that it
        // is sign-extended.
        f.put8(HDR + 36, 0xF0);
        f.put32(HDR + 44, 0x4444);
        f.put32(HDR + 60, (uint32_t)stamps.size());
        for (uint32_t i = 0; i < stamps.size(); ++i) {
            // Table entries are 16 bytes apart and hold offset, size and time stamp. The offset
            // counts from the data start, so chunk 2 lies at file offset 0x100 + 0x800 = 0x900.
            f.put32(HDR + 64 + 16 * i, 0x400 * i);
            f.put32(HDR + 68 + 16 * i, 0x400);
            f.put32(HDR + 72 + 16 * i, stamps[i]);
        }
        f.stub(demo::F_06061600, [this](sh2_ctx &c) { errors.push_back(c.r[4]); });
        f.stub(demo::F_060620EE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], H);
            // Stands for a parser that has already left its own code; the caller must then add no
            // 0xA01 of its own.
            if (parse_reports) f.put32(demo::LAST_ERROR, 0x301);
            c.r[0] = parse_r0;
        });
        // Remainder helper with its own register convention: dividend in r1, divisor in r0, result
        // in r0.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(demo::F_06061BC8, [this](sh2_ctx &c) {
            args.push_back({demo::F_06061BC8, c.r[4], c.r[5], c.r[6]});
        });
        for (uint32_t dec : {demo::F_06065674, demo::F_060652DA})
            f.stub(dec, [this, dec](sh2_ctx &c) {
                decoded.push_back(c.r[4]);
                std::vector<uint32_t> a = {dec, c.r[4], c.r[5], c.r[6], c.r[7]};
                // Arguments beyond the four in r4 to r7 are read from the stack, starting at r15.
                for (uint32_t k = 0; k < 5; ++k) a.push_back(f.get32(c.r[15] + 4 * k));
                args.push_back(a);
                c.r[0] = decoder_r0;
            });
    }
    void go(uint32_t addr, uint32_t n) {
        f.c.r[4] = H;
        f.c.r[5] = n;
        f.run(addr);
    }
};

// Holds only while the ring starts at file offset 0 and the chunk lies within its first pass; the
// wrap cases work out their own addresses.
uint32_t at(uint32_t i) {
    return RING + DATA + 0x400 * i;
}

TEST(DemoDecode, OneChunkFailures) {
    struct row {
        const char *name;
        uint32_t parse_r0;
        bool parse_reports;
        uint32_t n, loaded;
        std::vector<uint32_t> errors;
    };
    // In the last row chunk 2 ends at DATA + 0xC00 and the loaded count is one byte short of that.
    const row rows[] = {
        {"header not yet in", 1, false, 0, 0x8000, {0xA01}},
        {"header refused with its own report", 1, true, 0, 0x8000, {}},
        {"an audio chunk", 0, false, 1, 0x8000, {0xA02}},
        {"the chunk only partly in", 0, false, 2, DATA + 0xBFF, {0xA01}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        movie m({0, AUDIO, 10});
        m.parse_r0 = r.parse_r0;
        m.parse_reports = r.parse_reports;
        m.f.put32(C + 84, r.loaded);
        m.f.put32(C + 8, 0);
        m.go(0x06061250, r.n);
        EXPECT_EQ(m.errors, r.errors);
        EXPECT_TRUE(m.decoded.empty());
        EXPECT_EQ(m.f.get32(C + 8), 0u);
    }
}

TEST(DemoDecode, OneChunkRawAndCompressed) {
    {
        SCOPED_TRACE("raw, a key frame");
        movie m({0, AUDIO, 10});
        m.go(0x06061250, 2);
        // The raw decoder gets the ring's start and end as its last two arguments, and F_06061BC8
        // is not called on this path.
        const std::vector<std::vector<uint32_t>> want = {
            {demo::F_06065674, at(2), 0x060C8340, 640, 0xFFFFFFF0u, 16, 224, 320, RING, RING + RING_CAP}};
        EXPECT_EQ(m.args, want);
        EXPECT_EQ(m.f.get32(C + 24), 1u);
        EXPECT_EQ(m.f.get32(C + 8), 1u);
        EXPECT_TRUE(m.errors.empty());
    }
    {
        SCOPED_TRACE("compressed, past the ring's wrap, not a key frame, a decoder error");
        movie m({0, LATE | 10}, false);
        m.f.put32(C + 108, 0x10000);  // the ring holds the file from 0x10000 on
        m.f.put32(C + 84, 0x30000);
        m.f.put32(HDR + 64 + 16, 0x20000);  // file offset 0x20100: 0x100 past one ring length
        m.decoder_r0 = 0x701;
        m.go(0x06061250, 1);
        // 0x20100 less the ring's file offset 0x10000 is 0x10100, which modulo the capacity
        // 0x10000 leaves 0x100.
        const uint32_t p = RING + 0x100;
        const std::vector<std::vector<uint32_t>> want = {
            {demo::F_06061BC8, H, p, 0x400},
            {demo::F_060652DA, p, 0x060C8340, 640, 0xFFFFFFF0u, 16, S + 436, 0, 0x4444, 21}};
        EXPECT_EQ(m.args, want);
        // The decoder's nonzero result is reported as it stands, yet C + 8 is still set to 1.
        EXPECT_EQ(m.errors, std::vector<uint32_t>{0x701});
        EXPECT_EQ(m.f.get32(C + 24), 0u);
        EXPECT_EQ(m.f.get32(C + 8), 1u);
    }
    {
        SCOPED_TRACE("before the ring's file offset");
        movie m({0});
        m.f.put32(C + 108, 0x20000);
        m.f.put32(C + 112, 0x1000);
        m.f.put32(C + 84, 0x30000);
        m.f.put32(HDR + 64, 0x10000);
        m.go(0x06061250, 0);
        // f = 0x10100 lies 0xFF00 before the ring's offset: the ring start less that mod the capacity.
        EXPECT_EQ(m.decoded, std::vector<uint32_t>{RING - 0xF00});
    }
}

TEST(DemoDecode, Seek) {
    struct row {
        const char *name;
        std::vector<uint32_t> stamps;
        uint32_t n, loaded;
        std::vector<uint32_t> chunks;  // decoded, in order
        std::vector<uint32_t> errors;
        uint32_t key, pending;
    };
    // A seek goes back to the nearest key frame at or before n, then decodes forward through n,
    // passing over audio. In the second row chunk 1 is that key frame, so chunk 0 is left out and
    // 2 and 4 are skipped. AUDIO also has the LATE bit set, so it cannot pass for a key frame. In
    // the partly loaded row chunk 1 ends at DATA + 0x800, one byte beyond what is in, and the
    // single 0xA01 shows that the seek ends there.
    const row rows[] = {
        {"a key frame: only itself", {0, LATE | 1, 2}, 2, 0x8000, {2}, {}, 1, 1},
        {"the third video chunk after a key frame",
         {LATE | 1, 2, AUDIO, LATE | 3, AUDIO, LATE | 4, LATE | 5},
         6,
         0x8000,
         {1, 3, 5, 6},
         {},
         0,
         1},
        {"an audio chunk", {0, AUDIO}, 1, 0x8000, {}, {0xA02}, 0, 0},
        {"a chunk on the way only partly in", {0, LATE | 1, LATE | 2}, 2, DATA + 0x7FF, {0}, {0xA01}, 0, 0},
        {"no key frame before: from the first chunk",
         {LATE | 0, AUDIO, LATE | 2},
         2,
         0x8000,
         {0, 2},
         {},
         0,
         1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        movie m(r.stamps);
        m.f.put32(C + 84, r.loaded);
        m.go(0x060613F4, r.n);
        std::vector<uint32_t> want;
        for (uint32_t i : r.chunks) want.push_back(at(i));
        EXPECT_EQ(m.decoded, want);
        EXPECT_EQ(m.errors, r.errors);
        EXPECT_EQ(m.f.get32(C + 24), r.key);
        EXPECT_EQ(m.f.get32(C + 8), r.pending);
    }
    {
        SCOPED_TRACE("a decoder error does not stop the seek");
        movie m({0, LATE | 1});
        m.decoder_r0 = 0x702;
        m.go(0x060613F4, 1);
        EXPECT_EQ(m.decoded, (std::vector<uint32_t>{at(0), at(1)}));
        // One report per failing chunk: both chunks are still decoded, and C + 8 ends up set.
        EXPECT_EQ(m.errors, (std::vector<uint32_t>{0x702, 0x702}));
        EXPECT_EQ(m.f.get32(C + 8), 1u);
    }
}

}  // namespace
