// The Vulkan renderer (lavapipe) beside the OpenGL renderer (llvmpipe) on the shared scenes' busy
// frame: 1,000 sprites over four cell layers, at internal scales 1 to 4. Each iteration renders one
// frame (sprite layer rebuilt, or not), shows it and waits for the GPU to finish; the reference pass
// (one full-screen pass reading one texture into a target of the same size) is each device's fill
// rate at that size, and the present row the present pass alone (the picture shown in the 640 x 480
// window, nothing composed): a frame is at least a compose pass and that. The game loop stands for a game
// frame: the frame rendered and shown, then 4 ms of host CPU work (the guest's frame) before the next,
// nothing waited for, so a backend that draws while the CPU works costs about max(work, render) a frame. Run
// under Xvfb;
// --benchmark_repetitions=5 alternates the two backends.
#include <chrono>

#include "video/common/bench_frames.h"
#include "video/opengl/gl_backend.h"
#include "video/vulkan/vk_backend.h"

namespace {

sdlx_window *g_vk_win, *g_gl_win;
bool g_vk_ok, g_gl_ok;

bool start() {
    static bool tried;
    if (tried) return true;
    tried = true;
    if (!vt::bench_video("bench_video_vk")) return false;
    g_vk_win = sdlx_CreateWindow("bench vk", 640, 480, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    g_gl_win = sdlx_CreateWindow("bench gl", 640, 480, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    g_vk_ok = g_vk_win && gfx_backend_vulkan.init(g_vk_win, 1) == 0;
    g_gl_ok = g_gl_win && gfx_backend_gl.init(g_gl_win, 1) == 0;
    gfx_set_vsync(0);
    return true;
}

// Starts the renderers once and makes the row's the running one; false (the row skipped) when it did
// not start.
bool use(benchmark::State &st, bool vk) {
    start();
    if (!(vk ? g_vk_ok : g_gl_ok)) {
        st.SkipWithError(vk ? "the Vulkan renderer did not start" : "the OpenGL renderer did not start");
        return false;
    }
    gfx_set_backend(vk ? &gfx_backend_vulkan : &gfx_backend_gl, 0);
    return true;
}

void run(benchmark::State &st, bool vk, bool rebuild) {
    if (!use(st, vk)) return;
    vt::bench_busy_frames(st, rebuild, true, vk ? vk_finish : gl_finish, vk ? vk_wait_builds : nullptr);
}

void state_change(benchmark::State &st, bool vk) {
    if (!use(st, vk)) return;
    vt::bench_state_change(st, true, vk ? vk_finish : gl_finish,
                           vk ? vk_forget_state_pipelines : gl_forget_state_programs);
}

void reference(benchmark::State &st, bool vk) {
    if (!use(st, vk)) return;
    vt::bench_reference(st, vk ? vk_reference_pass : gl_reference_pass, vk ? vk_finish : gl_finish);
}

// The busy frame (sprite layer rebuilt, as a game frame that drew sprites) at the internal scale
// (the argument), then a busy-wait of work_ms; frames a second as a counter. finish only drains the
// last frame, outside the timing.
void game_loop(benchmark::State &st, bool vk) {
    const double work_ms = 4.0;
    if (!use(st, vk)) return;
    void (*finish)(void) = vk ? vk_finish : gl_finish;
    vt::snap s;
    vt::bench_one_busy_frame(st, s, finish);  // the targets, then (a second frame) the frame state's programs
    gfx_render(s.s);
    gfx_present();
    finish();
    if (vk) vk_wait_builds();
    for (auto _ : st) {
        gfx_render(s.s);
        gfx_present();
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(work_ms);
        while (std::chrono::steady_clock::now() < until) {}
    }
    finish();
    st.counters["fps"] = benchmark::Counter((double)st.iterations(), benchmark::Counter::kIsRate);
}

void BM_video_vk_frame(benchmark::State &st) {
    run(st, true, true);
}
void BM_video_gl_frame(benchmark::State &st) {
    run(st, false, true);
}
void BM_video_vk_frame_no_rebuild(benchmark::State &st) {
    run(st, true, false);
}
void BM_video_gl_frame_no_rebuild(benchmark::State &st) {
    run(st, false, false);
}
void BM_video_vk_state_change(benchmark::State &st) {
    state_change(st, true);
}
void BM_video_gl_state_change(benchmark::State &st) {
    state_change(st, false);
}
void BM_video_vk_reference(benchmark::State &st) {
    reference(st, true);
}
void BM_video_gl_reference(benchmark::State &st) {
    reference(st, false);
}
void present_only(benchmark::State &st, bool vk) {
    if (!use(st, vk)) return;
    vt::bench_present_only(st, vk ? &gfx_backend_vulkan : &gfx_backend_gl, vk ? vk_finish : gl_finish);
}

void BM_video_vk_present(benchmark::State &st) {
    present_only(st, true);
}
void BM_video_gl_present(benchmark::State &st) {
    present_only(st, false);
}
void BM_video_vk_game_loop(benchmark::State &st) {
    game_loop(st, true);
}
void BM_video_gl_game_loop(benchmark::State &st) {
    game_loop(st, false);
}
// Each row on Vulkan then on OpenGL, scale by scale, so the two backends alternate.
BENCHMARK(BM_video_vk_frame)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_vk_frame_no_rebuild)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame_no_rebuild)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
// The worst frame of a scene change (manual time), a few iterations a scale.
BENCHMARK(BM_video_vk_state_change)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_video_gl_state_change)
    ->DenseRange(1, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_video_vk_reference)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_reference)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_vk_present)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_present)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_vk_game_loop)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_game_loop)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
