// The host frame's own cost (events, pads, settings, snapshot call, widening, pacing arithmetic, the
// watchdog counter; no guest code, no renderer), and the pacing jitter of real sleeps to 60 Hz.
#include "host/bv_frame.h"
#include "host/bv_host.h"
#include "host/bv_input.h"
#include "host/bv_pace.h"
#include "platform/sdlx/sdlx.h"
#include "runtime/sh2_runtime.h"
#include "settings/bv_port.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

static void no_exit(int) {}

static void BM_HostFrameOwnCost(benchmark::State &state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("BV_NOPACE", "1", 1);
    sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS);
    sh2_test_reset();
    bv_host_ops_neutral();
    bv_port_defaults(&bv_port);
    bv_port.widescreen = 1;
    bv_frame.exit_program = no_exit;
    bv_frame_init();
    sdlx_event key{};
    key.type = SDLX_EVENT_KEY_DOWN;
    key.key.scancode = SDLX_SCANCODE_Z;
    int k = 0;
    for (auto _ : state) {
        // A key event every few frames, as in play.
        if (++k % 8 == 0) {
            key.type = key.type == SDLX_EVENT_KEY_DOWN ? SDLX_EVENT_KEY_UP : SDLX_EVENT_KEY_DOWN;
            sdlx_PushEvent(&key);
        }
        bv_platform_frame();
        benchmark::DoNotOptimize(bv_pad_buttons[0]);
    }
    sdlx_Quit();
}
BENCHMARK(BM_HostFrameOwnCost)->Unit(benchmark::kMicrosecond);

// 600 frames paced to the absolute deadline with real sleeps; the counters give how late each wake-up
// came, in microseconds.
static void BM_PacingJitter600(benchmark::State &state) {
    std::vector<double> late;
    for (auto _ : state) {
        late.clear();
        bv_pace p;
        bv_pace_init(&p, BV_FRAME_NS);
        for (int f = 0; f <= 600; ++f) {
            uint64_t until = bv_pace_next(&p, sdlx_GetTicksNS());
            sdlx_DelayUntilNS(until);
            uint64_t woke = sdlx_GetTicksNS();
            if (f) late.push_back((double)(woke - until) / 1000.0);
        }
    }
    std::sort(late.begin(), late.end());
    state.counters["p50_us"] = late[late.size() / 2];
    state.counters["p99_us"] = late[late.size() * 99 / 100];
    state.counters["max_us"] = late.back();
}
BENCHMARK(BM_PacingJitter600)->Iterations(1)->Unit(benchmark::kMillisecond);
