// The stream ring and the movie header: write areas before and after the header parse, commits and
// releases (deferred while a transfer list runs), the spill copy of a chunk past the ring end, the
// header pre-read, and the header parse with its refusals and the buffer layout it makes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// The handle is the address of a table slot, not of the stream block. The slot holds S, so a
// routine given H has to load the block's address from it first.
constexpr uint32_t H = demo::SLOT_TABLE + 8;
constexpr uint32_t S = 0x060A0000u;
// Offsets from S and from C reach into the same block: S + 368 and C + 312 are one longword, so
// check a new field against both bases.
constexpr uint32_t C = S + 56;
constexpr uint32_t B = 0x06068340u;  // the intro's buffer
constexpr uint32_t OUT = 0x060C0000u;

struct ring {
    guest_fixture f{&demo_module};
    std::vector<uint32_t> errors;
    ring() {
        f.put32(H, S);
        // The stub keeps the error code from r4 and returns 0, so a refusal shows up as a list
        // entry.
        f.stub(demo::F_06061600, [this](sh2_ctx &c) {
            errors.push_back(c.r[4]);
            c.r[0] = 0;
        });
        // Host arithmetic stands in for the division helpers: r1 is the dividend and r0 the
        // divisor, which must not be zero. This one is signed; the next is unsigned and leaves the
        // quotient in both registers.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) {
            c.r[0] = c.r[1] / c.r[0];
            c.r[1] = c.r[0];
        });
    }
    // A ring of `size` bytes at the buffer start: loaded, released, write and read addresses.
    void layout(uint32_t size, uint32_t loaded, uint32_t released, uint32_t write, uint32_t read,
                uint32_t state) {
        // Loaded and released are running totals that do not wrap with the ring; their difference
        // is the number of bytes held. The addresses are stored as given, not derived from the
        // totals.
        f.put32(C + 4, state);
        f.put32(C + 84, loaded);
        f.put32(C + 88, released);
        f.put32(C + 92, write);
        f.put32(C + 96, read);
        f.put32(C + 100, B);
        f.put32(C + 104, B + size);
        f.put32(C + 112, size);
    }
    void write_area() {
        // r5 to r7 point at the three results: the write address, the bytes free in one piece from
        // there, and the total free bytes.
        f.c.r[4] = H;
        f.c.r[5] = OUT;
        f.c.r[6] = OUT + 4;
        f.c.r[7] = OUT + 8;
        f.run(0x06061AC0);
    }
};

