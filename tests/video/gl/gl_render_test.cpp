// The OpenGL renderer for real (Mesa's llvmpipe under Xvfb): small scenes drawn and read back with
// read_composite, checked at pixels computed from the scene.
#include <gtest/gtest.h>
#include <stdio.h>

#include <utility>

#include "platform/sdlx/sdlx.h"
#include "video/common/scenes.h"

namespace {

using vt::back_colour;
using vt::cell_colour;
using vt::cell_layer;
using vt::cell_value;
using vt::direct;
using vt::GREEN;
using vt::lut_colour;
using vt::other_colour;
using vt::polygon;
using vt::two_cell_layers;

struct rgb8 {
    int r, g, b;
    bool operator==(const rgb8 &o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream &operator<<(std::ostream &os, const rgb8 &c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

rgb8 from555(uint32_t c) {
    return {(int)(c & 31) << 3, (int)((c >> 5) & 31) << 3, (int)((c >> 10) & 31) << 3};
}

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
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO))
            << "no video (is a display set? run under xvfb-run): " << sdlx_GetError();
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
        vt::base(s);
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

TEST_F(GlRender, LookupTableSprite) {
    vt::lookup_table_sprite(s);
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

TEST_F(GlRender, DirectColourSpriteAndFlip) {
    vt::direct_and_flip(s);
    for (int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 8; x++) {
                rgb8 plain = x < 4 ? from555(direct((uint32_t)x, (uint32_t)y)) : rgb8{0, 0, 0};
                EXPECT_EQ(img.at((100 + x) * scale + scale / 2, (50 + y) * scale + scale / 2), plain)
                    << x << "," << y;
                int fx = 7 - x;
                rgb8 flipped = fx < 4 ? from555(direct((uint32_t)fx, (uint32_t)y)) : rgb8{0, 0, 0};
                EXPECT_EQ(img.at((100 + x) * scale + scale / 2, (60 + y) * scale + scale / 2), flipped)
                    << x << "," << y;
            }
    }
}

rgb8 cell_pixel(int lx, int ly) {
    return from555(cell_colour(cell_value(lx, ly)));
}

TEST_F(GlRender, ScrolledCellLayer) {
    vt::scrolled_cells(s);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y = 0; y < 224; y += 37)
            for (int x = 0; x < 320; x += 29)
                EXPECT_EQ(img.at(x * scale, y * scale), cell_pixel(x + 5, y + 3)) << x << "," << y;
    }
}

