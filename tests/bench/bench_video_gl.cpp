// The OpenGL renderer on a busy frame: 1,000 sprites over four cell layers, at internal scales 1 to 4.
// Each iteration renders one frame (sprite layer rebuilt, or not) and waits for the GPU to finish; the
// reference pass (one full-screen pass reading one texture into a target of the same size) is the
// device's fill rate at that size.
#include "video/common/bench_frames.h"
#include "video/opengl/gl_backend.h"

namespace {

bool start() {
    static bool tried, ok;
    if (tried) return ok;
    tried = true;
    if (!vt::bench_video("bench_video_gl")) return false;
    sdlx_window *w = sdlx_CreateWindow("bench", 640, 480, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    ok = w && gfx_start_gl(w, 1) == 0;
    return ok;
}

void run(benchmark::State &st, bool rebuild) {
    if (!start()) {
        st.SkipWithError("the OpenGL renderer did not start");
        return;
    }
    vt::bench_busy_frames(st, rebuild, false, gl_finish);
}

void BM_video_gl_frame(benchmark::State &st) {
    run(st, true);
}
void BM_video_gl_frame_no_rebuild(benchmark::State &st) {
    run(st, false);
}
void BM_video_gl_reference(benchmark::State &st) {
    if (!start()) {
        st.SkipWithError("the OpenGL renderer did not start");
        return;
    }
    vt::bench_reference(st, gl_reference_pass, gl_finish);
}
BENCHMARK(BM_video_gl_frame)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_frame_no_rebuild)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_video_gl_reference)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
