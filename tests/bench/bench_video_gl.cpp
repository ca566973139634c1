// The OpenGL renderer on a busy frame: 1,000 sprites over four cell layers, at internal scale 1 and 4.
// Each iteration renders one frame whose sprite layer is rebuilt and waits for the GPU to finish.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host/sdlx/sdlx.h"
#include "video/gfx.h"
#include "video/opengl/gl_backend.h"

namespace {

void put16(uint8_t *m, uint32_t off, uint32_t v) {
    m[off] = (uint8_t)(v >> 8);
    m[off + 1] = (uint8_t)v;
}

gfx_snapshot *busy_scene() {
    gfx_snapshot *s = (gfx_snapshot *)calloc(1, sizeof(gfx_snapshot));
    uint8_t *r = s->zfx2_regs;
    put16(r, 0x00, 0x8000);
    put16(r, 0x20, 0x000F);          // four layers
    put16(r, 0x28, 0x1010);          // layers 0, 1: 256 colours
    for (int l = 0; l < 4; l++) put16(r, 0x30 + 2 * l, 0x8000);
    put16(r, 0x40, 0x0101), put16(r, 0x42, 0x0101);
    put16(r, 0x44, 0x0202), put16(r, 0x46, 0x0202);
    put16(r, 0x48, 0x0303), put16(r, 0x4A, 0x0303);
    put16(r, 0x4C, 0x0404), put16(r, 0x4E, 0x0404);
    put16(r, 0x70, 13), put16(r, 0x80, 27), put16(r, 0x90, 5), put16(r, 0x94, 9);
    put16(r, 0xF8, 0x0201), put16(r, 0xFA, 0x0403);
    put16(r, 0xE0, 0x0020), put16(r, 0xF0, 0x0505);
    put16(r, 0xEC, 0x0002), put16(r, 0x108, 0x0800);  // colour calculation on layer 1
    // Characters 1..63 with varied pixels (8-bit cells cover 64 bytes, 4-bit ones 32).
    for (uint32_t i = 32; i < 64 * 64; i++) s->zfx2_vram[i] = (uint8_t)(i * 7 + (i >> 5));
    for (uint32_t page = 1; page <= 4; page++)
        for (uint32_t i = 0; i < 64 * 64; i++) put16(s->zfx2_vram, page * 0x2000 + 2 * i, 1 + (i * 13 + page) % 60);
    for (uint32_t i = 0; i < 2048; i++) put16(s->zfx2_cram, 2 * i, (i * 37) & 0x7FFF);
    // 1,000 sprites of 16 x 16 4-bit texels with a lookup table, some scaled, some rotated.
    for (uint32_t i = 0; i < 0x10000; i++) s->zfx1_vram[0x20000 + i] = (uint8_t)(i * 5 + 3);
    for (uint32_t k = 0; k < 16; k++) put16(s->zfx1_vram, 0x10000 + 2 * k, 0x8000 | (k * 2) | (31 - k) << 10);
    for (int n = 0; n < 1000; n++) {
        uint32_t a = 32 * (uint32_t)n;
        uint8_t *v = s->zfx1_vram;
        int x = (n * 37) % 340 - 10, y = (n * 53) % 240 - 8;
        int sz = 16 + (n % 3) * 8;
        put16(v, a + 0, 0x0002);
        put16(v, a + 4, 0x0088);
        put16(v, a + 6, 0x10000 / 8);
        put16(v, a + 8, (0x20000 + (uint32_t)(n % 64) * 128) / 8);
        put16(v, a + 10, 2 << 8 | 16);
        int dx = n % 5 == 0 ? 4 : 0;  // every fifth sprite leans
        const int16_t xy[8] = {(int16_t)(x + dx), (int16_t)y, (int16_t)(x + sz), (int16_t)(y + dx),
                               (int16_t)(x + sz - dx), (int16_t)(y + sz), (int16_t)x, (int16_t)(y + sz - dx)};
        for (int k = 0; k < 8; k++) put16(v, a + 12 + 2 * (uint32_t)k, (uint16_t)xy[k]);
    }
    put16(s->zfx1_vram, 32 * 1000, 0x8000);
    s->zfx1_drew = 1;
    return s;
}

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

void BM_video_gl_frame(benchmark::State &st) {
    if (!start()) {
        st.SkipWithError("the OpenGL renderer did not start");
        return;
    }
    gfx_snapshot *s = busy_scene();
    gfx_set_scale((int)st.range(0));
    gfx_render(s);  // targets and first upload
    gl_finish();
    for (auto _ : st) {
        gfx_render(s);
        gl_finish();
    }
    st.counters["sprites"] = (double)gfx_last_sprites()->count;
    free(s);
}
BENCHMARK(BM_video_gl_frame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_video_gl_frame_no_rebuild(benchmark::State &st) {
    if (!start()) {
        st.SkipWithError("the OpenGL renderer did not start");
        return;
    }
    gfx_snapshot *s = busy_scene();
    gfx_set_scale((int)st.range(0));
    gfx_render(s);
    gl_finish();
    s->zfx1_drew = 0;
    for (auto _ : st) {
        gfx_render(s);
        gl_finish();
    }
    free(s);
}
BENCHMARK(BM_video_gl_frame_no_rebuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