TEST_F(GlRender, HighScaleKeepsWholePixelLayersAndSmoothsHalfPixels) {
    // Whole-pixel scroll: at scale 3 every output pixel equals its console pixel at scale 1.
    vt::whole_pixel_scroll(s);
    image one, three;
    render(one, 1);
    render(three, 3);
    int bad = 0;
    for (int y = 0; y < three.h && bad < 5; y++)
        for (int x = 0; x < three.w && bad < 5; x++)
            if (!(three.at(x, y) == one.at(x / 3, y / 3))) {
                ADD_FAILURE() << "pixel " << x << "," << y << " " << three.at(x, y) << " vs "
                              << one.at(x / 3, y / 3);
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
    vt::two_layers(s);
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
    vt::colour_offset(s);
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
    vt::half_transparency(s);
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
    vt::widened(s);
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
    vt::box_over_layer(s);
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
    vt::bank_sprite(s);
    image img;
    render(img, 1);
    EXPECT_EQ(img.at(40, 30), from555(1 | 3 << 5 | 7 << 10));
    EXPECT_EQ(img.at(42, 30), from555(3 | 9 << 5 | 7 << 10));
    EXPECT_EQ(img.at(42, 31), from555(6 | 18 << 5 | 7 << 10));
    EXPECT_EQ(img.at(43, 30), cell_pixel(43, 30)) << "texel 0 is transparent";
    // Priority bits that select a priority number of 0 hide the sprite.
    vt::cmd c = vt::bank_sprite_cmd();
    c.colour = 2 << 13 | 0x0050;
    vt::write_cmd(s.s, 0, c);
    image hidden;
    render(hidden, 1);
    EXPECT_EQ(hidden.at(40, 30), cell_pixel(40, 30));
}

TEST_F(GlRender, ColourCalculationRatio) {
    // Layer 0 (colour calculation on, ratio 8) over layer 1: 24/32 of the top and 8/32 of the one below.
    vt::colour_calculation(s, 0);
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
            vt::put16(s->zfx2_vram, 0x20000 + 2 * (y * 512 + x),
                      0x8000 | (x & 31) | (y & 31) << 5 | ((x >> 5) & 15) << 10);
    image img;
    render(img, 1);
    for (int y : {0, 5, 6, 100})
        for (int x : {0, 11, 12, 300}) {
            uint32_t bx = (uint32_t)(x + 500) & 511, by = (uint32_t)(y + 250) & 255;
            EXPECT_EQ(img.at(x, y), from555((bx & 31) | (by & 31) << 5 | ((bx >> 5) & 15) << 10))
                << x << "," << y;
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
    for (int k = 0; k < 4; k++)
        vt::put16(s->zfx1_vram, 0x4000 + 2 * (uint32_t)k, 0x8000 | 20 | 20 << 5 | 20 << 10);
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

// ---- Windows, vertical cell scroll, shadows, special functions, line colour ----

rgb8 half(rgb8 c) {
    return {c.r >> 1, c.g >> 1, c.b >> 1};
}
rgb8 mix(rgb8 a, rgb8 b, int r) {
    return {(a.r * (32 - r) + b.r * r) / 32, (a.g * (32 - r) + b.g * r) / 32,
            (a.b * (32 - r) + b.b * r) / 32};
}

TEST_F(GlRender, WindowsHideLayersInsideOrOutsideAndCombine) {
    cell_layer(s);
    back_colour(s, GREEN);
    // Window 0: x 40..79 (given in half pixels at 320 columns), y 20..59; window 1: x 60..119, y 40..99.
    s.reg(0xC0, 80), s.reg(0xC2, 20), s.reg(0xC4, 159), s.reg(0xC6, 59);
    s.reg(0xC8, 120), s.reg(0xCA, 40), s.reg(0xCC, 239), s.reg(0xCE, 99);
    struct win_case {
        uint32_t ctl;
        bool (*hidden)(bool in0, bool in1);
    };
    const win_case cases[] = {
        {0x00, [](bool, bool) { return false; }},       {0x02, [](bool a, bool) { return a; }},
        {0x03, [](bool a, bool) { return !a; }},        {0x08, [](bool, bool b) { return b; }},
        {0x0A, [](bool a, bool b) { return a || b; }},  {0x8A, [](bool a, bool b) { return a && b; }},
        {0x8B, [](bool a, bool b) { return !a && b; }}, {0x0E, [](bool a, bool b) { return a || !b; }},
    };
    for (const win_case &c : cases)
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "control " << c.ctl << " scale " << scale);
            s.reg(0xD0, c.ctl);
            image img;
            render(img, scale);
            for (int y : {19, 20, 39, 40, 59, 60, 99, 100})
                for (int x : {39, 40, 59, 60, 79, 80, 119, 120}) {
                    bool in0 = x >= 40 && x <= 79 && y >= 20 && y <= 59,
                         in1 = x >= 60 && x <= 119 && y >= 40 && y <= 99;
                    rgb8 want = c.hidden(in0, in1) ? from555(GREEN) : cell_pixel(x, y);
                    EXPECT_EQ(img.at(x * scale, y * scale), want) << x << "," << y;
                    EXPECT_EQ(img.at(x * scale + scale - 1, y * scale + scale - 1), want) << x << "," << y;
                }
        }
}

TEST_F(GlRender, LineWindowTakesItsRangePerLine) {
    cell_layer(s);
    back_colour(s, GREEN);
    // Window 1 over lines 10..150, x from its table at VRAM 0x7C000: line y covers x = y % 50 ..
    // y % 50 + 10; line 30 has its start beyond its end and covers nothing.
    s.reg(0xCA, 10), s.reg(0xCE, 150);
    s.reg(0xDC, 0x8003), s.reg(0xDE, 0xE000);
    for (uint32_t y = 0; y < 224; y++) {
        uint32_t x0 = y % 50, x1 = y == 30 ? 0 : x0 + 10;
        vt::put32(s->zfx2_vram, 0x7C000 + 4 * y, (2 * x0) << 16 | (2 * x1));
    }
    s.reg(0xD0, 0x0008);
    image img;
    render(img, 1);
    for (int y : {5, 10, 11, 30, 49, 50, 99, 150, 151})
        for (int x = 0; x < 70; x++) {
            bool in = y >= 10 && y <= 150 && y != 30 && x >= y % 50 && x <= y % 50 + 10;
            EXPECT_EQ(img.at(x, y), in ? from555(GREEN) : cell_pixel(x, y)) << x << "," << y;
        }
}

TEST_F(GlRender, VerticalCellScrollPerColumn) {
    // Layer 0: column c (8 pixels) moves down by 3c + 0.5 pixels (table at VRAM 0x7C000).
    cell_layer(s);
    s.reg(0x9A, 0x0001);
    s.reg(0x9C, 0x0003), s.reg(0x9E, 0xE000);
    s.reg(0x74, 2);
    for (uint32_t c = 0; c < 64; c++) vt::put32(s->zfx2_vram, 0x7C000 + 4 * c, (3 * c) << 16 | 0x8000);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y : {0, 7, 100, 223})
            for (int x : {0, 7, 8, 9, 100, 319}) {
                rgb8 want = cell_pixel(x, y + 2 + 3 * (x / 8));
                EXPECT_EQ(img.at(x * scale, y * scale), want) << x << "," << y;
                EXPECT_EQ(img.at(x * scale + scale - 1, y * scale + scale - 1), want) << x << "," << y;
            }
    }
    // Both layers with vertical cell scroll: each column holds layer 0's entry, then layer 1's.
    two_cell_layers(s, 0, 1);
    s.reg(0x9A, 0x0101);
    s.reg(0x74, 0);
    for (uint32_t c = 0; c < 64; c++) {
        vt::put32(s->zfx2_vram, 0x7C000 + 8 * c, 100u << 16);
        vt::put32(s->zfx2_vram, 0x7C000 + 8 * c + 4, c << 16);
    }
    image both;
    render(both, 1);
    for (int x : {0, 8, 17, 250}) EXPECT_EQ(both.at(x, 50), cell_pixel(x, 50 + x / 8)) << x;
}

