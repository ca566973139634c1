// The intro decoder end to end: a small film of three strips (full and partial codebooks, intra frames
// with and without block flags, an inter frame, a colour key) through the frame set-up, on one CPU and
// on two through the machine's own slave run, against the plain decoder of film.h, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "film.h"
#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "machine/hle_bios.h"
#include "machine/hle_cpu.h"
#include "machine/hle_mem.h"

namespace {

constexpr uint32_t FRAME = 0x06074000u;
constexpr uint32_t OUT = 0x06080000u;
constexpr uint32_t STORE = 0x060A0000u;
constexpr uint32_t W = 64, H = 48, STRIDE = 320;  // the picture is narrower than its rows

struct frame_spec {
    const char *name;
    uint8_t flags;                // 0: key frame (area 1 starts as a copy of area 0), 1: inter frame
    uint8_t book_a, book_b, vec;  // chunk ids, 0 = none
    uint32_t key;
    int32_t tolerance;
};

// Strip s covers rows 16s to 16s + 15; strip 0 also says top 0 and left 0 as the first strip must.
std::vector<uint8_t> make_frame(const frame_spec &fs, film::rng &r) {
    film::builder b(fs.flags, 3);
    for (int s = 0; s < 3; ++s) {
        b.strip((int16_t)(16 * s), 0, (int16_t)(16 * s + 16), (int16_t)W);
        const bool full_a = fs.book_a == 0x20, full_b = fs.book_b == 0x22;
        if (fs.book_a) b.chunk(fs.book_a, full_a ? film::full_book(r, 256) : film::partial_book(r, 200));
        b.chunk(0x26, {1, 2, 3, 4});  // no chunk the decoder acts on
        if (fs.book_b) b.chunk(fs.book_b, full_b ? film::full_book(r, 256) : film::partial_book(r, 200));
        if (fs.vec) b.chunk(fs.vec, film::vectors(r, fs.vec, W, 16, 200));
    }
    return b.finish();
}

struct player {
    guest_fixture f{&demo_module};
    explicit player(uint32_t mode) {
        hle_bus_install();
        hle_slave_reset();
        hle_bios_install();
        f.allow_miss(k0::F_060163F8);  // the slave's cache purges: the machine has no caches
        f.run(0x060646B4);
        f.put8(demo::TAMO_FIRST_COMMAND, 2);
        f.put8(demo::TAMO_SECOND_COMMAND, 3);
        f.put32(demo::TAMO_COMMAND_PTR, 0x2010001Fu);
        f.put32(demo::TAMO_STATUS_PTR, 0x20100063u);
        f.put32(demo::DECODE_MODE, mode);
        if (mode == 3) f.run(0x0606597C);
        f.fill(OUT, OUT + H * STRIDE, 0xEE);
    }
    uint32_t frame(const std::vector<uint8_t> &bytes, const frame_spec &fs) {
        f.put_bytes(FRAME, bytes);
        f.c.r[4] = FRAME;
        f.c.r[5] = OUT;
        f.c.r[6] = STRIDE;
        for (uint32_t v : {(uint32_t)fs.tolerance, fs.key, 0u, STORE, 24u}) f.push_arg(v);
        f.run(0x060652DA);
        return f.c.r[0];
    }
};

TEST(DemoFilm, EveryFrameMatchesThePlainDecoderOnOneAndTwoCpus) {
    const frame_spec film_frames[] = {
        {"key frame, full codebooks, block flags", 0, 0x20, 0x22, 0x30, 0, 0},
        {"inter frame over partial codebooks", 1, 0x21, 0x23, 0x31, 0, 0},
        {"key frame without flags, B partial", 0, 0, 0x23, 0x32, 0, 0},
        {"key frame with a colour key", 0, 0x21, 0x22, 0x30, 0x80804020u, 120},
        {"inter frame, A only, keyed", 1, 0x21, 0, 0x31, 0x80102030u, 200},
    };
    for (uint32_t mode : {0u, 3u}) {
        SCOPED_TRACE(mode == 3 ? "two CPUs" : "one CPU");
        player p(mode);
        film::decoder ref;
        std::vector<uint8_t> pic(H * STRIDE, 0xEE);
        film::rng r{77};
        int drawn = 0;
        for (const frame_spec &fs : film_frames) {
            SCOPED_TRACE(fs.name);
            const std::vector<uint8_t> bytes = make_frame(fs, r);
            ASSERT_EQ(ref.frame(bytes.data(), pic, STRIDE, fs.key, fs.tolerance), 0);
            ASSERT_EQ(p.frame(bytes, fs), 0u);
            const std::vector<uint8_t> got = p.f.get_bytes(OUT, H * STRIDE);
            int diffs = 0;
            for (uint32_t k = 0; k < H * STRIDE && diffs < 5; ++k)
                if (got[k] != pic[k]) {
                    ADD_FAILURE() << "row " << k / STRIDE << " byte " << k % STRIDE << ": " << (int)got[k]
                                  << " against " << (int)pic[k];
                    ++diffs;
                }
            // Keyed pixels lose bit 31 somewhere in the keyed frames; the width's right margin stays.
            bool keyed = false;
            for (uint32_t k = 0; k < H * STRIDE; k += 4) keyed |= (pic[k] & 0x80) == 0 && k % STRIDE < 4 * W;
            EXPECT_EQ(keyed, fs.key != 0);
            for (uint32_t y = 0; y < H; ++y) EXPECT_EQ(got[y * STRIDE + 4 * W], 0xEE);
            EXPECT_EQ(p.f.get32(demo::SLAVE_BUSY), 0u);
            drawn += diffs == 0;
        }
        EXPECT_EQ(drawn, 5);
        if (mode == 3) {
            EXPECT_GT(hle_slave_runs, 0u);
        }
    }
}

}  // namespace
