// The Vulkan renderer (lavapipe) beside the OpenGL renderer (llvmpipe) on the shared scenes' busy
// frame: 1,000 sprites over four cell layers, at internal scale 1 and 4. Each iteration renders one
// frame (sprite layer rebuilt, or not), shows it and waits for the GPU to finish. Run under Xvfb.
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

void run(benchmark::State &st, bool vk, bool rebuild) {
    start();
    if (!(vk ? g_vk_ok : g_gl_ok)) {
        st.SkipWithError(vk ? "the Vulkan renderer did not start" : "the OpenGL renderer did not start");
        return;
    }
    gfx_set_backend(vk ? &gfx_backend_vulkan : &gfx_backend_gl, 0);
    vt::bench_busy_frames(st, rebuild, true, vk ? vk_finish : gl_finish);
}

void BM_video_vk_frame(benchmark::State &st) { run(st, true, true); }
void BM_video_gl_frame(benchmark::State &st) { run(st, false, true); }
void BM_video_vk_frame_no_rebuild(benchmark::State &st) { run(st, true, false); }
void BM_video_gl_frame_no_rebuild(benchmark::State &st) { run(st, false, false); }
BENCHMARK(BM_video_vk_frame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_vk_frame_no_rebuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame_no_rebuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