TEST(DemoRing, WriteArea) {
    struct row {
        const char *name;
        uint32_t loaded, released, write, read, state;
        uint32_t addr, contiguous;
        int32_t total;
        uint32_t write_after;
    };
    const uint32_t N = 0x10000;
    // Total free is the size less (loaded - released). In the second row 0x2000 bytes are held, so
    // 0xE000 are free, but only 0xD000 lie before the ring end; the other 0x1000 sit below the
    // read address.
    const row rows[] = {
        {"empty ring", 0, 0, B, B, 3, B, N, (int32_t)N, B},
        {"write ahead of read: up to the ring end", 0x3000, 0x1000, B + 0x3000, B + 0x1000, 3, B + 0x3000,
         N - 0x3000, (int32_t)(N - 0x2000), B + 0x3000},
        {"write behind read: all free space", N + 0x1000, 0x3000, B + 0x1000, B + 0x3000, 3, B + 0x1000,
         0x2000, 0x2000, B + 0x1000},
        {"at the end in state 3: wraps", N, 0x2000, B + N, B + 0x2000, 3, B, 0x2000, 0x2000, B},
        {"at the end in state 2: stays, nothing contiguous", N - 0x800, 0, B + N, B, 2, B + N, 0, 0x800,
         B + N},
        {"full", N, 0, B + 0x100, B + 0x100, 3, 0, 0, 0, B + 0x100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ring t;
        t.layout(N, r.loaded, r.released, r.write, r.read, r.state);
        t.write_area();
        EXPECT_EQ(t.f.get32(OUT), r.addr);
        EXPECT_EQ(t.f.get32(OUT + 4), r.contiguous);
        EXPECT_EQ((int32_t)t.f.get32(OUT + 8), r.total);
        // The query can itself move the stored write address: in state 3 a write address at the
        // ring end goes back to B.
        EXPECT_EQ(t.f.get32(C + 92), r.write_after);
    }
}

TEST(DemoRing, CommitAndRelease) {
    ring t;
    const uint32_t N = 0x10000;
    // The write address is 0x800 before the end, so a commit of 0x800 lands exactly on it. The
    // read address is 0x100 before the end, so a release of 0x200 passes it and comes out at B +
    // 0x100.
    t.layout(N, 0x1000, 0, B + N - 0x800, B + N - 0x100, 3);
    t.f.c.r[4] = H;
    t.f.c.r[5] = 0x800;
    t.f.run(0x06061B34);
    EXPECT_EQ(t.f.get32(C + 84), 0x1800u);
    EXPECT_EQ(t.f.get32(C + 92), B);  // wrapped at the end
    t.f.c.r[4] = H;
    t.f.c.r[5] = 0x200;
    t.f.run(0x06061C10);
    EXPECT_EQ(t.f.get32(C + 88), 0x200u);
    EXPECT_EQ(t.f.get32(C + 96), B + 0x100);
    EXPECT_TRUE(t.f.calls.empty());  // no trace words while tracing is off
    // While a transfer list runs the release waits.
    t.f.put32(C + 196, 1);
    // A release already waiting: the new 0x300 must be added to this 0x10, not replace it, and the
    // released total must stay at 0x200.
    t.f.put32(C + 204, 0x10);
    t.f.c.r[4] = H;
    t.f.c.r[5] = 0x300;
    t.f.run(0x06061C82);
    EXPECT_EQ(t.f.get32(C + 204), 0x310u);
    EXPECT_EQ(t.f.get32(C + 88), 0x200u);
    // With tracing on, the commit's words.
    t.f.put32(demo::TRACE_ON, 1);
    t.f.put32(demo::FRAME_COUNT, 0x10007);
    std::vector<uint32_t> words;
    t.f.stub(demo::F_06064568, [&](sh2_ctx &c) { words.push_back(c.r[4]); });
    t.f.c.r[4] = H;
    t.f.c.r[5] = 0x1000;
    t.f.run(0x06061B34);
    // The last word is the bytes held after the commit: loaded is 0x1800 + 0x1000, and only the
    // 0x200 really released is taken off, not the 0x310 still waiting. The second word's low half
    // matches that of the frame count.
    EXPECT_EQ(words, (std::vector<uint32_t>{0x52577269u, 0x00020007u, H, 0x2800u - 0x200u}));
}

TEST(DemoRing, MakeContiguous) {
    struct row {
        const char *name;
        uint32_t before_end, size;
        int32_t longwords;  // -1: no copy
    };
    // The bytes past the end are size - before_end, rounded up to longwords: 10 - 4 = 6 bytes need
    // two, and a single byte still needs one.
    const row rows[] = {
        {"10 bytes from 4 before the end: 2 longwords", 4, 10, 2},
        {"ends exactly at the end: no copy", 16, 16, -1},
        {"one byte past", 16, 17, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ring t;
        t.layout(0x10000, 0, 0, B, B, 3);
        std::vector<uint32_t> copy;
        t.f.stub(demo::F_060645BC, [&](sh2_ctx &c) { copy = {c.r[4], c.r[5], c.r[6]}; });
        t.f.c.r[4] = H;
        t.f.c.r[5] = B + 0x10000 - r.before_end;
        t.f.c.r[6] = r.size;
        t.f.run(0x06061BC8);
        if (r.longwords < 0) {
            EXPECT_TRUE(copy.empty());
        } else {
            // The chunk's tail lies at the ring start, so it is copied from B to just past the
            // ring end, where it follows the chunk's first part.
            EXPECT_EQ(copy, (std::vector<uint32_t>{B + 0x10000, B, (uint32_t)r.longwords}));
        }
    }
}

TEST(DemoRing, HeaderPreRead) {
    ring t;
    std::vector<uint32_t> asks;
    const uint32_t READ = 0x06066140;
    // The read routine is reached through a pointer in the stream block, so the stub's address has
    // to be stored there.
    t.f.put32(S + 424, READ);
    t.f.put32(S + 368, B);
    t.f.put32(B + 4, 0x1900);  // a header of 6,400 bytes: three more sectors
    t.f.stub(READ, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], H);
        asks.push_back(c.r[5]);
        // Each read delivers all it was asked for, so the result is the sum of both requests.
        c.r[0] = c.r[5];
    });
    t.f.c.r[4] = H;
    t.f.run(0x06061106);
    // The first sector holds the header length. 6,400 bytes round up to 8,192, and taking off the
    // 2,048 already read leaves 6,144.
    EXPECT_EQ(asks, (std::vector<uint32_t>{2048, 6144}));
    EXPECT_EQ(t.f.c.r[0], 8192u);
    // A zero handle is refused with an error and a result of 0.
    t.f.c.r[4] = 0;
    t.f.run(0x06061106);
    EXPECT_EQ(t.f.c.r[0], 0u);
    EXPECT_EQ(t.errors, std::vector<uint32_t>{0x504});
}

