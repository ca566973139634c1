// The intro player's PCM commands and rings, its memory routines and trace, and raw frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "machine/hle_mem.h"
#include "machine/hle_snd.h"
#include "runtime/sh2_mem.h"
#include "sound/snd_pcm.h"

namespace {

// Tests the intro player's sound path and its helpers: commands posted to the sound driver,
// filling and accounting of the PCM rings, memory and trace routines, and raw frame conversion. A
// test fills guest memory, sets the registers and stack arguments a routine needs, runs it by
// address and checks the results and the bytes written. In the command tests pcm_fixture records
// the accepted posts and the interrupt mask of each try. The last test joins the parts: the sound
// code plays a started stream, and its position bytes drive the movie's clock.
constexpr uint32_t S = 0x06070000u;
constexpr uint32_t FILM = 0x06070800u;

// A movie in slot 0 with sound on; the kernel's run-time routines as stand-ins.
struct pcm_fixture : guest_fixture {
    // streams holds the 6-byte block of each start; channels holds the 10-byte blocks of starts
    // and of level or pitch changes. A refused post adds to neither.
    std::vector<std::vector<uint8_t>> streams, channels;
    std::vector<uint32_t> stops;
    std::vector<uint32_t> masks;  // the interrupt mask at each post
    int busy = 0;                 // posts to refuse before one succeeds
    pcm_fixture() : guest_fixture(&demo_module) {
        put32(demo::SLOT_TABLE, S);
        put32(S + 368, FILM);
        put32(S + 180, 1);
        put32(S + 32, 5);
        put32(S + 48, 0x1A);
        put32(S + 44, 0x2B);
        put32(S + 36, 0x25A60000u);
        put32(S + 40, 0x12345678u);
        stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
        // A post answers 1 while the driver is busy and 0 once it is taken. The mask is noted
        // first, so refused tries count in masks too.
        auto post = [this](sh2_ctx &c) {
            masks.push_back(c.i);
            c.r[0] = busy > 0 ? 1 : 0;
            if (busy > 0) --busy;
        };
        stub(k0::F_06014F56, [this, post](sh2_ctx &c) {
            post(c);
            if (c.r[0] == 0) channels.push_back(get_bytes(c.r[4], 10));
        });
        stub(k0::F_06014DB8, [this, post](sh2_ctx &c) {
            post(c);
            if (c.r[0] == 0) {
                streams.push_back(get_bytes(c.r[4], 6));
                channels.push_back(get_bytes(c.r[5], 10));
            }
        });
        stub(k0::F_06014EE8, [this, post](sh2_ctx &c) {
            post(c);
            if (c.r[0] == 0) stops.push_back(c.r[4]);
        });
        // The added 100 sets the seeding call apart from the posts in the same list, which lets
        // one comparison check their order and masks together.
        stub(demo::F_06063E4A, [this](sh2_ctx &c) { masks.push_back(100 + c.i); });
    }
    // q is the octave table entry that this rate should select. The routine works out the index
    // itself, so a wrong one reads a different entry and gives a different pitch word.
    void rate(uint32_t r, int8_t octave_at, uint32_t q) {
        put32(S + 196, r);
        put8(demo::PCM_OCTAVES + q, (uint8_t)octave_at);
    }
};

TEST(DemoPcm, PitchWords) {
    struct row {
        const char *name;
        uint32_t rate, q;
        int8_t oct;
        uint32_t word;
    };
    // The word holds the negated octave in four bits from bit 11 and a fraction below them. For
    // 32000 Hz, octave 1 gives a base of 22050 and the bits 0x7800; the rest is (9950 << 10) /
    // 22050 = 462, or 0x1CE, so the word is 0x79CE.
    const row rows[] = {
        {"22050 Hz", 22050, 1, 1, 0x7800},
        {"11025 Hz", 11025, 3, 2, 0x7000},
        {"32000 Hz", 32000, 1, 1, 0x7800 | ((32000 - 22050) << 10) / 22050},
        {"44100 Hz", 44100, 0, 0, 0x0000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        pcm_fixture f;
        f.rate(r.rate, r.oct, r.q);
        f.c.r[4] = demo::SLOT_TABLE;
        // 0xFFFFFFFF in a level argument means that the record's level is kept, while R6 = 0x44
        // replaces level B for this post.
        f.c.r[5] = 0xFFFFFFFFu;
        f.c.r[6] = 0x44;
        f.c.i = 3;
        f.run(0x06063EDE);
        EXPECT_EQ(f.c.i, 3u) << "the caller's mask back";
        EXPECT_EQ(f.masks, std::vector<uint32_t>{15});
        ASSERT_EQ(f.channels.size(), 1u);
        const std::vector<uint8_t> &b = f.channels[0];
        EXPECT_EQ(b[0], 5);
        EXPECT_EQ(b[1], 0x1A) << "level A from the record";
        EXPECT_EQ(b[2], 0x44) << "level B from R6";
        EXPECT_EQ((uint32_t)(b[4] << 8 | b[5]), r.word);
        // The four bytes are ORed together, so the result is 0 only if each of them is 0.
        EXPECT_EQ(b[6] | b[7] | b[8] | b[9], 0);
    }
}

TEST(DemoPcm, StartModesAndSeed) {
    struct row {
        const char *name;
        uint8_t channels, bits, mode;
    };
    // The mode byte has 0x80 for stereo and 0x10 for 8-bit samples; mono 16-bit leaves both clear.
    const row rows[] = {
        {"stereo 16-bit", 2, 16, 0x80}, {"mono 8-bit", 1, 8, 0x10}, {"mono 16-bit", 1, 16, 0x00}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        pcm_fixture f;
        f.rate(22050, 1, 1);
        f.put8(FILM + 37, r.channels);
        f.put8(FILM + 38, r.bits);
        f.busy = 2;  // two refusals: tried again with the mask restored in between
        f.c.i = 3;
        f.c.r[4] = demo::SLOT_TABLE;
        f.run(0x06064014);
        ASSERT_EQ(f.streams.size(), 1u);
        // After the mode and a zero byte come the ring's address and length, high byte first. The
        // address 0x25A60000 is sound RAM offset 0x60000, sent shifted right by 4 as 0x6000; of
        // the length 0x12345678 only the low 16 bits, 0x5678, go out.
        EXPECT_EQ(f.streams[0], (std::vector<uint8_t>{r.mode, 0, 0x60, 0x00, 0x56, 0x78}));
        EXPECT_EQ(f.channels[0][1], 0x1A);
        EXPECT_EQ(f.channels[0][2], 0x2B);
        // Two refused tries and the accepted one give three entries of 15; 115 is the seeding
        // call, which must come after the accepted post.
        EXPECT_EQ(f.masks, (std::vector<uint32_t>{15, 15, 15, 115})) << "posts masked; the seed still masked";
        EXPECT_EQ(f.c.i, 3u);
    }
}

TEST(DemoPcm, SoundOffPostsNothing) {
    // The three entries are the level and pitch change, the start and the stop. With the sound
    // flag at S + 180 clear, each must return before it calls or writes anything.
    for (uint32_t entry : {0x06063EDEu, 0x06064014u, 0x060641D8u}) {
        SCOPED_TRACE(gt_hex(entry));
        pcm_fixture f;
        f.put32(S + 180, 0);
        f.c.r[4] = demo::SLOT_TABLE;
        f.c.r[5] = f.c.r[6] = 0xFFFFFFFFu;
        f.run(entry);
        EXPECT_TRUE(f.calls.empty());
        f.expect_ram_only({});
    }
    // The same stop entry with sound on does post, which shows that the silence above comes from
    // the flag.
    pcm_fixture f;
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x060641D8);
    EXPECT_EQ(f.stops, std::vector<uint32_t>{5});
}

TEST(DemoPcm, ADriverThatNeverFreesASlotDoesNotHang) {
    pcm_fixture f;
    f.busy = 1 << 30;
    f.c.r[4] = demo::SLOT_TABLE;
    f.c.i = 2;
    f.run(0x060641D8);
    EXPECT_TRUE(f.stops.empty());
    EXPECT_EQ(f.c.i, 2u);
}

TEST(DemoPcmRing, CopyAndGuardSample) {
    struct row {
        const char *name;
        uint32_t dest;
        uint8_t bits;
        // A copy to the start of a ring also writes its first sample into the last sample of that
        // ring, which is 2 bytes before the end at 16 bits and 1 byte at 8. A copy to any other
        // place writes no guard.
        uint32_t guard_at;  // 0: none
    };
    constexpr uint32_t RING = 0x06078000u, SIZE = 0x100, PARAMS = 0x06071000u;
    const row rows[] = {
        {"first ring, 16-bit", RING, 16, RING + SIZE - 2},
        {"second ring, 8-bit", RING + SIZE, 8, RING + 2 * SIZE - 1},
        {"elsewhere", RING + 0x40, 16, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put32(S + 56 + 128, SIZE);
        f.put32(S + 56 + 132, RING + SIZE);
        f.put32(PARAMS + 32, RING);
        f.put8(FILM + 38, r.bits);
        for (uint32_t k = 0; k < 10; ++k) f.put8(0x06072000u + k, 0xA0 + k);
        // The 0xEE background shows where the copy ends: the byte at dest + 8 must still hold it.
        f.fill(RING, RING + 2 * SIZE, 0xEE);
        f.c.r[4] = S + 56;
        f.c.r[5] = PARAMS;
        f.c.r[6] = FILM;
        f.c.r[7] = r.dest;
        // Stack arguments are pushed last one first, so the source pushed next is the first of the
        // two the routine reads.
        f.push_arg(10);  // two longwords; the last two bytes are not copied
        f.push_arg(0x06072000u);
        f.run(0x060642A8);
        EXPECT_EQ(f.get32(r.dest), 0xA0A1A2A3u);
        EXPECT_EQ(f.get32(r.dest + 4), 0xA4A5A6A7u);
        EXPECT_EQ(f.get8(r.dest + 8), 0xEEu);
        std::vector<ram_range> ok = {{r.dest, r.dest + 8}};
        if (r.guard_at) {
            EXPECT_EQ(f.get8(r.guard_at), 0xA0u);
            if (r.bits == 16) {
                EXPECT_EQ(f.get16(r.guard_at), 0xA0A1u);
            }
            // The guard lies outside the copied range, so it has to be allowed separately, with
            // the width of one sample.
            ok.push_back({r.guard_at, r.guard_at + (r.bits == 16 ? 2u : 1u)});
        }
        f.expect_ram_only(ok);
    }
}

TEST(DemoPcmRing, FreeSpaceAndAdvance) {
    constexpr uint32_t RING = 0x25A60000u, SIZE = 0x8000, OUT = 0x06071000u;
    struct row {
        const char *name;
        uint8_t bits;
        uint32_t queued, write, free, contiguous;
    };
    // 2 blocks played (8192 samples) plus a base of 100.
    const row rows[] = {
        {"16-bit, half full", 16, 8292 + 0x2000, RING + 0x1000, 0x4000, 0x4000},
        {"16-bit, wraps before the free end", 16, 8292 + 0x2000, RING + 0x6000, 0x4000, 0x2000},
        {"8-bit, exactly full", 8, 8292 + SIZE, RING + 0x1000, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put32(demo::SLOT_TABLE, S);
        f.put32(S + 368, FILM);
        f.put8(FILM + 38, r.bits);
        f.put32(S + 200, 2);
        f.put32(S + 216, 100);
        f.put32(S + 208, r.queued);
        f.put32(S + 184, SIZE);
        f.put32(S + 188, RING + SIZE);
        f.put32(S + 192, r.write);
        f.fill(OUT, OUT + 16, 0x77);
        f.c.r[4] = demo::SLOT_TABLE;
        f.c.r[5] = OUT;
        f.c.r[6] = OUT + 4;
        f.c.r[7] = OUT + 8;
        f.push_arg(OUT + 12);
        f.run(0x060643A4);
        EXPECT_EQ(f.get32(OUT + 12), r.free);
        EXPECT_EQ(f.get32(OUT + 8), r.contiguous);
        // A full ring gives null addresses for both channels. Otherwise the second address is the
        // same offset in the second ring, which begins SIZE bytes after the first.
        EXPECT_EQ(f.get32(OUT), r.free ? r.write : 0);
        EXPECT_EQ(f.get32(OUT + 4), r.free ? r.write + SIZE : 0);
    }
    // The advance: samples by depth; a write that lands on the ring's end wraps to its start.
    struct adv {
        const char *name;
        uint8_t bits;
        uint32_t write, bytes, queued_after, write_after;
    };
    // The odd count 0x101 at 16 bits makes 0x80 samples and moves the address by 0x100, so the
    // extra byte is dropped. In the last row 0x20 bytes from 0x10 before the end leave the address
    // 0x10 past the start.
    for (adv a : {adv{"16-bit", 16, RING, 0x101, 0x80, RING + 0x100},
                  adv{"8-bit onto the end", 8, RING + SIZE - 0x10, 0x10, 0x10, RING},
                  adv{"past the end", 8, RING + SIZE - 0x10, 0x20, 0x20, RING + 0x10}}) {
        SCOPED_TRACE(a.name);
        guest_fixture f(&demo_module);
        f.put32(demo::SLOT_TABLE, S);
        f.put32(S + 368, FILM);
        f.put8(FILM + 38, a.bits);
        // The first ring's start is not set in the record here, so the wrap has to follow from the
        // ring size and the second ring's start.
        f.put32(S + 184, SIZE);
        f.put32(S + 188, RING + SIZE);
        f.put32(S + 192, a.write);
        f.c.r[4] = demo::SLOT_TABLE;
        f.c.r[5] = a.bytes;
        f.run(0x06064448);
        EXPECT_EQ(f.get32(S + 208), a.queued_after);
        EXPECT_EQ(f.get32(S + 192), a.write_after);
    }
}

// --- Memory routines and trace ---

constexpr uint32_t BUF = 0x06074000u;
constexpr uint32_t SCRATCH = 0x06076000u;

// The values start at 1, so for the lengths used here each byte is distinct and none is 0; a
// misplaced or missing byte is then easy to see.
std::vector<uint8_t> counting(uint32_t n) {
    std::vector<uint8_t> v(n);
    for (uint32_t k = 0; k < n; ++k) v[k] = (uint8_t)(k + 1);
    return v;
}
// Rotates to the left: byte by moves to the front and the bytes before it go to the end. An empty
// vector skips the loop, so the remainder by 0 is never taken.
std::vector<uint8_t> rotated(std::vector<uint8_t> v, uint32_t by) {
    std::vector<uint8_t> out(v.size());
    for (size_t k = 0; k < v.size(); ++k) out[k] = v[(k + by) % v.size()];
    return out;
}

TEST(DemoMemory, FillsCopiesAndMoves) {
    guest_fixture f(&demo_module);
    f.fill(BUF, BUF + 64, 0xEE);
    f.c.r[4] = BUF;
    f.c.r[5] = 0x12345678;
    f.c.r[6] = 3;
    f.run(0x06064590);
    // The first fill writes 16-bit units from the low half of R5, so a count of 3 covers 6 bytes
    // and the last two stay as they were.
    EXPECT_EQ(f.get_bytes(BUF, 8), (std::vector<uint8_t>{0x56, 0x78, 0x56, 0x78, 0x56, 0x78, 0xEE, 0xEE}));
    EXPECT_EQ(f.c.r[4], BUF);
    // The counter runs one below 0 and is left at -1, while R4 still holds the start. Both are
    // part of what a caller sees.
    EXPECT_EQ(f.c.r[6], 0xFFFFFFFFu);
    f.c.r[6] = 0;
    f.run(0x060645A6);
    EXPECT_EQ(f.c.r[6], 0u) << "a count of 0 does nothing";
    f.c.r[4] = BUF + 16;
    f.c.r[5] = 0xCAFEF00D;
    f.c.r[6] = 2;
    f.run(0x060645A6);
    EXPECT_EQ(f.get32(BUF + 16), 0xCAFEF00Du);
    EXPECT_EQ(f.get32(BUF + 20), 0xCAFEF00Du);
    EXPECT_EQ(f.get32(BUF + 24), 0xEEEEEEEEu);
    EXPECT_EQ(f.c.r[6], 0xFFFFFFFFu);
    // Overlap-safe moves both ways, bytes and longwords.
    struct row {
        const char *name;
        uint32_t routine, to, from, count, unit;
    };
    for (row r :
         {row{"bytes down", 0x060645D6, BUF, BUF + 3, 10, 1},
          row{"bytes up", 0x060645D6, BUF + 3, BUF, 10, 1}, row{"longs down", 0x0606460A, BUF, BUF + 4, 5, 4},
          row{"longs up", 0x0606460A, BUF + 4, BUF, 5, 4},
          row{"copy last first", 0x060645BC, BUF + 32, BUF, 5, 4}}) {
        SCOPED_TRACE(r.name);
        f.put_bytes(BUF, counting(64));
        // The source is saved before the run because the ranges overlap. Moving 10 bytes from BUF
        // to BUF + 3 in rising order would overwrite bytes 3 to 9 before they were read.
        const std::vector<uint8_t> src = f.get_bytes(r.from, r.count * r.unit);
        f.c.r[4] = r.to;
        f.c.r[5] = r.from;
        f.c.r[6] = r.count;
        f.run(r.routine);
        EXPECT_EQ(f.get_bytes(r.to, r.count * r.unit), src);
    }
}

TEST(DemoMemory, Rotations) {
    struct row {
        const char *name;
        uint32_t scratch, size, length, amount;
        bool rotates;
    };
    // Rotating by the full length equals rotating by 0. An amount larger than the scratch is done
    // in turns, each no bigger than the scratch can hold. The last two rows have too little
    // scratch, and the buffer must then stay untouched.
    const row rows[] = {
        {"by 0", SCRATCH, 64, 20, 0, true},
        {"by the length", SCRATCH, 64, 20, 20, true},
        {"by 10 through 8 bytes: 8 as longwords, then 2", SCRATCH, 8, 20, 10, true},
        {"unaligned scratch of 12", SCRATCH + 1, 12, 20, 10, true},
        {"no usable scratch", SCRATCH + 1, 7, 20, 10, false},
        {"scratch under 4", SCRATCH, 3, 20, 10, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put_bytes(BUF, counting(r.length));
        f.c.r[4] = r.scratch;
        f.c.r[5] = r.size;
        f.c.r[6] = BUF;
        f.c.r[7] = r.length;
        f.push_arg(r.amount);
        f.run(0x06064310);
        EXPECT_EQ(f.get_bytes(BUF, r.length),
                  r.rotates ? rotated(counting(r.length), r.amount % r.length) : counting(r.length));
        if (!r.rotates)
            f.expect_ram_only({});
        else
            f.expect_ram_only({{BUF, BUF + r.length}, {SCRATCH, SCRATCH + r.size + 4}});
    }
    // A longword step leaves a length's last 1 to 3 bytes in place.
    guest_fixture f(&demo_module);
    f.put_bytes(BUF, counting(10));
    f.c.r[4] = SCRATCH;
    f.c.r[5] = 64;
    f.c.r[6] = BUF;
    f.c.r[7] = 10;
    f.push_arg(4);
    f.run(0x06064310);
    // With an amount of 4 the step works in longwords: the two in the first 8 bytes change places,
    // and bytes 9 and 10 do not take part. A full rotation would give 5 to 10 followed by 1 to 4.
    EXPECT_EQ(f.get_bytes(BUF, 10), (std::vector<uint8_t>{5, 6, 7, 8, 1, 2, 3, 4, 9, 10}));
}

TEST(DemoTrace, OffTouchesNothingOnAppends) {
    guest_fixture f(&demo_module);
    const char *name = "MOVIELIB";
    for (uint32_t k = 0; k <= 8; ++k) f.put8(demo::TRACE_NAME_SRC + k, k < 8 ? (uint8_t)name[k] : 0);
    // This stands in for a string copy that includes the ending 0 and returns the destination.
    f.stub(k0::F_0601BBCC, [&](sh2_ctx &c) {
        for (uint32_t k = 0;; ++k) {
            f.put8(c.r[4] + k, f.get8(c.r[5] + k));
            if (!f.get8(c.r[5] + k)) break;
        }
        c.r[0] = c.r[4];
    });
    // The nonzero values make it visible that the set-up clears both words.
    f.put32(demo::TRACE_ON, 7);
    f.put32(demo::TRACE_WRAPS, 9);
    f.run(0x060644C8);
    EXPECT_EQ(f.get32(demo::TRACE_WRAPS), 0u);
    EXPECT_EQ(f.get8(demo::TRACE_NAME + 7), (uint32_t)'B');
    EXPECT_EQ(f.get32(demo::TRACE_ON), 0u);
    EXPECT_EQ(f.get32(demo::TRACE_START), 0x04000000u);
    EXPECT_EQ(f.get32(demo::TRACE_END), 0x047FFFF0u);
    EXPECT_EQ(f.get32(demo::TRACE_WRITE), 0x04000010u);
    // The set-up leaves the trace off, so both the string entry and the value entry must return
    // without writing.
    for (uint32_t entry : {0x0606452Au, 0x06064568u}) {
        f.c.r[4] = demo::TRACE_NAME;
        f.run(entry);
        f.expect_ram_only({});
    }
}

TEST(DemoTrace, AppendsWhenOn) {
    // The buffer placed in work RAM for the test.
    constexpr uint32_t TB = 0x06078000u;
    guest_fixture f(&demo_module);
    // The buffer's first 16 bytes are kept for its head, so entries begin at +16; with the end at
    // +36 there are 20 bytes for them, few enough to reach a wrap quickly.
    f.put32(demo::TRACE_ON, 1);
    f.put32(demo::TRACE_START, TB);
    f.put32(demo::TRACE_END, TB + 36);
    f.put32(demo::TRACE_WRITE, TB + 16);
    const char *s = "HELLO";
    for (uint32_t k = 0; k <= 5; ++k) f.put8(0x06079000u + k, k < 5 ? (uint8_t)s[k] : 0);
    f.c.r[4] = 0x06079000u;
    f.run(0x0606452A);
    EXPECT_EQ(f.get32(demo::TRACE_WRITE), TB + 24) << "5 characters advance 8";
    // The buffer's first longword points at the newest entry, not at the next free place.
    EXPECT_EQ(f.get32(TB), TB + 16);
    EXPECT_EQ(f.get8(TB + 20), (uint32_t)'O');
    f.c.r[4] = 0xCAFEF00D;
    f.run(0x06064568);
    EXPECT_EQ(f.get32(TB + 24), 0xCAFEF00Du);
    EXPECT_EQ(f.get32(TB), TB + 24);
    // Two more values reach the end: the wrap starts again at +16 with the marker and the count.
    for (uint32_t k = 0; k <= 2; ++k) f.put8(demo::TRACE_MARKER + k, k < 2 ? (uint8_t) "WR"[k] : 0);
    // Writing stands at +28 here. The value 1 takes it to +32 and the value 2 to +36, which equals
    // the end and causes the wrap. The marker then goes to +16 and the count to +20, so writing
    // goes on at +24.
    f.c.r[4] = 1;
    f.run(0x06064568);
    f.c.r[4] = 2;
    f.run(0x06064568);
    EXPECT_EQ(f.get32(demo::TRACE_WRAPS), 1u);
    EXPECT_EQ(f.get8(TB + 16), (uint32_t)'W');
    EXPECT_EQ(f.get32(TB + 20), 1u) << "the wrap count after the marker";
    EXPECT_EQ(f.get32(demo::TRACE_WRITE), TB + 24);
    // A string that reaches the end wraps the same way.
    f.put32(demo::TRACE_WRITE, TB + 28);
    f.c.r[4] = 0x06079000u;  // "HELLO": 28 + 8 = 36, the end
    f.run(0x0606452A);
    EXPECT_EQ(f.get32(demo::TRACE_WRAPS), 2u);
    EXPECT_EQ(f.get32(TB + 20), 2u);
    EXPECT_EQ(f.get32(demo::TRACE_WRITE), TB + 24);
}

// --- Raw frames ---

TEST(DemoRaw, Conversions) {
    constexpr uint32_t SRC = 0x06074000u, OUT = 0x06076000u, RING_END = SRC + 0x100;
    struct row {
        const char *name;
        uint32_t depth, out_depth;
        std::vector<uint8_t> src;
        uint32_t out_size, want;
    };
    // Source bytes are lowest colour first, and the top bit is set in 15-bit and 32-bit output.
    // For 24 to 15, 0xFF, 0x80 and 0x08 shift to 31, 16 and 1, giving 0x8000 + (1 << 10) + (16 <<
    // 5) + 31 = 0x861F. A 15-bit source only gains the top bit: 0x1234 becomes 0x9234.
    const row rows[] = {
        {"24 to 15", 24, 15, {0xFF, 0x80, 0x08}, 2, 0x861F},
        {"24 to 32", 24, 24, {0x11, 0x22, 0x33}, 4, 0x80332211},
        {"24 to 8", 24, 8, {0x00, 0xFF, 0xFF}, 1, 191},
        {"15", 15, 0, {0x12, 0x34}, 2, 0x9234},
        {"8", 8, 0, {0x5A}, 1, 0x5A},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        // Two rows of two pixels; the output stride 16.
        std::vector<uint8_t> src;
        // The four pixels are packed without padding, so the second row begins right after the
        // first; the stride applies to the output alone.
        for (int k = 0; k < 4; ++k) src.insert(src.end(), r.src.begin(), r.src.end());
        f.put_bytes(SRC, src);
        f.fill(OUT, OUT + 64, 0xEE);
        f.c.r[4] = SRC;
        f.c.r[5] = OUT;
        f.c.r[6] = 16;
        f.c.r[7] = 0x100 | r.depth;  // only the low byte counts
        // Pushed in reverse, the routine's stack arguments read: output depth, the two picture
        // sizes, ring start, ring end.
        f.push_arg(RING_END);
        f.push_arg(SRC);
        f.push_arg(2);
        f.push_arg(2);
        f.push_arg(r.out_depth);
        f.run(0x06065674);
        EXPECT_EQ(f.c.r[0], 0u);
        for (uint32_t y = 0; y < 2; ++y)
            for (uint32_t x = 0; x < 2; ++x) {
                const uint32_t a = OUT + 16 * y + r.out_size * x;
                const uint32_t got = r.out_size == 1 ? f.get8(a) : r.out_size == 2 ? f.get16(a) : f.get32(a);
                EXPECT_EQ(got, r.want) << x << "," << y;
            }
        // Nothing may be written past the second row's last pixel. The gap between the rows is
        // inside the allowed range and so is not checked.
        f.expect_ram_only({{OUT, OUT + 16 + 2 * r.out_size}});
    }
}

TEST(DemoRaw, SuccessivePixelsAndTheFifteenBitWrap) {
    constexpr uint32_t RING = 0x06074000u, RING_END = RING + 0x100, OUT = 0x06076000u;
    struct row {
        const char *name;
        uint32_t depth, from;
        std::vector<uint8_t> src;
        std::vector<uint32_t> want;  // 24 -> 32-bit pixels, 15 -> 16-bit
    };
    const row rows[] = {
        {"24-bit, a straight row",
         24,
         RING,
         {0x11, 0x22, 0x33, 0x44, 0x55, 0x66},
         {0x80332211u, 0x80665544u}},
        {"15-bit, a straight row", 15, RING, {0x12, 0x34, 0x56, 0x78}, {0x9234u, 0xD678u}},
        {"15-bit across the ring's end", 15, RING_END - 2, {0x12, 0x34}, {0x9234u, 0x8ABCu}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&demo_module);
        f.put_bytes(r.from, r.src);
        f.put_bytes(RING, {0x0A, 0xBC});
        // The two bytes for the wrap row have just overwritten the ring's start, so a row that
        // begins there has its source written again.
        if (r.from == RING) f.put_bytes(RING, r.src);
        f.c.r[4] = r.from;
        f.c.r[5] = OUT;
        f.c.r[6] = 64;
        f.c.r[7] = r.depth;
        // The 2 is the number of pixels in a row and the 1 the number of rows.
        for (uint32_t v : {RING_END, RING, 2u, 1u, 24u}) f.push_arg(v);
        f.run(0x06065674);
        for (size_t k = 0; k < r.want.size(); ++k)
            EXPECT_EQ(r.depth == 24 ? f.get32(OUT + 4 * (uint32_t)k) : f.get16(OUT + 2 * (uint32_t)k),
                      r.want[k])
                << k;
    }
}

TEST(DemoRaw, RingWrapAndRefusals) {
    constexpr uint32_t RING = 0x06074000u, RING_END = RING + 0x10, OUT = 0x06076000u;
    guest_fixture f(&demo_module);
    // A 24-bit pixel that straddles the ring's end takes its last byte from the ring's start.
    f.put_bytes(RING_END - 2, {0x11, 0x22});
    f.put8(RING, 0x33);
    f.c.r[4] = RING_END - 2;
    f.c.r[5] = OUT;
    f.c.r[6] = 4;
    f.c.r[7] = 24;
    f.push_arg(RING_END);
    f.push_arg(RING);
    f.push_arg(1);
    f.push_arg(1);
    f.push_arg(24);
    f.run(0x06065674);
    EXPECT_EQ(f.get32(OUT), 0x80332211u);
    // One pass has an unsupported depth of 16, the other a valid depth with an output address of
    // 0. R0 is 0 here as it is after a conversion, so only the untouched memory shows the refusal.
    for (uint32_t depth : {16u, 0u}) {
        SCOPED_TRACE(depth);
        guest_fixture g(&demo_module);
        g.c.r[4] = RING;
        g.c.r[5] = depth ? OUT : 0;
        g.c.r[6] = 4;
        g.c.r[7] = depth ? depth : 24;
        for (uint32_t v : {RING_END, RING, 1u, 1u, 24u}) g.push_arg(v);
        g.run(0x06065674);
        EXPECT_EQ(g.c.r[0], 0u);
        g.expect_ram_only({});
    }
}

}  // namespace

// --- The PCM start on the native sound side, and its position bytes as the movie's clock --------------

namespace {

// The kernel's PCM start as a stand-in: the two blocks into one sound command (code 0x85: stream and
// mode, level, ring address >> 4, ring length, pitch) handed to the sound side as the memory map hands
// every finished command.
void kernel_pcm_start(guest_fixture &f, sh2_ctx &c) {
    const std::vector<uint8_t> stream = f.get_bytes(c.r[4], 6), channel = f.get_bytes(c.r[5], 10);
    snd_command cmd{};
    cmd.b[0] = 0x85;
    cmd.b[2] = (uint8_t)(channel[0] | stream[0]);
    cmd.b[3] = channel[1];
    cmd.b[4] = stream[2];
    cmd.b[5] = stream[3];
    cmd.b[6] = stream[4];
    cmd.b[7] = stream[5];
    cmd.b[8] = channel[4];
    cmd.b[9] = channel[5];
    hle_snd_command(&cmd);
    c.r[0] = 0;
}

TEST(DemoPcm, TheSoundSidesPositionBytesAdvanceTheClock) {
    guest_fixture f(&demo_module);
    // The bus and both sound parts hold global state, so they are set up again before the guest
    // writes to sound RAM or a command is queued.
    hle_bus_install();
    hle_snd_reset();
    snd_pcm_reset();
    constexpr uint32_t AREA = 0x1000;  // the sound driver's command area
    sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, AREA);
    f.put32(demo::SOUND_COMMAND_AREA, AREA);  // the same word, as the guest reads it through the bus
    f.put32(demo::SLOT_TABLE, S);
    f.put32(S + 368, FILM);
    f.put8(FILM + 37, 1);
    f.put8(FILM + 38, 16);
    f.put32(S + 180, 1);
    f.put32(S + 32, 3);  // stream 3
    f.put32(S + 36, 0x25A60000u);
    f.put32(S + 40, 0x4000);  // ring length in samples
    f.put32(S + 196, 22050);
    f.put8(demo::PCM_OCTAVES + 1, 1);  // 22,050 Hz: octave -1, fns 0
    for (uint32_t n = 0; n < 8; ++n) f.put8(demo::PCM_CHANNEL_BITS + n, 1u << n);
    f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
    f.stub(k0::F_0601BA04, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[0] >> (c.r[1] & 31)); });
    f.stub(k0::F_06014DB8, [&](sh2_ctx &c) { kernel_pcm_start(f, c); });
    f.stub(demo::F_06063590);
    // Only index 0 yields a slot; the others give 0, so the clock routine finds this one movie.
    f.stub(demo::F_06062794, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0 ? demo::SLOT_TABLE : 0; });
    f.c.r[4] = demo::SLOT_TABLE;
    f.run(0x06064014);
    // The sound side takes the command and plays the ring.
    snd_command cmd;
    // The command has to be taken from the queue and started by hand, as nothing else runs the
    // sound side in this test.
    ASSERT_TRUE(hle_snd_pop(&cmd));
    ASSERT_EQ(cmd.b[0], 0x85);
    snd_pcm_start(&cmd);
    ASSERT_TRUE(snd_pcm[3].running);
    EXPECT_NEAR(snd_pcm_rate(snd_pcm[3].pitch), 22050.0, 0.01);
    EXPECT_EQ(snd_pcm[3].ring, 0x60000u) << "the ring's sound-RAM offset";
    EXPECT_EQ(f.get8(demo::PCM_STATUS_CACHE + 3), 0u) << "seeded from the stream's byte before any play";
    // The clock counts blocks from three vblanks after its start.
    f.put32(S + 60, 4);
    // The block count starts at 0, with the frame count 10 and the start frame 0, so the three
    // vblanks have already passed.
    f.put32(S + 200, 0);
    f.put32(demo::FRAME_COUNT, 10);
    f.put32(S + 328, 0);
    // Each output frame takes two floats, one per side.
    std::vector<float> out(2 * 512);
    uint32_t blocks_seen = 0;
    // 4096 samples at 22,050 Hz are 8,192 output frames at 44,100 Hz: two blocks in 20,000 frames.
    for (int k = 0; k < 40; ++k) {
        // The order matters: render moves the stream on, the position bytes are then published,
        // and the clock routine reads them last. Forty rounds of 512 make 20,480 output frames, or
        // 10,240 samples; that is two and a half blocks, so two are counted, and the ring of
        // 0x4000 samples has not yet wrapped.
        snd_pcm_render(3, out.data(), 512);
        snd_pcm_write_positions();
        f.run(0x06063E70);
        blocks_seen = f.get32(S + 200);
    }
    EXPECT_EQ(blocks_seen, 2u);
    // The cached byte has followed the stream's position up to block 2, so the next run counts
    // only blocks after it.
    EXPECT_EQ(f.get8(demo::PCM_STATUS_CACHE + 3), 2u);
}

}  // namespace
