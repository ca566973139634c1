// The OpenGL renderer on a busy frame: 1,000 sprites over four cell layers, at internal scale 1 and 4.
// Each iteration renders one frame (sprite layer rebuilt, or not) and waits for the GPU to finish.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include "host/sdlx/sdlx.h"
#include "video/common/scenes.h"
#include "video/opengl/gl_backend.h"

namespace {

sdlx_window *g_win;
bool start() {
    static bool tried, ok;
    if (tried) return ok;
    tried = true;
    if (!sdlx_Init(SDLX_INIT_VIDEO)) {
        fprintf(stderr, "bench_video_gl: no video: %s\n", sdlx_GetError());
        return false;
    }
    g_win = sdlx_CreateWindow("bench", 640, 480, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    ok = g_win && gfx_start_gl(g_win, 1) == 0;
    return ok;
}

// One frame a iteration, its sprite list walked again (rebuild) or kept from the first frame.
void run(benchmark::State &st, bool rebuild) {
    if (!start()) {
        st.SkipWithError("the OpenGL renderer did not start");
        return;
    }
    vt::snap s;
    vt::base(s);
    vt::busy(s);
    s->zfx1_drew = 1;
    gfx_set_scale((int)st.range(0));
    gfx_render(s.s);  // targets and first upload
    gl_finish();
    s->zfx1_drew = rebuild ? 1 : 0;
    for (auto _ : st) {
        gfx_render(s.s);
        gl_finish();
    }
    st.counters["sprites"] = (double)gfx_last_sprites()->count;
}

void BM_video_gl_frame(benchmark::State &st) { run(st, true); }
void BM_video_gl_frame_no_rebuild(benchmark::State &st) { run(st, false); }
BENCHMARK(BM_video_gl_frame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame_no_rebuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
