// The PC features' hot paths: the intro movie's decoder thread (decode and conversion) on a 1920 x 1080
// clip of moving detail against the dav1d tool with the same thread count, and a text-ROM bus read
// against a work-RAM bus read.
//
// The clip is made once by aomenc (aom-tools) into /tmp/bench_features_1080p.ivf.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "features/ft.h"
#include "machine/hle_mem.h"
#include "runtime/sh2.h"
#include "settings/bv_port.h"

namespace {

// Measures the movie path by stepping a fake clock through a generated clip, and the bus by
// summing 32-bit reads. The movie benchmark installs its own clock, support check and display
// hooks, so the next frame is asked for as soon as the last one is shown, and the pictures are
// dropped. The read benchmarks share one setup and differ in the address range they walk.
constexpr int W = 1920, H = 1080, FRAMES = 48;
const char *kClip = "/tmp/bench_features_1080p.ivf";

bool make_clip() {
    // A readable clip is reused as it stands, so remove it after changing the size, the frame
    // count, the pattern or the encoder options.
    if (access(kClip, R_OK) == 0) return true;
    std::string y4m = "/tmp/bench_features_1080p.y4m";
    {
        // The stream lives in its own block so that it is flushed and closed before aomenc reads
        // the file.
        std::ofstream o(y4m, std::ios::binary);
        o << "YUV4MPEG2 W" << W << " H" << H << " F24:1 Ip A1:1 C420jpeg\n";
        std::string y((size_t)W * H, 0), c((size_t)W * H / 4, 0);
        uint32_t seed = 12345;
        std::string noise((size_t)W * H, 0);
        for (auto &b : noise) b = (char)((seed = seed * 1103515245u + 12345u) >> 24);
        for (int f = 0; f < FRAMES; ++f) {
            // Detail that moves: a noise field scrolling diagonally over moving stripes.
            for (int r = 0; r < H; ++r)
                for (int x = 0; x < W; ++x)
                    y[(size_t)r * W + (size_t)x] =
                        (char)(((x + 7 * f) / 9 % 2 ? 60 : 170) +
                               (noise[(size_t)((r + 3 * f) % H) * W + (size_t)((x + 5 * f) % W)] >> 3));
            // Chroma stays between 112 and 143: in frame 0 the first 1,920 samples are 128 + 0 -
            // 16 = 112 and the next 1,920 are 113.
            for (int i = 0; i < W * H / 4; ++i) c[(size_t)i] = (char)(128 + ((i / W + f) % 32) - 16);
            o << "FRAME\n" << y << c << c;
        }
    }
    std::string cmd = std::string("aomenc --ivf --limit=") + std::to_string(FRAMES) +
                      " --cpu-used=9 --rt --end-usage=q --cq-level=30 --lag-in-frames=0 --threads=8 -q -o " +
                      kClip + " " + y4m + " 2>/dev/null";
    int rc = system(cmd.c_str());
    unlink(y4m.c_str());
    return rc == 0;
}

double g_secs;
double clock_fn() {
    return g_secs;
}
int supported() {
    return 1;
}
void show(const uint8_t *, int, int, uint32_t) {}
const sh2_module kDemo = {"DEMO.BIN", 0x06060000, 0x10000, 0, nullptr};

// Frames per second of the movie thread: each host frame asks for the next frame as soon as it is ready.
void BM_MovieDecoderThread(benchmark::State &state) {
    if (!make_clip()) {
        state.SkipWithError("aomenc failed (aom-tools)");
        return;
    }
    static const sh2_func_entry none[] = {{0, 0, nullptr}};
    static sh2_module demo = kDemo;
    demo.table = none;
    sh2_test_reset();
    sh2_test_install(&demo);
    setenv("BV_MOVIE", kClip, 1);
    ft_movie_clock = clock_fn;
    ft_movie_supported = supported;
    ft_movie_show = show;
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    int threads = ft_movie_threads((int)cores);
    double frames = 0, seconds = 0;
    for (auto _ : state) {
        // Closing first makes each pass start without an open movie, and the clock stays before
        // time zero for the first call.
        movie_close();
        g_secs = -1;
        auto t0 = std::chrono::steady_clock::now();
        hle_movie_frame(1);
        ft_movie_info i;
        for (int want = 0; want < FRAMES;) {
            // The clock is put in the middle of the wanted frame, clear of rounding at its edges:
            // frame 3 lasts from 0.125 to 0.167 s and gets 3.5 / 24 = 0.146 s.
            g_secs = (want + 0.5) / 24.0;
            hle_movie_frame(1);
            ft_movie_info_get(&i);
            // A frame not shown yet is asked for again after the wait; a wait that returns 0 ends
            // the pass.
            if (i.shown_frame >= want)
                ++want;
            else if (!ft_movie_wait_ring(1, 5000))
                break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += FRAMES;
    }
    movie_close();
    // The reference: the dav1d tool with the same thread count, output dropped.
    std::string cmd =
        "dav1d -q --muxer null -o /dev/null --threads " + std::to_string(threads) + " -i " + kClip;
    auto t0 = std::chrono::steady_clock::now();
    int runs = 3;
    for (int k = 0; k < runs; ++k)
        if (system(cmd.c_str()) != 0) state.SkipWithError("the dav1d tool failed (package dav1d)");
    double ref = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The tool decodes 48 x 3 = 144 frames, its process start included, as many as the three
    // iterations ask for.
    double ours_fps = frames / seconds, ref_fps = FRAMES * runs / ref;
    state.counters["threads"] = threads;
    state.counters["fps"] = ours_fps;
    state.counters["dav1d_fps"] = ref_fps;
    state.counters["ratio"] = ours_fps / ref_fps;
}
BENCHMARK(BM_MovieDecoderThread)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void setup_rom() {
    sh2_test_reset();
    hle_mem_reset();
    hle_bus_install();
    hle_text_rom_attach();
    ft_rom_reset();
    ft_lang_ok[1] = 1;
    ft_rom_create();
    bv_port.language = 1;
}

void BM_TextRomRead(benchmark::State &state) {
    setup_rom();
    uint32_t a = 0x02000010, sum = 0;
    for (auto _ : state) {
        sum += sh2_bus_rd32(a);
        // Wraps within 1 MiB: 0x020FFFFC + 4 = 0x02100000, and the mask clears bit 20, giving
        // 0x02000000.
        a = (a + 4) & 0x020FFFFC;
    }
    benchmark::DoNotOptimize(sum);
    ft_rom_reset();
}
BENCHMARK(BM_TextRomRead);

void BM_WorkRamRead(benchmark::State &state) {
    setup_rom();
    uint32_t a = 0x06000010, sum = 0;
    for (auto _ : state) {
        sum += sh2_bus_rd32(a);
        // The mask drops the region base, so it is put back: 0x060FFFFC + 4 wraps to 0x06000000.
        a = 0x06000000 | ((a + 4) & 0x000FFFFC);
    }
    benchmark::DoNotOptimize(sum);
    ft_rom_reset();
}
BENCHMARK(BM_WorkRamRead);

void BM_LowWorkRamRead(benchmark::State &state) {
    setup_rom();
    uint32_t a = 0x00200010, sum = 0;
    for (auto _ : state) {
        sum += sh2_bus_rd32(a);
        // The same 1 MiB walk: 0x002FFFFC + 4 wraps to 0x00200000.
        a = 0x00200000 | ((a + 4) & 0x000FFFFC);
    }
    benchmark::DoNotOptimize(sum);
    ft_rom_reset();
}
BENCHMARK(BM_LowWorkRamRead);

}  // namespace
