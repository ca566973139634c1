// HD art's per-frame passes and their cost in a whole frame.
//   bench_hd_passes --benchmark_filter=Passes   the sprite pass, the tile pass and the stage-layer words
//       on 1,000 replaced 64 x 64 draws and four replaced cell layers, with their share of a 16.67 ms
//       frame (goal: at most 20 %)
//   bench_hd_passes --benchmark_filter=Frame    the shared busy frame on the Vulkan renderer (lavapipe,
//       run under Xvfb) with its sprites and characters replaced, HD on against HD off, at internal
//       scales 1 to 4 (the first argument), the sprite layer rebuilt or not (the second), the two
//       rows of each pair one after the other; --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true alternates them further (goal: HD on at most twice
//       HD off)
//   bench_hd_passes --benchmark_filter=SceneChange   the worst frame of a change into HD art
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hd/gfx_tex.h"
#include "video/common/bench_frames.h"
#include "video/vulkan/vk_backend.h"

extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

void setf(gfx_sprite_record &r, int w, float f) {
    memcpy(&r.w[w], &f, 4);
}

int32_t ready_entry(int model, uint64_t key, int side) {
    int32_t i = entry_append();
    gfx_tex_entry *e = tex_entry(i);
    e->key = e->base_key = key;
    e->width = e->height = side;
    e->pixels = (uint8_t *)calloc((size_t)side * side * 4, 1);
    e->state = TEX_READY;
    map_put(&tx.models[model].map, key, i);
    return i;
}

int new_model(int kind) {
    int m = tx.model_count++;
    memset(&tx.models[m], 0, sizeof tx.models[m]);
    tx.models[m].kind = kind;
    tx.models[m].font = -1;
    tx.chosen_model[kind] = m;
    return m;
}

void BM_HdPasses(benchmark::State &st) {
    static gfx_snapshot s;
    static gfx_zfx2_params p, frame_p;
    static gfx_sprite_record rec[1000], frame_rec[1000];
    gfx_tex_reset_for_tests();
    tx.atlas_layers = 4;
    tx.palette = (uint32_t *)calloc(TEX_PALETTE_WORDS, 4);
    tx.tile_map = (uint32_t *)calloc(TEX_TILE_WORDS, 4);
    tx.tile_prev = (uint32_t *)calloc(TEX_TILE_WORDS, 4);
    tx.textures_on = tx.text_on = 1;
    tx.art_model = tx.menu_font = -1;
    for (int k = 0; k < 4; k++) tx.chosen_model[k] = -1;
    tx.load_mode = 2;
    tx.hd_prev = -1;
    for (uint32_t i = 0; i < GFX_ZFX1_VRAM_SIZE; i++) s.zfx1_vram[i] = (uint8_t)(i * 13 + (i >> 11));
    for (uint32_t i = 0; i < GFX_ZFX2_VRAM_SIZE; i++) s.zfx2_vram[i] = (uint8_t)(i * 7 + (i >> 5));
    int sm = new_model(TEX_KIND_SPRITES), tm = new_model(TEX_KIND_TILES);
    // 1,000 draws of 64 x 64 4-bit texels over 250 textures, each replaced by a 128 x 128 image.
    for (int n = 0; n < 1000; n++) {
        gfx_sprite_record &r = rec[n];
        memset(&r, 0, sizeof r);
        float x = (float)((n * 37) % 300), y = (float)((n * 53) % 200);
        float vx[4] = {x, x + 63, x + 63, x}, vy[4] = {y, y, y + 63, y + 63};
        for (int k = 0; k < 4; k++) setf(r, 2 * k, vx[k]), setf(r, 2 * k + 1, vy[k]);
        r.w[9] = 0x80;
        r.w[10] = (uint32_t)(n % 7) << 4;
        r.w[11] = (uint32_t)(n % 250) * 2048;
        r.w[12] = r.w[13] = 64;
        r.w[18] = 351, r.w[19] = 223;
        if (n < 250) ready_entry(sm, gfx_tex_hash(s.zfx1_vram + r.w[11], 2048, 64u << 12 | 64u), 128);
    }
    // Four cell layers: 16 colours, one-word names, four distinct pages of characters 0..1023 each,
    // every character replaced by a 16 x 16 image.
    p.prm[0] = 320, p.prm[1] = 224;
    for (int L = 0; L < 4; L++) {
        uint32_t *l = &p.prm[GFX_LAYER_BASE + 64 * L];
        l[0] = 1, l[2] = 1, l[3] = 0, l[4] = 1, l[6] = l[7] = 1, l[19] = (uint32_t)L + 1;
        for (int k = 0; k < 4; k++) {
            uint32_t page = 0x40000 + 0x2000 * (uint32_t)(4 * L + k);
            l[8 + k] = page;
            for (uint32_t e = 0; e < 4096; e++) {
                uint32_t n = (e * 7 + (uint32_t)k) & 0x3FF;
                s.zfx2_vram[page + 2 * e] = (uint8_t)(n >> 8);
                s.zfx2_vram[page + 2 * e + 1] = (uint8_t)n;
            }
        }
    }
    for (uint32_t n = 0; n < 1024; n++) ready_entry(tm, gfx_tex_hash(s.zfx2_vram + n * 32, 32, 0x8001), 16);
    // A few frames until every image is placed (the upload budget spreads them).
    for (int f = 0; f < 4; f++) {
        memcpy(frame_rec, rec, sizeof rec);
        frame_p = p;
        gfx_tex_begin(1);
        gfx_tex_sprites(&s, frame_rec, 1000, &frame_p);
        gfx_tex_tiles(&s, &frame_p);
        gfx_tex_bg_params(&s, &frame_p);
        gfx_hd_frame out;
        gfx_tex_end(&out);
    }
    for (auto _ : st) {
        memcpy(frame_rec, rec, sizeof rec);
        frame_p = p;
        gfx_tex_begin(1);
        gfx_tex_sprites(&s, frame_rec, 1000, &frame_p);
        gfx_tex_tiles(&s, &frame_p);
        gfx_tex_bg_params(&s, &frame_p);
        gfx_hd_frame out;
        gfx_tex_end(&out);
        benchmark::DoNotOptimize(out);
    }
    int replaced = 0;
    for (const gfx_sprite_record &r : frame_rec) replaced += r.w[28] != 0;
    st.counters["replaced_draws"] = replaced;
    int chars = 0;
    for (uint32_t i = 0; i < TEX_TILE_WORDS; i++) chars += tx.tile_map[i] != 0;
    st.counters["replaced_chars"] = chars;
    gfx_tex_reset_for_tests();
}
BENCHMARK(BM_HdPasses)->Unit(benchmark::kMillisecond);

