// The Vulkan renderer (lavapipe under Xvfb, validation layer on) against the OpenGL renderer
// (llvmpipe) on the same scenes, and the operations only the Vulkan backend has.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/sdlx/sdlx.h"
#include "video/opengl/gl_backend.h"
#include "video/vulkan/vk_backend.h"
#include "video/common/scenes.h"

namespace {

struct pixels {
    uint8_t *px = nullptr;
    int w = 0, h = 0;
    pixels() = default;
    pixels(const pixels &) = delete;
    pixels &operator=(const pixels &) = delete;
    ~pixels() { free(px); }
    const uint8_t *at(int x, int y) const { return px + 4 * ((size_t)y * (size_t)w + (size_t)x); }
};

sdlx_window *g_gl_win, *g_vk_win;

void expect_rgb(const uint8_t *c, int r, int g, int b) {
    EXPECT_EQ(c[0], r);
    EXPECT_EQ(c[1], g);
    EXPECT_EQ(c[2], b);
}

// SDL's video is started once for the whole run: starting it again after a quit can fall back to a
// video driver without Vulkan.
struct video_env : ::testing::Environment {
    void SetUp() override {
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << "no video (run under xvfb-run): " << sdlx_GetError();
    }
    void TearDown() override { sdlx_Quit(); }
};
const ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new video_env);

// Each backend keeps its own window and state; the renderer core runs one at a time.
void use(const gfx_backend *b, int hd) {
    gfx_set_backend(b, hd);
}

// The HD layer count the renderer asks the backend for.
int g_layers_wanted;
uint32_t layers_wanted(void) {
    return (uint32_t)g_layers_wanted;
}

struct VkRender : ::testing::Test {
    static void SetUpTestSuite() {
        setenv("BV_VK_VALIDATION", "1", 1);
        g_gl_win = sdlx_CreateWindow("gl", 320, 240, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
        g_vk_win = sdlx_CreateWindow("vk", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(g_gl_win, nullptr) << sdlx_GetError();
        ASSERT_NE(g_vk_win, nullptr) << sdlx_GetError();
        ASSERT_EQ(gfx_backend_gl.init(g_gl_win, 1), 0) << "the OpenGL renderer did not start";
        ASSERT_EQ(gfx_backend_vulkan.init(g_vk_win, 1), 0) << "the Vulkan renderer did not start";
    }
    static void TearDownTestSuite() {
        gfx_set_backend(nullptr, 0);
        gfx_backend_vulkan.shutdown();
        gfx_backend_gl.shutdown();
        if (g_vk_win) sdlx_DestroyWindow(g_vk_win);
        if (g_gl_win) sdlx_DestroyWindow(g_gl_win);
    }
    void SetUp() override {
        gfx_hd_hooks_neutral();
        vk_info i;
        vk_get_info(&i);
        ASSERT_EQ(i.validation, 1) << "the validation layer (vulkan-validationlayers) is not on";
        use(&gfx_backend_vulkan, 0);
    }
    void TearDown() override {
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0) << "validation messages (see the gfx: lines)";
        gfx_movie_show(nullptr, 0, 0, 0);
        gfx_hd_hooks_neutral();
    }
    // The renderer started again on the Vulkan backend, asking for an HD atlas of the given layers.
    void start_hd(int layers) {
        gfx_hd_hooks.tex_layers_wanted = layers_wanted;
        g_layers_wanted = layers;
        use(&gfx_backend_vulkan, 1);
        gfx_init(g_vk_win, 1);
    }
    // One frame on backend b; the composite and the sprite buffer read back.
    void render(const gfx_backend *b, gfx_snapshot *s, int scale, pixels &comp, pixels &spr) {
        use(b, 0);
        gfx_set_scale(scale);
        s->zfx1_drew = 1;
        gfx_render(s);
        comp.px = b->read_composite(&comp.w, &comp.h);
        spr.px = b->read_sprites(&spr.w, &spr.h);
    }
};

// Counts the pixels whose channels differ by more than one; reports the first few.
int compare(const pixels &a, const pixels &b, const char *what) {
    if (a.w != b.w || a.h != b.h) {
        ADD_FAILURE() << what << ": " << a.w << "x" << a.h << " against " << b.w << "x" << b.h;
        return -1;
    }
    int bad = 0;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) {
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            for (int c = 0; c < 4; c++)
                if (abs((int)p[c] - (int)q[c]) > 1) {
                    if (bad < 4)
                        ADD_FAILURE()
                            << what << " at " << x << "," << y << ": vulkan " << (int)p[0] << "," << (int)p[1]
                            << "," << (int)p[2] << "," << (int)p[3] << " opengl " << (int)q[0] << ","
                            << (int)q[1] << "," << (int)q[2] << "," << (int)q[3];
                    bad++;
                    break;
                }
        }
    return bad;
}

TEST_F(VkRender, EverySceneMatchesOpenGl) {
    for (int i = 0; i < vt::scene_count; i++) {
        const vt::scene &sc = vt::scenes[i];
        for (int k = 0; k < 3 && sc.scales[k]; k++) {
            SCOPED_TRACE(std::string(sc.name) + " at scale " + std::to_string(sc.scales[k]));
            vt::snap s;
            vt::base(s);
            sc.make(s);
            pixels vc, vs, gc, gs;
            render(&gfx_backend_vulkan, s.s, sc.scales[k], vc, vs);
            render(&gfx_backend_gl, s.s, sc.scales[k], gc, gs);
            ASSERT_NE(vc.px, nullptr);
            ASSERT_NE(gc.px, nullptr);
            ASSERT_NE(vs.px, nullptr);
            ASSERT_NE(gs.px, nullptr);
            EXPECT_EQ(compare(vc, gc, "composite"), 0);
            EXPECT_EQ(compare(vs, gs, "sprites"), 0);
            EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
        }
    }
    gfx_backend_gl.debug_messages();
}

// ---- Golden pictures ----
// Every scene at scale 4, read back from both renderers, against one PNG file per scene (RGBA8,
// filter 0, one IDAT) in tests/video_vk/golden: "<scene>.png". Both renderers must give exactly these
// pixels, so a change to the passes that moves any pixel shows here. With BV_GOLDEN_WRITE set the
// test writes the files from the OpenGL renderer instead (done once, from a known-good renderer).

