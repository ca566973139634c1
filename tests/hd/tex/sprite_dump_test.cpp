// The dump steps of the sprite and tile passes: classes, the sprite palette, file names, the move of a
// sprite to the portraits, context pictures, tiles and bitmaps.
#include <memory>

#include <stb/stb_image.h>

#include "tex_fixture.h"

using namespace tt;

namespace {

// Copies the bits of the float without a numeric conversion: 1.0f is stored as 0x3F800000.
void setF(gfx_sprite_record &r, int w, float f) {
    memcpy(&r.w[w], &f, 4);
}

// Words 0 to 7 take the corners as x, y pairs, clockwise from the top left. scale stretches only
// this quad, while words 12 and 13 keep the texture's size: 64 x 48 at 0.5 covers 32 x 24 pixels.
gfx_sprite_record draw(uint32_t addr, uint32_t w, uint32_t h, uint32_t mode, uint32_t colr, float x, float y,
                       float scale = 1) {
    gfx_sprite_record r = {};
    float vx[4] = {x, x + (float)w * scale, x + (float)w * scale, x},
          vy[4] = {y, y, y + (float)h * scale, y + (float)h * scale};
    for (int k = 0; k < 4; k++) setF(r, 2 * k, vx[k]), setF(r, 2 * k + 1, vy[k]);
    r.w[9] = mode << 3;
    r.w[10] = colr;
    r.w[11] = addr;
    r.w[12] = w;
    r.w[13] = h;
    r.w[18] = 703, r.w[19] = 511;
    return r;
}

// Widens RGB555, red in the low bits, to 0xBBGGRR with each channel in the top five bits of its
// byte. Bit 15 is dropped, so 0x7FFF and 0xFFFF both give 0xF8F8F8.
uint32_t rgb(uint32_t c) {
    return (c & 0x1F) << 3 | ((c >> 5) & 0x1F) << 11 | ((c >> 10) & 0x1F) << 19;
}

// Width, height and palette size (0 for an RGBA picture) of a PNG file; w = -1 when it is missing.
struct png_info {
    int w, h, colours;
};
// Reads fixed offsets instead of walking the chunks: signature and IHDR fill bytes 0 to 32, so the
// second chunk has its length at 33 and its type at 37. A palette is seen only when PLTE directly
// follows IHDR; 48 bytes of it are 16 colours.
png_info info(const fs::path &p) {
    std::string s = slurp(p.string());
    if (s.size() < 41) return {-1, -1, -1};
    auto be = [&](size_t at) {
        return (int)((uint8_t)s[at] << 24 | (uint8_t)s[at + 1] << 16 | (uint8_t)s[at + 2] << 8 |
                     (uint8_t)s[at + 3]);
    };
    int colours = s.substr(37, 4) == "PLTE" ? be(33) / 3 : 0;
    return {be(16), be(20), colours};
}

struct TexPassDump : TexTest {
    std::unique_ptr<gfx_snapshot> snap{new gfx_snapshot()};
    gfx_zfx2_params p = {};
    fs::path out() { return dir / "dump"; }
    void SetUp() override {
        TexTest::SetUp();
        memset(snap.get(), 0, sizeof *snap);
        // The i >> 8 term makes the pages differ. With i * 7 alone the bytes would repeat every
        // 256, and equally sized textures at page-aligned addresses would share one key.
        for (uint32_t i = 0; i < GFX_ZFX1_VRAM_SIZE; i++)
            snap->zfx1_vram[i] = (uint8_t)(i * 7 + (i >> 8) * 13 + 1);
        for (uint32_t i = 0; i < 2048; i++)
            snap->zfx2_cram[2 * i] = (uint8_t)(i >> 3), snap->zfx2_cram[2 * i + 1] = (uint8_t)(i * 5);
        testing::internal::CaptureStderr();
        dump_start(out().c_str());
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(tx.dump_on, 1);
        tx.hd_now = 0;
    }
    // Modes 0 and 1 take half a byte a texel, 2 to 4 one byte, the rest two. Mode and size go into
    // the seed, so the same bytes in another shape get another key: 64 x 48 in mode 0 is 1,536
    // bytes with seed 0x40030.
    uint64_t key(const gfx_sprite_record &r) {
        uint32_t m = (r.w[9] >> 3) & 7, w = r.w[12], h = r.w[13];
        uint32_t size = m <= 1 ? w * h / 2 : m <= 4 ? w * h : 2 * w * h;
        return gfx_tex_hash(snap->zfx1_vram + r.w[11], size, (uint64_t)m << 24 | w << 12 | h);
    }
    std::string file(const char *sub, const gfx_sprite_record &r) {
        char n[128];
        snprintf(n, sizeof n, "%s/%016llx_%ux%u_m%u.png", sub, (unsigned long long)key(r), r.w[12], r.w[13],
                 (r.w[9] >> 3) & 7);
        return n;
    }
    // The records come by value, so what the pass writes into them never reaches the caller's
    // draws. Each call counts as a new frame.
    void pass(std::vector<gfx_sprite_record> r) {
        tx.frame++;
        gfx_tex_sprites(snap.get(), r.data(), (int)r.size(), &p);
    }
};

// All rows share one dump folder, so each uses texture addresses of its own, and the counts in
// meta.jsonl at the end cover all rows together.
TEST_F(TexPassDump, ClassesNamesAndContextPictures) {
    struct row {
        const char *name;
        std::vector<gfx_sprite_record> draws;
        const char *dir;  // where the first draw goes, null = nowhere
        int colours;
        int ctx;  // the context picture's width, 0 = none
    } rows[] = {
        {"an 8 x 8 mode-0 draw is a glyph, no context",
         {draw(0x1000, 8, 8, 0, 0x20, 10, 10)},
         "glyphs",
         16,
         0},
        {"64 x 48 unscaled and alone in the upper half is a portrait",
         {draw(0x2000, 64, 48, 0, 0, 10, 64)},
         "portraits",
         16,
         0},
        {"with y3 = 113 it is a sprite", {draw(0x3000, 64, 48, 0, 0, 10, 65)}, "sprites", 16, 0},
        {"drawn scaled it is a sprite", {draw(0x3800, 64, 48, 0, 0, 10, 10, 0.5f)}, "sprites", 16, 0},
        {"its texture drawn twice: a sprite",
         {draw(0x4000, 64, 48, 0, 0, 10, 10), draw(0x4000, 64, 48, 0, 0, 200, 10, 0.25f)},
         "sprites",
         16,
         0},
        {"a mode-4 sprite beside another: context (w + 32) x (h + 32)",
         {draw(0x5000, 16, 8, 4, 0x100, 50, 150), draw(0x6000, 16, 8, 4, 0x100, 60, 152)},
         "sprites",
         256,
         48},
        {"a neighbour at another scale gives no context",
         {draw(0x5800, 16, 8, 2, 0, 50, 150), draw(0x6800, 16, 8, 2, 0, 60, 152, 2)},
         "sprites",
         64,
         0},
        {"a mode-5 draw is never dumped", {draw(0x7000, 16, 8, 5, 0, 50, 150)}, nullptr, 0, 0},
    };
    // The portrait rows test the edge: 48 lines from y = 64 end at 112, but from y = 65 they end
    // at 113, which already makes a sprite.
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        pass(c.draws);
        if (!c.dir) {
            EXPECT_EQ(info(out() / file("sprites", c.draws[0])).w, -1);
            int32_t v;
            EXPECT_FALSE(map_get(&tx.dump_map, key(c.draws[0]), &v));
            continue;
        }
        png_info i = info(out() / file(c.dir, c.draws[0]));
        EXPECT_EQ(i.w, (int)c.draws[0].w[12]);
        EXPECT_EQ(i.colours, c.colours);
        png_info x = info(out() / "ctx" / file(c.dir, c.draws[0]));
        if (c.ctx) {
            EXPECT_EQ(x.w, c.ctx);
            EXPECT_EQ(x.h, (int)c.draws[0].w[13] + 32);
            EXPECT_EQ(x.colours, 0);
        } else {
            EXPECT_EQ(x.w, -1);
        }
    }
    std::string meta = slurp((out() / "meta.jsonl").string());
    EXPECT_EQ(
        count_of(meta, "\"type\":\"glyph\",\"w\":8,\"h\":8,\"mode\":0,\"bank\":\"020\",\"vram\":\"01000\""),
        1)
        << meta;
    EXPECT_EQ(count_of(meta, "\"type\":\"portrait\""), 1) << meta;
    // The glyph's palette: colour-RAM entries 0x20 to 0x2F (the colour word's bank).
    std::string pal;
    for (uint32_t i = 0x20; i < 0x30; i++) {
        uint32_t c = rgb(gfx_be16(snap->zfx2_cram, 2 * i));
        char h[16];
        // Red comes first: entry 0x20 holds 0x04A0, that is green 5 and blue 1, so the string
        // starts with 002808.
        snprintf(h, sizeof h, "%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, c >> 16);
        pal += h;
    }
    EXPECT_EQ(count_of(meta, "\"pal\":\"" + pal + "\""), 1) << meta;
}

TEST_F(TexPassDump, ASpriteSeenAsAPortraitMovesThere) {
    // One texture, so one key and one file name in either folder. low ends at y = 148, too far
    // down for a portrait, and high ends at 68.
    gfx_sprite_record low = draw(0x2000, 64, 48, 0, 0, 10, 100), high = draw(0x2000, 64, 48, 0, 0, 10, 20);
    gfx_sprite_record near = draw(0x9000, 16, 16, 0, 0, 80, 100);
    pass({low, near});
    ASSERT_EQ(info(out() / file("sprites", low)).w, 64);
    ASSERT_EQ(info(out() / "ctx" / file("sprites", low)).w, 96) << "a neighbour at its side";
    pass({high});
    EXPECT_EQ(info(out() / file("sprites", low)).w, -1) << "both earlier files deleted";
    EXPECT_EQ(info(out() / "ctx" / file("sprites", low)).w, -1);
    EXPECT_EQ(info(out() / file("portraits", high)).w, 64);
    // Drawn low again with a richer palette: still a portrait.
    snap->zfx2_cram[5] ^= 0x40;
    // The changed byte belongs to colour entry 2, inside this draw's bank. The key covers only
    // texture bytes, mode and size, so it is still the one already known as a portrait.
    pass({low});
    EXPECT_EQ(info(out() / file("sprites", low)).w, -1);
    std::string meta = slurp((out() / "meta.jsonl").string());
    // The one match is the line from the first pass: moving the picture leaves it in place, and
    // the last pass adds none.
    EXPECT_EQ(count_of(meta, "\"type\":\"sprite\",\"w\":64"), 1) << meta;
}

TEST_F(TexPassDump, SpritePalettes) {
    // Colour RAM: RGB555 word k = its own index spread (see SetUp); the RGB888 words are written here.
    for (uint32_t k = 0; k < 1024; k++) {
        // These 1,024 words overwrite all 2,048 RGB555 entries from SetUp, so c555 reads halves of
        // them: entry 0x235 is the low half of word 0x11A, 0x3568.
        uint32_t v = 0x00010203u * (k & 0x3F) + k;
        for (int b = 0; b < 4; b++) snap->zfx2_cram[4 * k + b] = (uint8_t)(v >> (24 - 8 * b));
    }
    auto c555 = [&](uint32_t i) { return rgb(gfx_be16(snap->zfx2_cram, 2 * i)); };
    auto c888 = [&](uint32_t i) { return gfx_be32(snap->zfx2_cram, 4 * i) & 0xFFFFFF; };
    // The lookup table starts at the colour word times 8, here 0x800, with two bytes an entry;
    // this one sends index 3 to colour 0x142.
    snap->zfx1_vram[0x100 * 8 + 6] = 0x01, snap->zfx1_vram[0x100 * 8 + 7] = 0x42;  // CLUT word 3
    struct row {
        const char *name;
        uint32_t mode, colr, cram, type, direct, offset, i;
        uint32_t want;
    } rows[] = {
        {"mode 0: the colour word's bank and the index", 0, 0x1235, 0, 0, 0, 0, 5, 0},
        {"mode 0 plus the offset, 1,024 colours", 0, 0x1235, 0, 0, 0, 0x300, 5, 0},
        {"mode 0 plus the offset, 2,048 colours", 0, 0x1235, 1, 0, 0, 0x300, 5, 0},
        {"mode 1: the lookup table's word", 1, 0x100, 0, 0, 0, 0, 3, 0},
        {"mode 2", 2, 0x12FF, 0, 0, 0, 0, 7, 0},
        {"mode 3", 3, 0x12FF, 0, 0, 0, 0, 7, 0},
        {"mode 4", 4, 0x12FF, 0, 0, 0, 0, 7, 0},
        {"type 4 keeps 10 bits", 4, 0x17FF, 0, 4, 0, 0, 0x22, 0},
        {"type 8 keeps the low byte and 7 bits", 0, 0x12F0, 0, 8, 0, 0, 5, 0},
        {"direct colour: bit 15 with the flag", 0, 0x8010, 0, 0, 1, 0, 3, 0},
        {"no direct colour from type 8", 0, 0x8010, 0, 8, 1, 0, 3, 0},
        {"RGB888 colour RAM", 0, 0x0230, 2, 0, 0, 0x10, 4, 0},
    };
    // One result for each row, in the same order. Mode 0 joins 0x1235 & 0x7F0 = 0x230 and index 5
    // to 0x235; the offset 0x300 makes it 0x535, which wraps to 0x135 in 1,024 colours. Mode 2
    // replaces the six low bits and mode 3 seven, so 0x12FF with index 7 becomes 0x12C7 and
    // 0x1287. Type 8 cuts 0x12F5 to 0xF5, then to 0x75.
    uint32_t want[] = {c555(0x235),          c555(0x135),          c555(0x535), c555(0x142),
                       c555(0x12C7 & 0x7FF), c555(0x1287 & 0x7FF), c555(0x207), c555(0x322),
                       c555(0x75),           rgb(0x8013),          c555(0x13),  c888(0x244)};
    for (size_t k = 0; k < sizeof rows / sizeof rows[0]; k++) {
        const row &c = rows[k];
        SCOPED_TRACE(c.name);
        memset(&p, 0, sizeof p);
        p.prm[3] = c.cram, p.prm[4] = c.type, p.prm[5] = c.direct, p.prm[9] = c.offset;
        uint32_t pal[256];
        sprite_palette(snap.get(), &p, c.mode, c.colr, pal, (int)c.i + 1);
        EXPECT_EQ(pal[c.i], want[k]);
    }
}

TEST_F(TexPassDump, TilesAndBitmaps) {
    memset(&p, 0, sizeof p);
    p.prm[0] = 320, p.prm[1] = 224;
    for (uint32_t i = 0; i < GFX_ZFX2_VRAM_SIZE; i++) snap->zfx2_vram[i] = (uint8_t)(i * 3);
    uint32_t *l = &p.prm[GFX_LAYER_BASE];
    l[0] = 1, l[2] = 1, l[3] = 0, l[4] = 2, l[6] = l[7] = 1, l[19] = 1, l[18] = 0x100;
    // All four map words name one table, cleared below before entry 65 is set. A row has 64
    // entries of four bytes, which puts that entry at 0x40104.
    l[8] = l[9] = l[10] = l[11] = 0x40000;
    memset(snap->zfx2_vram + 0x40000, 0, 0x4000);
    snap->zfx2_vram[0x40000 + 4 * 65 + 0] = 0x40 | 0x02;  // entry 65 (row 1, column 1): h flip, palette 2
    snap->zfx2_vram[0x40000 + 4 * 65 + 3] = 9;            // character 9
    uint32_t *b = &p.prm[GFX_LAYER_BASE + 64];
    b[0] = 1, b[1] = 1, b[3] = 3, b[12] = 0x10000, b[13] = 512, b[14] = 256, b[19] = 2;
    gfx_tex_tiles(snap.get(), &p);
    // Character 9 is 32 bytes at 9 * 32 = 0x120, the address meta.jsonl must show. The entry's
    // flip and palette number take no part in the key.
    uint64_t k9 = gfx_tex_hash(snap->zfx2_vram + 9 * 32, 32, 0x8001);
    char n[128];
    snprintf(n, sizeof n, "tiles/%016llx_8x8_c0.png", (unsigned long long)k9);
    png_info t = info(out() / n);
    EXPECT_EQ(t.w, 8);
    EXPECT_EQ(t.colours, 16);
    png_info x = info(out() / "ctx" / n);
    EXPECT_EQ(x.w, 24);
    EXPECT_EQ(x.colours, 0);
    std::string meta = slurp((out() / "meta.jsonl").string());
    EXPECT_EQ(
        count_of(meta, "\"type\":\"tile\",\"w\":8,\"h\":8,\"chcn\":0,\"bank\":\"000\",\"vram\":\"00120\""), 1)
        << meta;
    EXPECT_EQ(
        count_of(meta,
                 "\"type\":\"bitmap\",\"w\":320,\"h\":224,\"mode\":3,\"bank\":\"000\",\"vram\":\"10000\""),
        1)
        << meta;
    int bitmaps = 0;
    for (auto &e : fs::directory_iterator(out() / "bitmaps")) {
        bitmaps += info(e.path()).w == 320;
        // Its pixels: RGB555 as stored, alpha from bit 15.
        std::string bytes = slurp(e.path().string());
        int w = 0, h = 0, n = 0;
        // Asks for four channels whatever the file holds, so pixel i starts at byte 4 * i.
        uint8_t *px = stbi_load_from_memory((const uint8_t *)bytes.data(), (int)bytes.size(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        // A picture row has 320 pixels but a VRAM row 512, or 1,024 bytes. The last index is row
        // 7, column 5, read at 0x11C0A: 0x1E21 gives red 8, green 136, blue 56 and, with bit 15
        // clear, alpha 0.
        for (int i : {0, 1, 320 * 7 + 5}) {
            uint32_t row = (uint32_t)(i / 320), col = (uint32_t)(i % 320);
            uint32_t c = gfx_be16(snap->zfx2_vram, 0x10000 + row * 1024 + col * 2);
            EXPECT_EQ(px[4 * i + 0], (c & 0x1F) << 3) << i;
            EXPECT_EQ(px[4 * i + 1], ((c >> 5) & 0x1F) << 3) << i;
            EXPECT_EQ(px[4 * i + 2], ((c >> 10) & 0x1F) << 3) << i;
            EXPECT_EQ(px[4 * i + 3], c & 0x8000 ? 255 : 0) << i;
        }
        stbi_image_free(px);
    }
    EXPECT_EQ(bitmaps, 1);
    // The next frame writes nothing again.
    size_t before = meta.size();
    // A new frame number over unchanged VRAM: the keys are already dumped, so meta.jsonl must keep
    // its length.
    tx.frame++;
    gfx_tex_tiles(snap.get(), &p);
    EXPECT_EQ(slurp((out() / "meta.jsonl").string()).size(), before);
}

}  // namespace
