// The OpenGL renderer for real (Mesa's llvmpipe under Xvfb): small scenes drawn and read back with
// read_composite, checked at pixels computed from the scene.
#include <gtest/gtest.h>
#include <stdio.h>

#include "host/sdlx/sdlx.h"
#include "video/video_fixture.h"

namespace {

struct rgb8 {
    int r, g, b;
    bool operator==(const rgb8 &o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream &operator<<(std::ostream &os, const rgb8 &c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

rgb8 from555(uint32_t c) { return {(int)(c & 31) << 3, (int)((c >> 5) & 31) << 3, (int)((c >> 10) & 31) << 3}; }

struct image {
    uint8_t *px = nullptr;
    int w = 0, h = 0;
    ~image() { free(px); }
    rgb8 at(int x, int y) const {
        const uint8_t *p = px + 4 * ((size_t)y * w + x);
        return {p[0], p[1], p[2]};
    }
};

sdlx_window *g_win;

struct GlRender : ::testing::Test {
    static void SetUpTestSuite() {
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << "no video (is a display set? run under xvfb-run): " << sdlx_GetError();
        g_win = sdlx_CreateWindow("video test", 320, 240, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(g_win, nullptr) << sdlx_GetError();
        ASSERT_EQ(gfx_start_gl(g_win, 1), 0) << "the OpenGL renderer did not start";
    }
    static void TearDownTestSuite() {
        gfx_shutdown();
        if (g_win) sdlx_DestroyWindow(g_win);
        sdlx_Quit();
    }
    vt::snap s;
    void SetUp() override {
        ASSERT_EQ(gfx_current_backend(), &gfx_backend_gl);
        s.reg(0x00, 0x8000);  // display on, 320 x 224
        s.reg(0xE0, 0x0020);  // sprite type 0, RGB sprites allowed
        s.reg(0xF0, 0x0101);  // sprite priorities 0 and 1
        vt::write_cmd(s.s, 0, vt::end_cmd());
    }
    void render(image &out, int scale) {
        gfx_set_scale(scale);
        s->zfx1_drew = 1;
        gfx_render(s.s);
        out.px = gfx_read_composite(&out.w, &out.h);
        ASSERT_NE(out.px, nullptr);
        EXPECT_EQ(gfx_backend_gl.debug_messages(), 0) << "the driver reported problems";
    }
    void cram(uint32_t i, uint32_t c) { vt::put16(s->zfx2_cram, 2 * i, c); }
};

uint32_t lut_colour(uint32_t k) { return 0x8000 | k | (k * 2) << 5 | (31 - k) << 10; }

TEST_F(GlRender, LookupTableSprite) {
    // 8 x 2 texels of 4 bits at 0x1000, a 16-entry table at 0x2000.
    const uint8_t tex[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    for (uint32_t k = 0; k < 16; k++) vt::put16(s->zfx1_vram, 0x2000 + 2 * k, lut_colour(k));
    vt::cmd c;
    c.mode = 0x0088;  // end codes off, colour mode 1
    c.colour = 0x2000 / 8;
    c.srca = 0x1000 / 8;
    c.size = 1 << 8 | 2;
    c.xa = 10, c.ya = 20;
    vt::write_cmd(s.s, 0, c);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        ASSERT_EQ(img.w, 320 * scale);
        ASSERT_EQ(img.h, 224 * scale);
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 8; x++) {
                uint32_t t = (uint32_t)(y * 8 + x + 1) & 15;
                rgb8 want = t == 0 ? rgb8{0, 0, 0} : from555(lut_colour(t));
                EXPECT_EQ(img.at((10 + x) * scale + scale / 2, (20 + y) * scale), want) << x << "," << y;
            }
        EXPECT_EQ(img.at(9 * scale, 20 * scale), (rgb8{0, 0, 0})) << "left of the sprite";
        EXPECT_EQ(img.at(18 * scale, 20 * scale), (rgb8{0, 0, 0})) << "right of the sprite";
        EXPECT_EQ(img.at(10 * scale, 22 * scale), (rgb8{0, 0, 0})) << "below the sprite";
    }
}

uint32_t direct(uint32_t x, uint32_t y) { return 0x8000 | (x * 8) | (y * 8) << 5 | 5 << 10; }

TEST_F(GlRender, DirectColourSpriteAndFlip) {
    vt::cmd c;
    c.ctrl = 0x0002;
    c.mode = 0x00A8;  // colour mode 5
    c.srca = 0x3000 / 8;
    c.size = 1 << 8 | 4;
    c.xa = 100, c.ya = 50, c.xb = 107, c.yb = 50, c.xc = 107, c.yc = 53, c.xd = 100, c.yd = 53;
    // An 8 x 4 texture: columns 4-7 are 0 (transparent).
    for (uint32_t y = 0; y < 4; y++)
        for (uint32_t x = 0; x < 8; x++) vt::put16(s->zfx1_vram, 0x3000 + 2 * (y * 8 + x), x < 4 ? direct(x, y) : 0);
    vt::write_cmd(s.s, 0, c);
    vt::cmd f = c;
    f.ctrl = 0x0012;  // horizontal flip
    f.ya = f.yb = 60, f.yc = f.yd = 63;
    vt::write_cmd(s.s, 32, f);
    vt::write_cmd(s.s, 64, vt::end_cmd());
    for (int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 8; x++) {
                rgb8 plain = x < 4 ? from555(direct((uint32_t)x, (uint32_t)y)) : rgb8{0, 0, 0};
                EXPECT_EQ(img.at((100 + x) * scale + scale / 2, (50 + y) * scale + scale / 2), plain) << x << "," << y;
                int fx = 7 - x;
                rgb8 flipped = fx < 4 ? from555(direct((uint32_t)fx, (uint32_t)y)) : rgb8{0, 0, 0};
                EXPECT_EQ(img.at((100 + x) * scale + scale / 2, (60 + y) * scale + scale / 2), flipped) << x << "," << y;
            }
    }
}

// Cell layer 0: 16 colours, one-word names, 1 x 1 characters; every plane shows the page at 0x2000.
// Character k (1..4) has pixel ((x + y + k) & 7) + 1; cell (cx, cy) shows character 1 + ((cx + cy) & 3).
void cell_layer(vt::snap &s) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101);
    s.reg(0x42, 0x0101);
    s.reg(0xF8, 0x0001);
    for (uint32_t k = 1; k <= 4; k++)
        for (uint32_t y = 0; y < 8; y++)
            for (uint32_t x = 0; x < 8; x += 2) {
                uint32_t a = ((x + y + k) & 7) + 1, b = ((x + 1 + y + k) & 7) + 1;
                s->zfx2_vram[k * 32 + y * 4 + x / 2] = (uint8_t)(a << 4 | b);
            }
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++) vt::put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1 + ((cx + cy) & 3));
    for (uint32_t i = 1; i < 16; i++) vt::put16(s->zfx2_cram, 2 * i, (i * 2) | i << 5 | (31 - i) << 10);
}
rgb8 cell_pixel(int lx, int ly) {
    lx &= 1023, ly &= 1023;
    int k = 1 + ((lx / 8 + ly / 8) & 3);
    uint32_t p = (uint32_t)(((lx % 8) + (ly % 8) + k) & 7) + 1;
    return from555((p * 2) | p << 5 | (31 - p) << 10);
}