// A header at the buffer start: L bytes, video code, sound word, chunk sizes (audio when negative).
struct movie {
    // The sound word carries the sample rate in its upper half.
    uint32_t L = 0x800, video = 0x72617720, sound = 22050u << 16, area = 0x8000;
    uint8_t bits = 16;
    // Audio chunks are the second and fourth, so the largest is 0x9000 and the last audio index is
    // 3. The 0x20000 picture chunk is larger than the spill area but does not count with this
    // video code.
    std::vector<int32_t> chunks = {0x4000, -0x9000, 0x20000, -0x2000};
};
// Writes the stream fields and a header, then runs the parse and returns its r0: 0 when the header
// is taken, 0xFFFFFFFF otherwise. It leaves the released total and read address alone, so a test
// can set them beforehand.
uint32_t parse(ring &t, const movie &m, uint32_t loaded, uint32_t size = 0x60000,
               uint32_t magic = 0x46494C4D) {
    t.f.put32(S + 4, B);
    t.f.put32(S + 8, size);
    t.f.put32(S + 24, 1);
    t.f.put32(S + 36, 0x25A60000);
    t.f.put32(S + 40, m.area);
    t.f.put32(S + 368, B);
    t.f.put32(C + 84, loaded);
    // Before the parse the ring is the whole buffer less a provisional 0xB000 spill area.
    t.f.put32(C + 112, size - 0xB000);
    t.f.put32(C + 116, 0xB000);
    t.f.put32(B, magic);
    t.f.put32(B + 4, m.L);
    t.f.put32(B + 24, m.video);
    t.f.put8(B + 36, 0xF0);
    t.f.put8(B + 38, m.bits);
    t.f.put32(B + 40, m.sound);
    t.f.put32(B + 60, (uint32_t)m.chunks.size());
    for (size_t k = 0; k < m.chunks.size(); ++k) {
        int32_t v = m.chunks[k];
        t.f.put32(B + 64 + 16 * (uint32_t)k + 4, (uint32_t)(v < 0 ? -v : v));
        // All ones in an entry's third longword marks an audio chunk.
        t.f.put32(B + 64 + 16 * (uint32_t)k + 8, v < 0 ? 0xFFFFFFFFu : 0);
    }
    t.f.c.r[4] = H;
    t.f.run(0x060620EE);
    return t.f.c.r[0];
}

