// The versus start module's selection rules and point distribution, native against the same steps
// interpreted from assembled SH-2 code: the selection check with its file total over six rows in use,
// and the even and the random distribution of six slots. The interpreted rows run the kernel's
// division, remainder and random generator native, as a module interpreted beside the translated
// kernel would; the `all_interpreted` rows interpret them too, from their own assembled references,
// as the console runs every step (the file size service stays a host stand-in throughout).
#include <benchmark/benchmark.h>
#include <string.h>

#include <vector>

#include "common/file_bytes.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vstart/module.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t kRefBase = 0x06068000u;
constexpr uint32_t kNames = 0x06040000u, kParams = 0x06041000u;

void put8(uint32_t a, uint32_t v) {
    sh2_bus_wr8(a, v);
}
void put16(uint32_t a, uint32_t v) {
    sh2_bus_wr16(a, v);
}
void put32(uint32_t a, uint32_t v) {
    sh2_bus_wr32(a, v);
}

// The file size service: 0x10000 + the id, from the name's address.
void file_size(sh2_ctx *c) {
    c->r[0] = 0x10000u + (c->r[4] - kNames) / 16;
    sh2_return(c);
}

// Host stand-ins for the kernel's division, remainder and random generator, to time the module's own
// code alone.
void host_div(sh2_ctx *c) {
    c->r[0] = c->r[0] ? (uint32_t)((int32_t)c->r[1] / (int32_t)c->r[0]) : 0;
    sh2_return(c);
}
void host_urem(sh2_ctx *c) {
    c->r[0] = c->r[0] ? c->r[1] % c->r[0] : 0;
    sh2_return(c);
}
void host_random(sh2_ctx *c) {
    uint32_t seed = sh2_bus_rd32(0x0601D6A0u) * 5 + 0x3573;
    sh2_bus_wr32(0x0601D6A0u, seed);
    c->r[0] = seed;
    sh2_return(c);
}

// Six rows in use on six characters, mixed letters; levels 60 to 65; all ids available.
void fill_data() {
    for (uint32_t g = 0; g < 45; ++g) {
        put16(k0::SOUND_SET_INDEX + 2 * g, 50 - g);
        put8(k0::AVAILABLE + 50 - g, 1);
    }
    for (uint32_t id = 0; id < 64; ++id) {
        put32(vst::ID_FILE_NAMES + 4 * id, kNames + 16 * id);
        put32(vst::CHAR_PARAMS + 4 * id, kParams + 64 * id);
        for (uint32_t i = 0; i < 6; ++i) put32(kParams + 64 * id + 36 + 4 * i, 3 + i);
    }
    for (uint32_t s = 0; s < 6; ++s) {
        uint32_t row = k0::SLOT_SELECTION + 12 * s;
        put16(row + vst::SEL_MODE, 1);
        put16(row + vst::SEL_GRID, 3 + 5 * s);
        put16(row + vst::SEL_LETTER, s % 3);
        put8(k0::MATCH_ID + s, 50 - (3 + 5 * s));
        put8(k0::CHAR_RECORDS + 36 * s + 14, 60 + s);
    }
}

// Loads a reference image at its link address; false (the benchmark skipped) when it is missing.
bool load_image(benchmark::State &state, const char *path, uint32_t at, std::vector<uint8_t> *out = nullptr) {
    std::vector<uint8_t> image = file_bytes(path);
    if (image.size() < 16) {
        state.SkipWithError("reference image missing: SH-2 cross tools needed (scripts/setup.sh)");
        return false;
    }
    memcpy(sh2_wramh + (at & 0xFFFFF), image.data(), image.size());
    if (out) *out = image;
    return true;
}

