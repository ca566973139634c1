// The snapshot record and how it is taken.
#include <gtest/gtest.h>

#include "video/video_fixture.h"

TEST(VideoSnapshot, LayoutIsExact) {
    // The static checks in gfx.h fix every offset; these restate the ones other areas rely on.
    EXPECT_EQ(sizeof(gfx_snapshot), 1053108u);
    EXPECT_EQ(offsetof(gfx_snapshot, bg), 1053000u);
    EXPECT_EQ(sizeof(bg_snapshot), 108u);
    EXPECT_EQ(offsetof(bg_snapshot, plane[1][1].last), 98u);
}

TEST(VideoSnapshot, FillCopiesMemoriesAndClearsTheDrewFlag) {
    static uint8_t v1[GFX_ZFX1_VRAM_SIZE], r1[24], v2[GFX_ZFX2_VRAM_SIZE], cr[4096], r2[288];
    v1[0] = 0x11, v1[sizeof v1 - 1] = 0x12, r1[23] = 0x13, v2[5] = 0x14, cr[4095] = 0x15, r2[287] = 0x16;
    uint32_t drew = 1;
    bg_snapshot bg{};
    bg.valid = 0;
    strcpy(bg.stage, "ST011");
    gfx_snapshot_sources src = {v1, r1, v2, cr, r2, &drew, &bg};
    vt::snap s;
    gfx_snapshot_fill(s.s, &src, 77, 53, 1);
    EXPECT_EQ(s->zfx1_vram[0], 0x11);
    EXPECT_EQ(s->zfx1_vram[GFX_ZFX1_VRAM_SIZE - 1], 0x12);
    EXPECT_EQ(s->zfx1_regs[23], 0x13);
    EXPECT_EQ(s->zfx2_vram[5], 0x14);
    EXPECT_EQ(s->zfx2_cram[4095], 0x15);
    EXPECT_EQ(s->zfx2_regs[287], 0x16);
    EXPECT_EQ(s->frame, 77u);
    EXPECT_EQ(s->zfx1_drew, 1u);
    EXPECT_EQ(s->wide_x, 53);
    EXPECT_EQ(s->scene_wide, 1);
    EXPECT_STREQ(s->bg.stage, "ST011");
    EXPECT_EQ(drew, 0u) << "taking the snapshot starts a new drawing interval";
    gfx_snapshot_fill(s.s, &src, 78, 0, 0);
    EXPECT_EQ(s->zfx1_drew, 0u);
    // Missing sources leave zeros (the background record stays invalid).
    gfx_snapshot_sources none = {};
    gfx_snapshot_fill(s.s, &none, 79, 0, 0);
    EXPECT_EQ(s->zfx1_vram[0], 0);
    EXPECT_EQ(s->bg.valid, 0u);
}
