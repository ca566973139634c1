// The intro decoder on one 320 x 224 key frame of three strips (full codebooks in every strip, vectors
// with block flags), 32-bit pixels: the module's routines run natively on one CPU against the plain
// decoder of the decoder tests. Items are frames; the frame budget is 16.67 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "guest/demo/film.h"
#include "guest/demo/module.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t kFrame = 0x06070000u, kOut = 0x06080000u, kStore = 0x060C8000u, kStack = 0x060FE000u;
constexpr uint32_t kStride = 1280, kHeight = 224;

std::vector<uint8_t> key_frame() {
    film::rng r{2024};
    film::builder b(0, 3);
    const int16_t rows[4] = {0, 76, 152, 224};
    for (int s = 0; s < 3; ++s) {
        b.strip(rows[s], 0, rows[s + 1], 320);
        b.chunk(0x20, film::full_book(r, 256));
        b.chunk(0x22, film::full_book(r, 256));
        b.chunk(0x30, film::vectors(r, 0x30, 320, rows[s + 1] - rows[s], 256));
    }
    return b.finish();
}

void decode_native(sh2_ctx &c) {
    c.r[4] = kFrame;
    c.r[5] = kOut;
    c.r[6] = kStride;
    c.r[15] = kStack - 20;
    const uint32_t args[5] = {24, kStore, 0, 0, 0};
    for (uint32_t k = 0; k < 5; ++k) sh2_bus_wr32(c.r[15] + 4 * k, args[k]);
    sh2_run_guest(&c, 0x060652DAu);
}

void BM_KeyFrameNative(benchmark::State &state) {
    sh2_test_reset();
    sh2_test_install(&demo_module);
    const std::vector<uint8_t> frame = key_frame();
    for (size_t k = 0; k < frame.size(); ++k) sh2_bus_wr8(kFrame + (uint32_t)k, frame[k]);
    sh2_ctx c{};
    c.r[15] = kStack;
    sh2_run_guest(&c, 0x060646B4u);  // the clamp tables
    for (auto _ : state) {
        decode_native(c);
        benchmark::DoNotOptimize(c.r[0]);
    }
    // The picture must be the plain decoder's.
    film::decoder ref;
    std::vector<uint8_t> pic(kHeight * kStride);
    ref.frame(frame.data(), pic, kStride);
    for (uint32_t k = 0; k < pic.size(); ++k)
        if (sh2_bus_rd8(kOut + k) != pic[k]) {
            state.SkipWithError("the native picture differs from the plain decoder's");
            break;
        }
    if (c.r[0] != 0) state.SkipWithError("the frame set-up failed");
    state.SetItemsProcessed(state.iterations());
    sh2_test_reset();
}

void BM_KeyFramePlainDecoder(benchmark::State &state) {
    const std::vector<uint8_t> frame = key_frame();
    std::vector<uint8_t> pic(kHeight * kStride);
    film::decoder ref;
    for (auto _ : state) {
        ref.frame(frame.data(), pic, kStride);
        benchmark::DoNotOptimize(pic.data());
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_KeyFrameNative)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyFramePlainDecoder)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
