// The widescreen camera: after each run of a fighting module's camera routine, the visible range in
// its camera record is widened around its centre by the extra screen columns and held to the limits.
#include <stdlib.h>

#include "features/ft.h"
#include "runtime/sh2.h"

namespace {
int g_nocam = -1;  // BV_WIDE_NOCAM, read on the first call
// What widen last stored into each record's edges: an edge the guest left as it was is not widened
// again (a held camera would otherwise drift to the stage limits).
struct last_edges {
    uint32_t record, left, right;
};
last_edges g_last[3];
}  // namespace

void ft_wide_reset(void) {
    g_nocam = -1;
    for (auto &l : g_last) l = {};
}

void widen(uint32_t rec) {
    if (g_nocam < 0) g_nocam = getenv("BV_WIDE_NOCAM") ? 1 : 0;
    if (g_nocam || sh2_wide_x == 0) return;
    uint32_t le = sh2_bus_rd32(rec + 408), re = sh2_bus_rd32(rec + 412);
    last_edges *mem = nullptr;
    for (auto &l : g_last)
        if (l.record == rec) mem = &l;
    if (!mem)
        for (auto &l : g_last)
            if (!l.record) {
                mem = &l;
                break;
            }
    if (mem && mem->record == rec && mem->left == le && mem->right == re) return;
    int64_t L = (int32_t)le, R = (int32_t)re;
    int64_t MIN = (int32_t)sh2_bus_rd32(rec + 400), MAX = (int32_t)sh2_bus_rd32(rec + 404);
    int64_t C = (L + R) / 2;
    int64_t H = (R - L) / 2 * (sh2_wide_x + 160) / 160;
    int64_t nl = C - H >= MIN ? C - H : (L < MIN ? L : MIN);
    int64_t nr = C + H <= MAX ? C + H : (R > MAX ? R : MAX);
    sh2_bus_wr32(rec + 408, (uint32_t)nl);
    sh2_bus_wr32(rec + 412, (uint32_t)nr);
    if (mem) *mem = {rec, (uint32_t)nl, (uint32_t)nr};
}

static void camera(sh2_ctx *c, uint32_t routine, uint32_t rec) {
    ft_run_orig(c, routine);
    widen(rec);
}
void game_camera(sh2_ctx *c) {
    camera(c, 0x06068F20u, 0x060976FCu);
}
void vs_camera(sh2_ctx *c) {
    camera(c, 0x06068D1Cu, 0x060E1D58u);
}
void tvs_camera(sh2_ctx *c) {
    camera(c, 0x060690F4u, 0x060E2150u);
}

void hle_wide_install(void) {
    static const sh2_module_override t[] = {{"GAME.BIN", 0x06068F20u, game_camera},
                                            {"VS.BIN", 0x06068D1Cu, vs_camera},
                                            {"TVS.BIN", 0x060690F4u, tvs_camera},
                                            {nullptr, 0, nullptr}};
    sh2_override_module_table(t);
}
