// The kernel's hot services, native against the same routine interpreted from assembled SH-2 code:
// the task allocator over a full 640-record table and the LZ stream decoder on a 64 KiB stream.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "common/file_bytes.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t kRefBase = 0x06009478u;
constexpr uint32_t kLiteral = 0x0600B866u;
constexpr uint32_t kSrc = 0x06060000u, kDst = 0x06080000u;

std::vector<uint8_t> ref_image() {
    return file_bytes(KERNEL_REF_BIN);
}

void put16(uint32_t a, uint32_t v) {
    sh2_bus_wr16(a, v);
}
void put32(uint32_t a, uint32_t v) {
    sh2_bus_wr32(a, v);
}

// Runtime state for one benchmark: the kernel's table installed (native), the reference image loaded
// (interpreted), or both (native routines, interpreted callees from the image).
bool prepare(benchmark::State &state, bool native, bool image_too = false) {
    sh2_test_reset();
    if (native) sh2_test_install(&m_0krnl_module);
    if (native && !image_too) return true;
    std::vector<uint8_t> image = ref_image();
    if (image.empty()) {
        state.SkipWithError("reference image missing: SH-2 cross tools needed (scripts/setup.sh)");
        return false;
    }
    memcpy(sh2_wramh + (kRefBase & 0xFFFFF), image.data(), image.size());
    return true;
}

// Records 0-638 are runs of one record, 639 is free: the search steps over all 639 runs.
void BM_Alloc(benchmark::State &state, bool native) {
    if (!prepare(state, native)) return;
    for (uint32_t i = 0; i < 639; ++i) put16(k0::TASKS + 128 * i, 1);
    sh2_ctx c{};
    for (auto _ : state) {
        put16(k0::TASKS + 128 * 639, 0);
        c.r[4] = 0;
        c.r[5] = 640;
        c.r[6] = 1;
        c.r[7] = 0x06061000;
        c.r[15] = 0x060FE000;
        sh2_run_guest(&c, 0x06009478);
        benchmark::DoNotOptimize(c.r[0]);
    }
    if (c.r[0] != k0::TASKS + 128 * 639) state.SkipWithError("wrong allocation");
    state.SetItemsProcessed(state.iterations() * 640);  // records examined
    sh2_test_reset();
}

// 4096 literal runs of 16 bytes, then the end code: 64 KiB of output. `native`: the decoder and the
// kernel's own count-16 literal handler, both native; `mixed`: the native decoder with the reference
// image's literal handler interpreted (the slots over its loop emptied, so no native entry takes over).
void BM_Lz(benchmark::State &state, bool native, bool mixed = false) {
    if (!prepare(state, native, mixed)) return;
    if (mixed)
        for (uint32_t a = kLiteral; a < kLiteral + 16; a += 2) *sh2_slot(a) = nullptr;
    put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
    put32(k0::LZ_STREAM_TABLE + 4 * 16, native && !mixed ? k0::F_0600BA82 : kLiteral);
    uint32_t p = kSrc;
    for (int run = 0; run < 4096; ++run) {
        sh2_bus_wr8(p++, 16);
        for (int k = 0; k < 16; ++k) sh2_bus_wr8(p++, (uint8_t)(run * 7 + k));
    }
    sh2_bus_wr8(p, 0);
    sh2_ctx c{};
    for (auto _ : state) {
        c.r[4] = kDst;
        c.r[5] = kSrc;
        c.r[15] = 0x060FE000;
        sh2_run_guest(&c, 0x0600ABCC);
        benchmark::DoNotOptimize(c.r[7]);
    }
    if (c.r[7] != kDst + 65536) state.SkipWithError("wrong output length");
    state.SetBytesProcessed(state.iterations() * 65536);
    sh2_test_reset();
}

BENCHMARK_CAPTURE(BM_Alloc, native, true);
BENCHMARK_CAPTURE(BM_Alloc, interpreted, false);
BENCHMARK_CAPTURE(BM_Lz, native, true);
BENCHMARK_CAPTURE(BM_Lz, interpreted, false);
BENCHMARK_CAPTURE(BM_Lz, native_shell_interpreted_handler, true, true);

}  // namespace
