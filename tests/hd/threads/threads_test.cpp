// The loader threads: 2,000 real PNGs decoded by 4 "bv_texload" threads while the main thread asks
// for them frame after frame, each decoded exactly once. Built twice: as is, and with ThreadSanitizer
// over the HD sources (test_hd_threads_tsan).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/gfx_tex.h"

// Runs the loaders on real threads against PNGs written to a temp tree. The main thread plays the
// game's part: it begins a frame, asks for pictures, ends the frame and tries again until they
// arrive. The pictures are plain colours worked out from their index, so a mixed-up or
// half-written decode shows in the pixels. The tests share the global tx, so the state is reset at
// the end of each threaded test.
extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

uint32_t colour_of(int i) {
    // The multiplier is odd, so the low 24 bits differ for each index below 2^24 and no two images
    // share a colour: 0 gives 0xFF000000, 1 gives 0xFF3779B1.
    return 0xFF000000u | (uint32_t)(i * 2654435761u & 0xFFFFFF);
}

// Half the processors, held between 1 and 4: 0 still gives one loader, 5 gives 2, 64 gives 4.
TEST(TexThreads, TheLoaderCountFollowsTheProcessors) {
    struct row {
        int cpus, loaders;
    } rows[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {64, 4}};
    for (const row &r : rows) EXPECT_EQ(gfx_tex_loader_count(r.cpus), r.loaders) << r.cpus << " processors";
}