TEST_F(GlRender, SpriteShadowsAndTheSpriteWindow) {
    cell_layer(s);
    back_colour(s, GREEN);
    s.reg(0xE0, 0x0002);  // sprite type 2 (priority bit 14, colour bits 10-0, bit 15 the shadow bit)
    s.reg(0xF0, 0x0303);
    s.reg(0xE2, 0x0001);  // layer 0 takes shadows
    cram(0x20, 31 << 10);
    vt::write_cmd(s.s, 0, polygon(10, 10, 29, 29, 0x8000));   // bit 15: a shadow (or a window pixel)
    vt::write_cmd(s.s, 32, polygon(40, 10, 59, 29, 0x07FE));  // colour bits all ones but the lowest
    vt::write_cmd(s.s, 64, polygon(70, 10, 89, 29, 0x0020));  // a shown sprite
    vt::write_cmd(s.s, 96, vt::end_cmd());
    auto at = [](const image &img, int x, int y) { return img.at(x, y); };
    {
        image img;
        render(img, 1);
        EXPECT_EQ(at(img, 15, 15), half(cell_pixel(15, 15))) << "bit-15 shadow";
        EXPECT_EQ(at(img, 45, 20), half(cell_pixel(45, 20))) << "colour shadow";
        EXPECT_EQ(at(img, 80, 20), (rgb8{0, 0, 248})) << "a shown sprite";
        EXPECT_EQ(at(img, 35, 20), cell_pixel(35, 20));
    }
    {
        s.reg(0xF8, 4);  // the layer above the shadows: no shadow on it
        image img;
        render(img, 1);
        EXPECT_EQ(at(img, 15, 15), cell_pixel(15, 15));
        EXPECT_EQ(at(img, 45, 20), cell_pixel(45, 20));
        s.reg(0xF8, 1);
    }
    {
        s.reg(0xE2, 0x0000);  // the layer takes no shadows
        image img;
        render(img, 1);
        EXPECT_EQ(at(img, 15, 15), cell_pixel(15, 15));
    }
    {
        s.reg(0x20, 0x0000);  // the back colour, with and without its shadow bit
        s.reg(0xE2, 0x0020);
        image img;
        render(img, 1);
        EXPECT_EQ(at(img, 45, 20), half(from555(GREEN)));
        s.reg(0xE2, 0x0001);
        image plain;
        render(plain, 1);
        EXPECT_EQ(at(plain, 45, 20), from555(GREEN));
        s.reg(0x20, 0x0001);
    }
    {
        // Sprite window on: the bit-15 pixels are a window; layer 0 hidden inside it.
        s.reg(0xE0, 0x0012);
        s.reg(0xD0, 0x0020);
        for (int scale : {1, 2}) {
            SCOPED_TRACE(scale);
            image img;
            render(img, scale);
            EXPECT_EQ(at(img, 15 * scale, 15 * scale), from555(GREEN))
                << "window pixel: layer hidden, no sprite";
            EXPECT_EQ(at(img, 45 * scale, 20 * scale), half(cell_pixel(45, 20))) << "still a colour shadow";
            EXPECT_EQ(at(img, 35 * scale, 20 * scale), cell_pixel(35, 20));
        }
        s.reg(0xD0, 0x0030);  // outside the sprite window
        image out;
        render(out, 1);
        EXPECT_EQ(at(out, 15, 15), cell_pixel(15, 15));
        EXPECT_EQ(at(out, 35, 20), from555(GREEN));
        EXPECT_EQ(at(out, 80, 20), (rgb8{0, 0, 248})) << "sprites have their own control";
        s.reg(0xD0, 0x0000);
    }
    {
        // The sprites' control byte: hidden inside window 0 (x 70..79).
        s.reg(0xC0, 140), s.reg(0xC2, 0), s.reg(0xC4, 159), s.reg(0xC6, 223);
        s.reg(0xD4, 0x0200);
        image img;
        render(img, 1);
        EXPECT_EQ(at(img, 75, 20), cell_pixel(75, 20));
        EXPECT_EQ(at(img, 85, 20), (rgb8{0, 0, 248}));
    }
}

