// Interpreter throughput on the compiled C test programs (their benchmark build: data and stack on
// pages apart from the code), in guest instructions per second.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "runtime/sh2.h"
#include "common/file_bytes.h"

extern uint64_t sh2_interp_steps;
void sh2_interpret_counted(sh2_ctx *c, uint32_t pc);

namespace {

constexpr uint32_t kLoad = 0x06004000;
constexpr uint32_t kResults = 0x06080000;

std::vector<uint8_t> load_image(const char *name) {
    return file_bytes(std::string(SH2PROG_DIR) + "/" + name + ".paged1.bin");  // data on pages of its own
}

void start(sh2_ctx &c, const std::vector<uint8_t> &image) {
    memcpy(sh2_wramh + (kLoad & 0xFFFFF), image.data(), image.size());
    c = {};
    c.r[4] = kResults;
    c.r[15] = 0x060FFF00;
    c.pr = SH2_SENTINEL_PR;
}

// Runs the named programs (comma-separated) one after the other per iteration.
void BM_Interpret(benchmark::State &state, const char *names) {
    std::vector<std::vector<uint8_t>> images;
    for (const char *p = names; *p;) {
        const char *e = strchr(p, ',');
        std::string name = e ? std::string(p, e) : std::string(p);
        images.push_back(load_image(name.c_str()));
        if (images.back().empty()) {
            state.SkipWithError("image missing: build the sh2prog_images target (SH-2 cross tools needed)");
            return;
        }
        p = e ? e + 1 : p + strlen(p);
    }
    sh2_test_reset();
    sh2_ctx c;
    // One counted run gives the programs' length in guest instructions.
    sh2_interp_steps = 0;
    for (const auto &image : images) {
        start(c, image);
        sh2_interpret_counted(&c, kLoad);
        if (c.next != SH2_SENTINEL_PR) {
            state.SkipWithError("a program did not return to the host");
            return;
        }
    }
    const uint64_t steps = sh2_interp_steps;
    for (auto _ : state) {
        for (const auto &image : images) {
            start(c, image);
            sh2_interpret(&c, kLoad);
            benchmark::DoNotOptimize(c.r[0]);
        }
    }
    state.counters["guest_insns"] = (double)steps;
    state.counters["MIPS"] =
        benchmark::Counter((double)steps * (double)state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_Interpret, arith, "arith")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpret, control, "control")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpret, memory, "memory")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpret, recursion, "recursion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpret, wide, "wide")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Interpret, all, "arith,control,memory,recursion,wide")->Unit(benchmark::kMillisecond);

}  // namespace