TEST_F(GlRender, ScrolledCellLayer) {
    cell_layer(s);
    s.reg(0x70, 5);  // scroll x 5
    s.reg(0x74, 3);  // scroll y 3
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y = 0; y < 224; y += 37)
            for (int x = 0; x < 320; x += 29) EXPECT_EQ(img.at(x * scale, y * scale), cell_pixel(x + 5, y + 3)) << x << "," << y;
    }
}

TEST_F(GlRender, HighScaleKeepsWholePixelLayersAndSmoothsHalfPixels) {
    // Whole-pixel scroll: at scale 3 every output pixel equals its console pixel at scale 1.
    cell_layer(s);
    s.reg(0x70, 7), s.reg(0x74, 2);
    s.reg(0x110, 0x0001), s.reg(0x114, 8);
    image one, three;
    render(one, 1);
    render(three, 3);
    int bad = 0;
    for (int y = 0; y < three.h && bad < 5; y++)
        for (int x = 0; x < three.w && bad < 5; x++)
            if (!(three.at(x, y) == one.at(x / 3, y / 3))) {
                ADD_FAILURE() << "pixel " << x << "," << y << " " << three.at(x, y) << " vs " << one.at(x / 3, y / 3);
                bad++;
            }
    // Half a pixel of scroll at scale 2: the right half of console pixel x shows layer pixel x + 1.
    s.reg(0x70, 0), s.reg(0x72, 0x8000), s.reg(0x74, 0);
    s.reg(0x110, 0);
    image half;
    render(half, 2);
    for (int x : {0, 5, 100}) {
        EXPECT_EQ(half.at(2 * x, 10), cell_pixel(x, 5)) << x;
        EXPECT_EQ(half.at(2 * x + 1, 10), cell_pixel(x + 1, 5)) << x;
    }
}