void put_be32(std::vector<uint8_t> &o, uint32_t v) {
    for (int k = 3; k >= 0; k--) o.push_back((uint8_t)(v >> (8 * k)));
}
void png_chunk(std::vector<uint8_t> &o, const char *type, const uint8_t *d, size_t n) {
    put_be32(o, (uint32_t)n);
    size_t at = o.size();
    o.insert(o.end(), type, type + 4);
    o.insert(o.end(), d, d + n);
    put_be32(o, (uint32_t)crc32(0, o.data() + at, (uInt)(n + 4)));
}
bool write_png(const std::string &path, const pixels &p) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < p.h; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), p.at(0, y), p.at(0, y) + 4 * p.w);
    }
    uLongf zn = compressBound((uLong)raw.size());
    std::vector<uint8_t> z(zn);
    if (compress2(z.data(), &zn, raw.data(), (uLong)raw.size(), 9) != Z_OK) return false;
    std::vector<uint8_t> o = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ih;
    put_be32(ih, (uint32_t)p.w);
    put_be32(ih, (uint32_t)p.h);
    ih.insert(ih.end(), {8, 6, 0, 0, 0});
    png_chunk(o, "IHDR", ih.data(), ih.size());
    png_chunk(o, "IDAT", z.data(), zn);
    png_chunk(o, "IEND", nullptr, 0);
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(o.data(), 1, o.size(), f) == o.size();
    return fclose(f) == 0 && ok;
}
uint32_t get_be32(const uint8_t *b) {
    return (uint32_t)b[0] << 24 | (uint32_t)b[1] << 16 | (uint32_t)b[2] << 8 | b[3];
}
// Reads a PNG this test wrote; false when the file is missing or not of that form.
bool read_png(const std::string &path, pixels &p) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> b;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
    fclose(f);
    std::vector<uint8_t> z;
    size_t at = 8;
    int w = 0, h = 0;
    while (at + 12 <= b.size()) {
        uint32_t len = get_be32(&b[at]);
        if (at + 12 + len > b.size()) return false;
        const uint8_t *t = &b[at + 4], *d = &b[at + 8];
        if (!memcmp(t, "IHDR", 4) && len >= 13) {
            w = (int)get_be32(d), h = (int)get_be32(d + 4);
            if (d[8] != 8 || d[9] != 6) return false;
        } else if (!memcmp(t, "IDAT", 4)) {
            z.insert(z.end(), d, d + len);
        }
        at += 12 + len;
    }
    if (w <= 0 || h <= 0) return false;
    size_t stride = 4 * (size_t)w + 1;
    std::vector<uint8_t> raw(stride * (size_t)h);
    uLongf rn = (uLongf)raw.size();
    if (uncompress(raw.data(), &rn, z.data(), (uLong)z.size()) != Z_OK || rn != raw.size()) return false;
    p.px = (uint8_t *)malloc(4 * (size_t)w * (size_t)h);
    p.w = w, p.h = h;
    for (int y = 0; y < h; y++) {
        if (raw[stride * (size_t)y] != 0) return false;
        memcpy(p.px + 4 * (size_t)w * (size_t)y, &raw[stride * (size_t)y + 1], 4 * (size_t)w);
    }
    return true;
}

// The pixels that differ at all; reports the first few.
int compare_exact(const pixels &a, const pixels &b, const char *what) {
    if (a.w != b.w || a.h != b.h) {
        ADD_FAILURE() << what << ": " << a.w << "x" << a.h << " against " << b.w << "x" << b.h;
        return -1;
    }
    int bad = 0;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++)
            if (memcmp(a.at(x, y), b.at(x, y), 4)) {
                const uint8_t *p = a.at(x, y), *q = b.at(x, y);
                if (bad < 4)
                    ADD_FAILURE() << what << " at " << x << "," << y << ": " << (int)p[0] << "," << (int)p[1]
                                  << "," << (int)p[2] << "," << (int)p[3] << " golden " << (int)q[0] << ","
                                  << (int)q[1] << "," << (int)q[2] << "," << (int)q[3];
                bad++;
            }
    return bad;
}

TEST_F(VkRender, EverySceneAtScale4MatchesItsGoldenPicture) {
    bool write = getenv("BV_GOLDEN_WRITE") != nullptr;
    for (int i = 0; i < vt::scene_count; i++) {
        const vt::scene &sc = vt::scenes[i];
        for (int vk = 0; vk < 2; vk++) {
            std::string file = std::string(BV_GOLDEN_DIR) + "/" + sc.name + ".png";
            SCOPED_TRACE(file + (vk ? " (Vulkan)" : " (OpenGL)"));
            vt::snap s;
            vt::base(s);
            sc.make(s);
            pixels comp, spr, gold;
            render(vk ? &gfx_backend_vulkan : &gfx_backend_gl, s.s, 4, comp, spr);
            ASSERT_NE(comp.px, nullptr);
            if (write) {
                if (!vk) {
                    EXPECT_TRUE(write_png(file, comp));
                }
                continue;
            }
            ASSERT_TRUE(read_png(file, gold)) << "no golden picture";
            EXPECT_EQ(compare_exact(comp, gold, "composite"), 0);
        }
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
    }
    gfx_backend_gl.debug_messages();
}

// The window as the present pass leaves it, on both renderers, against one PNG per case and renderer
// ("present_<case>_<gl|vk>.png", written as the scene goldens are): the picture's fit, the black bars
// and the filter that scales the composite to the window, magnified and minified, so a change to the
// present pass that moves any pixel of the window shows here.
TEST_F(VkRender, PresentedWindowMatchesItsGoldenPicture) {
    struct present_case {
        const char *name;
        int scene, scale, w, h;  // scene: index into vt::scenes
    };
    int lines = 0, wide = 0;
    for (int i = 0; i < vt::scene_count; i++) {
        if (!strcmp(vt::scenes[i].name, "sprites_lines_over_layers")) lines = i;
        if (!strcmp(vt::scenes[i].name, "widened_columns")) wide = i;
    }
    const present_case cases[] = {
        {"pillarbox_s1", lines, 1, 420, 240},  // bars left and right; 224 lines stretched to 240
        {"letterbox_s3", lines, 3, 300, 300},  // bars above and below; 960 columns shrunk to 300
        {"widened_s2", wide, 2, 320, 240},     // the widened picture's own shape
    };
    bool write = getenv("BV_GOLDEN_WRITE") != nullptr;
    for (const present_case &pc : cases) {
        for (int vk = 0; vk < 2; vk++) {
            std::string file =
                std::string(BV_GOLDEN_DIR) + "/present_" + pc.name + (vk ? "_vk" : "_gl") + ".png";
            SCOPED_TRACE(file);
            sdlx_window *win = vk ? g_vk_win : g_gl_win;
            ASSERT_TRUE(sdlx_SetWindowSize(win, pc.w, pc.h));
            vt::snap s;
            vt::base(s);
            vt::scenes[pc.scene].make(s);
            pixels comp, spr, got, gold;
            // Two frames: the first after the resize makes the drawable (or the swap chain) anew.
            for (int n = 0; n < 2; n++) {
                render(vk ? &gfx_backend_vulkan : &gfx_backend_gl, s.s, pc.scale, comp, spr);
                if (n == 0) {
                    gfx_present();
                    free(comp.px), free(spr.px);
                    comp.px = spr.px = nullptr;
                }
            }
            got.px = vk ? vk_read_window(&got.w, &got.h) : gl_read_window(&got.w, &got.h);
            gfx_present();
            ASSERT_NE(got.px, nullptr);
            ASSERT_EQ(got.w, pc.w);
            ASSERT_EQ(got.h, pc.h);
            if (write) {
                EXPECT_TRUE(write_png(file, got));
                continue;
            }
            ASSERT_TRUE(read_png(file, gold)) << "no golden picture";
            EXPECT_EQ(compare_exact(got, gold, "window"), 0);
        }
    }
    ASSERT_TRUE(sdlx_SetWindowSize(g_gl_win, 320, 240));
    ASSERT_TRUE(sdlx_SetWindowSize(g_vk_win, 320, 240));
    EXPECT_EQ(gfx_backend_gl.debug_messages(), 0);
}

