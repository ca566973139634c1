// The Vulkan renderer (lavapipe) beside the OpenGL renderer (llvmpipe) on the OpenGL benchmark's
// busy frame (the shared scenes' busy_frame): 1,000 sprites over four cell layers, at internal scale 1 and 4. Each iteration renders
// one frame (sprite layer rebuilt, or not) and waits for the GPU to finish. Run under Xvfb.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <string.h>

#include "host/sdlx/sdlx.h"
#include "video/opengl/gl_backend.h"
#include "video/vulkan/vk_backend.h"
#include "video/common/scenes.h"

namespace {

sdlx_window *g_vk_win, *g_gl_win;
bool g_vk_ok, g_gl_ok;

bool start() {
    static bool tried;
    if (tried) return true;
    tried = true;
    if (!sdlx_Init(SDLX_INIT_VIDEO)) {
        fprintf(stderr, "bench_video_vk: no video: %s\n", sdlx_GetError());
        return false;
    }
    g_vk_win = sdlx_CreateWindow("bench vk", 640, 480, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    g_gl_win = sdlx_CreateWindow("bench gl", 640, 480, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    g_vk_ok = g_vk_win && gfx_backend_vulkan.init(g_vk_win, 1) == 0;
    g_gl_ok = g_gl_win && gfx_backend_gl.init(g_gl_win, 1) == 0;
    gfx_set_vsync(0);
    return true;
}

void finish(bool vk) {
    if (vk) vk_finish();
    else gl_finish();
}

void run(benchmark::State &st, bool vk, bool rebuild) {
    start();
    if (!(vk ? g_vk_ok : g_gl_ok)) {
        st.SkipWithError(vk ? "the Vulkan renderer did not start" : "the OpenGL renderer did not start");
        return;
    }
    gfx_set_backend(vk ? &gfx_backend_vulkan : &gfx_backend_gl, 0);
    vt::snap s;
    vt::base(s);
    vt::busy(s);
    s->zfx1_drew = 1;
    gfx_set_scale((int)st.range(0));
    gfx_render(s.s);  // targets and first upload
    gfx_present();
    finish(vk);
    s->zfx1_drew = rebuild ? 1 : 0;
    for (auto _ : st) {
        gfx_render(s.s);
        gfx_present();
        finish(vk);
    }
    st.counters["sprites"] = (double)gfx_last_sprites()->count;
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
