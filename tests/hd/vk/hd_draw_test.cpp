// HD art drawn by the real Vulkan backend (lavapipe under Xvfb, validation on): a replaced sprite, a
// replaced character and an HD glyph over the console picture, read back from the composite and
// compared at the pixels the replacement images put there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/gfx_tex.h"
#include "platform/sdlx/sdlx.h"
#include "video/common/scenes.h"
#include "video/vulkan/vk_backend.h"

extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

// Quadrant colours of the replacement images (0x00BBGGRR).
const uint32_t Q[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

// A w x h PNG whose pixel (x, y) has colour(x, y, w, h) (0x00BBGGRR), opaque unless colour gives an
// alpha in bits 24-31 (0xFF000000 for transparent: the top byte is 255 minus the alpha).
std::string png_of(int w, int h, uint32_t (*colour)(int x, int y, int w, int h)) {
    std::vector<uint8_t> px((size_t)w * h * 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t c = colour(x, y, w, h);
            uint8_t *p = &px[4 * ((size_t)y * w + x)];
            p[0] = (uint8_t)c, p[1] = (uint8_t)(c >> 8), p[2] = (uint8_t)(c >> 16),
            p[3] = (uint8_t)(255 - (c >> 24));
        }
    int len = 0;
    unsigned char *p = stbi_write_png_to_mem(px.data(), w * 4, w, h, 4, &len);
    std::string out((char *)p, (size_t)len);
    free(p);
    return out;
}

// A w x h image of four quadrants: top-left Q[0], top-right Q[1], bottom-left Q[2], bottom-right Q[3].
std::string quadrants(int w, int h) {
    return png_of(w, h, [](int x, int y, int w, int h) { return Q[(y >= h / 2) * 2 + (x >= w / 2)]; });
}

// A w x h image whose every pixel differs: red 8 x, green 8 y.
uint32_t image_colour(int x, int y) {
    return (uint32_t)(8 * x) | (uint32_t)(8 * y) << 8 | 0x400000u;
}
std::string every_pixel(int w, int h) {
    return png_of(w, h, [](int x, int y, int, int) { return image_colour(x, y); });
}

uint32_t rgb555(uint32_t c) {
    return (c & 0x1F) << 3 | ((c >> 5) & 0x1F) << 11 | ((c >> 10) & 0x1F) << 19;
}

constexpr uint32_t kTex = 0x4000;  // the sprite's texture in zfx1 VRAM
constexpr uint32_t kInk = 0x0011;  // its texels are all 1, colour word 0x10: colour-RAM entry 0x11
constexpr uint32_t kInkColour = 20 | 4 << 5 | 9 << 10;
constexpr uint32_t kLayerColour = 3 | 28 << 5 | 12 << 10;
constexpr int SX = 40, SY = 30;

struct HdDraw : ::testing::Test {
    fs::path dir;
    sdlx_window *win = nullptr;
    vt::snap s;
    void SetUp() override {
        setenv("BV_VK_VALIDATION", "1", 1);
        for (const char *v :
             {"BV_TEX_OFF", "BV_TEX_PACK", "BV_TEX_DUMP", "BV_TEX_MODELS", "BV_TEX_STATS", "BV_TEXT_MONO"})
            unsetenv(v);
        setenv("BV_TEX_LAYERS", "2", 1);
        setenv("BV_TEX_SYNC", "2", 1);
        gfx_tex_reset_for_tests();
        gfx_hd_hooks_neutral();
        gfx_tex_install_hooks();
        char t[] = "/tmp/bv_hddraw_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        win = sdlx_CreateWindow("hd", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(win, nullptr) << sdlx_GetError();
        // The console picture: layer 0 in one colour, a 16 x 16 sprite of colour 0x11 at (40, 30).
        vt::base(s);
        vt::flat_layer(s, kLayerColour);
        memset(s->zfx1_vram + kTex, 0x11, 16 * 16 / 2);
        vt::put16(s->zfx2_cram, 2 * kInk, kInkColour);
        sprite(0);
    }
    void TearDown() override {
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0) << "validation messages (see the gfx: lines)";
        gfx_shutdown();
        if (win) sdlx_DestroyWindow(win);
        gfx_hd_hooks_neutral();
        gfx_tex_reset_for_tests();
        gfx_tex_layers = {};
        fs::remove_all(dir);
    }
    void sprite(uint16_t flip, uint32_t tex = kTex, uint16_t colour = 0x0010, int w = 16, int h = 16) {
        vt::cmd c;
        c.ctrl = (uint16_t)(flip << 4);  // a normal sprite, flipped by bits 4 and 5
        c.mode = 0x0080;                 // colour mode 0, end codes off
        c.colour = colour;
        c.srca = (uint16_t)(tex / 8);
        c.size = (uint16_t)((w / 8) << 8 | h);
        c.xa = SX, c.ya = SY;
        vt::write_cmd(s.s, 0, c);
        vt::write_cmd(s.s, 32, vt::end_cmd());
    }
    uint64_t sprite_key(int w = 16, int h = 16, uint32_t tex = kTex) {
        return gfx_tex_hash(s->zfx1_vram + tex, (uint64_t)(w * h / 2), (uint64_t)w << 12 | (uint64_t)h);
    }
    void put(const fs::path &p, const std::string &bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string start() {
        std::string log = start_plain();
        EXPECT_EQ(gfx_hd_capable(), 1) << log;
        return log;
    }
    std::string start_plain() {
        setenv("BV_TEX_DIR", (dir / "tp").c_str(), 1);
        testing::internal::CaptureStderr();
        int r = gfx_start(&gfx_backend_vulkan, win, 1);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 0) << log;
        return log;
    }
    std::vector<uint8_t> px;
    int W = 0, H = 0;
    std::vector<uint8_t> read() {
        int w = 0, h = 0;
        uint8_t *p = gfx_read_composite(&w, &h);
        std::vector<uint8_t> v;
        if (p) v.assign(p, p + (size_t)w * h * 4);
        free(p);
        W = w, H = h;
        return v;
    }
    // Every HD frame is drawn three times: with the programs that read the frame state per pixel and
    // the general sprite pipelines, the compose pass walking every HD layer per output pixel; the same
    // with the layer pass's HD notes (above scale 1); then with the programs made for its state and
    // the sprite variants, HD sprite pipelines included (the third frame of that state, once the
    // builds are done). All must give the same pixels; px keeps the last picture, and that frame must
    // have been composed by pipelines made for its state.
    void frame() {
        s->zfx1_drew = 1;
        gfx_compose_specialised = 0;
        gfx_quad_variants = 0;
        vk_test_no_hd_notes = 1;
        gfx_render(s.s);
        vk_finish();
        vk_test_no_hd_notes = 0;
        std::vector<uint8_t> per_pixel = read();
        gfx_render(s.s);
        vk_finish();
        std::vector<uint8_t> general = read();
        gfx_compose_specialised = 1;
        gfx_quad_variants = 1;
        vk_info before, after;
        for (int n = 0; n < 3; n++) {
            if (n == 2) vk_wait_builds(), vk_get_info(&before);
            gfx_render(s.s);
            vk_finish();
        }
        vk_get_info(&after);
        px = read();
        ASSERT_FALSE(px.empty());
        EXPECT_TRUE(general == per_pixel) << "the layer pass's HD notes change the HD picture";
        EXPECT_TRUE(px == general) << "the programs made for the frame state change the HD picture";
        EXPECT_EQ(after.state_frames, before.state_frames + 1)
            << "not composed by the frame state's pipelines";
    }
    // The composite's colour at console pixel (x, y) (the centre of its scaled square).
    uint32_t at(int x, int y, int scale = 1) {
        int X = x * scale + scale / 2, Y = y * scale + scale / 2;
        const uint8_t *p = &px[4 * ((size_t)Y * W + X)];
        return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
    }
};

