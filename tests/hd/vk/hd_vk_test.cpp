// HD art on the real Vulkan backend (lavapipe under Xvfb, validation layer on): the scan at renderer
// start, the atlas the backend makes, resident images uploaded through the HD frame and read back
// from the atlas at their slots, and the re-upload after the backend lost them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/gfx_tex.h"
#include "platform/sdlx/sdlx.h"
#include "video/vulkan/vk_backend.h"

extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

struct video_env : ::testing::Environment {
    void SetUp() override {
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << "no video (run under xvfb-run): " << sdlx_GetError();
    }
    void TearDown() override { sdlx_Quit(); }
};
// Registered during static initialisation, so video is up before the first test's window is made.
// GoogleTest takes ownership of the environment and deletes it.
const ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new video_env);

gfx_snapshot g_snap;
std::vector<int32_t> g_drawn;  // entries the stand-in pass asks for every frame
// Slots from the latest frame only, in the order of g_drawn; pass refills it each time it runs.
std::vector<int32_t> g_slots;

// Stands in for the sprite pass: asks for every listed entry between the frame's opening and closing.
void pass(const gfx_snapshot *, gfx_zfx2_params *) {
    g_slots.clear();
    for (int32_t i : g_drawn) g_slots.push_back(resident(i));
}

struct image {
    int w, h;
    std::vector<uint8_t> px;
};

struct HdVk : ::testing::Test {
    fs::path dir;
    sdlx_window *win = nullptr;
    std::vector<image> images;
    void SetUp() override {
        setenv("BV_VK_VALIDATION", "1", 1);
        for (const char *s : {"BV_TEX_OFF", "BV_TEX_PACK", "BV_TEX_DUMP", "BV_TEX_MODELS", "BV_TEX_STATS"})
            unsetenv(s);
        setenv("BV_TEX_LAYERS", "2", 1);
        setenv("BV_TEX_SYNC", "2", 1);
        gfx_tex_reset_for_tests();
        gfx_hd_hooks_neutral();
        gfx_tex_install_hooks();
        gfx_hd_hooks.tex_tiles = pass;
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char t[] = "/tmp/bv_hdvk_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        dir = t;
        win = sdlx_CreateWindow("hd", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
        ASSERT_NE(win, nullptr) << sdlx_GetError();
    }
    void TearDown() override {
        EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0) << "validation messages (see the gfx: lines)";
        // The renderer shuts down while its window still exists, because a Vulkan surface must not
        // outlive the window it was made for.
        gfx_shutdown();
        if (win) sdlx_DestroyWindow(win);
        gfx_hd_hooks_neutral();
        gfx_tex_reset_for_tests();
        g_drawn.clear();
        fs::remove_all(dir);
    }
    void add_png(const char *name, int w, int h) {
        image im{w, h, std::vector<uint8_t>((size_t)w * h * 4)};
        // Byte k of image n is 7k + 31n + 1 modulo 256: image 0 starts 1, 8, 15 and image 1 starts
        // 32, 39, 46. Different starts make a swapped slot show up, and alpha varies too, so the
        // comparison covers all four channels.
        for (size_t k = 0; k < im.px.size(); k++) im.px[k] = (uint8_t)(k * 7 + images.size() * 31 + 1);
        int len = 0;
        unsigned char *p = stbi_write_png_to_mem(im.px.data(), w * 4, w, h, 4, &len);
        fs::create_directories(dir / "tp" / "sprites" / "m");
        std::ofstream(dir / "tp" / "sprites" / "m" / name, std::ios::binary).write((const char *)p, len);
        free(p);
        images.push_back(im);
    }
    std::string start() {
        setenv("BV_TEX_DIR", (dir / "tp").c_str(), 1);
        testing::internal::CaptureStderr();
        int r = gfx_start(&gfx_backend_vulkan, win, 1);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, 0) << log;
        return log;
    }
    void frame() {
        g_snap.zfx1_drew = 1;
        gfx_render(&g_snap);
        // Waits for the GPU, so counters and atlas contents can be read straight after the frame.
        vk_finish();
    }
    // Every drawn entry is in the atlas at its slot with its PNG's pixels, and the backend's entry
    // words are the HD state's.
    void expect_atlas() {
        const uint32_t *words = vk_hd_words(0);
        ASSERT_NE(words, nullptr);
        ASSERT_EQ(g_slots.size(), images.size());
        for (size_t i = 0; i < images.size(); i++) {
            SCOPED_TRACE("image " + std::to_string(i));
            int32_t a = g_slots[i];
            // A negative slot would index before the start of tx.atlas, so the check stops here.
            ASSERT_GE(a, 0);
            const uint32_t *w = &tx.atlas[4 * a];
            for (int k = 0; k < 4; k++) EXPECT_EQ(words[4 * a + k], w[k]) << "entry word " << k;
            // Word 0 holds the layer in its low byte, word 1 is x | y << 16 and word 2 is width |
            // height << 16. A 300 x 17 image therefore has 0x0011012C in word 2.
            int layer = (int)(w[0] & 0xFF), x = (int)(w[1] & 0xFFFF), y = (int)(w[1] >> 16);
            EXPECT_EQ((int)(w[2] & 0xFFFF), images[i].w);
            EXPECT_EQ((int)(w[2] >> 16), images[i].h);
            uint8_t *px = vk_read_hd(layer, x, y, images[i].w, images[i].h);
            ASSERT_NE(px, nullptr);
            EXPECT_EQ(memcmp(px, images[i].px.data(), images[i].px.size()), 0)
                << "at layer " << layer << " (" << x << ", " << y << ")";
            free(px);
        }
    }
};

