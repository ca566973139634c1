// The zfx1 command walk: command lists written into VRAM and the exact record words they give.
#include <gtest/gtest.h>

#include <vector>

#include "video/video_fixture.h"

namespace {

struct expect_rec {
    float v[8];          // V0..V3
    uint32_t w8, w9, w10, w11, w12, w13, w14;
    int32_t clip[4];     // words 16-19
};

struct walk_case {
    const char *name;
    std::vector<vt::cmd> list;  // written from offset 0, 32 bytes apart, as given
    int32_t wide, scene;
    std::vector<expect_rec> want;
};

vt::cmd sprite(uint16_t ctrl, int16_t x, int16_t y) {
    vt::cmd c;
    c.ctrl = ctrl;
    c.mode = 0x0088;  // end codes off, colour mode 1
    c.colour = 0x0400;
    c.srca = 0x1000 / 8;
    c.size = 2 << 8 | 8;  // 16 x 8
    c.xa = x, c.ya = y;
    return c;
}
vt::cmd quad(uint16_t ctrl, int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t xc, int16_t yc, int16_t xd,
             int16_t yd) {
    vt::cmd c = sprite(ctrl, xa, ya);
    c.xb = xb, c.yb = yb, c.xc = xc, c.yc = yc, c.xd = xd, c.yd = yd;
    return c;
}
vt::cmd with_jump(vt::cmd c, uint16_t jump, uint32_t link_bytes) {
    c.ctrl = (uint16_t)(c.ctrl | jump << 12);
    c.link = (uint16_t)(link_bytes / 8);
    return c;
}
vt::cmd special(uint16_t ctrl, int16_t xa, int16_t ya, int16_t xc, int16_t yc) {
    vt::cmd c;
    c.ctrl = ctrl;
    c.xa = xa, c.ya = ya, c.xc = xc, c.yc = yc;
    return c;
}

const expect_rec NORMAL_10_20 = {{10, 20, 25, 20, 25, 27, 10, 27}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}};

std::vector<walk_case> cases() {
    vt::cmd poly = quad(4, 0, 0, 9, 0, 9, 9, 0, 9);
    poly.mode = 0xC0, poly.colour = 0x83E0;
    vt::cmd pline = poly;
    pline.ctrl = 5;
    vt::cmd line = quad(6, 1, 2, 30, 40, 0, 0, 0, 0);
    line.mode = 0xC0, line.colour = 0x801F;
    vt::cmd gour = sprite(0x0002, 0, 0);
    gour.xb = 15, gour.xc = 15, gour.yc = 7, gour.yd = 7;
    gour.mode = 0x008C, gour.grda = 0x2000 / 8;
    vt::cmd scaled = quad(1, 5, 6, 0, 0, 36, 22, 0, 0);
    vt::cmd zoom = quad(1 | 0xA << 8, 100, 50, 40, 20, 0, 0, 0, 0);  // zoom point at the centre
    return {
        {"empty list", {vt::end_cmd()}, 0, 0, {}},
        {"normal sprite", {sprite(0, 10, 20), vt::end_cmd()}, 0, 0, {NORMAL_10_20}},
        {"distorted sprite with both flips",
         {quad(0x0032, 84, 18, 100, 18, 100, 50, 84, 50), vt::end_cmd()},
         0,
         0,
         {{{84, 18, 100, 18, 100, 50, 84, 50}, 3, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}}}},
        {"scaled sprite, two corners",
         {scaled, vt::end_cmd()},
         0,
         0,
         {{{5, 6, 36, 6, 36, 22, 5, 22}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}}}},
        {"scaled sprite, zoom point",
         {zoom, vt::end_cmd()},
         0,
         0,
         {{{80, 40, 120, 40, 120, 60, 80, 60}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}}}},
        {"polygon", {poly, vt::end_cmd()}, 0, 0, {{{0, 0, 9, 0, 9, 9, 0, 9}, 16 << 4, 0xC0, 0x83E0, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"polyline", {pline, vt::end_cmd()}, 0, 0, {{{0, 0, 9, 0, 9, 9, 0, 9}, 17 << 4, 0xC0, 0x83E0, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"line", {line, vt::end_cmd()}, 0, 0, {{{1, 2, 30, 40, 30, 40, 30, 40}, 18 << 4, 0xC0, 0x801F, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"gouraud table address", {gour, vt::end_cmd()}, 0, 0, {{{0, 0, 15, 0, 15, 7, 0, 7}, 0, 0x8C, 0x400, 0x1000, 16, 8, 0x2000, {0, 0, 319, 223}}}},
        {"local coordinates and system clip",
         {special(10, -5, 7, 0, 0), special(9, 0, 0, 199, 99), sprite(0, 10, 20), vt::end_cmd()},
         0,
         0,
         {{{5, 27, 20, 27, 20, 34, 5, 34}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 199, 99}}}},
        {"jump over a command",
         {with_jump(sprite(0, 1, 1), 1, 64), sprite(0, 2, 2), sprite(0, 10, 20), vt::end_cmd()},
         0,
         0,
         {{{1, 1, 16, 1, 16, 8, 1, 8}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}}, NORMAL_10_20}},
        {"skip: the command is not drawn",
         {with_jump(sprite(0, 1, 1), 4, 0), sprite(0, 10, 20), vt::end_cmd()},
         0,
         0,
         {NORMAL_10_20}},
        {"call and return",
         // 0: call 96; 32: normal; 64: end; 96: sprite 1,1 returning.
         {with_jump(special(10, 0, 0, 0, 0), 2, 96), sprite(0, 10, 20), vt::end_cmd(), with_jump(sprite(0, 1, 1), 3, 0)},
         0,
         0,
         {{{1, 1, 16, 1, 16, 8, 1, 8}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}}, NORMAL_10_20}},
        {"end in the middle", {sprite(0, 10, 20), vt::end_cmd(), sprite(0, 2, 2)}, 0, 0, {NORMAL_10_20}},
        {"widened columns move x and the clip",
         {sprite(0, 10, 20), vt::end_cmd()},
         53,
         1,
         {{{63, 20, 78, 20, 78, 27, 63, 27}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 425, 223}}}},
        {"scene-wide mode 0 is not widened", {sprite(0, 10, 20), vt::end_cmd()}, 53, 0, {NORMAL_10_20}},
    };
}

}  // namespace