// Frames drawn by programs made for the frame's state (ranked ones at scale 1 in one pass) against the
// programs that read the state per pixel: every scene and the busy frame (also with the sprite window
// and with half-pixel scroll, which take the general compose), on both renderers, exactly. A state is
// made for when a frame repeats it (on Vulkan made off the frame, ready from a later frame), so the
// frame after the second, once the builds are done, is compared. The frames follow each other, so a
// program kept for one state and used for another shows here too.
TEST_F(VkRender, ProgramsMadeForTheFrameStateGiveTheGeneralProgramsPixels) {
    for (int i = 0; i < vt::scene_count + 3; i++) {
        for (int vk = 0; vk < 2; vk++)
            for (int scale : {1, 3}) {
                const char *extra[3] = {"busy", "busy with the sprite window", "busy with half-pixel scroll"};
                const char *name = i < vt::scene_count ? vt::scenes[i].name : extra[i - vt::scene_count];
                SCOPED_TRACE(std::string(name) + (vk ? " (Vulkan)" : " (OpenGL)") + " at scale " +
                             std::to_string(scale));
                vt::snap s;
                vt::base(s);
                if (i < vt::scene_count)
                    vt::scenes[i].make(s);
                else
                    vt::busy(s);
                if (i == vt::scene_count + 1) s.reg(0xE0, 0x0030);  // the sprite window on
                if (i == vt::scene_count + 2) s.reg(0x72, 0x8000);  // layer 0 half a pixel on
                pixels general, made, spr;
                gfx_compose_specialised = 0;
                render(vk ? &gfx_backend_vulkan : &gfx_backend_gl, s.s, scale, general, spr);
                free(spr.px);
                spr.px = nullptr;
                gfx_compose_specialised = 1;
                for (int n = 0; n < 3; n++) {
                    if (n == 2 && vk) vk_wait_builds();
                    free(made.px);
                    free(spr.px);
                    made.px = spr.px = nullptr;
                    render(vk ? &gfx_backend_vulkan : &gfx_backend_gl, s.s, scale, made, spr);
                }
                ASSERT_NE(general.px, nullptr);
                ASSERT_NE(made.px, nullptr);
                EXPECT_EQ(compare_exact(made, general, "composite"), 0);
            }
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
    }
    gfx_backend_gl.debug_messages();
}

// A state change does not wait for the pipelines made for the new state: the frame that asks for them
// draws with the general pipelines, and the first frame after they are made draws with them, with the
// same pixels. Scale 2 with the sprite window on (the general compose over layer pixels) and the busy
// frame (ranked), after another state, with nothing made yet.
TEST_F(VkRender, AStateChangeDrawsWithTheGeneralPipelinesUntilItsOwnAreMade) {
    for (int window = 0; window < 2; window++) {
        SCOPED_TRACE(window ? "sprite window" : "ranked");
        vk_forget_state_pipelines();
        vt::snap a, b;
        vt::base(a);
        vt::scenes[0].make(a);
        vt::base(b);
        vt::busy(b);
        if (window) b.reg(0xE0, 0x0030);
        pixels first, asked, made, spr;
        for (int n = 0; n < 2; n++) {
            render(&gfx_backend_vulkan, a.s, 2, first, spr);
            free(first.px), free(spr.px);
            first.px = spr.px = nullptr;
        }
        vk_info before, after;
        vk_get_info(&before);
        render(&gfx_backend_vulkan, b.s, 2, first, spr);
        free(spr.px), spr.px = nullptr;
        render(&gfx_backend_vulkan, b.s, 2, asked, spr);  // asks for the state's pipelines
        free(spr.px), spr.px = nullptr;
        vk_get_info(&after);
        EXPECT_EQ(after.state_frames, before.state_frames) << "a frame drew with a pipeline it did not have";
        vk_wait_builds();
        render(&gfx_backend_vulkan, b.s, 2, made, spr);
        vk_get_info(&after);
        EXPECT_EQ(after.state_frames, before.state_frames + 1) << "the made pipelines were not taken";
        ASSERT_NE(first.px, nullptr);
        ASSERT_NE(asked.px, nullptr);
        ASSERT_NE(made.px, nullptr);
        EXPECT_EQ(compare_exact(asked, first, "composite"), 0);
        EXPECT_EQ(compare_exact(made, first, "composite"), 0);
    }
}

