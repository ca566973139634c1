// The zfx1 command walk: command lists written into VRAM and the exact record words they give.
#include <gtest/gtest.h>

#include <vector>

#include "video/video_fixture.h"

namespace {

// Runs zfx1 command lists from VRAM through the stages that prepare them for drawing and checks
// each stage's exact output. gfx_zfx1_walk follows the list and writes one record for each command
// that draws. gfx_make_batches then splits the records where a draw reads what lies below it, and
// gfx_quads_build turns them into quads with grown edges. The last tests take quads further:
// gfx_quad_key names the shader paths a quad needs, gfx_quads_front_to_back reorders them, and
// gfx_quad_runs groups neighbours into draws. The quad tests build their own records or quads, so
// they do not depend on the walk.
struct expect_rec {
    float v[8];  // V0..V3
    uint32_t w8, w9, w10, w11, w12, w13, w14;
    int32_t clip[4];  // words 16-19
};

// Entry i of the list lands at byte 32 * i, so jump targets in a row are multiples of 32. wide and
// scene go to wide_x and scene_wide of the snapshot.
struct walk_case {
    const char *name;
    std::vector<vt::cmd> list;  // written from offset 0, 32 bytes apart, as given
    int32_t wide, scene;
    std::vector<expect_rec> want;
};

// The base command of most rows; the other builders change only what they need, so altering a
// value here alters many expected records.
vt::cmd sprite(uint16_t ctrl, int16_t x, int16_t y) {
    vt::cmd c;
    c.ctrl = ctrl;
    c.mode = 0x0088;  // end codes off, colour mode 1
    c.colour = 0x0400;
    // Addresses in a command count units of 8 bytes, and the record has the byte address 0x1000
    // back.
    c.srca = 0x1000 / 8;
    c.size = 2 << 8 | 8;  // 16 x 8
    c.xa = x, c.ya = y;
    return c;
}
vt::cmd quad(uint16_t ctrl, int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t xc, int16_t yc,
             int16_t xd, int16_t yd) {
    // Starts from the textured sprite, so polygon and line rows have to replace the mode and
    // colour themselves.
    vt::cmd c = sprite(ctrl, xa, ya);
    c.xb = xb, c.yb = yb, c.xc = xc, c.yc = yc, c.xd = xd, c.yd = yd;
    return c;
}
// The jump mode sits from bit 12 of the control word. In the rows below, 1 goes to the link, 2
// calls it, 3 returns, and 4 goes on to the next command without drawing this one. The link is in
// units of 8 bytes, so a jump to byte 64 is stored as 8.
vt::cmd with_jump(vt::cmd c, uint16_t jump, uint32_t link_bytes) {
    c.ctrl = (uint16_t)(c.ctrl | jump << 12);
    c.link = (uint16_t)(link_bytes / 8);
    return c;
}
// For commands that set state and give no record: control 8 sets the user clip, 9 the system clip
// and 10 the local coordinates.
vt::cmd special(uint16_t ctrl, int16_t xa, int16_t ya, int16_t xc, int16_t yc) {
    vt::cmd c;
    c.ctrl = ctrl;
    c.xa = xa, c.ya = ya, c.xc = xc, c.yc = yc;
    return c;
}

// Corners are inclusive pixel positions: a 16 x 8 sprite at 10,20 ends at 10 + 16 - 1 = 25 and 20
// + 8 - 1 = 27. The clip is inclusive too, so 319,223 covers 320 x 224.
const expect_rec NORMAL_10_20 = {
    {10, 20, 25, 20, 25, 27, 10, 27}, 0, 0x88, 0x400, 0x1000, 16, 8, 0, {0, 0, 319, 223}};

std::vector<walk_case> cases() {
    vt::cmd poly = quad(4, 0, 0, 9, 0, 9, 9, 0, 9);
    poly.mode = 0xC0, poly.colour = 0x83E0;
    vt::cmd pline = poly;
    pline.ctrl = 5;
    // A line has two ends; the zeros given for C and D are ignored, and the record repeats B in
    // their place.
    vt::cmd line = quad(6, 1, 2, 30, 40, 0, 0, 0, 0);
    line.mode = 0xC0, line.colour = 0x801F;
    vt::cmd gour = sprite(0x0002, 0, 0);
    gour.xb = 15, gour.xc = 15, gour.yc = 7, gour.yd = 7;
    gour.mode = 0x008C, gour.grda = 0x2000 / 8;
    // Only A and C are given, and the record takes B and D from them: 36,6 and 5,22.
    vt::cmd scaled = quad(1, 5, 6, 0, 0, 36, 22, 0, 0);
    // Here B holds the size and not a corner. With the zoom point at the centre, the left edge is
    // 100 - 40 / 2 = 80 and the right one 80 + 40 = 120; vertically, 50 - 20 / 2 = 40 and 40 + 20
    // = 60.
    vt::cmd zoom = quad(1 | 0xA << 8, 100, 50, 40, 20, 0, 0, 0, 0);  // zoom point at the centre
    // Local coordinates are added to each corner, so -5,7 moves the sprite from 10,20 to 5,27.
    // Widening by 53 columns moves x from 10 to 63 and extends the clip on both sides, 319 + 2 *
    // 53 = 425. In the call row, the command at 0 goes to 96, and the sprite there returns to 32,
    // the command after the call, so its record comes first.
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
        {"polygon",
         {poly, vt::end_cmd()},
         0,
         0,
         {{{0, 0, 9, 0, 9, 9, 0, 9}, 16 << 4, 0xC0, 0x83E0, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"polyline",
         {pline, vt::end_cmd()},
         0,
         0,
         {{{0, 0, 9, 0, 9, 9, 0, 9}, 17 << 4, 0xC0, 0x83E0, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"line",
         {line, vt::end_cmd()},
         0,
         0,
         {{{1, 2, 30, 40, 30, 40, 30, 40}, 18 << 4, 0xC0, 0x801F, 0, 0, 0, 0, {0, 0, 319, 223}}}},
        {"gouraud table address",
         {gour, vt::end_cmd()},
         0,
         0,
         {{{0, 0, 15, 0, 15, 7, 0, 7}, 0, 0x8C, 0x400, 0x1000, 16, 8, 0x2000, {0, 0, 319, 223}}}},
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
         {with_jump(special(10, 0, 0, 0, 0), 2, 96), sprite(0, 10, 20), vt::end_cmd(),
          with_jump(sprite(0, 1, 1), 3, 0)},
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
        // The fill makes a word the walk leaves unwritten show up as 0xA5A5A5A5, which matters for
        // the words expected to be 0.
        memset(out, 0xA5, sizeof out);
        int n = gfx_zfx1_walk(s.s, out, 16);
        // ASSERT, because the loop below indexes want by n and a surplus record would read past
        // its end.
        ASSERT_EQ(n, (int)c.want.size());
        for (int i = 0; i < n; i++) {
            const expect_rec &e = c.want[i];
            // Exact float comparison works because the coordinates are small whole numbers.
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
    // Spans x -30 to 150 and y -10 to 80, past the clip on all four sides, so each word of the box
    // has to come from the clamp.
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
    // The sprite's mode, 0x0088, has none of the bits 0x0600 that turn the user clip on; its
    // record carries the rectangle all the same.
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
    // The link of 0 points back at the command itself, so the walk would never reach an end bit.
    vt::write_cmd(s.s, 0, with_jump(sprite(0, 1, 1), 1, 0));
    static gfx_sprite_record out[GFX_MAX_SPRITES];
    // The endless list is cut off by a full output array, with a record for each pass.
    EXPECT_EQ(gfx_zfx1_walk(s.s, out, GFX_MAX_SPRITES), GFX_MAX_SPRITES);
    vt::snap t;
    // Jumps straight to the last 32 bytes of VRAM, so the walk must stop there instead of reading
    // on past the memory.
    vt::write_cmd(t.s, 0, with_jump(special(10, 0, 0, 0, 0), 1, GFX_ZFX1_VRAM_SIZE - 32));
    EXPECT_EQ(gfx_zfx1_walk(t.s, out, GFX_MAX_SPRITES), 0)
        << "the last command slot holds a normal sprite of size 0";
    // The output bound is kept.
    EXPECT_EQ(gfx_zfx1_walk(s.s, out, 3), 3);
}

TEST(VideoWalk, BatchesSplitAtDrawsThatReadBelow) {
    // Records full of zeros have draw mode 0, which does not read below, so only the two modes set
    // next cause splits.
    gfx_sprite_record r[5] = {};
    r[2].w[9] = 3;  // half transparency
    r[3].w[9] = 1;  // shadow
    gfx_batch b[5];
    // Records 0 and 1 share a batch. The half-transparent one and the shadow each stand alone,
    // since either needs the picture as it is after the draw before it. Record 4 starts a plain
    // batch again.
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
    // Inclusive corners: x 84 to 100 is 17 pixels.
    const float v[8] = {84, 18, 100, 18, 100, 50, 84, 50};
    memcpy(r[0].w, v, sizeof v);
    r[0].w[12] = 16, r[0].w[13] = 32;
    memcpy(r[1].w, v, sizeof v);
    r[1].w[8] = GFX_KIND_POLYLINE << 4;
    // One batch made by hand covers both records; batch_count is 1, so the second entry is not
    // used.
    gfx_batch b[2] = {{0, 2, 0}, {0, 0, 0}};
    gfx_sprite_list list = {r, 2, b, 1, 320, 224};
    gfx_quad q[8];
    int first[2];
    // One quad for the textured record plus one for each of the four edges of the polyline.
    ASSERT_EQ(gfx_quads_build(&list, q, first), 5);
    // The quad must cover the last pixel whole, so the right and bottom edges move from 100 and 50
    // to 101 and 51, while the left and top stay.
    const float want[8] = {84, 18, 101, 18, 101, 51, 84, 51};
    for (int k = 0; k < 8; k++) EXPECT_EQ(q[0].corner[k], want[k]);
    EXPECT_EQ(q[0].tex_size, 16u | 32u << 16);
    // The top edge of the outline: one pixel high, from x 84 to 100 inclusive.
    const float top[8] = {84, 18, 101, 18, 101, 19, 84, 19};
    for (int k = 0; k < 8; k++) EXPECT_EQ(q[1].corner[k], top[k]);
    // The upper half of flags holds the record index, which ties all the edges of a polyline to
    // their record.
    EXPECT_EQ(q[1].flags >> 16, 1u);
    // first has one entry for each batch and one more for the total, so the quads of batch i run
    // from first[i] up to first[i + 1].
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[1], 5);
}

// A quad of draw mode mode, kind (GFX_KIND_*), with corners c (default an axis-aligned rectangle).
gfx_quad quad(uint32_t mode, uint32_t kind = GFX_KIND_TEXTURED, const float *c = nullptr, uint32_t hd = 0) {
    // The grown form of the rectangle used above, as gfx_quads_build would give it.
    static const float rect[8] = {84, 18, 101, 18, 101, 51, 84, 51};
    gfx_quad q = {};
    memcpy(q.corner, c ? c : rect, sizeof q.corner);
    q.mode = mode;
    // A quad keeps its kind from bit 8 of flags, whereas a record keeps it from bit 4 of word 8.
    q.flags = kind << 8;
    q.hd[0] = hd;
    return q;
}

// A rotated square (the busy scene's first sprite): its grown corners are a parallelogram only up to
// rounding, so it takes the general geometry.
gfx_quad leaning() {
    gfx_sprite_record r = {};
    // Before growing, this is an exact parallelogram: A + C and B + D are both -4,0. Only the
    // rounding of the grown corners breaks that.
    const float v[8] = {-6, -8, 6, -4, 2, 8, -10, 4};
    memcpy(r.w, v, sizeof v);
    r.w[12] = r.w[13] = 16;
    gfx_batch b = {0, 1, 0};
    gfx_sprite_list list = {&r, 1, &b, 1, 320, 224};
    gfx_quad q[4];
    // Passing null for the batch starts is accepted when they are not needed.
    EXPECT_EQ(gfx_quads_build(&list, q, nullptr), 1);
    return q[0];
}

TEST(VideoQuads, VariantKeyKeepsThePathsTheQuadTakes) {
    const gfx_quad tilt = leaning();
    const float *lean = tilt.corner;
    // A + C is 183,69 but B + D is 185,71, so this is no parallelogram and must not get
    // GFX_QV_AFFINE.
    const float distorted[8] = {84, 18, 101, 20, 99, 51, 84, 51};
    // In the rows, bits 3 to 5 of the mode give the colour mode, so 0x0088 yields 1 and 0x0028
    // yields 5.
    struct {
        gfx_quad q;
        int hd;
        uint32_t key;
    } cases[] = {
        {quad(0x0088), 0, 1 | GFX_QV_AFFINE},  // lookup table, rectangle
        {quad(0x0028), 0, 5 | GFX_QV_AFFINE},  // RGB
        {quad(0x0038), 0, 5 | GFX_QV_AFFINE},  // modes 6 and 7 read as 5
        {quad(0x0000, GFX_KIND_POLYGON), 0, GFX_QV_UNTEXTURED | GFX_QV_AFFINE},
        {quad(0x0000, GFX_KIND_LINE), 0, GFX_QV_UNTEXTURED | GFX_QV_AFFINE},
        {quad(0x0000, GFX_KIND_TEXTURED, distorted), 0, 0},
        {quad(0x0000, GFX_KIND_TEXTURED, lean), 0, 0},
        {quad(0x0004), 0, GFX_QV_AFFINE | GFX_QV_GOURAUD},
        {quad(0x0005), 0, GFX_QV_AFFINE | GFX_QV_GOURAUD},
        {quad(0x0006), 0, GFX_QV_AFFINE | GFX_QV_GOURAUD | GFX_QV_HALF},
        {quad(0x0007), 0, GFX_QV_AFFINE | GFX_QV_GOURAUD | GFX_QV_BELOW},
        {quad(0x0001), 0, GFX_QV_AFFINE | GFX_QV_BELOW},
        {quad(0x0003), 0, GFX_QV_AFFINE | GFX_QV_BELOW},
        {quad(0x0002), 0, GFX_QV_AFFINE | GFX_QV_HALF},
        {quad(0x0100), 0, GFX_QV_AFFINE | GFX_QV_MESH},
        {quad(0x0600), 0, GFX_QV_AFFINE | GFX_QV_USER_CLIP},
        // The HD bit: an HD textured draw on a backend that asks for it; never for untextured draws.
        {quad(0x0088, GFX_KIND_TEXTURED, nullptr, 3), 1, 1 | GFX_QV_AFFINE | GFX_QV_HD},
        {quad(0x0088, GFX_KIND_TEXTURED, nullptr, 3), 0, 1 | GFX_QV_AFFINE},
        {quad(0x0000, GFX_KIND_POLYGON, nullptr, 3), 1, GFX_QV_UNTEXTURED | GFX_QV_AFFINE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode 0x" << std::hex << c.q.mode << " kind " << (c.q.flags >> 8));
        EXPECT_EQ(gfx_quad_key(&c.q, c.hd), c.key);
    }
    // Switched off, every quad takes the general paths; an HD draw keeps its pipeline.
    gfx_quad_variants = 0;
    EXPECT_EQ(gfx_quad_key(&cases[0].q, 0), (uint32_t)GFX_QV_GENERAL);
    // Index 16 is the HD textured row; adding or removing a row before it means changing this
    // number.
    EXPECT_EQ(gfx_quad_key(&cases[16].q, 1), (uint32_t)(GFX_QV_GENERAL | GFX_QV_HD));
    gfx_quad_variants = 1;
}

TEST(VideoQuads, FrontToBackReversesTheBatchesThatDoNotReadBelow) {
    // Records 0-2 plain (record 1 a polyline: four quads), 3 a shadow, 4-5 plain.
    gfx_sprite_record r[6] = {};
    r[1].w[8] = GFX_KIND_POLYLINE << 4;
    r[3].w[9] = 1;
    gfx_batch b[6];
    // gfx_make_batches fills b while the list is being initialised, so the batches are ready when
    // gfx_quads_build reads them.
    gfx_sprite_list list = {r, 6, b, gfx_make_batches(r, 6, b), 320, 224};
    ASSERT_EQ(list.batch_count, 3);
    gfx_quad q[24];
    // Three batches and the closing total.
    int first[4];
    int n = gfx_quads_build(&list, q, first);
    // Five records with one quad each and four for the polyline.
    ASSERT_EQ(n, 9);
    // Works inside each batch and never across one, because the shadow needs all of 0-2 drawn
    // before it and none of 4-5. Quads 0 to 5 come out as 5 to 0, the shadow stays at 6, and 7 and
    // 8 change places.
    gfx_quads_front_to_back(&list, q, n, first);
    // Draw positions (pad) in the order the quads are drawn; the record index rides in flags.
    const uint32_t pos[9] = {5, 4, 3, 2, 1, 0, 6, 8, 7}, rec[9] = {2, 1, 1, 1, 1, 0, 3, 5, 4};
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(q[i].pad, pos[i]) << i;
        EXPECT_EQ(q[i].flags >> 16, rec[i]) << i;
    }
}

TEST(VideoQuads, RunsKeepDrawOrderAndMergeShortRuns) {
    const gfx_quad tilt = leaning();
    const float *lean = tilt.corner;
    std::vector<gfx_quad> q;
    // 40 rectangles, then 40 of rectangles and leaning quads mixed (four to one), then 40 polygons
    // with gouraud, then one shadow. A short run joins the run before it with the union key: the
    // mixed quads join the rectangles, the shadow quad the polygons.
    for (int i = 0; i < 40; i++) q.push_back(quad(0x0088));
    // Every fifth quad leans, so no stretch of equal keys is longer than four.
    for (int i = 0; i < 40; i++) q.push_back(quad(0x0088, GFX_KIND_TEXTURED, i % 5 ? nullptr : lean));
    for (int i = 0; i < 40; i++) q.push_back(quad(0x0004, GFX_KIND_POLYGON));
    q.push_back(quad(0x0001));
    // Room for the worst case, a run for each quad.
    std::vector<gfx_quad_run> r(q.size());
    int n = gfx_quad_runs(q.data(), 0, (int)q.size(), 0, r.data());
    ASSERT_EQ(n, 2);
    EXPECT_EQ(r[0].first, 0);
    EXPECT_EQ(r[0].count, 80);
    // Colour mode 1 without GFX_QV_AFFINE: that bit promises a property of all quads in the run,
    // so the eight leaning ones take it away from the rectangles as well.
    EXPECT_EQ(r[0].key, 1u);
    EXPECT_EQ(r[1].first, 80);
    EXPECT_EQ(r[1].count, 41);
    // The untextured polygons and the textured shadow quad have different draw types, so the
    // merged key falls back to GFX_QV_ANY_DRAW. GFX_QV_BELOW comes from the shadow, GFX_QV_GOURAUD
    // from the polygons, and GFX_QV_AFFINE stays since both are rectangles.
    EXPECT_EQ(r[1].key, GFX_QV_ANY_DRAW | GFX_QV_AFFINE | GFX_QV_GOURAUD | GFX_QV_BELOW);
    // Every quad is drawn once, in order, with a key that keeps its own paths.
    for (int i = 0, k = 0; k < n; k++) {
        EXPECT_EQ(r[k].first, i);
        for (int j = r[k].first; j < r[k].first + r[k].count; j++, i++) {
            uint32_t own = gfx_quad_key(&q[(size_t)j], 0), key = r[k].key;
            // The run's colour mode must equal the quad's own or be the general one that handles
            // any.
            EXPECT_TRUE((key & GFX_QV_CM) == GFX_QV_ANY_DRAW || (key & GFX_QV_CM) == (own & GFX_QV_CM)) << j;
            // Any other path the quad needs must be in the key; extra ones are allowed.
            EXPECT_EQ(own & ~key & ~(uint32_t)(GFX_QV_CM | GFX_QV_AFFINE), 0u) << j;
            // GFX_QV_AFFINE goes the other way: the key may have it only if the quad has it too.
            EXPECT_TRUE(!(key & GFX_QV_AFFINE) || (own & GFX_QV_AFFINE)) << j;
        }
        if (k == n - 1) {
            // After the last run the counter must equal the number of quads, so none was left out
            // at the end.
            EXPECT_EQ(i, (int)q.size());
        }
    }
    // Runs of 32 and more on both sides stay apart.
    std::vector<gfx_quad> two(q.begin() + 8, q.begin() + 40);
    // 32 rectangles followed by 40 polygons, with the mixed stretch left out.
    two.insert(two.end(), q.begin() + 80, q.begin() + 120);
    n = gfx_quad_runs(two.data(), 0, (int)two.size(), 0, r.data());
    ASSERT_EQ(n, 2);
    EXPECT_EQ(r[0].count, 32);
    EXPECT_EQ(r[0].key, 1u | GFX_QV_AFFINE);
    EXPECT_EQ(r[1].key, GFX_QV_UNTEXTURED | GFX_QV_AFFINE | GFX_QV_GOURAUD);
    // Alternating short runs become one draw; a sub-range starts at its first quad.
    n = gfx_quad_runs(q.data(), 70, 20, 0, r.data());
    ASSERT_EQ(n, 1);
    // Positions stay relative to the whole array, not to the start of the sub-range.
    EXPECT_EQ(r[0].first, 70);
    EXPECT_EQ(r[0].count, 20);
    // Quads 70 to 79 are rectangles with 70 and 75 leaning, and 80 to 89 are gouraud polygons. The
    // mix of draw types gives GFX_QV_ANY_DRAW, and the leaning quads remove GFX_QV_AFFINE.
    EXPECT_EQ(r[0].key, GFX_QV_ANY_DRAW | GFX_QV_GOURAUD);
}