// A special-function mode, the layer's pattern-name control and the pixel values the function then
// applies to.
struct special_case {
    uint32_t mode, pncn;
    bool (*applies)(uint32_t value);
};

TEST_F(GlRender, SpecialPriorityByCharacterAndByCode) {
    // Layer 0 and layer 1 at priority register 4; layer 0 wins a tie. Layer 1's special priority sets
    // its lowest priority bit: for every pixel of characters with the bit (mode 1), or only for pixels
    // whose code matches code A = 0x02 (values 2 and 3, mode 2).
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        two_cell_layers(s, 4, 4);
        s.reg(0x26, 0x0002);
        const special_case cases[] = {
            {0, 0x8200, [](uint32_t) { return false; }},
            {1, 0x8200, [](uint32_t) { return true; }},
            {1, 0x8000, [](uint32_t) { return false; }},
            {2, 0x8200, [](uint32_t v) { return v == 2 || v == 3; }},
            {2, 0x8000, [](uint32_t) { return false; }},
        };
        for (const special_case &c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " control " << c.pncn);
            s.reg(0xEA, c.mode << 2);
            s.reg(0x32, c.pncn);
            image img;
            render(img, scale);
            for (int y = 0; y < 16; y += 3)
                for (int x = 0; x < 16; x++) {
                    uint32_t v = cell_value(x, y);
                    rgb8 want = c.applies(v) ? from555(cell_colour(v)) : from555(other_colour(v));
                    EXPECT_EQ(img.at(x * scale, y * scale), want) << x << "," << y;
                }
        }
    }
}