TEST_F(HdDraw, ASpriteShowsItsReplacementInPlace) {
    char name[64];
    snprintf(name, sizeof name, "%016llx_16x16_m0.png", (unsigned long long)sprite_key());
    put(dir / "tp" / "sprites" / "m" / name, quadrants(32, 32));
    start();
    struct row {
        const char *name;
        int scale;
        uint16_t flip;
    } rows[] = {{"plain at scale 1", 1, 0},
                {"mirrored at scale 1", 1, 1},
                {"plain at scale 4", 4, 0},
                {"flipped both ways at scale 4", 4, 3}};
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        gfx_set_scale(c.scale);
        sprite(c.flip);
        frame();
        for (int q = 0; q < 4; q++) {
            int qx = q & 1, qy = q >> 1;
            int shown = ((c.flip & 2 ? 1 - qy : qy) * 2) + (c.flip & 1 ? 1 - qx : qx);
            for (int d : {0, 7})
                EXPECT_EQ(at(SX + 8 * qx + d, SY + 8 * qy + d, c.scale), Q[shown])
                    << "quadrant " << q << " +" << d;
        }
        EXPECT_EQ(at(SX - 1, SY, c.scale), rgb555(kLayerColour)) << "the layer around it";
        EXPECT_EQ(at(SX + 16, SY + 15, c.scale), rgb555(kLayerColour));
    }
    // The backend lost its atlas: the same picture, from the pixels kept, without decoding again.
    uint32_t decodes = tx.decodes;
    gfx_tex_backend_lost();
    gfx_set_scale(1);
    sprite(0);
    frame();
    EXPECT_EQ(at(SX, SY), Q[0]);
    EXPECT_EQ(at(SX + 15, SY + 15), Q[3]);
    EXPECT_EQ(tx.decodes, decodes);
    // HD textures off: the console colour.
    gfx_set_hd(0, 1);
    frame();
    EXPECT_EQ(at(SX, SY), rgb555(kInkColour));
    EXPECT_EQ(at(SX + 15, SY + 15), rgb555(kInkColour));
}