TEST(DemoHeader, RefusalsAndWaits) {
    struct row {
        const char *name;
        movie m;
        uint32_t loaded, size, magic;
        std::vector<uint32_t> errors;
    };
    movie plain;
    movie l530 = plain;
    l530.L = 0x530;
    movie small_area = plain;
    small_area.area = 0x4000;
    movie odd_area = plain;
    odd_area.area = 0x8800;
    movie big_area = plain;
    big_area.area = 0x12000;
    movie huge_chunk = plain;
    huge_chunk.chunks = {0x100, -0xC000};
    // With a size of 0xB700 the ring is only 0x700 bytes, less than the 0x800-byte header. The
    // first two rows lack data and report no error.
    const row rows[] = {
        {"7 bytes loaded", plain, 7, 0x60000, 0x46494C4D, {}},
        {"0x52F of a 0x530-byte header", l530, 0x52F, 0x60000, 0x46494C4D, {}},
        {"wrong magic", plain, 0x1000, 0x60000, 0x46494C4E, {0x303}},
        {"header longer than the ring", plain, 0x1000, 0xB700, 0x46494C4D, {0x302}},
        {"a 0x4000-sample sound area", small_area, 0x1000, 0x60000, 0x46494C4D, {0x304}},
        {"a sound area not of 4,096", odd_area, 0x1000, 0x60000, 0x46494C4D, {0x305}},
        {"a sound area too large", big_area, 0x1000, 0x60000, 0x46494C4D, {0x305}},
        {"a chunk larger than the spill area", huge_chunk, 0x1000, 0x60000, 0x46494C4D, {0x301}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ring t;
        // Waiting and refusing give the same result; only the error list tells them apart.
        EXPECT_EQ(parse(t, r.m, r.loaded, r.size, r.magic), 0xFFFFFFFFu);
        EXPECT_EQ(t.errors, r.errors);
        EXPECT_NE(t.f.get32(C + 4), 3u);
    }
}

TEST(DemoHeader, Layout) {
    struct row {
        const char *name;
        movie m;
        uint32_t spill, ring, last_audio, pcm_bytes;
    };
    movie intro;
    movie big = intro;
    // 0x9100 is not a multiple of 0x800, so the spill area is rounded up to 0x9800.
    big.chunks = {0x100, -0x9100};
    movie silent = intro;
    silent.sound = 0;
    movie compressed = intro;
    compressed.video = 0x12345678;
    // The picture chunk of 0x9800 now sets the spill size, while the last audio index stays 1.
    compressed.chunks = {0x100, -0x2000, 0x9800};
    movie eight = intro;
    eight.bits = 8;
    const row rows[] = {
        {"the intro's buffer, largest audio chunk 0x9000", intro, 0x9000, 0x60000 - 0x9000 - 0x800, 3,
         0x10000},
        {"largest 0x9100 leaves 0x9800", big, 0x9800, 0x60000 - 0x9800 - 0x800, 1, 0x10000},
        {"no sound: the last audio index is 0x7FFFFFFF", silent, 0x9000, 0x60000 - 0x9000 - 0x800, 0x7FFFFFFF,
         0x10000},
        {"compressed video counts its pictures too", compressed, 0x9800, 0x60000 - 0x9800 - 0x800, 1,
         0x10000},
        {"8-bit sound", eight, 0x9000, 0x60000 - 0x9000 - 0x800, 3, 0x8000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ring t;
        // Nonzero starting values show that the parse adds the header's 0x800 bytes to both,
        // rather than overwriting them.
        t.f.put32(C + 88, 0x100);
        t.f.put32(C + 96, B + 0x100);
        EXPECT_EQ(parse(t, r.m, 0x1000), 0u);
        EXPECT_TRUE(t.errors.empty());
        EXPECT_EQ(t.f.get32(C + 4), 3u);
        EXPECT_EQ(t.f.get32(C + 20), 0x800u);
        EXPECT_EQ(t.f.get32(C + 108), 0x800u);
        EXPECT_EQ(t.f.get32(C + 116), r.spill);
        EXPECT_EQ(t.f.get32(C + 112), r.ring);
        EXPECT_EQ(t.f.get32(C + 100), B + 0x800);
        // The header sectors come first, then the ring, then the spill area, and together they
        // fill the buffer: 0x800 + 0x56800 + 0x9000 = 0x60000.
        EXPECT_EQ(t.f.get32(C + 104), B + 0x800 + r.ring);
        EXPECT_EQ(t.f.get32(C + 72), r.last_audio);
        // The header byte 0xF0 is sign-extended.
        EXPECT_EQ(t.f.get32(C + 52), 0xFFFFFFF0u);
        EXPECT_EQ(t.f.get32(C + 140), r.m.sound >> 16);
        EXPECT_EQ(t.f.get32(C + 128), r.pcm_bytes);
        // The end of the sound area, whose 0x8000 samples take two bytes each at 16 bits and one
        // at 8.
        EXPECT_EQ(t.f.get32(C + 132), 0x25A60000u + r.pcm_bytes);
        EXPECT_EQ(t.f.get32(C + 88), 0x900u);
        EXPECT_EQ(t.f.get32(C + 96), B + 0x900);
        EXPECT_EQ(t.f.get32(C + 48), r.m.sound == 0 ? 1u : 0u);
    }
    {
        SCOPED_TRACE("a 0x530-byte header rounds to one sector");
        ring t;
        movie m;
        // Exactly 0x530 loaded bytes are enough. The true length is kept, and the rounded one
        // places the ring.
        m.L = 0x530;
        EXPECT_EQ(parse(t, m, 0x530), 0u);
        EXPECT_EQ(t.f.get32(C + 20), 0x530u);
        EXPECT_EQ(t.f.get32(C + 108), 0x800u);
    }
}

}  // namespace
