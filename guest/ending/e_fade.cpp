// The scenes' palette fades: a task that shifts two ranges of the shown colour table (entries 0-511 and
// 1280-1535) from the reference colours it takes on its first run, by a level that falls from 0 to -256
// (fade out) or rises from -256 to 0 (fade in) by the task's step each frame. The done byte +8 is set on
// the frame that writes the final colours; the task then stays in phase 2 doing nothing.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The task: +2 phase, +8 done, s16 +10 level, s16 +12 step, colour-shift descriptors at +16 and +32
// ({s16 red, green, blue, count; u32 source, destination}).
constexpr uint32_t DONE = 8, LEVEL = 10, STEP = 12, DESC_A = 16, DESC_B = 32;
constexpr uint32_t FADE_SIZE = 48;

// 06060128 / 06060152: a fade task of step R4 from anywhere in the table; R0 = the task.
void start_fade(sh2_ctx *c, uint32_t handler, uint32_t ret1, uint32_t ret2) {
    push_saves(c, ending::SAVES_06060128);
    c->r[4] = FADE_SIZE;
    GCALL(c, k0::F_060094F4, ret1);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = handler;
    GCALL(c, k0::F_06009478, ret2);
    pop_saves(c, ending::SAVES_06060128);
    wr8(c->r[0] + DONE, 0);
    wr16(c->r[0] + STEP, c->r[4]);
    RTS(c);
}

void set_desc(uint32_t d, uint32_t count, uint32_t src, uint32_t dst) {
    wr16(d + 6, count);
    wr32(d + 8, src);
    wr32(d + 12, dst);
}

void set_deltas(uint32_t task, uint32_t level) {
    for (uint32_t k = 0; k < 3; ++k) {
        wr16(task + DESC_A + 2 * k, level);
        wr16(task + DESC_B + 2 * k, level);
    }
}

// 0606017C / 06060294: R14 = the task. The reference colours are taken on the first run, which goes
// on into the first fading frame.
void fade_task(sh2_ctx *c, bool in, uint32_t base) {
    push_saves(c, ending::SAVES_0606017C);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + 2)) {
    case 0:
        set_desc(c->r[14] + DESC_A, 256, k0::COLOURS_REF_HI, k0::COLOURS_SHOWN_HI);
        for (uint32_t k = 0; k < 256; ++k)
            wr16(k0::COLOURS_REF_HI + 2 * k, rd16(k0::COLOURS_SHOWN_HI + 2 * k));
        set_desc(c->r[14] + DESC_B, 512, k0::COLOURS_BASE, k0::COLOURS);
        for (uint32_t k = 0; k < 512; ++k) wr16(k0::COLOURS_BASE + 2 * k, rd16(k0::COLOURS + 2 * k));
        wr16(c->r[14] + LEVEL, in ? 0xFF00u : 0);
        wr16(c->r[14] + 2, 1);
        [[fallthrough]];
    case 1: {
        const int32_t level = (int32_t)rds16(c->r[14] + LEVEL);
        const bool last = in ? level >= 0 : level <= -256;
        set_deltas(c->r[14], last ? (in ? 0 : 0xFF00u) : (uint32_t)level);
        c->r[4] = c->r[14] + DESC_A;
        GCALL(c, k0::F_0600D692, base + 0x5Cu);
        c->r[4] = c->r[14] + DESC_B;
        GCALL(c, k0::F_0600D692, base + 0x64u);
        if (in ? (int32_t)rds16(c->r[14] + LEVEL) >= 0 : (int32_t)rds16(c->r[14] + LEVEL) <= -256) {
            wr8(c->r[14] + DONE, 1);
            wr16(c->r[14] + 2, 2);
        } else {
            const uint32_t step = rd16(c->r[14] + STEP);
            wr16(c->r[14] + LEVEL, in ? rd16(c->r[14] + LEVEL) + step : rd16(c->r[14] + LEVEL) - step);
        }
        break;
    }
    default: break;
    }
    pop_saves(c, ending::SAVES_0606017C);
    RTS(c);
}

}  // namespace

SH2_ENTRY void ending_06060128(sh2_ctx *c) {
    start_fade(c, ending::F_0606017C, 0x06060132u, 0x06060144u);
}
SH2_ENTRY void ending_06060152(sh2_ctx *c) {
    start_fade(c, ending::F_06060294, 0x0606015Cu, 0x0606016Eu);
}
SH2_ENTRY void ending_0606017C(sh2_ctx *c) {
    fade_task(c, true, 0x0606017Cu);
}
SH2_ENTRY void ending_06060294(sh2_ctx *c) {
    fade_task(c, false, 0x06060294u);
}