// Console art over HD art and under it: the sprite pass draws each batch front to back, so the draw
// that comes last at a pixel shows there, HD colour or console colour, also when a batch that reads
// the pixel below (a shadow elsewhere) lies between them.
TEST_F(HdDraw, ConsoleArtOverAndUnderASprite) {
    char name[64];
    snprintf(name, sizeof name, "%016llx_16x16_m0.png", (unsigned long long)sprite_key());
    put(dir / "tp" / "sprites" / "m" / name, quadrants(32, 32));
    start();
    vt::cmd hd;
    hd.mode = 0x0080, hd.colour = 0x0010, hd.srca = (uint16_t)(kTex / 8), hd.size = 2 << 8 | 16;
    hd.xa = SX, hd.ya = SY;
    vt::cmd half = vt::polygon(SX + 8, SY, SX + 15, SY + 15, kInk);  // the sprite's right half, console ink
    half.mode = 0x00C0;
    vt::cmd shadow = vt::polygon(200, 150, 210, 160, 0x8000);
    shadow.mode = 0x00C1;
    struct row {
        const char *name;
        std::vector<vt::cmd> list;
        bool right_console;
    } rows[] = {{"console over HD", {hd, half}, true},
                {"console over HD, a shadow between", {hd, shadow, half}, true},
                {"HD over console", {half, hd}, false}};
    for (int scale : {1, 3})
        for (const row &c : rows) {
            SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
            gfx_set_scale(scale);
            uint32_t off = 0;
            for (const vt::cmd &k : c.list) vt::write_cmd(s.s, off, k), off += 32;
            vt::write_cmd(s.s, off, vt::end_cmd());
            frame();
            EXPECT_EQ(at(SX + 2, SY + 2, scale), Q[0]);
            EXPECT_EQ(at(SX + 2, SY + 13, scale), Q[2]);
            EXPECT_EQ(at(SX + 13, SY + 2, scale), c.right_console ? rgb555(kInkColour) : Q[1]);
            EXPECT_EQ(at(SX + 13, SY + 13, scale), c.right_console ? rgb555(kInkColour) : Q[3]);
        }
}

