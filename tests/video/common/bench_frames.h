// The renderer benchmarks' common parts: SDL's video started once, and the busy frame rendered one
// frame an iteration.
#pragma once
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <chrono>

#include "platform/sdlx/sdlx.h"
#include "video/common/scenes.h"

namespace vt {

// SDL's video for the whole run; false (after a line on stderr naming who) when there is none.
inline bool bench_video(const char *who) {
    static int state;  // 0 not tried, 1 up, -1 failed
    if (!state) {
        state = sdlx_Init(SDLX_INIT_VIDEO) ? 1 : -1;
        if (state < 0) fprintf(stderr, "%s: no video: %s\n", who, sdlx_GetError());
    }
    return state > 0;
}

// The busy frame at the benchmark's internal scale (its argument) on the running backend: a first
// frame for the targets and the first upload, a second for the frame state's programs (wait_builds,
// when given, waits until a backend that makes them off the frame has them, and a third draws with
// them once), then one frame an iteration, its sprite list walked again (rebuild) or kept. present
// shows each frame too; finish waits for the GPU.
inline void bench_busy_frames(benchmark::State &st, bool rebuild, bool present, void (*finish)(void),
                              void (*wait_builds)(void) = nullptr) {
    snap s;
    base(s);
    busy(s);
    s->zfx1_drew = 1;
    gfx_set_scale((int)st.range(0));
    gfx_render(s.s);
    if (present) gfx_present();
    finish();
    s->zfx1_drew = rebuild ? 1 : 0;
    // A second frame repeats the state, which makes the programs for it (outside the timing).
    gfx_render(s.s);
    if (present) gfx_present();
    finish();
    if (wait_builds) {
        wait_builds();
        // The frame that first draws with them (a software device compiles a pipeline's machine code
        // at its first draw).
        gfx_render(s.s);
        if (present) gfx_present();
        finish();
    }
    for (auto _ : st) {
        gfx_render(s.s);
        if (present) gfx_present();
        finish();
    }
    st.counters["sprites"] = (double)gfx_last_sprites()->count;
}

// A scene change at the benchmark's internal scale (its argument): with no program made for a frame
// state yet (forget), three frames of a (into_a called first, when given), then ten of b (after
// into_b); each frame rendered, shown and waited for. The iteration's time is the worst of the ten
// frames (manual time), the hitch a player sees when the scene changes.
inline void bench_scene_change(benchmark::State &st, snap &a, snap &b, bool present, void (*finish)(void),
                               void (*forget)(void), void (*into_a)(void) = nullptr,
                               void (*into_b)(void) = nullptr) {
    a->zfx1_drew = b->zfx1_drew = 1;
    gfx_set_scale((int)st.range(0));
    double sum = 0;
    for (auto _ : st) {
        forget();
        if (into_a) into_a();
        for (int n = 0; n < 3; n++) {
            gfx_render(a.s);
            if (present) gfx_present();
            finish();
        }
        if (into_b) into_b();
        double worst = 0;
        for (int n = 0; n < 10; n++) {
            auto t0 = std::chrono::steady_clock::now();
            gfx_render(b.s);
            if (present) gfx_present();
            finish();
            double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            worst = t > worst ? t : worst;
            sum += t;
        }
        st.SetIterationTime(worst);
    }
    st.counters["mean_ms"] = 1000.0 * sum / (10.0 * (double)st.iterations());
}

// The scene change of the renderer benchmarks: from the busy frame with the sprite window on to the
// busy frame (another state).
inline void bench_state_change(benchmark::State &st, bool present, void (*finish)(void),
                               void (*forget)(void)) {
    snap a, b;
    base(a);
    busy(a);
    a.reg(0xE0, 0x0030);  // the sprite window on
    base(b);
    busy(b);
    bench_scene_change(st, a, b, present, finish, forget);
}

// The reference pass at the busy frame's target size (the benchmark's argument is the internal
// scale): one busy frame for the targets and the composite, then one reference pass an iteration
// (pass: one full-screen pass reading one texture and writing the target, waited for).
// One busy frame at the benchmark's internal scale (its argument), shown and waited for: the targets
// and a composite for the passes that follow.
inline void bench_one_busy_frame(benchmark::State &st, snap &s, void (*finish)(void)) {
    base(s);
    busy(s);
    s->zfx1_drew = 1;
    gfx_set_scale((int)st.range(0));
    gfx_render(s.s);
    gfx_present();
    finish();
}

inline void bench_reference(benchmark::State &st, int (*pass)(void), void (*finish)(void)) {
    snap s;
    bench_one_busy_frame(st, s, finish);
    if (pass() != 0) {
        st.SkipWithError("no reference pass");
        return;
    }
    for (auto _ : st) pass();
}

// A frame that only shows the picture (the benchmark's argument is the internal scale): one busy frame
// for the targets and the composite, then an iteration runs the backend's present pass into the window
// alone (its begin and end, the present pass, the present), waited for: what every frame pays to show
// its picture, apart from composing it.
inline void bench_present_only(benchmark::State &st, const gfx_backend *b, void (*finish)(void)) {
    snap s;
    bench_one_busy_frame(st, s, finish);
    for (auto _ : st) {
        if (b->begin_frame && b->begin_frame() != 0) {
            st.SkipWithError("no frame to draw into");
            return;
        }
        int dw = 0, dh = 0;
        b->drawable_size(&dw, &dh);
        b->present_pass(dw, dh);
        if (b->end_frame) b->end_frame();
        b->present();
        finish();
    }
}

}  // namespace vt