// ---- The whole frame --------------------------------------------------------------------------------

fs::path g_dir;
sdlx_window *g_win;
bool g_ok;

void write_png(const fs::path &p, int side, uint32_t seed) {
    std::vector<uint8_t> px((size_t)side * side * 4);
    for (size_t i = 0; i < px.size(); i++) px[i] = (uint8_t)(i * 31 + seed * 17);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    int len = 0;
    unsigned char *png = stbi_write_png_to_mem(px.data(), side * 4, side, side, 4, &len);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write((const char *)png, len);
    free(png);
}

// A texpack replacing the busy frame's 64 sprite textures and the characters of its four layers, and
// the Vulkan renderer started over it.
bool start_frame() {
    static bool tried;
    if (tried) return g_ok;
    tried = true;
    if (!vt::bench_video("bench_hd_passes")) return false;
    char t[] = "/tmp/bv_benchhd_XXXXXX";
    if (!mkdtemp(t)) return false;
    g_dir = t;
    atexit([] { fs::remove_all(g_dir); });
    vt::snap s;
    vt::base(s);
    vt::busy(s);
    char name[64];
    for (uint32_t n = 0; n < 64; n++) {
        uint64_t k = gfx_tex_hash(s->zfx1_vram + 0x20000 + n * 128, 128, 1u << 24 | 16u << 12 | 16u);
        snprintf(name, sizeof name, "%016llx_16x16_m1.png", (unsigned long long)k);
        write_png(g_dir / "tp" / "sprites" / "m" / name, 64, n);
    }
    for (uint32_t n = 0; n < 64; n++)
        for (uint32_t cc = 0; cc < 2; cc++) {
            uint64_t k = gfx_tex_hash(s->zfx2_vram + n * 32, cc ? 64 : 32, 0x8000 | cc << 8 | 1);
            snprintf(name, sizeof name, "%016llx_8x8_c%u.png", (unsigned long long)k, cc);
            write_png(g_dir / "tp" / "tiles" / "t" / name, 32, n + 100 * cc);
        }
    setenv("BV_TEX_DIR", (g_dir / "tp").c_str(), 1);
    setenv("BV_TEX_SYNC", "2", 1);
    gfx_tex_install_hooks();
    g_win = sdlx_CreateWindow("bench hd", 640, 480, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    g_ok = g_win && gfx_start(&gfx_backend_vulkan, g_win, 1) == 0 && gfx_hd_capable();
    gfx_set_vsync(0);
    return g_ok;
}

void frame(benchmark::State &st, bool hd) {
    if (!start_frame()) {
        st.SkipWithError("the Vulkan renderer with HD art did not start");
        return;
    }
    gfx_set_hd(hd, 1);
    uint64_t sprites = tx.st_sprites, tiles = tx.st_tiles;
    vt::bench_busy_frames(st, st.range(1) != 0, true, vk_finish, vk_wait_builds);
    // HD draws and characters per frame (the statistics are not reset without BV_TEX_STATS).
    double frames = (double)st.iterations() + 1;
    st.counters["hd_sprites"] = (double)(tx.st_sprites - sprites) / frames;
    st.counters["hd_chars"] = (double)(tx.st_tiles - tiles) / frames;
}
void BM_HdFrameOn(benchmark::State &st) {
    frame(st, true);
}
void BM_HdFrameOff(benchmark::State &st) {
    frame(st, false);
}
// A scene change into HD art at the internal scale (the argument): with no pipeline made for a frame
// state yet, three busy frames with HD art off, then ten with it on (new frame states, new HD sprite
// runs); the worst of the ten (manual time), the hitch a player sees.
void BM_HdSceneChange(benchmark::State &st) {
    if (!start_frame()) {
        st.SkipWithError("the Vulkan renderer with HD art did not start");
        return;
    }
    vt::snap s;
    vt::base(s);
    vt::busy(s);
    vt::bench_scene_change(
        st, s, s, true, vk_finish, vk_forget_state_pipelines, [] { gfx_set_hd(0, 1); },
        [] { gfx_set_hd(1, 1); });
}
BENCHMARK(BM_HdSceneChange)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// HD off then HD on for each scale and rebuild, so the two rows of a pair run side by side.
int register_frames() {
    for (int rebuild = 0; rebuild < 2; rebuild++)
        for (int scale = 1; scale <= 4; scale++)
            for (bool hd : {false, true})
                benchmark::RegisterBenchmark(hd ? "BM_HdFrameOn" : "BM_HdFrameOff",
                                             hd ? BM_HdFrameOn : BM_HdFrameOff)
                    ->Args({scale, rebuild})
                    ->ArgNames({"scale", "rebuilt"})
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
    return 0;
}
int g_frames_registered = register_frames();

}  // namespace