TEST_F(GlRender, BackColourOneOrPerLine) {
    s.reg(0xAC, 0x0003), s.reg(0xAE, 0xC000);  // VRAM 0x78000
    for (uint32_t y = 0; y < 224; y++) vt::put16(s->zfx2_vram, 0x78000 + 2 * y, y & 31);
    image one;
    render(one, 2);
    EXPECT_EQ(one.at(5, 100), (rgb8{0, 0, 0})) << "one colour: the first word";
    s.reg(0xAC, 0x8003);
    image lines;
    render(lines, 2);
    for (int y : {0, 1, 40, 223}) EXPECT_EQ(lines.at(7, 2 * y + 1), (rgb8{(y & 31) << 3, 0, 0})) << y;
}

TEST_F(GlRender, TwoLayersByPriority) {
    // Layer 0 shows colour 1 everywhere; layer 1 colour 2, transparent left of x = 32.
    s.reg(0x20, 0x0003);
    s.reg(0x30, 0x8000);
    s.reg(0x32, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0x44, 0x0202), s.reg(0x46, 0x0202);
    memset(s->zfx2_vram + 32, 0x11, 32);
    memset(s->zfx2_vram + 64, 0x22, 32);
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++) {
            vt::put16(s->zfx2_vram, 0x2000 + 2 * (cy * 64 + cx), 1);
            vt::put16(s->zfx2_vram, 0x4000 + 2 * (cy * 64 + cx), cx < 4 ? 0 : 2);
        }
    cram(1, 0x001F);  // red
    cram(2, 0x03E0);  // green
    s.reg(0xF8, 5 << 8 | 3);
    image a;
    render(a, 1);
    EXPECT_EQ(a.at(10, 10), (rgb8{248, 0, 0}));
    EXPECT_EQ(a.at(40, 10), (rgb8{0, 248, 0}));
    s.reg(0xF8, 5 << 8 | 6);
    image b;
    render(b, 1);
    EXPECT_EQ(b.at(40, 10), (rgb8{248, 0, 0}));
    // Priority 0 hides a layer.
    s.reg(0xF8, 5 << 8 | 0);
    image c;
    render(c, 1);
    EXPECT_EQ(c.at(10, 10), (rgb8{0, 0, 0}));
    EXPECT_EQ(c.at(40, 10), (rgb8{0, 248, 0}));
}

TEST_F(GlRender, ColourOffset) {
    s.reg(0x20, 0x0001);
    s.reg(0x30, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101);
    s.reg(0xF8, 1);
    memset(s->zfx2_vram + 32, 0x11, 32);
    for (uint32_t i = 0; i < 64 * 64; i++) vt::put16(s->zfx2_vram, 0x2000 + 2 * i, 1);
    cram(1, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
    s.reg(0x110, 0x0001);
    s.reg(0x114, 16);
    s.reg(0x116, 0x200 - 200);  // -200
    s.reg(0x118, 30);
    image img;
    render(img, 1);
    EXPECT_EQ(img.at(100, 100), (rgb8{96, 0, 255}));
    // Offset B when the select bit is set.
    s.reg(0x112, 0x0001);
    s.reg(0x11A, 0x200 - 80);
    image b;
    render(b, 1);
    EXPECT_EQ(b.at(100, 100), (rgb8{0, 160, 240}));
}

TEST_F(GlRender, HalfTransparency) {
    vt::cmd red;
    red.ctrl = 4;
    red.mode = 0x00C0;
    red.colour = 0x801F;
    red.xa = 0, red.ya = 0, red.xb = 19, red.yb = 0, red.xc = 19, red.yc = 19, red.xd = 0, red.yd = 19;
    vt::cmd blue = red;
    blue.mode = 0x00C3;
    blue.colour = 0xFC00;
    blue.xa = blue.xd = 10, blue.xb = blue.xc = 29;
    blue.ya = blue.yb = 10, blue.yc = blue.yd = 29;
    vt::write_cmd(s.s, 0, red);
    vt::write_cmd(s.s, 32, blue);
    vt::write_cmd(s.s, 64, vt::end_cmd());
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        EXPECT_EQ(img.at(5 * scale, 5 * scale), (rgb8{248, 0, 0}));
        EXPECT_EQ(img.at(15 * scale, 15 * scale), (rgb8{120, 0, 120}));
        EXPECT_EQ(img.at(25 * scale, 25 * scale), (rgb8{0, 0, 248})) << "nothing RGB below: drawn as it is";
        EXPECT_EQ(img.at(19 * scale, 19 * scale), (rgb8{120, 0, 120})) << "the last column and row are drawn";
        EXPECT_EQ(img.at(30 * scale, 30 * scale), (rgb8{0, 0, 0}));
    }
}

