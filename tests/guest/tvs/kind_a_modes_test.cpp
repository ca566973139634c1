// Kind A's motion modes 36, 38, 39 and 40 at TVS.BIN's addresses: the dive's after-images and landing,
// the pieces' runs looked for from task record 11, and mode 40 entered inside its lines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, REQUEST = 0x060E2324, LINES = 0x060E235C;
constexpr uint32_t AFTERIMAGE = 0x0607979C, RESTART = 0x0606DAC0, STOP = 0x0606DAE2;

// Mode 36: an after-image on every even counter (the landing frame too), the counter advanced, x moved
// against the facing, y by the y speed; at or below the ground the fighter lands in action 227, mode 2.
TEST(TvsKindAModes, DiveAfterImagesAndLanding) {
    struct {
        const char *name;
        int16_t counter;
        uint8_t facing;
        int32_t y, ground;
        bool image, lands;
        int32_t x_after, y_after;
    } rows[] = {
        {"counter 0, in the air", 0, 0, 0, 0x100000, true, false, 0x60000, 0x40000},
        {"counter 1, facing left", 1, 1, 0, 0x100000, false, false, -0x60000, 0x40000},
        {"reaches the ground exactly", 2, 0, 0xC0000, 0x100000, true, true, 0x60000, 0x100000},
        {"passes the ground", 3, 0, 0xF0000, 0x100000, false, true, 0x60000, 0x100000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        for (uint32_t a : {AFTERIMAGE, RESTART, STOP}) f.stub(a);
        f.put16(F + 180, (uint16_t)r.counter);
        f.put8(F + 187, r.facing);
        f.put32(F + 136, 0x60000);
        f.put32(F + 140, 0x40000);
        f.put32(F + 128, (uint32_t)r.y);
        f.put32(F + 120, (uint32_t)r.ground);
        f.put8(F + 86, 226);
        f.put8(F + 263, 36);
        f.put8(F + 272, 1);
        f.c.r[4] = F;
        f.run(0x0608CDDA);
        int images = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == AFTERIMAGE) {
                ++images;
                EXPECT_EQ(c.r[4], REQUEST);
            }
        EXPECT_EQ(images, r.image ? 1 : 0);
        EXPECT_EQ(f.get16(F + 180), (uint16_t)(r.counter + 1));
        EXPECT_EQ((int32_t)f.get32(F + 124), r.x_after);
        EXPECT_EQ((int32_t)f.get32(F + 128), r.y_after);
        EXPECT_EQ(f.get8(F + 86), r.lands ? 227u : 226u);
        EXPECT_EQ(f.get8(F + 263), r.lands ? 2u : 36u);
        EXPECT_EQ(f.get8(F + 272), r.lands ? 0u : 1u);
    }
}

// Modes 38, 39 and 40 on the first tick of frame 3: their piece's three-record run is looked for from
// task record 11 to 528 with the piece's routine; with no run free the move goes on.
TEST(TvsKindAModes, PiecesFromRecord11) {
    const struct {
        const char *name;
        uint32_t entry, routine;
    } rows[] = {{"mode 38", 0x0608D1E4, 0x0607E7D6},
                {"mode 39", 0x0608D40C, 0x0607E0AA},
                {"mode 40", 0x0608D7BC, 0x0607CABA}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        for (uint32_t a : {k0::F_06009764, k0::F_06009772, k0::F_060082B4, 0x06070E92u}) f.stub_ret(a, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.put8(F + 87, 3);
        f.put16(F + 84, 0);
        f.c.r[4] = F;
        f.run(r.entry);
        int asked = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                ++asked;
                EXPECT_EQ(c.r[4], 11u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], r.routine);
            }
        EXPECT_GE(asked, 1);
    }
}

// Mode 40 entered inside its lines: the line request's +4 from R2 - R1, the rest from the fighter, the
// three codes drawn in order; the frame popped and the return.
TEST(TvsKindAModes, Mode40InsideItsLines) {
    guest_fixture f(&tvs_module);
    tvs_stub_arith(f);
    std::vector<uint32_t> codes;
    f.stub(0x06070E92, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], LINES);
        codes.push_back(f.get16(LINES + 24));
    });
    for (uint32_t a : {k0::F_06009764, k0::F_06009772, k0::F_060082B4}) f.stub_ret(a, 0);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, 0);
    f.put8(F + 87, 3);
    f.put16(F + 84, 1);
    f.put8(F + 187, 1);
    f.put16(F + 166, 2);
    f.put16(F + 168, 1);
    f.put32(F + 124, 0x1000000);
    f.put32(F + 128, 0x800000);
    f.put32(F + 132, 0x30000);
    const uint32_t top = f.c.r[15];
    for (uint32_t w : {0xE14u, 0xE13u, 0xE12u, 0xE11u, (uint32_t)SH2_SENTINEL_PR, 0x77u, 0u, 0u})
        f.push_arg(w);
    f.c.r[14] = F;
    f.c.r[13] = LINES;
    f.c.r[11] = 0xA0;
    f.c.r[2] = 0x800000;
    f.c.r[1] = 0x4800;
    f.c.r[0] = 128;
    EXPECT_EQ(f.run_raw(0x0608D824), (uint32_t)SH2_SENTINEL_PR);
    EXPECT_EQ(f.get32(LINES + 4), 0x800000u - 0x4800u);
    EXPECT_EQ(f.get32(LINES + 8), 0x30000u);
    EXPECT_EQ(f.get32(LINES + 12), 0x1000000u + 2u * 0x1000u);
    EXPECT_EQ(f.get32(LINES + 16), 0x800000u - 0x4800u);
    EXPECT_EQ(f.get16(LINES + 26), 6u);
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x1852, 0x1854, 0x1856}));
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0xE14u);
    EXPECT_EQ(f.c.r[11], 0xE11u);
}

// Mode 40 from its head: the three lines on every tick of frame 3 only, from 48.0 in front (by the
// width factor) to 16.0 behind, 72.0 up by the height factor.
TEST(TvsKindAModes, Mode40LinesOnFrame3) {
    for (uint8_t frame : {3, 2}) {
        SCOPED_TRACE(frame);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.stub(0x06070E92);
        for (uint32_t a : {k0::F_06009764, k0::F_06009772, k0::F_060082B4}) f.stub_ret(a, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.fill(LINES, LINES + 28, 0xEE);
        f.put8(F + 87, frame);
        f.put16(F + 84, 1);
        f.put16(F + 166, 2);
        f.put16(F + 168, 3);
        f.put32(F + 124, 0x1000000);
        f.put32(F + 128, 0x800000);
        f.c.r[4] = F;
        f.run(0x0608D7BC);
        int drawn = 0;
        for (const call_rec &c : f.calls) drawn += c.addr == 0x06070E92u;
        if (frame == 3) {
            EXPECT_EQ(drawn, 3);
            EXPECT_EQ(f.get32(LINES + 0), 0x1000000u + 2u * 0x3000u);
            EXPECT_EQ(f.get32(LINES + 4), 0x800000u - 3u * 0x4800u);
            EXPECT_EQ(f.get32(LINES + 12), 0x1000000u - 2u * 0x1000u);
        } else {
            EXPECT_EQ(drawn, 0);
            EXPECT_EQ(f.get32(LINES + 0), 0xEEEEEEEEu);
        }
    }
}

}  // namespace