TEST(TexThreads, TwoThousandImagesThroughFourLoadersEachDecodedOnce) {
    char t[] = "/tmp/bv_texthr_XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    fs::path dir = t, m = dir / "sprites" / "m";
    fs::create_directories(m);
    const int N = 2000, W = 8;
    for (int i = 0; i < N; i++) {
        std::vector<uint8_t> px(W * W * 4);
        uint32_t c = colour_of(i);
        for (int k = 0; k < W * W; k++) memcpy(&px[4 * k], &c, 4);
        int len = 0;
        unsigned char *p = stbi_write_png_to_mem(px.data(), W * 4, W, W, 4, &len);
        char name[32];
        // The file name is the key in hex, counted from 1: image 0 is ...0001.png, image 1,999 is
        // ...07d0.png. The lookups below use i + 1 for the same reason.
        snprintf(name, sizeof name, "%016x.png", i + 1);
        std::ofstream(m / name, std::ios::binary).write((const char *)p, len);
        free(p);
    }
    for (const char *s : {"BV_TEX_SYNC", "BV_TEX_PACK", "BV_TEX_OFF", "BV_TEX_DUMP", "BV_TEX_MODELS"})
        unsetenv(s);
    setenv("BV_TEX_DIR", dir.c_str(), 1);
    setenv("BV_TEX_LAYERS", "2", 1);
    // Started before the scan, so the count is four whatever the machine's processors would give.
    ASSERT_EQ(start_loaders(4), 4);
    ASSERT_EQ(gfx_tex_init(), (uint32_t)N);
    EXPECT_EQ(tx.load_mode, 0);
    EXPECT_EQ(tx.loaders, 4) << "the scan keeps the four loaders started";
    int placed = 0, frames = 0;
    timespec t0;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    std::vector<int32_t> slot(N, -1);
    while (placed < N && frames < 100000) {
        gfx_tex_begin(1);
        for (int i = 0; i < N; i++) {
            // Placed images are not asked for again, so each one adds to placed once.
            if (slot[i] >= 0) continue;
            int32_t idx;
            ASSERT_TRUE(map_get(&tx.models[0].map, (uint64_t)i + 1, &idx));
            // A negative slot means not there yet; the image is asked for again in the next frame.
            slot[i] = resident(idx);
            if (slot[i] >= 0) placed++;
        }
        gfx_hd_frame f;
        gfx_tex_end(&f);
        frames++;
        timespec t1;
        clock_gettime(CLOCK_MONOTONIC, &t1);
        // The frame limit alone does not bound the time, so a stuck loader ends the test after a
        // minute.
        ASSERT_LT(t1.tv_sec - t0.tv_sec, 60) << placed << " placed";
    }
    EXPECT_EQ(placed, N);
    // Read atomically because the loaders have not been shut down yet at this point.
    EXPECT_EQ(std::atomic_ref<uint32_t>(tx.decodes).load(), (uint32_t)N) << "each image decoded once";
    EXPECT_EQ(tx.loads, N);
    for (int i = 0; i < N; i++) {
        int32_t idx;
        map_get(&tx.models[0].map, (uint64_t)i + 1, &idx);
        gfx_tex_entry *e = tex_entry(idx);
        ASSERT_EQ(e->width, W);
        uint32_t c;
        // The last of the 64 pixels, so a picture filled only in part fails.
        memcpy(&c, e->pixels + 4 * (W * W - 1), 4);
        ASSERT_EQ(c, colour_of(i)) << "image " << i;
    }
    gfx_tex_reset_for_tests();
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A stage's layers decoded on their own "bv_bgload" thread while the main thread polls frame after
// frame: the images handed over once the job is done, as decoded.
TEST(TexThreads, AStageLayerJobOnItsOwnThread) {
    char t[] = "/tmp/bv_bgthr_XXXXXX";
    ASSERT_NE(mkdtemp(t), nullptr);
    fs::path dir = t;
    fs::create_directories(dir / "layers" / "m");
    fs::create_directories(dir / "tiles");
    std::ofstream(dir / "layers" / "layers.txt") << "a st1 1 0 64 32 0 00\nb st1 2 0 64 32 0 00\n";
    for (const char *n : {"a", "b"}) {
        std::vector<uint8_t> px(256 * 128 * 4, 0x7F), grey(64 * 32, 3);
        int len = 0;
        unsigned char *p = stbi_write_png_to_mem(px.data(), 256 * 4, 256, 128, 4, &len);
        std::ofstream(dir / "layers" / "m" / (std::string(n) + ".png"), std::ios::binary)
            .write((const char *)p, len);
        free(p);
        p = stbi_write_png_to_mem(grey.data(), 64, 64, 32, 1, &len);
        std::ofstream(dir / "layers" / (std::string(n) + ".idx.png"), std::ios::binary)
            .write((const char *)p, len);
        free(p);
    }
    // The reset comes before the hooks are set and the tree is scanned, so nothing from an earlier
    // test is left.
    gfx_tex_reset_for_tests();
    gfx_tex_layers = gfx_tex_stage_layers;
    for (const char *s : {"BV_TEX_SYNC", "BV_TEX_PACK", "BV_TEX_OFF", "BV_TEX_DUMP", "BV_TEX_MODELS"})
        unsetenv(s);
    setenv("BV_TEX_DIR", dir.c_str(), 1);
    gfx_tex_init();
    ASSERT_EQ(tx.load_mode, 0);
    // Static storage starts as zeros, so only the stage fields need setting.
    static gfx_snapshot s;
    s.bg.valid = 1;
    snprintf(s.bg.stage, sizeof s.bg.stage, "st1");
    gfx_hd_layers out = {};
    int frames = 0, r = 0;
    // 0 means the job is still running. With a sleep of 1 ms a turn, the loop gives up after
    // 20,000 turns, at least 20 seconds.
    while ((r = gfx_tex_bg_prepare(&s, 1, &out)) == 0 && frames < 20000) {
        timespec ms = {0, 1000000};
        nanosleep(&ms, nullptr);
        frames++;
    }
    ASSERT_EQ(r, 1);
    EXPECT_EQ(out.rgba_w, 256);
    EXPECT_EQ(out.rgba_h, 256);
    EXPECT_EQ(out.index_h, 64);
    // The last pixel of the 256 x 256 result. Two pictures 128 high are stacked, so it belongs to
    // the second one, as does the last index value below.
    EXPECT_EQ(out.rgba[4 * (256 * 255 + 255)], 0x7F);
    EXPECT_EQ(out.index[64 * 63 + 63], 3 * 257) << "an 8-bit grey map read as 16 bits";
    gfx_tex_bg_done(1);
    // Once marked done, the same stage is not handed over a second time.
    EXPECT_EQ(gfx_tex_bg_prepare(&s, 1, &out), 0);
    gfx_tex_reset_for_tests();
    gfx_tex_layers = {};
    fs::remove_all(dir);
}

}  // namespace