TEST_F(GlRender, WidenedColumns) {
    cell_layer(s);
    vt::cmd green;
    green.ctrl = 4;
    green.mode = 0x00C0;
    green.colour = 0x83E0;
    green.xa = -20, green.ya = 0, green.xb = -11, green.yb = 0, green.xc = -11, green.yc = 9, green.xd = -20, green.yd = 9;
    vt::write_cmd(s.s, 0, green);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    s->wide_x = 32;
    s->scene_wide = 1;
    image img;
    render(img, 2);
    ASSERT_EQ(img.w, 384 * 2);
    EXPECT_EQ(img.at(12 * 2, 5 * 2), (rgb8{0, 248, 0})) << "console x -20 is composite column 12";
    EXPECT_EQ(img.at(21 * 2 + 1, 9 * 2 + 1), (rgb8{0, 248, 0}));
    EXPECT_EQ(img.at(22 * 2, 5 * 2), cell_pixel(22 - 32, 5));
    for (int x : {0, 31, 32, 200, 351, 383}) EXPECT_EQ(img.at(x * 2, 100 * 2), cell_pixel(x - 32, 100)) << x;
    // Scene-wide mode 0 keeps the console width and hides the off-screen polygon.
    s->scene_wide = 0;
    image narrow;
    render(narrow, 1);
    EXPECT_EQ(narrow.w, 320);
    EXPECT_EQ(narrow.at(0, 5), cell_pixel(0, 5));
}

TEST_F(GlRender, SpritesOverLayersAndTheSpriteBuffer) {
    cell_layer(s);
    s.reg(0xF0, 0x0202);  // sprite priority 2 above the layer's 1
    vt::cmd box;
    box.ctrl = 4;
    box.mode = 0x00C0;
    box.colour = 0x801F;
    box.xa = box.xd = 50, box.xb = box.xc = 59, box.ya = box.yb = 40, box.yc = box.yd = 49;
    vt::write_cmd(s.s, 0, box);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    image img;
    render(img, 1);
    EXPECT_EQ(img.at(55, 45), (rgb8{248, 0, 0}));
    EXPECT_EQ(img.at(60, 45), cell_pixel(60, 45));
    // Below the layer when its priority is lower.
    s.reg(0xF0, 0x0000);
    image hidden;
    render(hidden, 1);
    EXPECT_EQ(hidden.at(55, 45), cell_pixel(55, 45));
    int w = 0, h = 0;
    uint8_t *sp = gfx_backend_gl.read_sprites(&w, &h);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(sp[4 * (45 * w + 55) + 0], 248);
    EXPECT_EQ(sp[4 * (45 * w + 55) + 3], 255);
    EXPECT_EQ(sp[4 * (45 * w + 65) + 3], 0);
    free(sp);
    EXPECT_EQ(gfx_movie_supported(), 0) << "the OpenGL backend has no movie operation";
}

