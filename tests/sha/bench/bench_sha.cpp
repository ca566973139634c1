// Throughput of the SHA-256 of the download checks on both paths.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sha/bv_sha256.h"

namespace {

void run(benchmark::State &state, bool fallback) {
    // Skipping here keeps the fallback's speed from being reported under the instruction path's
    // name.
    if (!fallback && !bv_sha_accelerated()) {
        state.SkipWithError("no SHA instructions on this processor");
        return;
    }
    bv_sha_force_fallback(fallback ? 1 : 0);
    std::vector<uint8_t> buf((size_t)state.range(0));
    // The product alone repeats every 256 bytes; the shifted term changes the pattern every 512.
    for (size_t i = 0; i < buf.size(); i++) buf[i] = (uint8_t)(i * 131 + (i >> 9));
    uint8_t d[32];
    for (auto _ : state) {
        bv_sha_digest(buf.data(), buf.size(), d);
        benchmark::DoNotOptimize(d);
    }
    // The choice outlives this call, and a fallback left forced would make a later accelerated run
    // skip itself.
    bv_sha_force_fallback(0);
    state.SetBytesProcessed((int64_t)state.iterations() * state.range(0));
}

void BM_sha_ni(benchmark::State &state) {
    run(state, false);
}

void BM_sha_mbedtls(benchmark::State &state) {
    run(state, true);
}

}  // namespace

// A 64-byte message needs a second block for its padding, so the smallest size hashes two blocks.
BENCHMARK(BM_sha_ni)->Arg(4 << 20)->Arg(4096)->Arg(64);
BENCHMARK(BM_sha_mbedtls)->Arg(4 << 20)->Arg(4096)->Arg(64);
BENCHMARK_MAIN();