TEST(VideoWalk, CommandTable) {
    for (const walk_case &c : cases()) {
        SCOPED_TRACE(c.name);
        vt::snap s;
        for (size_t i = 0; i < c.list.size(); i++) vt::write_cmd(s.s, (uint32_t)(32 * i), c.list[i]);
        s->wide_x = c.wide;
        s->scene_wide = c.scene;
        static gfx_sprite_record out[16];
        memset(out, 0xA5, sizeof out);
        int n = gfx_zfx1_walk(s.s, out, 16);
        ASSERT_EQ(n, (int)c.want.size());
        for (int i = 0; i < n; i++) {
            const expect_rec &e = c.want[i];
            for (int k = 0; k < 8; k++) EXPECT_EQ(vt::fw(out[i], k), e.v[k]) << "vertex word " << k;
            EXPECT_EQ(out[i].w[8], e.w8);
            EXPECT_EQ(out[i].w[9], e.w9);
            EXPECT_EQ(out[i].w[10], e.w10);
            EXPECT_EQ(out[i].w[11], e.w11);
            EXPECT_EQ(out[i].w[12], e.w12);
            EXPECT_EQ(out[i].w[13], e.w13);
            EXPECT_EQ(out[i].w[14], e.w14);
            for (int k = 0; k < 4; k++) EXPECT_EQ((int32_t)out[i].w[16 + k], e.clip[k]) << "clip word " << k;
            for (int k = 28; k < 32; k++) EXPECT_EQ(out[i].w[k], 0u) << "HD word " << k;
            EXPECT_EQ(out[i].w[15], 0u);
        }
    }
}