TEST_F(GlRender, BankSpriteThroughSpriteType) {
    // Sprite type 1: priority bits 15-13, ratio bits 12-11, colour bits 10-0; sprite colour offset 256.
    cell_layer(s);
    s.reg(0xE0, 0x0001);            // type 1, no RGB sprites
    s.reg(0xE6, 0x0010);            // sprite colour-RAM offset 1 x 256
    s.reg(0xF0, 0x0000), s.reg(0xF2, 0x0300);  // priority number 3 = 3 (above the layer's 1)
    const uint8_t tex[8] = {0x12, 0x30, 0x00, 0x00, 0x45, 0x60, 0x00, 0x00};  // 8 x 2, 4 bits
    memcpy(s->zfx1_vram + 0x1000, tex, sizeof tex);
    vt::cmd c;
    c.mode = 0x0080;                // bank of 16
    c.colour = 3 << 13 | 0x0050;    // priority bits 3, colour bank 0x50
    c.srca = 0x1000 / 8;
    c.size = 1 << 8 | 2;
    c.xa = 40, c.ya = 30;
    vt::write_cmd(s.s, 0, c);
    vt::write_cmd(s.s, 32, vt::end_cmd());
    for (uint32_t t = 1; t < 7; t++) cram(256 + 0x50 + t, t | (t * 3) << 5 | 7 << 10);
    image img;
    render(img, 1);
    EXPECT_EQ(img.at(40, 30), from555(1 | 3 << 5 | 7 << 10));
    EXPECT_EQ(img.at(42, 30), from555(3 | 9 << 5 | 7 << 10));
    EXPECT_EQ(img.at(42, 31), from555(6 | 18 << 5 | 7 << 10));
    EXPECT_EQ(img.at(43, 30), cell_pixel(43, 30)) << "texel 0 is transparent";
    // Priority bits that select a priority number of 0 hide the sprite.
    c.colour = 2 << 13 | 0x0050;
    vt::write_cmd(s.s, 0, c);
    image hidden;
    render(hidden, 1);
    EXPECT_EQ(hidden.at(40, 30), cell_pixel(40, 30));
}

TEST_F(GlRender, ColourCalculationRatio) {
    // Layer 0 (colour calculation on, ratio 8) over layer 1: 24/32 of the top and 8/32 of the one below.
    s.reg(0x20, 0x0003);
    s.reg(0x30, 0x8000), s.reg(0x32, 0x8000);
    s.reg(0x40, 0x0101), s.reg(0x42, 0x0101), s.reg(0x44, 0x0202), s.reg(0x46, 0x0202);
    memset(s->zfx2_vram + 32, 0x11, 32);
    memset(s->zfx2_vram + 64, 0x22, 32);
    for (uint32_t i = 0; i < 64 * 64; i++) {
        vt::put16(s->zfx2_vram, 0x2000 + 2 * i, 1);
        vt::put16(s->zfx2_vram, 0x4000 + 2 * i, 2);
    }
    cram(1, 31);        // red 248
    cram(2, 31 << 10);  // blue 248
    s.reg(0xF8, 2 << 8 | 4);
    s.reg(0xEC, 0x0001);
    s.reg(0x108, 8);
    image img;
    render(img, 1);
    EXPECT_EQ(img.at(7, 7), (rgb8{248 * 24 / 32, 0, 248 * 8 / 32}));
    // Adding: the ratio no longer matters.
    cram(2, 31 << 10 | 16 << 5);
    s.reg(0xEC, 0x0101);
    image add;
    render(add, 1);
    EXPECT_EQ(add.at(7, 7), (rgb8{248, 128, 248}));
}

TEST_F(GlRender, BitmapLayerWithScroll) {
    // A 512 x 256 RGB555 bitmap at map offset 1 (VRAM 0x20000); pixel (x, y) = red x & 31, green y & 31.
    s.reg(0x20, 0x0001);
    s.reg(0x28, 0x0032);  // bitmap, 512 x 256, 32,768 colours
    s.reg(0x3C, 0x0001);
    s.reg(0xF8, 1);
    s.reg(0x70, 500);  // scroll x 500: wraps at 512
    s.reg(0x74, 250);
    for (uint32_t y = 0; y < 256; y++)
        for (uint32_t x = 0; x < 512; x++)
            vt::put16(s->zfx2_vram, 0x20000 + 2 * (y * 512 + x), 0x8000 | (x & 31) | (y & 31) << 5 | ((x >> 5) & 15) << 10);
    image img;
    render(img, 1);
    for (int y : {0, 5, 6, 100})
        for (int x : {0, 11, 12, 300}) {
            uint32_t bx = (uint32_t)(x + 500) & 511, by = (uint32_t)(y + 250) & 255;
            EXPECT_EQ(img.at(x, y), from555((bx & 31) | (by & 31) << 5 | ((bx >> 5) & 15) << 10)) << x << "," << y;
        }
}

