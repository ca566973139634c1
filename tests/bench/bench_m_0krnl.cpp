// The kernel's hot services, native against the same routine interpreted from assembled SH-2 code
// and against a plain C++ reference (host types, host memory, no guest state) that does the same work:
// the task allocator over a full 640-record table and the LZ stream decoder on two 64 KiB streams,
// one of literal runs and one of literal runs each followed by a back-reference.
//
// Host instructions per run, which the load on the machine does not move: tests/bench/instruction_counts.py
// per-call sh2_run_guest (the translated and the interpreted rows) or "(anonymous namespace)::ref_alloc"
// and "(anonymous namespace)::ref_lz" (the references), with --benchmark_filter and a short
// --benchmark_min_time.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "guest/m_0krnl/module.h"
#include "common/file_bytes.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t kRefBase = 0x06009478u;
constexpr uint32_t kLiteral = 0x0600B866u;    // the reference image's count-1 literal handler
constexpr uint32_t kBackref16 = 0x0600B70Cu;  // and its count-16 back-reference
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

// The allocator's search as plain C++: first fit over the run-length headers, a used record sending
// the search past its whole run; returns the index found or -1 and writes the first header. Kept out
// of line, as the references are, so that instruction counts can name it (instruction_counts.py).
[[gnu::noinline]] int ref_alloc(uint16_t *heads, uint32_t first, uint32_t end, uint32_t want) {
    uint32_t start = first;
    while (start < end && start + want <= end) {
        uint32_t seen = 0;
        while (seen < want && heads[start + seen] == 0) ++seen;
        if (seen == want) {
            heads[start] = (uint16_t)want;
            return (int)start;
        }
        start += seen + heads[start + seen];
    }
    return -1;
}

// The LZ stream format as plain C++, for the codes the two benchmark streams use (the kernel's
// code table decides which code is which handler): 0 ends the stream, 1 to 16 copy that many
// literals, 0x40 + n (n = 2 to 16) copies n bytes from a distance byte back. Returns the bytes written.
[[gnu::noinline]] size_t ref_lz(const uint8_t *src, uint8_t *dst) {
    uint8_t *const d0 = dst;
    for (;;) {
        const uint8_t code = *src++;
        if (code == 0) return (size_t)(dst - d0);
        if (code <= 16) {
            memcpy(dst, src, code);
            src += code;
            dst += code;
        } else {
            const uint32_t n = code - 0x40u;
            const uint8_t *from = dst - *src++;
            for (uint32_t k = 0; k < n; ++k) dst[k] = from[k];  // overlaps repeat
            dst += n;
        }
    }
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

void BM_AllocReference(benchmark::State &state) {
    std::vector<uint16_t> heads(640, 1);
    int found = -1;
    for (auto _ : state) {
        heads[639] = 0;
        benchmark::DoNotOptimize(heads.data());
        found = ref_alloc(heads.data(), 0, 640, 1);
        benchmark::DoNotOptimize(found);
    }
    if (found != 639) state.SkipWithError("wrong allocation");
    state.SetItemsProcessed(state.iterations() * 640);
}

// The two streams: 4096 literal runs of 16 bytes (`copies` false), or 2048 pairs of a 16-byte literal
// run and a 16-byte back-reference 16 bytes back (`copies` true); then the end code. 64 KiB of output.
std::vector<uint8_t> lz_stream(bool copies) {
    std::vector<uint8_t> s;
    for (int run = 0; run < (copies ? 2048 : 4096); ++run) {
        s.push_back(16);
        for (int k = 0; k < 16; ++k) s.push_back((uint8_t)(run * 7 + k));
        if (copies) {
            s.push_back(0x40 + 16);
            s.push_back(16);
        }
    }
    s.push_back(0);
    return s;
}

void BM_LzReference(benchmark::State &state, bool copies) {
    const std::vector<uint8_t> stream = lz_stream(copies);
    std::vector<uint8_t> out(65536 + 64);
    size_t n = 0;
    for (auto _ : state) {
        n = ref_lz(stream.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    if (n != 65536) state.SkipWithError("wrong output length");
    state.SetBytesProcessed(state.iterations() * 65536);
}

// 4096 literal runs of 16 bytes, then the end code: 64 KiB of output. `native`: the decoder and the
// kernel's own count-16 literal handler, both native; `mixed`: the native decoder with the reference
// image's literal handler interpreted (the slots over its loop emptied, so no native entry takes over).
void BM_Lz(benchmark::State &state, bool native, bool mixed = false, bool copies = false) {
    if (!prepare(state, native, mixed)) return;
    if (mixed)
        for (uint32_t a = kLiteral; a < kLiteral + 16; a += 2) *sh2_slot(a) = nullptr;
    put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);
    put32(k0::LZ_STREAM_TABLE + 4 * 16, native && !mixed ? k0::F_0600BA82 : kLiteral);
    put32(k0::LZ_STREAM_TABLE + 4 * (0x40 + 16), native ? k0::F_0600B70C : kBackref16);
    uint32_t p = kSrc;
    for (uint8_t b : lz_stream(copies)) sh2_bus_wr8(p++, b);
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
BENCHMARK(BM_AllocReference);
BENCHMARK_CAPTURE(BM_Lz, native, true);
BENCHMARK_CAPTURE(BM_Lz, interpreted, false);
BENCHMARK_CAPTURE(BM_Lz, native_shell_interpreted_handler, true, true);
BENCHMARK_CAPTURE(BM_LzReference, literals, false);
BENCHMARK_CAPTURE(BM_Lz, copies_native, true, false, true);
BENCHMARK_CAPTURE(BM_Lz, copies_interpreted, false, false, true);
BENCHMARK_CAPTURE(BM_LzReference, copies, true);

}  // namespace