TEST_F(HdDraw, BvTexOffShowsTheConsoleColour) {
    char name[64];
    snprintf(name, sizeof name, "%016llx_16x16_m0.png", (unsigned long long)sprite_key());
    put(dir / "tp" / "sprites" / "m" / name, quadrants(32, 32));
    setenv("BV_TEX_OFF", "0", 1);
    setenv("BV_TEX_DIR", (dir / "tp").c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(gfx_start(&gfx_backend_vulkan, win, 1), 0);
    testing::internal::GetCapturedStderr();
    frame();
    EXPECT_EQ(at(SX + 4, SY + 4), rgb555(kInkColour));
    EXPECT_EQ(at(SX + 12, SY + 12), rgb555(kInkColour));
    unsetenv("BV_TEX_OFF");
}

TEST_F(HdDraw, AReplacedCharacterAndASpriteOverIt) {
    // Layer 0 shows character 1 everywhere (16 colours, one cell): its replacement fills each 8 x 8
    // cell with the four quadrants.
    uint64_t k = gfx_tex_hash(s->zfx2_vram + 32, 32, 0x8001);
    char name[64];
    snprintf(name, sizeof name, "%016llx_8x8_c0.png", (unsigned long long)k);
    put(dir / "tp" / "tiles" / "t" / name, quadrants(16, 16));
    snprintf(name, sizeof name, "%016llx_16x16_m0.png", (unsigned long long)sprite_key());
    put(dir / "tp" / "sprites" / "m" / name, quadrants(64, 64));
    start();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        gfx_set_scale(scale);
        frame();
        for (int cell : {0, 9})
            for (int q = 0; q < 4; q++) {
                int x = 8 * cell + 4 * (q & 1) + 1, y = 8 * cell + 4 * (q >> 1) + 2;
                EXPECT_EQ(at(x, y, scale), Q[q]) << "cell " << cell << " quadrant " << q;
            }
        EXPECT_EQ(at(SX + 3, SY + 12, scale), Q[2]) << "the sprite stays on top";
    }
    EXPECT_GE(tx.st_tiles, 1u);
}

