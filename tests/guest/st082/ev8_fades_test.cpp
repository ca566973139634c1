// The event-8 script's colour work: the shift blocks of the fades, the colour copies, and the end of the
// fade to black (the blank VRAM line, picture 0, the four spawns, track 6).
#include <gtest/gtest.h>

#include <vector>

#include "ev8_rig.h"

namespace {

using namespace ev8;
using std::vector;

// The tables hold two-byte colours, which is why entry numbers are doubled in the addresses: entry
// 1792 lies 0xE00 bytes in.
constexpr uint32_t WORK = k0::COLOURS, REF = k0::COLOURS_BASE;
constexpr uint32_t THIRD = k0::COLOURS_THIRD;

TEST(St082Ev8Fades, ShiftBlocksByStep) {
    // One frame of a fade: the step, its timer before the frame and the shift blocks the frame
    // must request, in order.
    struct row {
        const char *name;
        uint8_t step;
        uint32_t timer;
        vector<shift> want;
    };
    // Only the two addresses of this block are used, and each row gives its own amount. The source
    // is entry 1536 of the third table and the target is entry 1792 of the working one.
    const shift alt{-256 + 0, 256, THIRD + 2 * 1536, WORK + 2 * 1792};
    // The amount is the negated timer after this frame's change. Darkening counts up, so step 8
    // turns 99 into -100; brightening counts down, so step 9 turns 200 into -199. Step 20 differs:
    // 100 gives -100. Steps 8 and 20 shift entries 0 to 1023 and 1792 to 2047 and leave those
    // between alone.
    const row rows[] = {
        {"8: both tables, one darker",
         8,
         99,
         {{-100, 1024, REF, WORK}, {-100, 256, REF + 2 * 1792, WORK + 2 * 1792}}},
        {"9: the extra colours brighter", 9, 200, {{-199, 256, alt.src, alt.dst}}},
        {"11: darker", 11, 7, {{-8, 256, alt.src, alt.dst}}},
        {"12: brighter", 12, 256, {{-255, 256, alt.src, alt.dst}}},
        {"14: darker", 14, 0, {{-1, 256, alt.src, alt.dst}}},
        {"15: brighter", 15, 2, {{-1, 256, alt.src, alt.dst}}},
        {"19: darker", 19, 100, {{-101, 256, alt.src, alt.dst}}},
        {"20: both tables, brighter",
         20,
         100,
         {{-100, 1024, REF, WORK}, {-100, 256, REF + 2 * 1792, WORK + 2 * 1792}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.result[8] = r.result[11] = r.result[12] = 1;
        r.f.put8(actor(1) + act::ACTION, 16);
        r.f.put8(actor(2) + act::ACTION, 16);
        r.f.put8(actor(8) + act::ACTION, 16);
        r.set32(52, w.timer);
        r.frame_at(w.step);
        EXPECT_EQ(r.shifts, w.want);
        // The timers are chosen so that no fade finishes within the frame, and the step therefore
        // has to stay.
        EXPECT_EQ(r.step(), w.step);
    }
}

// Faded in, the third table's colours become the reference ones: the extra file's (entries 1536..) in
// step 9, the sprite characters' (1792..) in step 19; the working table is the shift's business.
TEST(St082Ev8Fades, ColourCopiesIntoTheReferenceTable) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t timer, from;
    };
    // Each timer is one frame from its end: step 9 counts 1 down to 0, step 19 counts 255 up to
    // 256. Both copy to the same 256 reference entries and differ only in the source.
    const row rows[] = {{"9: the extra file's colours", 9, 1, THIRD + 2 * 1536},
                        {"19: the sprite characters' colours", 19, 255, THIRD + 2 * 1792}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.result[8] = 1;
        r.f.put8(actor(1) + act::ACTION, 16);
        r.f.put8(actor(2) + act::ACTION, 16);
        // Every entry gets its own value, 0x1000 upward from entry 1536 and 0x1100 upward from
        // entry 1792, so a copy from the wrong block cannot match.
        for (uint32_t k = 0; k < 512; ++k) r.f.put16(THIRD + 2 * 1536 + 2 * k, 0x1000 + k);
        r.f.fill(REF, REF + 0x1000, 0x55);
        r.f.fill(WORK, WORK + 0x1000, 0x66);
        r.set32(52, w.timer);
        // The loop has to reset its counter itself. Going on from 200 it would copy just the last
        // 56 of the 256 colours.
        r.f.put32(FRAME + 60, 200);  // the counter as an earlier loop left it
        r.frame_at(w.step);
        for (uint32_t k = 0; k < 256; ++k)
            ASSERT_EQ(gt_hex(r.f.get16(REF + 2 * 1792 + 2 * k)), gt_hex(r.f.get16(w.from + 2 * k))) << k;
        EXPECT_EQ(r.fw(60), 256u) << "the loop's counter";
        // The working table is missing from this list, and so are the reference entries below
        // 1792, so a write to either fails the test.
        r.f.expect_ram_only({{REF + 2 * 1792, REF + 0x1000},
                             {EV, EV + 256},
                             {THIRD, THIRD + 0x1000},
                             {actor(0), actor(16)},
                             {FRAME, GT_STACK_TOP}});
    }
}

// VRAM writes go through the bus: recorded here.
std::vector<std::pair<uint32_t, uint32_t>> g_vram;
// Only 32-bit writes are recorded and other sizes are dropped, so the count of 32 below refers to
// longwords.
void vram_wr(uint32_t a, uint32_t v, int size) {
    if (size == 4) g_vram.push_back({a, v});
}
uint32_t vram_rd(uint32_t, int) {
    return 0;
}

TEST(St082Ev8Fades, BlackThenTheBlankLinePicture0AndTheFourActors) {
    rig r;
    // One frame before the end: the timer goes from 255 to 256 and the step moves on to 9 within
    // the same frame.
    r.set32(52, 255);
    r.set32(56, 0x04400000u);
    r.f.put8(game::SPAWN + 1, 0x33);
    r.f.put8(game::SPAWN + 6, 0x33);
    r.f.put16(game::SPAWN + 8, 0x3333);
    g_vram.clear();
    // The bus operations are global, so they are swapped for this one frame only and put back
    // before the checks; otherwise later tests would run on the recorder.
    const sh2_bus_ops saved = bus;
    bus = {vram_rd, vram_wr};
    r.frame_at(8);
    bus = saved;
    EXPECT_EQ(r.step(), 9);
    EXPECT_EQ(r.ev32(52), 256u);
    for (uint32_t s : {1u, 2u, 7u, C1}) EXPECT_EQ(r.cmd(s), 19) << s;
    // The 32 longwords of four bytes make 128 bytes, from 0x25C1A780 to 0x25C1A7FF, written in
    // ascending order.
    ASSERT_EQ(g_vram.size(), 32u);
    for (uint32_t k = 0; k < 32; ++k) {
        EXPECT_EQ(gt_hex(g_vram[k].first), gt_hex(0x25C1A780u + 4 * k));
        EXPECT_EQ(gt_hex(g_vram[k].second), "FFFFFFFF");
    }
    const auto u = calls_to(r.f, k0::F_06009976);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(gt_hex(u[0].r[4]), "25C1B800");
    EXPECT_EQ(gt_hex(u[0].r[5]), gt_hex(PICTURES + 0x1000));
    EXPECT_EQ(gt_hex(r.fw(64)), gt_hex(PICTURES + 0x1000));
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
    const auto sp = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(sp.size(), 4u);
    // The actors are spawned from slot 12 down to 9, all at the position taken from the record's
    // word at +56.
    const uint32_t slots[] = {12, 11, 10, 9};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sp[k].r[4], 50u);
        EXPECT_EQ(sp[k].r[5], slots[k]);
        EXPECT_EQ(gt_hex(sp[k].r[6]), "04400000");
        EXPECT_EQ(sp[k].r[7], 0u);
    }
    for (uint32_t s = 9; s <= 12; ++s) EXPECT_EQ(r.cmd(s), 21) << s;
    const auto t = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].r[4], 6u);
    EXPECT_EQ(t[0].r[5], 15u);
    // The whole sequence is fixed: the picture goes first, then the four spawns, and the music
    // starts last.
    EXPECT_EQ(r.actions(), (vector<uint32_t>{k0::F_06009976, game::F_060620F6, game::F_060620F6,
                                             game::F_060620F6, game::F_060620F6, k0::F_06008714}));
}

}  // namespace