// Native: both tables installed; interpreted: the kernel's table and the reference image;
// all_interpreted: the reference images of the module, the compiler run-time and the random
// generator, no table. R0 = the image's entry address (0 on failure).
uint32_t prepare(benchmark::State &state, bool native, int entry, uint32_t native_entry, bool host = false,
                 bool all_interpreted = false) {
    sh2_test_reset();
    if (!all_interpreted) sh2_test_install(&m_0krnl_module);
    sh2_override(k0::F_060090D2, file_size);
    if (host) {
        sh2_override(k0::F_0601B6A0, host_div);
        sh2_override(k0::F_0601B86C, host_urem);
        sh2_override(k0::F_06012336, host_random);
    }
    fill_data();
    if (native) {
        sh2_test_install(&vstart_module);
        return native_entry;
    }
    std::vector<uint8_t> image;
    if (!load_image(state, VSTART_REF_BIN, kRefBase, &image)) return 0;
    if (all_interpreted &&
        (!load_image(state, RT_REF_BIN, k0::F_0601B6A0) || !load_image(state, RAND_REF_BIN, 0x06012330u)))
        return 0;
    uint32_t table = kRefBase + image.size() - 16;
    return sh2_bus_rd32(table + 4 * entry);
}

void BM_SelectionCheck(benchmark::State &state, bool native) {
    uint32_t at = prepare(state, native, 0, vst::F_06061708);
    if (!at) return;
    sh2_ctx c{};
    for (auto _ : state) {
        c.r[15] = 0x060FE000;
        sh2_run_guest(&c, at);
        benchmark::DoNotOptimize(c.r[0]);
    }
    if (c.r[0] != 0) state.SkipWithError("wrong check result");
    state.SetItemsProcessed(state.iterations() * 6);  // rows
    sh2_test_reset();
}

// The six slots' distribution; the seed is set again for every pass, so each pass draws the same.
// `host`: the kernel's division, remainder and random generator replaced by host stand-ins; `all`:
// interpreted from their references with the module's steps.
void BM_Distribution(benchmark::State &state, bool native, bool random, bool host = false, bool all = false) {
    uint32_t at =
        prepare(state, native, random ? 3 : 2, random ? vst::F_06064330 : vst::F_060642D2, host, all);
    if (!at) return;
    sh2_ctx c{};
    for (auto _ : state) {
        put32(0x0601D6A0u, 12345);
        for (uint32_t s = 0; s < 6; ++s) {
            c.r[4] = s;
            c.r[15] = 0x060FE000;
            sh2_run_guest(&c, at);
        }
        benchmark::DoNotOptimize(sh2_bus_rd8(k0::WORK_RECORDS + 21));
    }
    uint32_t sum = 0;
    for (uint32_t i = 0; i < 6; ++i) sum += sh2_bus_rd8(k0::WORK_RECORDS + 36 * 5 + 21 + i);
    if (sum != 65) state.SkipWithError("the bonuses of slot 5 do not add up to its level");
    state.SetItemsProcessed(state.iterations() * 6);  // slots
    sh2_test_reset();
}

BENCHMARK_CAPTURE(BM_SelectionCheck, native, true);
BENCHMARK_CAPTURE(BM_SelectionCheck, interpreted, false);
BENCHMARK_CAPTURE(BM_Distribution, even_native, true, false);
BENCHMARK_CAPTURE(BM_Distribution, even_interpreted, false, false);
BENCHMARK_CAPTURE(BM_Distribution, random_native, true, true);
BENCHMARK_CAPTURE(BM_Distribution, random_interpreted, false, true);
BENCHMARK_CAPTURE(BM_Distribution, even_all_interpreted, false, false, false, true);
BENCHMARK_CAPTURE(BM_Distribution, random_all_interpreted, false, true, false, true);
BENCHMARK_CAPTURE(BM_Distribution, even_native_host_services, true, false, true);
BENCHMARK_CAPTURE(BM_Distribution, even_interpreted_host_services, false, false, true);
BENCHMARK_CAPTURE(BM_Distribution, random_native_host_services, true, true, true);
BENCHMARK_CAPTURE(BM_Distribution, random_interpreted_host_services, false, true, true);

}  // namespace