TEST_F(GlRender, SpecialBitsOfTwoWordNamesAndBitmaps) {
    // Layer 1 with two-word names (page at 0x4000): the cells of even columns have the priority bit
    // (29), those of even rows the colour-calculation bit (28).
    two_cell_layers(s, 4, 4);
    s.reg(0x32, 0x0000);
    s.reg(0x44, 0x0101), s.reg(0x46, 0x0101);
    for (uint32_t cy = 0; cy < 64; cy++)
        for (uint32_t cx = 0; cx < 64; cx++)
            vt::put32(s->zfx2_vram, 0x4000 + 4 * (cy * 64 + cx),
                      (cx & 1 ? 0u : 1u << 29) | (cy & 1 ? 0u : 1u << 28) | (1 + ((cx + cy) & 3)));
    s.reg(0xEA, 1 << 2);
    s.reg(0xEC, 0x0002), s.reg(0x108, 16 << 8);
    s.reg(0xEE, 1 << 2);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        image img;
        render(img, scale);
        for (int y : {0, 8, 9, 17, 100})
            for (int x : {0, 7, 8, 15, 16, 201}) {
                uint32_t v = cell_value(x, y);
                rgb8 top = from555(cell_colour(v)), below = from555(other_colour(v));
                bool over = (x / 8) % 2 == 0, mixed = (y / 8) % 2 == 0;
                EXPECT_EQ(img.at(x * scale, y * scale), !over   ? below
                                                        : mixed ? mix(top, below, 16)
                                                                : top)
                    << x << "," << y;
            }
    }
    // A bitmap layer (16 colours of palette 0, 512 x 256 at map offset 1) at the same priority
    // register as the cell layer: its special bits come from the bitmap palette register.
    s.reg(0x28, 0x0200);  // layer 1: bitmap, 16 colours
    s.reg(0x3C, 0x0010);
    memset(s->zfx2_vram + 0x20000, 0x77, 256 * 256);
    rgb8 top = from555(cell_colour(7)), below = from555(other_colour(cell_value(3, 3)));
    const std::pair<uint32_t, rgb8> bitmap_cases[] = {
        {0x0000, below}, {0x2000, top}, {0x3000, mix(top, below, 16)}};
    for (const auto &c : bitmap_cases) {
        SCOPED_TRACE(c.first);
        s.reg(0x2C, c.first);
        image img;
        render(img, 1);
        EXPECT_EQ(img.at(3, 3), c.second);
    }
}

TEST_F(GlRender, SpecialColourCalculation) {
    // Layer 1 (priority 5, colour calculation at ratio 16) over layer 0 (priority 4).
    two_cell_layers(s, 4, 5);
    s.reg(0xEC, 0x0002);
    s.reg(0x108, 16 << 8);
    s.reg(0x26, 0x0002);
    vt::put16(s->zfx2_cram, 2 * 5, 0x8000 | cell_colour(5));  // the top bit on colour 5 only
    const special_case cases[] = {
        {0, 0x8000, [](uint32_t) { return true; }},
        {1, 0x8100, [](uint32_t) { return true; }},
        {1, 0x8000, [](uint32_t) { return false; }},
        {2, 0x8000, [](uint32_t v) { return v == 2 || v == 3; }},
        {3, 0x8000, [](uint32_t v) { return v == 5; }},
    };
    for (const special_case &c : cases)
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " scale " << scale);
            s.reg(0xEE, c.mode << 2);
            s.reg(0x32, c.pncn);
            image img;
            render(img, scale);
            for (int y = 0; y < 16; y += 5)
                for (int x = 0; x < 16; x++) {
                    uint32_t v = cell_value(x, y);
                    rgb8 top = from555(cell_colour(v)), below = from555(other_colour(v));
                    EXPECT_EQ(img.at(x * scale, y * scale), c.applies(v) ? mix(top, below, 16) : top)
                        << x << "," << y;
                }
        }
}