TEST(VideoWalk, BoundingBoxIsClampedToTheSystemClip) {
    vt::snap s;
    vt::write_cmd(s.s, 0, special(9, 0, 0, 99, 49));
    vt::write_cmd(s.s, 32, quad(2, -30, -10, 150, -10, 150, 80, -30, 80));
    vt::write_cmd(s.s, 64, vt::end_cmd());
    gfx_sprite_record out[2];
    ASSERT_EQ(gfx_zfx1_walk(s.s, out, 2), 1);
    EXPECT_EQ(vt::fw(out[0], 24), 0.0f);
    EXPECT_EQ(vt::fw(out[0], 25), 0.0f);
    EXPECT_EQ(vt::fw(out[0], 26), 99.0f);
    EXPECT_EQ(vt::fw(out[0], 27), 49.0f);
}

TEST(VideoWalk, UserClipWords) {
    vt::snap s;
    vt::write_cmd(s.s, 0, special(8, 4, 5, 60, 70));
    vt::write_cmd(s.s, 32, sprite(0, 10, 20));
    vt::write_cmd(s.s, 64, vt::end_cmd());
    gfx_sprite_record out[2];
    ASSERT_EQ(gfx_zfx1_walk(s.s, out, 2), 1);
    EXPECT_EQ(out[0].w[20], 4u);
    EXPECT_EQ(out[0].w[21], 5u);
    EXPECT_EQ(out[0].w[22], 60u);
    EXPECT_EQ(out[0].w[23], 70u);
}

TEST(VideoWalk, BrokenListsEnd) {
    // A command that jumps to itself, and a list that runs to the end of VRAM without an end bit.
    vt::snap s;
    vt::write_cmd(s.s, 0, with_jump(sprite(0, 1, 1), 1, 0));
    static gfx_sprite_record out[GFX_MAX_SPRITES];
    EXPECT_EQ(gfx_zfx1_walk(s.s, out, GFX_MAX_SPRITES), GFX_MAX_SPRITES);
    vt::snap t;
    vt::write_cmd(t.s, 0, with_jump(special(10, 0, 0, 0, 0), 1, GFX_ZFX1_VRAM_SIZE - 32));
    EXPECT_EQ(gfx_zfx1_walk(t.s, out, GFX_MAX_SPRITES), 0) << "the last command slot holds a normal sprite of size 0";
    // The output bound is kept.
    EXPECT_EQ(gfx_zfx1_walk(s.s, out, 3), 3);
}

TEST(VideoWalk, BatchesSplitAtDrawsThatReadBelow) {
    gfx_sprite_record r[5] = {};
    r[2].w[9] = 3;  // half transparency
    r[3].w[9] = 1;  // shadow
    gfx_batch b[5];
    ASSERT_EQ(gfx_make_batches(r, 5, b), 4);
    EXPECT_EQ(b[0].first, 0);
    EXPECT_EQ(b[0].count, 2);
    EXPECT_EQ(b[1].first, 2);
    EXPECT_EQ(b[1].reads_below, 1u);
    EXPECT_EQ(b[2].first, 3);
    EXPECT_EQ(b[3].first, 4);
    EXPECT_EQ(b[3].reads_below, 0u);
}

TEST(VideoQuads, GrowByHalfAPixelAndSplitPolylines) {
    gfx_sprite_record r[2] = {};
    const float v[8] = {84, 18, 100, 18, 100, 50, 84, 50};
    memcpy(r[0].w, v, sizeof v);
    r[0].w[12] = 16, r[0].w[13] = 32;
    memcpy(r[1].w, v, sizeof v);
    r[1].w[8] = GFX_KIND_POLYLINE << 4;
    gfx_batch b[2] = {{0, 2, 0}, {0, 0, 0}};
    gfx_sprite_list list = {r, 2, b, 1, 320, 224};
    gfx_quad q[8];
    int first[2];
    ASSERT_EQ(gfx_quads_build(&list, q, first), 5);
    const float want[8] = {84, 18, 101, 18, 101, 51, 84, 51};
    for (int k = 0; k < 8; k++) EXPECT_EQ(q[0].corner[k], want[k]);
    EXPECT_EQ(q[0].tex_size, 16u | 32u << 16);
    // The top edge of the outline: one pixel high, from x 84 to 100 inclusive.
    const float top[8] = {84, 18, 101, 18, 101, 19, 84, 19};
    for (int k = 0; k < 8; k++) EXPECT_EQ(q[1].corner[k], top[k]);
    EXPECT_EQ(q[1].flags >> 16, 1u);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[1], 5);
}