// Above scale 1 every output pixel of a replaced character takes its own texel of the image, the
// character's flips mirroring it: a 32 x 32 image over 8 x 8 characters at scale 4 is one texel an
// output pixel. Scale 3 falls between texels (frame compares it with the per-pixel walk).
TEST_F(HdDraw, AReplacedCharacterKeepsItsTexelPerOutputPixelAndItsFlips) {
    uint64_t k = gfx_tex_hash(s->zfx2_vram + 32, 32, 0x8001);
    char name[64];
    snprintf(name, sizeof name, "%016llx_8x8_c0.png", (unsigned long long)k);
    put(dir / "tp" / "tiles" / "t" / name, every_pixel(32, 32));
    vt::put16(s->zfx2_vram, 0x2000 + 2 * 1, 0x0401);   // cell (1, 0): mirrored
    vt::put16(s->zfx2_vram, 0x2000 + 2 * 64, 0x0801);  // cell (0, 1): upside down
    start();
    for (int scale : {3, 4}) {
        SCOPED_TRACE(scale);
        gfx_set_scale(scale);
        frame();
        if (scale != 4) continue;
        int wrong = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                int cx = x / 32, cy = y / 32, ix = x % 32, iy = y % 32;
                if (cx == 1 && cy == 1) continue;
                if (cx == 1) ix = 31 - ix;
                if (cy == 1) iy = 31 - iy;
                const uint8_t *p = &px[4 * ((size_t)y * W + x)];
                uint32_t got = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
                if (got != image_colour(ix, iy) && wrong++ < 4)
                    ADD_FAILURE() << "output pixel " << x << ", " << y << ": " << std::hex << got;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The layer pass's note of a 16-pixel character whose image is transparent in every other column of
// output pixels at scale 2: there the layer below shows, even over the character's own pixels, and
// where the image covers, its colour shows, even over the character's transparent cell.
TEST_F(HdDraw, AHalfTransparentSixteenPixelCharacterOverALayer) {
    vt::snap b;
    vt::base(b);
    b.reg(0x20, 0x0003);  // layers 0 and 1
    b.reg(0x28, 0x0001);  // layer 0: 16-pixel characters of 16 colours
    b.reg(0x30, 0x8000), b.reg(0x32, 0x8000);
    b.reg(0x40, 0x0101), b.reg(0x42, 0x0101);  // layer 0's planes: page 1 (VRAM 0x800)
    b.reg(0x44, 0x0202), b.reg(0x46, 0x0202);  // layer 1's: page 2 (VRAM 0x4000)
    b.reg(0xF8, 2 << 8 | 3);                   // layer 0 above layer 1
    // Character 4 (cells 4 to 7): index 1, its top-left cell transparent; layer 1 character 2, index 2.
    memset(b->zfx2_vram + 4 * 32 + 32, 0x11, 96);
    memset(b->zfx2_vram + 2 * 32, 0x22, 32);
    for (uint32_t i = 0; i < 32 * 32; i++) vt::put16(b->zfx2_vram, 0x800 + 2 * i, 1);  // name 1: character 4
    for (uint32_t i = 0; i < 64 * 64; i++) vt::put16(b->zfx2_vram, 0x4000 + 2 * i, 2);
    const uint32_t ink = 0x7C00, under = 0x03E0;
    vt::put16(b->zfx2_cram, 2, ink);
    vt::put16(b->zfx2_cram, 4, under);
    memcpy(s.s, b.s, sizeof *s.s);
    uint64_t k = gfx_tex_hash(s->zfx2_vram + 4 * 32, 128, 0x8002);
    char name[64];
    snprintf(name, sizeof name, "%016llx_16x16_c0.png", (unsigned long long)k);
    auto texel = [](int x, int y, int, int) -> uint32_t {
        return x % 4 < 2 ? 0xFF000000u : (uint32_t)(4 * x) | (uint32_t)(4 * y) << 8 | 0x400000u;
    };
    put(dir / "tp" / "tiles" / "t" / name, png_of(64, 64, texel));
    start();
    for (int scale : {3, 2}) {
        SCOPED_TRACE(scale);
        gfx_set_scale(scale);
        frame();
    }
    // At scale 2 output column 2x + sx of console pixel x takes texel column 4 (x % 16) + 2 sx + 1.
    int wrong = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            int cx = x / 2, cy = y / 2, tx = 4 * (cx % 16) + 2 * (x % 2) + 1,
                ty = 4 * (cy % 16) + 2 * (y % 2) + 1;
            uint32_t want = tx % 4 < 2 ? rgb555(under) : texel(tx, ty, 64, 64);
            const uint8_t *p = &px[4 * ((size_t)y * W + x)];
            uint32_t got = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16;
            if (got != want && wrong++ < 4)
                ADD_FAILURE() << "output pixel " << x << ", " << y << ": " << std::hex << got << " not "
                              << want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(HdDraw, ADejaVuGlyphInTheDrawsColourWithItsShadow) {
    const char *dv = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(dv)) << "fonts-dejavu-core is missing: scripts/setup.sh installs it";
    fs::create_directories(dir / "tp" / "glyphs" / "dv");
    fs::copy_file(dv, dir / "tp" / "glyphs" / "dv" / "f.ttf");
    // A code line gives the pack an entry (a font alone makes no atlas).
    put(dir / "tp" / "glyphs" / "codes.txt", "00000000000000aa 41 16\n");
    // An 8 x 16 glyph of two colours: ink 1 (the most texels) and shadow 2, tagged as "H".
    for (int i = 0; i < 64; i++) s->zfx1_vram[kTex + i] = i % 4 == 3 ? 0x22 : 0x11;
    vt::put16(s->zfx2_cram, 2 * 0x12, 0x7C00);  // the shadow colour: blue
    sprite(0, kTex, 0x0010, 8, 16);
    setenv("BV_TEXT_MONO", "1", 1);  // set in its own cell, not moved
    setenv("BV_TEX_MODELS", "glyphs=dv", 1);
    start();
    gfx_hd_glyph_tag(kTex, 'H', 16);
    frame();
    // The left stem of the "H" (in the ink), its shadow below right (blue), the layer elsewhere.
    int ink = 0, shadow = 0, other = 0;
    for (int y = SY; y < SY + 16; y++)
        for (int x = SX; x < SX + 8; x++) {
            uint32_t c = at(x, y);
            if (c == rgb555(kInkColour))
                ink++;
            else if (c == rgb555(0x7C00))
                shadow++;
            else if (c != rgb555(kLayerColour))
                other++;
        }
    EXPECT_GT(ink, 8);
    EXPECT_GT(shadow, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(at(SX + 4, SY + 1), rgb555(kLayerColour)) << "between the stems the layer shows";
    unsetenv("BV_TEXT_MONO");
    unsetenv("BV_TEX_MODELS");
}

}  // namespace

namespace {

// A 16-bit grey PNG (the index maps), written with the image writer's zlib and our own chunks.
extern "C" unsigned char *stbi_zlib_compress(unsigned char *data, int data_len, int *out_len, int quality);
uint32_t crc(const std::string &s) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) {
        c ^= b;
        for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}
void be32(std::string &s, uint32_t v) {
    for (int k = 3; k >= 0; k--) s.push_back((char)(v >> (8 * k)));
}
std::string png16(int w, int h, uint16_t (*f)(int, int)) {
    std::string raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        for (int x = 0; x < w; x++) raw.push_back((char)(f(x, y) >> 8)), raw.push_back((char)f(x, y));
    }
    int zlen = 0;
    unsigned char *z = stbi_zlib_compress((unsigned char *)raw.data(), (int)raw.size(), &zlen, 8);
    std::string out = "\x89PNG\r\n\x1a\n";
    auto chunk = [&](const char *type, const std::string &data) {
        be32(out, (uint32_t)data.size());
        std::string td = std::string(type, 4) + data;
        out += td;
        be32(out, crc(td));
    };
    std::string ihdr;
    be32(ihdr, (uint32_t)w);
    be32(ihdr, (uint32_t)h);
    ihdr += std::string("\x10\x00\x00\x00\x00", 5);
    chunk("IHDR", ihdr);
    chunk("IDAT", std::string((char *)z, (size_t)zlen));
    chunk("IEND", "");
    free(z);
    return out;
}
// Index 1 everywhere but the last four columns (0: the console picture shows nothing there).
uint16_t stage_index(int x, int) {
    return x >= 60 ? 0 : 1;
}

TEST_F(HdDraw, AStageLayerThroughHdBg) {
    struct row {
        const char *name;
        const char *check;
        bool same_colour;  // layers.txt's colour 1 is the one the console shows
        bool hd;
    } rows[] = {
        {"the check on and the colours agree: the HD layer", nullptr, true, true},
        {"the check on and the console shows another colour: the console", nullptr, false, false},
        {"the check off: the HD layer whatever the colours", "0", false, true},
    };
    for (const row &c : rows) {
        SCOPED_TRACE(c.name);
        if (c.check)
            setenv("BV_BG_CHECK", c.check, 1);
        else
            unsetenv("BV_BG_CHECK");
        uint32_t want = c.same_colour ? rgb555(kLayerColour) : 0x123456;
        char line[128];
        snprintf(line, sizeof line, "bgA st1 1 0 64 32 0 000000%02x%02x%02x\n", want & 0xFF,
                 (want >> 8) & 0xFF, want >> 16);
        put(dir / "tp" / "layers" / "layers.txt", line);
        put(dir / "tp" / "layers" / "m" / "bgA.png", quadrants(128, 64));
        put(dir / "tp" / "layers" / "bgA.idx.png", png16(64, 32, stage_index));
        fs::create_directories(dir / "tp" / "tiles");
        s->bg.valid = 1;
        snprintf(s->bg.stage, sizeof s->bg.stage, "st1");
        s->bg.plane[0][0] = {1, 4, 2, 0x10000, {0, 0}, 1, 0};
        vt::write_cmd(s.s, 0, vt::end_cmd());
        std::string log = start();
        frame();
        EXPECT_NE(log.find("HD layers: 1 stage layer(s) in layers.txt"), std::string::npos) << log;
        vk_info i;
        vk_get_info(&i);
        EXPECT_EQ(i.bg_held, 1);
        for (int q = 0; q < 4; q++) {
            int x = 4 + 28 * (q & 1), y = 3 + 16 * (q >> 1);
            EXPECT_EQ(at(x, y), c.hd ? Q[q] : rgb555(kLayerColour)) << "quadrant " << q;
        }
        // Index 0 where the console shows a pixel: the console's with the check on, nothing without.
        EXPECT_EQ(at(61, 5), c.check ? 0u : rgb555(kLayerColour)) << "index 0";
        EXPECT_EQ(at(70, 5), rgb555(kLayerColour)) << "beyond the layer's width";
        EXPECT_EQ(at(10, 40), rgb555(kLayerColour)) << "below its height";
        gfx_shutdown();
        gfx_tex_reset_for_tests();
        gfx_tex_install_hooks();
    }
    unsetenv("BV_BG_CHECK");
}

}  // namespace