// ---- Sprite pipeline variants ----
// Every path of the sprite shader in runs long enough for pipelines of their own and in short runs
// that merge: gouraud over direct-colour texels on distorted quads, meshed half-luminance polygons,
// every bank mode on rotated quads with and without a user clip, lines and polylines, over the busy
// frame's layers.
void variant_mix(vt::snap &s) {
    vt::busy(s);
    uint8_t *v = s->zfx1_vram;
    for (uint32_t i = 0; i < 64; i++)
        vt::put16(v, 0x30000 + 2 * i, (uint16_t)(i % 7 ? 0x8000 | (i * 0x0421) : 0));
    for (uint32_t k = 0; k < 4; k++)
        vt::put16(v, 0x31000 + 2 * k, (uint16_t)(0x8000 | (8 + 4 * k) | (20 - k) << 5 | 16 << 10));
    uint32_t at = 0;
    vt::cmd uclip;
    uclip.ctrl = 8;
    uclip.xa = 40, uclip.ya = 30, uclip.xc = 250, uclip.yc = 180;
    vt::write_cmd(s.s, at, uclip), at += 32;
    for (int n = 0; n < 150; n++) {
        vt::cmd c;
        int x = (n * 41) % 300, y = (n * 29) % 200, d = n % 3;
        c.xa = (int16_t)(x + d), c.ya = (int16_t)y, c.xb = (int16_t)(x + 20), c.yb = (int16_t)(y + 2 * d);
        c.xc = (int16_t)(x + 18 - d), c.yc = (int16_t)(y + 22), c.xd = (int16_t)x, c.yd = (int16_t)(y + 19);
        if (n < 40) {
            c.ctrl = 2, c.mode = 0x00AC, c.srca = 0x30000 / 8, c.size = 1 << 8 | 8;
            c.grda = 0x31000 / 8;
        } else if (n < 80) {
            c.ctrl = 4, c.mode = 0x01C2, c.colour = (uint16_t)(0x8000 | (n * 0x0843));
        } else if (n < 140) {
            uint16_t cm = (uint16_t)((n / 6) % 5);
            c.ctrl = (uint16_t)(2 | (n % 4) << 4),
            c.mode = (uint16_t)(0x0080 | cm << 3 | (n % 12 < 6 ? 0x0400 : 0));
            c.colour = (uint16_t)(0x0100 * (uint16_t)(n % 7) + (cm == 1 ? 0x10000 / 8 : 0x40));
            c.srca = (uint16_t)((0x20000 + (uint32_t)(n % 64) * 128) / 8), c.size = 2 << 8 | 16;
        } else {
            c.ctrl = (uint16_t)(n % 2 ? 5 : 6), c.mode = 0x00C6, c.colour = 0xFC1F, c.grda = 0x31000 / 8;
        }
        vt::write_cmd(s.s, at, c), at += 32;
    }
    vt::write_cmd(s.s, at, vt::end_cmd());
}

TEST_F(VkRender, VariantPipelinesDrawWhatTheGeneralPipelineDraws) {
    struct named {
        const char *name;
        void (*make)(vt::snap &);
    };
    std::vector<named> cases = {{"variant_mix", variant_mix}};
    for (int i = 0; i < vt::scene_count; i++) cases.push_back({vt::scenes[i].name, vt::scenes[i].make});
    // The mixed scene at every scale; the shared scenes (their scale-4 pictures are golden) at 1 and 3.
    for (const named &c : cases)
        for (int vk = 0; vk < 2; vk++)
            for (int scale = 1; scale <= 4; scale += c.make == variant_mix ? 1 : 2) {
                SCOPED_TRACE(std::string(c.name) + (vk ? " (Vulkan)" : " (OpenGL)") + " at scale " +
                             std::to_string(scale));
                vt::snap s;
                vt::base(s);
                c.make(s);
                pixels comp[2], spr[2];
                for (int on = 0; on < 2; on++) {
                    gfx_quad_variants = on;
                    render(vk ? &gfx_backend_vulkan : &gfx_backend_gl, s.s, scale, comp[on], spr[on]);
                }
                gfx_quad_variants = 1;
                ASSERT_NE(comp[0].px, nullptr);
                ASSERT_NE(comp[1].px, nullptr);
                ASSERT_NE(spr[1].px, nullptr);
                EXPECT_EQ(compare_exact(comp[1], comp[0], "composite"), 0);
                EXPECT_EQ(compare_exact(spr[1], spr[0], "sprites"), 0);
            }
    EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
    gfx_backend_gl.debug_messages();
}

// A frame whose layer 0 shows one colour everywhere.
void flat_scene(vt::snap &s, uint32_t c555) {
    vt::base(s);
    vt::flat_layer(s, c555);
}