TEST_F(GlRender, LineScrollTable) {
    // Layer 0 with a per-line horizontal scroll: line y moves by y pixels (table at VRAM 0x7B000).
    cell_layer(s);
    s.reg(0x9A, 0x0002);
    s.reg(0xA0, 0x0003), s.reg(0xA2, 0xD800);
    for (uint32_t y = 0; y < 224; y++) vt::put32(s->zfx2_vram, 0x7B000 + 4 * y, y << 16);
    image img;
    render(img, 1);
    for (int y : {0, 1, 17, 200})
        for (int x : {0, 3, 150}) EXPECT_EQ(img.at(x, y), cell_pixel(x + y, y)) << x << "," << y;
}

TEST_F(GlRender, LinesGouraudMeshAndUserClip) {
    vt::cmd line;
    line.ctrl = 6;
    line.mode = 0x00C0;
    line.colour = 0x801F;
    line.xa = 10, line.ya = 100, line.xb = 20, line.yb = 100;
    // A polygon whose gouraud table adds 4 to every channel of (8, 8, 8).
    vt::cmd g;
    g.ctrl = 4;
    g.mode = 0x00C4;
    g.colour = 0x8000 | 8 | 8 << 5 | 8 << 10;
    g.grda = 0x4000 / 8;
    g.xa = g.xd = 30, g.xb = g.xc = 39, g.ya = g.yb = 100, g.yc = g.yd = 109;
    for (int k = 0; k < 4; k++) vt::put16(s->zfx1_vram, 0x4000 + 2 * (uint32_t)k, 0x8000 | 20 | 20 << 5 | 20 << 10);
    // A meshed polygon, and one drawn only inside a user clip.
    vt::cmd mesh = g;
    mesh.mode = 0x01C0;
    mesh.colour = 0x83E0;
    mesh.xa = mesh.xd = 50, mesh.xb = mesh.xc = 59;
    vt::cmd uclip;
    uclip.ctrl = 8;
    uclip.xa = 72, uclip.ya = 102, uclip.xc = 75, uclip.yc = 105;
    vt::cmd clipped = g;
    clipped.mode = 0x04C0;
    clipped.colour = 0xFC00;
    clipped.xa = clipped.xd = 70, clipped.xb = clipped.xc = 79;
    vt::write_cmd(s.s, 0, line);
    vt::write_cmd(s.s, 32, g);
    vt::write_cmd(s.s, 64, mesh);
    vt::write_cmd(s.s, 96, uclip);
    vt::write_cmd(s.s, 128, clipped);
    vt::write_cmd(s.s, 160, vt::end_cmd());
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        auto at = [&](int x, int y) { return img.at(x * scale, y * scale); };
        EXPECT_EQ(at(10, 100), (rgb8{248, 0, 0}));
        EXPECT_EQ(at(20, 100), (rgb8{248, 0, 0}));
        EXPECT_EQ(at(15, 101), (rgb8{0, 0, 0}));
        EXPECT_EQ(at(21, 100), (rgb8{0, 0, 0}));
        EXPECT_EQ(at(35, 105), (rgb8{96, 96, 96}));
        EXPECT_EQ(at(50, 100), (rgb8{0, 248, 0}));
        EXPECT_EQ(at(51, 100), (rgb8{0, 0, 0}));
        EXPECT_EQ(at(51, 101), (rgb8{0, 248, 0}));
        EXPECT_EQ(at(72, 102), (rgb8{0, 0, 248}));
        EXPECT_EQ(at(75, 105), (rgb8{0, 0, 248}));
        EXPECT_EQ(at(71, 103), (rgb8{0, 0, 0}));
        EXPECT_EQ(at(76, 103), (rgb8{0, 0, 0}));
    }
}

TEST_F(GlRender, PresentFitsThePictureShape) {
    // A 320 x 240 drawable holds the 4:3 picture exactly; nothing fails and the composite is kept.
    image img;
    render(img, 2);
    gfx_present();
    int w = 0, h = 0;
    gfx_backend_gl.drawable_size(&w, &h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(gfx_backend_gl.debug_messages(), 0);
}

TEST(GlStart, FailsWithAClearLineOnAWindowWithoutOpenGL) {
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << sdlx_GetError();
    sdlx_window *w = sdlx_CreateWindow("no gl", 64, 64, SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    testing::internal::CaptureStderr();
    int r = gfx_start_gl(w, 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, -1);
    EXPECT_NE(err.find("gfx: OpenGL: no 4.3 core context"), std::string::npos) << err;
    EXPECT_EQ(gfx_current_backend(), nullptr);
    sdlx_DestroyWindow(w);
    sdlx_Quit();
}

}  // namespace
