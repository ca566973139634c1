// The palette fade tasks: the start routines, and whole fades over the two colour ranges with the
// kernel's colour shift standing in as a recorder of its deltas.
#include <gtest/gtest.h>

#include <vector>

#include "guest/ending/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "quick_run.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;

TEST(EndingFade, Start) {
    for (uint32_t entry : {ending::F_06060128, ending::F_06060152}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&ending_module);
        f.fill(TASK, TASK + 48, 0x77);
        f.stub_ret(k0::F_060094F4, 1);
        f.stub_ret(k0::F_06009478, TASK);
        f.c.r[4] = 0x12345;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].r[4], 48u);
        EXPECT_EQ(f.calls[1].r[4], 0u);
        EXPECT_EQ(f.calls[1].r[5], 640u);
        EXPECT_EQ(f.calls[1].r[6], 1u);
        EXPECT_EQ(f.calls[1].r[7], entry == ending::F_06060128 ? ending::F_0606017C : ending::F_06060294);
        EXPECT_EQ(f.c.r[0], TASK);
        EXPECT_EQ(f.get8(TASK + 8), 0u);
        EXPECT_EQ(f.get16(TASK + 12), 0x2345u);
        f.expect_ram_only({{TASK + 8, TASK + 9}, {TASK + 12, TASK + 14}});
    }
}

// Whole fades: the level each frame hands to the colour shift (both descriptors alike), the frame on
// which the done byte is set, and nothing after.
TEST(EndingFade, Runs) {
    struct fade_case {
        const char *name;
        bool in;
        uint16_t step;
        std::vector<int16_t> first;  // levels of the first frames
        int frames;                  // the frame that writes the final level and sets done
        int16_t before_last;
    } cases[] = {
        {"in, step 1: black first, restored on frame 257", true, 1, {-256, -255, -254}, 257, -1},
        {"out, step 1: unchanged first, black on frame 257", false, 1, {0, -1, -2}, 257, -255},
        {"in, step 3: ends on the first level of 0 or more", true, 3, {-256, -253, -250}, 87, -1},
        {"out, step 3: ends on the first level of -256 or less", false, 3, {0, -3, -6}, 87, -255},
        {"in, step 16", true, 16, {-256, -240}, 17, -16},
    };
    for (const fade_case &fc : cases) {
        SCOPED_TRACE(fc.name);
        guest_fixture f(&ending_module);
        std::vector<int16_t> levels;
        int b_calls = 0;
        f.stub(k0::F_0600D692, [&](sh2_ctx &c) {
            const uint32_t d = c.r[4];
            EXPECT_EQ(f.get16(d), f.get16(d + 2));
            EXPECT_EQ(f.get16(d), f.get16(d + 4));
            if (d == TASK + 16) {
                EXPECT_EQ(f.get16(d + 6), 256u);
                EXPECT_EQ(f.get32(d + 8), 0x0602A63Cu);
                EXPECT_EQ(f.get32(d + 12), 0x0602963Cu);
                levels.push_back((int16_t)f.get16(d));
            } else {
                EXPECT_EQ(d, TASK + 32);
                EXPECT_EQ(f.get16(d + 6), 512u);
                EXPECT_EQ(f.get32(d + 8), k0::COLOURS_BASE);
                EXPECT_EQ(f.get32(d + 12), k0::COLOURS);
                EXPECT_EQ(f.get16(d), f.get16(TASK + 16));
                ++b_calls;
            }
        });
        f.put16(TASK + 12, fc.step);
        int done_at = 0;
        for (int frame = 1; frame <= fc.frames + 3; ++frame) {
            f.c.r[4] = TASK;
            quick_run(f, fc.in ? ending::F_0606017C : ending::F_06060294, frame == 1);
            if (!done_at && f.get8(TASK + 8)) done_at = frame;
        }
        EXPECT_EQ(done_at, fc.frames);
        ASSERT_EQ((int)levels.size(), fc.frames);
        EXPECT_EQ(b_calls, fc.frames);
        for (size_t k = 0; k < fc.first.size(); ++k) EXPECT_EQ(levels[k], fc.first[k]) << "frame " << k + 1;
        EXPECT_EQ(levels[fc.frames - 2], fc.before_last);
        EXPECT_EQ(levels.back(), fc.in ? 0 : -256);
        EXPECT_EQ(f.get16(TASK + 2), 2u);
    }
}

// The first run takes the shown colours of entries 0-511 and 1280-1535 as reference; nothing else.
TEST(EndingFade, ReferenceColours) {
    guest_fixture f(&ending_module);
    f.stub(k0::F_0600D692);
    for (uint32_t k = 0; k < 2048; ++k) {
        f.put16(k0::COLOURS + 2 * k, 0x1000 + k);
        f.put16(k0::COLOURS_BASE + 2 * k, 0x0BAD);
    }
    f.put16(TASK + 12, 1);
    f.c.r[4] = TASK;
    f.run(ending::F_06060294);
    for (uint32_t k : {0u, 511u, 512u, 1279u, 1280u, 1535u, 1536u, 2047u}) {
        const bool copied = k < 512 || (k >= 1280 && k < 1536);
        EXPECT_EQ(f.get16(k0::COLOURS_BASE + 2 * k), copied ? 0x1000 + k : 0x0BADu) << "entry " << k;
    }
    f.expect_ram_only(
        {{k0::COLOURS_BASE, k0::COLOURS_BASE + 1024}, {0x0602A63Cu, 0x0602A83Cu}, {TASK, TASK + 48}});
}

}  // namespace