TEST_F(VkRender, ResizeAndVsyncKeepThePicture) {
    vt::snap s;
    flat_scene(s, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
    gfx_set_scale(1);
    gfx_render(s.s);
    pixels before, win;
    before.px = gfx_read_composite(&before.w, &before.h);
    ASSERT_NE(before.px, nullptr);
    win.px = vk_read_window(&win.w, &win.h);
    ASSERT_NE(win.px, nullptr);
    EXPECT_EQ(win.w, 320);
    const uint8_t *c = win.at(win.w / 2, win.h / 2);
    expect_rgb(c, 80, 160, 240);
    vk_info i0;
    vk_get_info(&i0);

    ASSERT_TRUE(sdlx_SetWindowSize(g_vk_win, 640, 360));
    gfx_present();
    gfx_render(s.s);
    vk_info i1;
    vk_get_info(&i1);
    EXPECT_EQ(i1.swap_w, 640);
    EXPECT_EQ(i1.swap_h, 360);
    EXPECT_GT(i1.swap_count, i0.swap_count) << "a new swap chain for the new size";
    pixels after, win2;
    after.px = gfx_read_composite(&after.w, &after.h);
    ASSERT_NE(after.px, nullptr);
    EXPECT_EQ(compare(after, before, "composite after the resize"), 0);
    win2.px = vk_read_window(&win2.w, &win2.h);
    ASSERT_NE(win2.px, nullptr);
    ASSERT_EQ(win2.w, 640);
    c = win2.at(320, 180);
    expect_rgb(c, 80, 160, 240);
    // 640 x 360 is wider than 4:3: the picture is 480 wide and centred, black beside it.
    c = win2.at(40, 180);
    expect_rgb(c, 0, 0, 0);
    c = win2.at(90, 180);
    EXPECT_EQ(c[0], 80);

    gfx_set_vsync(0);
    gfx_present();
    gfx_render(s.s);
    vk_info i2;
    vk_get_info(&i2);
    EXPECT_GT(i2.swap_count, i1.swap_count) << "vsync off makes a new swap chain";
    pixels win3;
    win3.px = vk_read_window(&win3.w, &win3.h);
    ASSERT_NE(win3.px, nullptr);
    c = win3.at(320, 180);
    expect_rgb(c, 80, 160, 240);
    gfx_set_vsync(1);
    gfx_present();
    gfx_render(s.s);
    vk_info i3;
    vk_get_info(&i3);
    EXPECT_EQ(i3.present_mode, 2) << "FIFO again";  // VK_PRESENT_MODE_FIFO_KHR
    gfx_present();
    sdlx_SetWindowSize(g_vk_win, 320, 240);
}

// ---- HD atlas ----

gfx_hd_frame g_record;
void tex_end(gfx_hd_frame *out) {
    *out = g_record;
}

TEST_F(VkRender, HdSetupLogsItsLineAndZeroLayersClearTheCapability) {
    testing::internal::CaptureStderr();
    start_hd(4);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gfx: HD texture atlas: 4 x 2048^2 RGBA8 (64 MB)"), std::string::npos) << err;
    EXPECT_EQ(gfx_hd_capable(), 1);
    vk_info i;
    vk_get_info(&i);
    EXPECT_EQ(i.atlas_layers, 4);
    start_hd(0);
    EXPECT_EQ(gfx_hd_capable(), 0);
    // A layer count the device cannot have fails and says why.
    testing::internal::CaptureStderr();
    EXPECT_EQ(gfx_backend_vulkan.hd_setup(1 << 20), -1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gfx: Vulkan: an HD atlas of 1048576 layers"), std::string::npos) << err;
}

TEST_F(VkRender, HdFrameCopiesAnUploadAndSkipsTheBadRecords) {
    gfx_hd_hooks.tex_end = tex_end;
    start_hd(4);
    ASSERT_EQ(gfx_hd_capable(), 1);
    vk_info i0;
    vk_get_info(&i0);
    std::vector<uint8_t> small(64 * 64 * 4), big((size_t)2048 * 2048 * 4, 0x77), other(16 * 16 * 4, 0x55);
    for (size_t k = 0; k < small.size(); k++) small[k] = (uint8_t)(k * 13 + 7);
    vk_hd_upload up[3] = {{1, 100, 200, 64, 64, small.data()},  // copied
                          {2, 0, 0, 2048, 2048, big.data()},    // would pass 16 MiB after the first
                          {4, 0, 0, 16, 16, other.data()}};     // layer 4 of a 4-layer atlas
    std::vector<uint32_t> entries(16384 * 4), palette(524288), tiles(65536);
    for (size_t k = 0; k < entries.size(); k++) entries[k] = (uint32_t)k | 0x10000000;
    for (size_t k = 0; k < palette.size(); k++) palette[k] = (uint32_t)k * 3;
    for (size_t k = 0; k < tiles.size(); k++) tiles[k] = (uint32_t)k + 5;
    g_record = {3, up, entries.data(), 2, 5, palette.data(), 10, 20, tiles.data(), 1};
    vt::snap s;
    flat_scene(s, 31);
    gfx_set_scale(1);
    gfx_render(s.s);
    g_record = {};
    vk_info i1;
    vk_get_info(&i1);
    EXPECT_EQ(i1.hd_uploaded - i0.hd_uploaded, 1u);
    EXPECT_EQ(i1.hd_skipped - i0.hd_skipped, 2u);
    uint8_t *px = vk_read_hd(1, 100, 200, 64, 64);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(memcmp(px, small.data(), small.size()), 0) << "the 64 x 64 upload is in layer 1 at (100, 200)";
    free(px);
    px = vk_read_hd(2, 0, 0, 4, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 0) << "the skipped record left its layer untouched";
    free(px);
    const uint32_t *e = vk_hd_words(0), *p = vk_hd_words(1), *t = vk_hd_words(2);
    ASSERT_TRUE(e && p && t);
    EXPECT_EQ(e[4 * 1], 0u) << "entries outside [2, 5) are not copied";
    EXPECT_EQ(e[4 * 2], entries[8]);
    EXPECT_EQ(e[4 * 4 + 3], entries[19]);
    EXPECT_EQ(e[4 * 5], 0u);
    EXPECT_EQ(p[9], 0u);
    EXPECT_EQ(p[10], 30u);
    EXPECT_EQ(p[19], 57u);
    EXPECT_EQ(p[20], 0u);
    EXPECT_EQ(t[0], 5u);
    EXPECT_EQ(t[65535], 65540u);
}

// Records that lie outside the atlas or carry no pixels are skipped without touching the atlas, and
// the records after them are still copied.
TEST_F(VkRender, HdFrameSkipsRecordsOutsideTheAtlas) {
    gfx_hd_hooks.tex_end = tex_end;
    start_hd(2);
    ASSERT_EQ(gfx_hd_capable(), 1);
    std::vector<uint8_t> px16(16 * 16 * 4, 0x5A), good(8 * 8 * 4);
    for (size_t k = 0; k < good.size(); k++) good[k] = (uint8_t)(k * 5 + 1);
    const vk_hd_upload bad[] = {
        {1, -1, 0, 16, 16, px16.data()},         // left of the atlas
        {1, 0, -8, 16, 16, px16.data()},         // above it
        {1, 2040, 0, 16, 16, px16.data()},       // past its right edge
        {1, 0, 2040, 16, 16, px16.data()},       // past its bottom edge
        {1, 16, 0, 0x7FFFFFF8, 1, px16.data()},  // a width whose end does not fit in an int
        {1, 0, 0, 16, 0, px16.data()},           // no pixels to copy
        {1, 0, 0, 16, 16, nullptr},              // no pixel memory
        {-1, 0, 0, 16, 16, px16.data()},         // a layer below the first
        {2, 0, 0, 16, 16, px16.data()},          // the layer count itself
    };
    const int nbad = (int)(sizeof bad / sizeof bad[0]);
    std::vector<vk_hd_upload> up(bad, bad + nbad);
    up.push_back({1, 2040, 2040, 8, 8, good.data()});  // the last corner still copies
    vk_info i0, i1;
    vk_get_info(&i0);
    g_record = {};
    g_record.upload_count = (int32_t)up.size();
    g_record.uploads = up.data();
    vt::snap s;
    flat_scene(s, 31);
    gfx_set_scale(1);
    gfx_render(s.s);
    g_record = {};
    vk_get_info(&i1);
    EXPECT_EQ(i1.hd_skipped - i0.hd_skipped, (uint32_t)nbad);
    EXPECT_EQ(i1.hd_uploaded - i0.hd_uploaded, 1u);
    uint8_t *px = vk_read_hd(1, 2040, 2040, 8, 8);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(memcmp(px, good.data(), good.size()), 0);
    free(px);
    px = vk_read_hd(1, 0, 0, 32, 16);
    ASSERT_NE(px, nullptr);
    for (int k = 0; k < 32 * 16 * 4; k++)
        if (px[k]) {
            ADD_FAILURE() << "a skipped record wrote byte " << k;
            break;
        }
    free(px);
}

// ---- HD stage layers ----

gfx_hd_layers g_bg;
int g_bg_prepared, g_bg_taken = -1;
int bg_prepare(const gfx_snapshot *, int, gfx_hd_layers *out) {
    *out = g_bg;
    return g_bg_prepared;
}
void bg_done(int taken) {
    g_bg_taken = taken;
}

TEST_F(VkRender, HdBgTakesTheLayersAndDropsThemOnAnAllZeroRecord) {
    gfx_hd_hooks.tex_bg_prepare = bg_prepare;
    gfx_hd_hooks.tex_bg_done = bg_done;
    start_hd(2);
    ASSERT_EQ(gfx_hd_capable(), 1);
    std::vector<uint8_t> rgba(64 * 32 * 4);
    std::vector<uint16_t> index(16 * 8);
    for (size_t k = 0; k < rgba.size(); k++) rgba[k] = (uint8_t)(k * 7);
    for (size_t k = 0; k < index.size(); k++) index[k] = (uint16_t)(k * 513);
    g_bg = {64, 32, rgba.data(), 16, 8, index.data()};
    g_bg_prepared = 1;
    vt::snap s;
    flat_scene(s, 31);
    gfx_render(s.s);
    EXPECT_EQ(g_bg_taken, 1);
    vk_info i;
    vk_get_info(&i);
    EXPECT_EQ(i.bg_held, 1);
    EXPECT_EQ(i.bg_rgba_w, 64);
    EXPECT_EQ(i.bg_index_h, 8);
    uint8_t *px = vk_read_hd(-1, 0, 0, 64, 32);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(memcmp(px, rgba.data(), rgba.size()), 0);
    free(px);
    px = vk_read_hd(-2, 0, 0, 16, 8);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(memcmp(px, index.data(), index.size() * 2), 0);
    free(px);
    // A record without pixels is not taken.
    g_bg = {64, 32, nullptr, 16, 8, index.data()};
    g_bg_taken = -1;
    gfx_render(s.s);
    EXPECT_EQ(g_bg_taken, 0);
    // The all-zero record drops them.
    g_bg = {};
    g_bg_taken = -1;
    gfx_render(s.s);
    EXPECT_EQ(g_bg_taken, 1);
    vk_get_info(&i);
    EXPECT_EQ(i.bg_held, 0);
    g_bg_prepared = 0;
}

// ---- Movie ----

// Targets that cannot be made skip the frame; the backend must not stay inside it, or the stage
// layers of the next frames would be refused.
TEST_F(VkRender, FailedTargetsCloseTheFrame) {
    gfx_hd_hooks.tex_bg_prepare = bg_prepare;
    gfx_hd_hooks.tex_bg_done = bg_done;
    start_hd(2);
    ASSERT_EQ(gfx_hd_capable(), 1);
    ASSERT_EQ(gfx_backend_vulkan.begin_frame(), 0);
    gfx_view huge = {};
    huge.width = huge.console_width = 1 << 20;
    huge.height = 224;
    huge.scale = 1;
    EXPECT_EQ(gfx_backend_vulkan.set_targets(&huge), -1);
    std::vector<uint8_t> rgba(8 * 8 * 4, 9);
    std::vector<uint16_t> index(8 * 8, 3);
    gfx_hd_layers l = {8, 8, rgba.data(), 8, 8, index.data()};
    EXPECT_EQ(gfx_backend_vulkan.hd_bg(&l), 0) << "stage layers refused after a skipped frame";
    l = {};
    EXPECT_EQ(gfx_backend_vulkan.hd_bg(&l), 0);
    // The renderer draws again once its targets are made anew.
    gfx_render_reset();
    vt::snap s;
    flat_scene(s, 31);
    gfx_set_scale(1);
    gfx_render(s.s);
    pixels comp;
    comp.px = gfx_read_composite(&comp.w, &comp.h);
    EXPECT_NE(comp.px, nullptr);
    gfx_present();
}

TEST_F(VkRender, MovieUploadsOnlyWhenTheFrameIdChanges) {
    EXPECT_EQ(gfx_movie_supported(), 1);
    vt::snap s;
    flat_scene(s, 31);
    std::vector<uint8_t> pic(32 * 18 * 4);
    for (size_t k = 0; k < pic.size(); k += 4)
        pic[k] = 10, pic[k + 1] = 200, pic[k + 2] = 30, pic[k + 3] = 255;
    vk_info i0, i;
    vk_get_info(&i0);
    gfx_movie_show(pic.data(), 32, 18, 7);
    gfx_render(s.s);
    gfx_present();
    gfx_render(s.s);
    vk_get_info(&i);
    EXPECT_EQ(i.movie_uploads - i0.movie_uploads, 1u) << "the same frame id twice";
    EXPECT_EQ(i.movie_shown, 1);
    pixels win;
    win.px = vk_read_window(&win.w, &win.h);
    ASSERT_NE(win.px, nullptr);
    const uint8_t *c = win.at(win.w / 2, win.h / 2);
    expect_rgb(c, 10, 200, 30);
    // 32 x 18 is 16:9: the 320 x 240 window shows it 180 high with black above.
    c = win.at(win.w / 2, 10);
    EXPECT_EQ(c[1], 0);
    gfx_present();
    gfx_movie_show(pic.data(), 32, 18, 8);
    gfx_render(s.s);
    vk_get_info(&i);
    EXPECT_EQ(i.movie_uploads - i0.movie_uploads, 2u);
    gfx_present();
    // No picture: the console picture again, and the backend lets the movie go.
    gfx_movie_show(nullptr, 0, 0, 0);
    gfx_render(s.s);
    vk_get_info(&i);
    EXPECT_EQ(i.movie_shown, 0);
    pixels w2;
    w2.px = vk_read_window(&w2.w, &w2.h);
    ASSERT_NE(w2.px, nullptr);
    c = w2.at(w2.w / 2, w2.h / 2);
    EXPECT_EQ(c[0], 248);
    EXPECT_EQ(c[1], 0);
    gfx_present();
    EXPECT_EQ(i.movie_held, 1) << "the frame that let it go may still show it";
    gfx_render(s.s);
    vk_get_info(&i);
    EXPECT_EQ(i.movie_held, 0) << "freed once that frame finished";
    gfx_present();
}

// A picture of a new size replaces the old one; a picture the device cannot hold shows the console
// picture rather than the last movie picture.
TEST_F(VkRender, MovieFollowsASizeChangeAndDropsAnUnshowablePicture) {
    vt::snap s;
    flat_scene(s, 31);
    std::vector<uint8_t> a(32 * 18 * 4, 0), b(16 * 16 * 4, 0), wide(16385 * 4, 0);
    for (size_t k = 0; k < a.size(); k += 4) a[k + 1] = 200, a[k + 3] = 255;
    for (size_t k = 0; k < b.size(); k += 4) b[k + 2] = 180, b[k + 3] = 255;
    struct step {
        const std::vector<uint8_t> *pic;
        int w, h;
        uint32_t id;
        int shown;
        int r, g, b;
    } steps[] = {
        {&a, 32, 18, 1, 1, 0, 200, 0},
        {&b, 16, 16, 2, 1, 0, 0, 180},
        {&wide, 16385, 1, 3, 0, 248, 0, -1},
    };
    for (const step &t : steps) {
        SCOPED_TRACE(t.id);
        gfx_movie_show(t.pic->data(), t.w, t.h, t.id);
        gfx_render(s.s);
        vk_info i;
        vk_get_info(&i);
        EXPECT_EQ(i.movie_shown, t.shown);
        pixels win;
        win.px = vk_read_window(&win.w, &win.h);
        ASSERT_NE(win.px, nullptr);
        const uint8_t *c = win.at(win.w / 2, win.h / 2);
        EXPECT_EQ(c[0], t.r);
        EXPECT_EQ(c[1], t.g);
        if (t.b >= 0) {
            EXPECT_EQ(c[2], t.b);
        }
        gfx_present();
    }
}

// ---- The window framebuffer (a CPU device under X11) ----

// What the window's framebuffer holds, as RGBA8 rows (alpha 255).
void read_surface(sdlx_window *w, pixels &out) {
    sdlx_surface s;
    ASSERT_TRUE(sdlx_GetWindowSurface(w, &s)) << sdlx_GetError();
    ASSERT_EQ(s.format, SDLX_PIXELFORMAT_XRGB8888) << "bytes B, G, R, X";
    out.w = s.w, out.h = s.h;
    out.px = (uint8_t *)malloc((size_t)s.w * (size_t)s.h * 4);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            const uint8_t *p = (const uint8_t *)s.pixels + (size_t)y * (size_t)s.pitch + 4 * (size_t)x;
            uint8_t *q = out.px + 4 * ((size_t)y * (size_t)s.w + (size_t)x);
            q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
        }
}

// The busy frame at scale 2 in a 500 x 300 window, then after a resize to 640 x 360 (the picture fitted
// between black bars, filtered): the window framebuffer, its memory written by the frame itself or
// copied into it, shows what the swap chain shows (BV_VK_SWAPCHAIN).
TEST(VkWindowFramebuffer, ShowsTheSwapChainPictureAcrossAResize) {
    setenv("BV_VK_VALIDATION", "1", 1);
    const int sizes[2][2] = {{500, 300}, {640, 360}};
    pixels shown[3][2];  // [swap chain, window framebuffer shared, copied][size]
    for (int mode = 0; mode < 3; mode++) {
        const int fb = mode > 0;
        SCOPED_TRACE(mode == 0   ? "swap chain"
                     : mode == 1 ? "window framebuffer, shared"
                                 : "window framebuffer, copied");
        if (!fb) setenv("BV_VK_SWAPCHAIN", "1", 1);
        vk_test_no_host_import = mode == 2;
        sdlx_window *w =
            sdlx_CreateWindow("vk", sizes[0][0], sizes[0][1], SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr) << sdlx_GetError();
        gfx_hd_hooks_neutral();
        ASSERT_EQ(gfx_start_vulkan(w, 2), 0);
        unsetenv("BV_VK_SWAPCHAIN");
        vt::snap s;
        vt::base(s);
        vt::busy(s);
        s->zfx1_drew = 1;
        for (int k = 0; k < 2; k++) {
            if (k) {
                ASSERT_TRUE(sdlx_SetWindowSize(w, sizes[k][0], sizes[k][1]));
            }
            gfx_render(s.s);
            vk_info i;
            vk_get_info(&i);
            EXPECT_EQ(i.window_fb, fb);
            if (fb) {
                EXPECT_EQ(i.window_w, sizes[k][0]);
                EXPECT_EQ(i.window_h, sizes[k][1]);
                EXPECT_EQ(i.window_made, k + 1) << "a new window image for the new size";
                EXPECT_EQ(i.window_shared, mode == 1);
                gfx_present();
                vk_finish();  // present leaves the frame to the next frame or vk_finish to show
                read_surface(w, shown[mode][k]);
            } else {
                shown[0][k].px = vk_read_window(&shown[0][k].w, &shown[0][k].h);
                for (int p = 0; p < shown[0][k].w * shown[0][k].h; p++) shown[0][k].px[4 * p + 3] = 255;
                gfx_present();
            }
            ASSERT_NE(shown[mode][k].px, nullptr);
            EXPECT_EQ(shown[mode][k].w, sizes[k][0]);
        }
        vk_test_no_host_import = 0;
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
        gfx_shutdown();
        sdlx_DestroyWindow(w);
    }
    for (int mode = 1; mode < 3; mode++)
        for (int k = 0; k < 2; k++) {
            SCOPED_TRACE(std::to_string(mode) + " at " + std::to_string(sizes[k][0]));
            EXPECT_EQ(compare(shown[mode][k], shown[0][k], "window framebuffer against swap chain"), 0);
            // A bar beside the picture and something of the scene inside it.
            expect_rgb(shown[mode][k].at(10, sizes[k][1] / 2), 0, 0, 0);
            int lit = 0;
            for (int x = 0; x < sizes[k][0]; x++) {
                const uint8_t *c = shown[mode][k].at(x, sizes[k][1] / 2);
                lit += (c[0] | c[1] | c[2]) != 0;
            }
            EXPECT_GT(lit, sizes[k][0] / 4);
        }
}

// On the window framebuffer path present leaves the frame in flight and to be shown, so the caller's
// next frame overlaps the device's drawing; the next frame's start shows it before drawing into the
// window image again, and vk_finish or shutdown shows the last one. The framebuffer's memory written by the
// frame itself, or copied into it (then it holds only what was shown).
TEST(VkWindowFramebuffer, PresentLeavesTheFrameToTheNextFrameOrFinish) {
    setenv("BV_VK_VALIDATION", "1", 1);
    for (int copied = 0; copied < 2; copied++) {
        SCOPED_TRACE(copied ? "copied" : "shared");
        vk_test_no_host_import = copied;
        sdlx_window *w = sdlx_CreateWindow("vk", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr) << sdlx_GetError();
        gfx_hd_hooks_neutral();
        ASSERT_EQ(gfx_start_vulkan(w, 2), 0);
        vt::snap a, b;
        flat_scene(a, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
        flat_scene(b, 31 << 5);                  // 0, 248, 0
        const int rgb[2][3] = {{80, 160, 240}, {0, 248, 0}};
        vk_info i;
        vk_get_info(&i);
        ASSERT_EQ(i.window_fb, 1);
        const int shown0 = i.window_shown;
        // step 0: a drawn and presented; 1: b drawn (its start shows a) and presented; 2: vk_finish.
        for (int step = 0; step < 3; step++) {
            SCOPED_TRACE(step);
            if (step < 2) {
                gfx_render(step == 0 ? a.s : b.s);
                gfx_present();
            } else {
                vk_finish();
            }
            vk_get_info(&i);
            ASSERT_EQ(i.window_shared, !copied);
            EXPECT_EQ(i.window_shown - shown0, step) << "frames shown";
            EXPECT_EQ(i.frame_in_flight, step < 2) << "present waited for the frame";
            if (step == 0 || (step == 1 && !copied)) continue;  // the frame may still be writing
            pixels surf;
            read_surface(w, surf);
            ASSERT_NE(surf.px, nullptr);
            const int *c = rgb[step - 1];
            expect_rgb(surf.at(160, 120), c[0], c[1], c[2]);
        }
        // The frame left pending at shutdown is shown too.
        gfx_render(a.s);
        gfx_present();
        vk_test_no_host_import = 0;
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
        gfx_shutdown();
        pixels last;
        read_surface(w, last);
        ASSERT_NE(last.px, nullptr);
        expect_rgb(last.at(160, 120), 80, 160, 240);
        sdlx_DestroyWindow(w);
    }
}

// Renders the flat scene of (80, 160, 240), checks the window path's state (vk_info.window_fb) and the
// window's picture, and presents it.
void flat_frame_in_the_window(const vt::snap &s, int window_fb) {
    gfx_render(s.s);
    vk_info i;
    vk_get_info(&i);
    EXPECT_EQ(i.window_fb, window_fb);
    pixels win;
    win.px = vk_read_window(&win.w, &win.h);
    ASSERT_NE(win.px, nullptr);
    expect_rgb(win.at(160, 120), 80, 160, 240);
    gfx_present();
}

// A window framebuffer that cannot be had, at the start or at a later frame: one line, and the swap chain
// shows every frame from then on, even once the framebuffer could be had again.
TEST(VkWindowFramebuffer, FallsBackToTheSwapChainForGood) {
    setenv("BV_VK_VALIDATION", "1", 1);
    for (int at_start = 0; at_start < 2; at_start++) {
        SCOPED_TRACE(at_start ? "at the start" : "at the second frame");
        sdlx_window *w = sdlx_CreateWindow("vk", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr) << sdlx_GetError();
        gfx_hd_hooks_neutral();
        vk_test_no_window_surface = at_start;
        testing::internal::CaptureStderr();
        ASSERT_EQ(gfx_start_vulkan(w, 1), 0);
        vt::snap s;
        flat_scene(s, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
        for (int n = 0; n < 4; n++) {
            if (n == 1) vk_test_no_window_surface = 1;
            if (n == 2) vk_test_no_window_surface = 0;
            SCOPED_TRACE("frame " + std::to_string(n));
            flat_frame_in_the_window(s, n == 0 && !at_start ? 1 : -1);
        }
        std::string err = testing::internal::GetCapturedStderr();
        const std::string line =
            "gfx: Vulkan: presenting through the swap chain: the window has no framebuffer";
        size_t at = err.find(line);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "one line only: " << err;
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
        gfx_shutdown();
        sdlx_DestroyWindow(w);
    }
}

// An SDL_FRAMEBUFFER_ACCELERATION variable wins over the backend's hint: one that already keeps the
// window framebuffer in software leaves the path on, any other sends the frames through the swap
// chain from the start, with its line.
TEST(VkWindowFramebuffer, TheFramebufferVariableDecidesThePath) {
    struct row {
        const char *value;
        int window_fb;
    } rows[] = {{"0", 1}, {"software", 1}, {"False", 1}, {"1", -1}, {"opengl", -1}};
    for (const row &c : rows) {
        SCOPED_TRACE(c.value);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", c.value, 1);
        sdlx_window *w = sdlx_CreateWindow("vk", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(w, nullptr) << sdlx_GetError();
        gfx_hd_hooks_neutral();
        testing::internal::CaptureStderr();
        ASSERT_EQ(gfx_start_vulkan(w, 1), 0);
        vt::snap s;
        flat_scene(s, 10 | 20 << 5 | 30 << 10);  // 80, 160, 240
        flat_frame_in_the_window(s, c.window_fb);
        std::string err = testing::internal::GetCapturedStderr();
        bool refused =
            err.find("gfx: Vulkan: presenting through the swap chain: the framebuffer hint was refused") !=
            std::string::npos;
        EXPECT_EQ(refused, c.window_fb < 0) << err;
        gfx_shutdown();
        sdlx_DestroyWindow(w);
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
}

// ---- Start and fall-back ----

TEST(VkStart, AFailedVulkanStartFallsBackToOpenGlOnANewWindow) {
    sdlx_window *w = sdlx_CreateWindow("vk", 64, 64, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << sdlx_GetError();
    // The loader finds no driver when the backend starts: Vulkan cannot start on this window.
    setenv("VK_ICD_FILENAMES", "/nonexistent/bv_no_driver.json", 1);
    setenv("VK_DRIVER_FILES", "/nonexistent/bv_no_driver.json", 1);
    testing::internal::CaptureStderr();
    int r = gfx_start_vulkan(w, 1);
    std::string err = testing::internal::GetCapturedStderr();
    unsetenv("VK_ICD_FILENAMES");
    unsetenv("VK_DRIVER_FILES");
    EXPECT_EQ(r, -1);
    EXPECT_NE(err.find("gfx: Vulkan: "), std::string::npos) << err;
    EXPECT_EQ(gfx_current_backend(), nullptr);
    sdlx_DestroyWindow(w);
    // The shell's next try: a new window with the OpenGL flag.
    w = sdlx_CreateWindow("gl", 64, 64, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gfx_start_gl(w, 1), 0);
    EXPECT_EQ(gfx_current_backend(), &gfx_backend_gl);
    EXPECT_EQ(gfx_movie_supported(), 0);
    vt::snap s;
    flat_scene(s, 31);
    gfx_render(s.s);
    pixels c;
    c.px = gfx_read_composite(&c.w, &c.h);
    ASSERT_NE(c.px, nullptr);
    EXPECT_EQ(c.at(5, 5)[0], 248);
    gfx_shutdown();
    sdlx_DestroyWindow(w);
}

TEST(VkStart, StartsWithTheHdCapabilityAndAWindowWithoutVulkanFails) {
    sdlx_window *w = sdlx_CreateWindow("vk", 64, 64, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    gfx_hd_hooks_neutral();
    ASSERT_EQ(gfx_start_vulkan(w, 2), 0);
    EXPECT_EQ(gfx_current_backend(), &gfx_backend_vulkan);
    EXPECT_EQ(gfx_hd_capable(), 0) << "no HD layers wanted";
    EXPECT_EQ(gfx_scale(), 2);
    gfx_shutdown();
    sdlx_DestroyWindow(w);
    // A window made without the Vulkan flag has no Vulkan surface.
    w = sdlx_CreateWindow("plain", 64, 64, SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(gfx_start_vulkan(w, 1), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gfx: Vulkan: "), std::string::npos) << err;
    sdlx_DestroyWindow(w);
}

}  // namespace