namespace {

TEST_F(HdDraw, ADumpedSpriteRecolouredShowsOnTheNextRun) {
    // Two colours in the sprite: index 1 above, index 2 in the lower half.
    memset(s->zfx1_vram + kTex + 64, 0x22, 64);
    vt::put16(s->zfx2_cram, 2 * 0x12, 0x03E0);
    setenv("BV_TEX_DUMP", (dir / "dump").c_str(), 1);
    fs::create_directories(dir / "tp" / "sprites");
    start_plain();
    frame();
    gfx_shutdown();
    unsetenv("BV_TEX_DUMP");
    char name[64];
    snprintf(name, sizeof name, "%016llx_16x16_m0.png", (unsigned long long)sprite_key());
    fs::path dumped = dir / "dump" / "sprites" / name;
    ASSERT_TRUE(fs::exists(dumped)) << "the dump names the file by the draw's key";
    fs::create_directories(dir / "tp" / "sprites" / "m");
    std::string cmd = std::string("python3 ") + BV_HD_VK_TEST_DIR + "/recolour.py '" + dumped.string() +
                      "' '" + (dir / "tp" / "sprites" / "m" / name).string() + "' 1=ff8000";
    ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
    // The next run shows the recoloured art for that draw; index 2 keeps its dumped colour.
    auto next_run = [&] {
        gfx_tex_reset_for_tests();
        gfx_tex_install_hooks();
        start();
        frame();
    };
    next_run();
    EXPECT_EQ(at(SX + 3, SY + 2), 0x0080FFu);
    EXPECT_EQ(at(SX + 12, SY + 13), rgb555(0x03E0));
    EXPECT_EQ(at(SX - 1, SY), rgb555(kLayerColour));
    gfx_shutdown();
    // With the dump's palettes as the texpack's reference, the art's pixels of the dumped colour 2
    // follow the game's colour 2 of the frame; the recoloured index keeps its own.
    fs::copy_file(dir / "dump" / "meta.jsonl", dir / "tp" / "meta.jsonl");
    vt::put16(s->zfx2_cram, 2 * 0x12, 0x001F);
    next_run();
    EXPECT_EQ(at(SX + 3, SY + 2), 0x0080FFu);
    EXPECT_EQ(at(SX + 12, SY + 13), rgb555(0x001F));
}

}  // namespace