TEST_F(HdVk, NoTexpackNoAtlas) {
    setenv("BV_TEX_DIR", (dir / "missing").c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(gfx_start(&gfx_backend_vulkan, win, 1), 0);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gfx_hd_capable(), 0);
    EXPECT_EQ(log.find("HD texture atlas"), std::string::npos) << log;
    // A frame must still render with no atlas; g_drawn is empty, so the pass requests nothing.
    frame();
}

TEST_F(HdVk, ResidentImagesReachTheAtlasAndReturnAfterTheBackendLostThem) {
    add_png("0000000000000001.png", 64, 64);
    add_png("0000000000000002.png", 20, 48);
    add_png("0000000000000003.png", 10, 30);
    add_png("0000000000000004.png", 300, 17);
    // A reference palette of 16 colours for the second image.
    std::string pal;
    for (int i = 0; i < 16; i++) {
        char c[8];
        // Colour 1 is written as "10fe01", red first; the uploaded word has red in the low byte,
        // so it is compared as 0x0001FE10 below.
        snprintf(c, sizeof c, "%02x%02x%02x", i * 16, 255 - i, i);
        pal += c;
    }
    std::ofstream(dir / "tp" / "meta.jsonl") << "{\"key\":\"0000000000000002\",\"pal\":\"" << pal << "\"}\n";
    std::string log = start();
    EXPECT_NE(log.find("gfx: HD textures: 4 replacement(s) in " + (dir / "tp").string()), std::string::npos)
        << log;
    // 2 layers x 2048 x 2048 x 4 bytes is 32 MB; the layer count matches BV_TEX_LAYERS from SetUp.
    EXPECT_NE(log.find("gfx: HD texture atlas: 2 x 2048^2 RGBA8 (32 MB)"), std::string::npos) << log;
    ASSERT_EQ(gfx_hd_capable(), 1);
    for (int i = 0; i < 4; i++) g_drawn.push_back(i);
    vk_info i0;
    // The upload counters are compared as differences between two readings, so their starting
    // value doesn't matter.
    vk_get_info(&i0);
    frame();
    vk_info i1;
    vk_get_info(&i1);
    EXPECT_EQ(i1.hd_uploaded - i0.hd_uploaded, 4u);
    EXPECT_EQ(i1.hd_skipped, i0.hd_skipped);
    expect_atlas();
    EXPECT_EQ(tx.decodes, 4u);
    const uint32_t *pw = vk_hd_words(1);
    ASSERT_NE(pw, nullptr);
    // Bits 8 to 16 of word 0 are the palette's colour count, and word 3 is the index of its first
    // colour in the palette words.
    EXPECT_EQ((tx.atlas[4 * g_slots[1]] >> 8) & 0x1FF, 16u) << "the palette is attached to the second image";
    uint32_t first = tx.atlas[4 * g_slots[1] + 3];
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(pw[first + i], (uint32_t)(i * 16) | (uint32_t)(255 - i) << 8 | (uint32_t)i << 16);
    // Drawn again: nothing more to upload.
    frame();
    vk_get_info(&i0);
    EXPECT_EQ(i0.hd_uploaded, i1.hd_uploaded);
    // The backend starts again: the atlas is reset and filled anew from the kept pixels.
    int gen = tx.generation;
    gfx_tex_backend_lost();
    EXPECT_EQ(tx.generation, gen + 1);
    g_drawn = {3, 2, 1, 0};
    // Reversed together with g_drawn to keep the pairing by index that expect_atlas relies on.
    std::reverse(images.begin(), images.end());
    frame();
    vk_get_info(&i1);
    EXPECT_EQ(i1.hd_uploaded - i0.hd_uploaded, 4u);
    expect_atlas();
    EXPECT_EQ(tx.decodes, 4u) << "placed again without a second decode";
}

}  // namespace