TEST_F(GlRender, LineColourSecondImageRatioAndTheColourCalculationWindow) {
    two_cell_layers(s, 4, 5);
    s.reg(0xEC, 0x0002);
    s.reg(0x108, 16 << 8 | 8);  // layer 1 ratio 16, layer 0 ratio 8
    // Line colours per line at VRAM 0x7D000: colour-RAM entry 400 (red) on even lines, 401 (blue) on odd.
    s.reg(0xA8, 0x8003), s.reg(0xAA, 0xE800);
    for (uint32_t y = 0; y < 224; y++) vt::put16(s->zfx2_vram, 0x7D000 + 2 * y, 400 + (y & 1));
    cram(400, 31), cram(401, 31 << 10);
    s.reg(0x10E, 24 << 8 | 8);  // back ratio 24, line colour ratio 8
    auto line = [](int y) { return y & 1 ? rgb8{0, 0, 248} : rgb8{248, 0, 0}; };
    auto top = [](int x, int y) { return from555(cell_colour(cell_value(x, y))); };
    auto below = [](int x, int y) { return from555(other_colour(cell_value(x, y))); };
    {
        s.reg(0xE8, 0x0002);  // the line colour under layer 1
        image img;
        render(img, 1);
        for (int y : {0, 1, 2, 101})
            for (int x : {0, 3, 200}) EXPECT_EQ(img.at(x, y), mix(top(x, y), line(y), 16)) << x << "," << y;
        s.reg(0xEC, 0x0022);  // the line colour mixed with layer 0 first, by its own ratio
        image two;
        render(two, 1);
        for (int y : {0, 1, 2, 101})
            for (int x : {0, 3, 200})
                EXPECT_EQ(two.at(x, y), mix(top(x, y), mix(line(y), below(x, y), 8), 16)) << x << "," << y;
        s.reg(0xE8, 0x0001);  // under layer 0 only: layer 1 on top mixes with layer 0 as ever
        image other;
        render(other, 1);
        EXPECT_EQ(other.at(3, 3), mix(top(3, 3), below(3, 3), 16));
        s.reg(0xE8, 0), s.reg(0xEC, 0x0002);
    }
    {
        s.reg(0xEC, 0x0202);  // the second image's ratio: layer 0's 8, or the back colour's 24
        image img;
        render(img, 1);
        EXPECT_EQ(img.at(5, 5), mix(top(5, 5), below(5, 5), 8));
        s.reg(0x20, 0x0002);
        back_colour(s, GREEN);
        image back;
        render(back, 1);
        EXPECT_EQ(back.at(5, 5), mix(top(5, 5), from555(GREEN), 24));
        s.reg(0x20, 0x0003), s.reg(0xEC, 0x0002);
    }
    {
        // No colour calculation inside window 0 (x 0..99).
        s.reg(0xC0, 0), s.reg(0xC2, 0), s.reg(0xC4, 199), s.reg(0xC6, 223);
        s.reg(0xD6, 0x0200);
        image img;
        render(img, 2);
        EXPECT_EQ(img.at(2 * 50, 2 * 7), top(50, 7));
        EXPECT_EQ(img.at(2 * 99 + 1, 2 * 7), top(99, 7));
        EXPECT_EQ(img.at(2 * 100, 2 * 7), mix(top(100, 7), below(100, 7), 16));
    }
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