namespace {

TEST_F(HdDraw, AReplacedBitmap) {
    // Layer 0 as a 512 x 256 bitmap of RGB555 pixels at VRAM 0; its top-left 320 x 224 are replaced.
    vt::snap b;
    vt::base(b);
    b.reg(0x20, 0x0001);
    b.reg(0x28, 0x0032);  // layer 0: bitmap, 512 x 256, 32,768 colours
    b.reg(0xF8, 0x0001);
    for (uint32_t i = 0; i < 512 * 256; i++) vt::put16(b->zfx2_vram, 2 * i, 0x8000 | (i * 3 & 0x7FFF));
    std::vector<uint8_t> win;
    for (uint32_t y = 0; y < 224; y++)
        win.insert(win.end(), b->zfx2_vram + y * 1024, b->zfx2_vram + y * 1024 + 640);
    uint64_t k = gfx_tex_hash(win.data(), win.size(), 0x424D0003ull << 32 | 320u << 16 | 224u);
    char name[64];
    snprintf(name, sizeof name, "%016llx_320x224_bm3.png", (unsigned long long)k);
    put(dir / "tp" / "bitmaps" / "t" / name, quadrants(640, 448));
    memcpy(s.s, b.s, sizeof *s.s);
    start();
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        gfx_set_scale(scale);
        frame();
        for (int q = 0; q < 4; q++) {
            int x = 160 * (q & 1), y = 112 * (q >> 1);
            EXPECT_EQ(at(x + 3, y + 5, scale), Q[q]) << "quadrant " << q;
            EXPECT_EQ(at(x + 156, y + 108, scale), Q[q]) << "quadrant " << q;
        }
    }
    // HD textures off: the console's bitmap pixel.
    gfx_set_hd(0, 1);
    frame();
    EXPECT_EQ(at(3, 5, 2), rgb555(0x8000 | ((5 * 512 + 3) * 3 & 0x7FFF)));
}

}  // namespace
