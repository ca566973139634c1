// HD art: the loader threads against one thread on the same 2,000 PNGs of 256 x 256, and the main
// thread's share of a frame that places 1,024 new 64 x 64 images.
//   bench_hd_tex --benchmark_filter=Decode   (goal: 4 loaders at least 3 times as fast as one thread)
//   bench_hd_tex --benchmark_filter=Frame    (goal: at most 10 % of a 16.67 ms frame)
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/gfx_tex.h"

extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

constexpr int kImages = 2000, kSide = 256;
fs::path g_dir;

// Writes the PNGs once and scans them (the loaders are started by the scan, four of them).
void prepare() {
    if (!g_dir.empty()) return;
    char t[] = "/tmp/bv_benchtex_XXXXXX";
    if (!mkdtemp(t)) abort();
    g_dir = t;
    atexit([] { fs::remove_all(g_dir); });
    fs::create_directories(g_dir / "sprites" / "m");
    std::vector<uint8_t> px((size_t)kSide * kSide * 4);
    uint32_t seed = 1;
    for (int i = 0; i < kImages; i++) {
        // Painted-looking art: smooth gradients, a few shapes and a little grain.
        for (int y = 0; y < kSide; y++)
            for (int x = 0; x < kSide; x++) {
                seed = seed * 1664525u + 1013904223u;
                uint8_t *p = &px[4 * ((size_t)y * kSide + x)];
                int d = ((x - 128) * (x - 128) + (y - 100) * (y - 100)) < (40 + i % 50) * (40 + i % 50);
                p[0] = (uint8_t)(x + i + (seed >> 29));
                p[1] = (uint8_t)(d ? 200 : y);
                p[2] = (uint8_t)((x ^ y) + i);
                p[3] = (uint8_t)(d || (x + y) % 64 < 48 ? 255 : 0);
            }
        int len = 0;
        unsigned char *png = stbi_write_png_to_mem(px.data(), kSide * 4, kSide, kSide, 4, &len);
        char name[32];
        snprintf(name, sizeof name, "%016x.png", i + 1);
        std::ofstream(g_dir / "sprites" / "m" / name, std::ios::binary).write((const char *)png, len);
        free(png);
    }
    setenv("BV_TEX_DIR", g_dir.c_str(), 1);
    setenv("BV_TEX_LAYERS", "8", 1);
    unsetenv("BV_TEX_SYNC");
    start_loaders(4);
    gfx_tex_init();
}

void forget_images() {
    for (int32_t i = 0; i < tx.entry_count; i++) {
        gfx_tex_entry *e = tex_entry(i);
        free(e->pixels);
        e->pixels = nullptr;
        e->state = TEX_IDLE;
        e->slot = -1;
    }
}

void BM_DecodeOneThread(benchmark::State &state) {
    prepare();
    for (auto _ : state) {
        state.PauseTiming();
        forget_images();
        state.ResumeTiming();
        for (int32_t i = 0; i < tx.entry_count; i++) load_entry(tex_entry(i));
    }
    state.counters["images/s"] =
        benchmark::Counter((double)kImages * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DecodeFourLoaders(benchmark::State &state) {
    prepare();
    for (auto _ : state) {
        state.PauseTiming();
        forget_images();
        state.ResumeTiming();
        for (int32_t i = 0; i < tx.entry_count; i++) request_load(i);
        for (int32_t i = 0; i < tx.entry_count; i++)
            while (std::atomic_ref<int32_t>(tex_entry(i)->state).load(std::memory_order_acquire) ==
                   TEX_QUEUED)
                usleep(50);
    }
    state.counters["loaders"] = tx.loaders;
    state.counters["images/s"] =
        benchmark::Counter((double)kImages * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeFourLoaders)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 1,024 loaded 64 x 64 images, all new to the atlas in every frame (it is reset between frames).
void BM_FramePlacing1024(benchmark::State &state) {
    static std::vector<int32_t> idx;
    if (idx.empty()) {
        prepare();
        for (int i = 0; i < 1024; i++) {
            int32_t e = entry_append();
            gfx_tex_entry *t = tex_entry(e);
            t->width = t->height = 64;
            t->pixels = (uint8_t *)calloc(64 * 64, 4);
            t->state = TEX_READY;
            t->key = t->base_key = 0xF000 + (uint64_t)i;
            idx.push_back(e);
        }
    }
    gfx_hd_frame f;
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        atlas_reset();
        state.ResumeTiming();
        timespec t0, t1;
        clock_gettime(CLOCK_MONOTONIC, &t0);
        gfx_tex_begin(1);
        for (int32_t e : idx) benchmark::DoNotOptimize(resident(e));
        gfx_tex_end(&f);
        clock_gettime(CLOCK_MONOTONIC, &t1);
        ns += (double)(t1.tv_sec - t0.tv_sec) * 1e9 + (double)(t1.tv_nsec - t0.tv_nsec);
        if (f.upload_count != 1024) state.SkipWithError("not every image was placed");
    }
    // gfx_tex_begin to gfx_tex_end as a share of the 16.67 ms frame.
    state.counters["frame_share_%"] = ns / (double)state.iterations() / 16.67e6 * 100.0;
}
BENCHMARK(BM_FramePlacing1024)->Unit(benchmark::kMicrosecond);

}  // namespace
