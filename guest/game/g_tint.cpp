// Screen tint ramps of the display_effect_record: the colour-offset ramp (+12) and the palette-tint
// ramp (the sub-record at +52), three channels each, started, stepped and published here.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Ramp fields relative to its frame counter.
constexpr uint32_t CO_TARGETS = 8, CO_CURRENT = 16, CO_STEPS = 28;   // colour-offset ramp at +12
constexpr uint32_t PT_TARGETS = 10, PT_CURRENT = 20, PT_STEPS = 32;  // palette-tint ramp at +52

// Starts the ramp at R14 (its frame counter): R11 = frames, R13 = the start and R12 = the end table.
void start_ramp(sh2_ctx *c, uint32_t targets, uint32_t current, uint32_t steps) {
    if (c->r[11] == 0) {
        for (uint32_t k = 0; k < 3; ++k) wr16(c->r[14] + targets + 2 * k, rd16(c->r[13] + 2 * k));
        wr16(c->r[14], 1);
        pop_saves(c, game::SAVES_060635E0);
        RTS(c);
    }
    for (uint32_t k = 0; k < 3; ++k) wr32(c->r[14] + current + 4 * k, rd16(c->r[13] + 2 * k) << 16);
#define STEP(k, ret)                                                                                         \
    do {                                                                                                     \
        c->r[4] = rds16(c->r[12] + 2 * (k)) - rds16(c->r[13] + 2 * (k));                                     \
        c->r[5] = c->r[11];                                                                                  \
        GCALL(c, game::F_06091D1C, (ret));                                                                   \
        wr32(c->r[14] + steps + 4 * (k), c->r[0]);                                                           \
    } while (0)
    STEP(0, 0x06063622u);
    STEP(1, 0x06063636u);
    STEP(2, 0x0606364Au);
#undef STEP
    for (uint32_t k = 0; k < 3; ++k) wr16(c->r[14] + targets + 2 * k, rd16(c->r[12] + 2 * k));
    wr16(c->r[14], c->r[11]);
    pop_saves(c, game::SAVES_060635E0);
    RTS(c);
}

}  // namespace

// 060635E0: starts the palette-tint ramp: R4 = frames, R5 = three start values, R6 = three end values.
SH2_ENTRY void game_060635E0(sh2_ctx *c) {
    push_saves(c, game::SAVES_060635E0);
    c->r[14] = rd32(game::DISPLAY_EFFECT_PTR) + 52;
    c->r[11] = c->r[4] & 0xFFFFu;
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    start_ramp(c, PT_TARGETS, PT_CURRENT, PT_STEPS);
}

// 060636AA: resets the palette-tint ramp R4: idle, entries 1088.. (960 of them).
SH2_ENTRY void game_060636AA(sh2_ctx *c) {
    wr16(c->r[4] + 0, 0);
    wr16(c->r[4] + 16, 1088);
    wr16(c->r[4] + 2, 960);
    RTS(c);
}

// 060636B8: one frame of the palette-tint ramp R4: the shifts into the colour-shift block, and the
// slave's colour-shift job queued (a tail call).
SH2_ENTRY void game_060636B8(sh2_ctx *c) {
    const uint32_t r = c->r[4], b = game::COLOUR_SHIFT;
    if (rd16(r) == 0) RTS(c);
    wr16(b + 6, rd16(r + 2));
    wr32(b + 8, k0::COLOURS_BASE + 2 * rd16(r + 16));
    wr32(b + 12, k0::COLOURS + 2 * rd16(r + 16));
    wr16(r, rd16(r) - 1);
    if (rd16(r) != 0) {
        for (uint32_t k = 0; k < 3; ++k)
            wr32(r + PT_CURRENT + 4 * k, rd32(r + PT_CURRENT + 4 * k) + rd32(r + PT_STEPS + 4 * k));
    } else {
        for (uint32_t k = 0; k < 3; ++k) wr32(r + PT_CURRENT + 4 * k, rd16(r + PT_TARGETS + 2 * k) << 16);
        wr16(r + 0, 0);
        wr16(r + 16, 1088);
        wr16(r + 2, 960);
    }
    for (uint32_t k = 0; k < 3; ++k) wr16(b + 2 * k, rd32(r + PT_CURRENT + 4 * k) >> 16);
    c->r[4] = k0::F_0600D692;
    c->r[5] = b;
    c->r[6] = 0;
    c->r[7] = 0;
    GJUMP(c, k0::F_06005B54);
}

// 06063760: publishes the colour-offset ramp's current integer parts, and the targets = the scene's
// base offsets + R4, R5, R6.
SH2_ENTRY void game_06063760(sh2_ctx *c) {
    c->r[1] = rd32(game::DISPLAY_EFFECT_PTR);
    for (uint32_t k = 0; k < 3; ++k) wr16(k0::COLOUR_OFFSET_A + 2 * k, rd32(c->r[1] + 28 + 4 * k) >> 16);
    wr16(k0::COLOUR_OFFSET_TARGET + 0, rd16(k0::COLOUR_OFFSET_BASE + 0) + c->r[4]);
    wr16(k0::COLOUR_OFFSET_TARGET + 2, rd16(k0::COLOUR_OFFSET_BASE + 2) + c->r[5]);
    wr16(k0::COLOUR_OFFSET_TARGET + 4, rd16(k0::COLOUR_OFFSET_BASE + 4) + c->r[6]);
    RTS(c);
}

// 06063796: starts the colour-offset ramp (the colour-offset select cleared first): R5 = frames,
// R6 = three start values, R7 = three end values.
SH2_ENTRY void game_06063796(sh2_ctx *c) {
    push_saves(c, game::SAVES_060635E0);
    wr16(k0::ZFX2_SHADOW + 0x112, 0);
    c->r[14] = rd32(game::DISPLAY_EFFECT_PTR) + 12;
    c->r[11] = c->r[5] & 0xFFFFu;
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    start_ramp(c, CO_TARGETS, CO_CURRENT, CO_STEPS);
}

// 060638A8: display-effect command R4 pending.
SH2_ENTRY void game_060638A8(sh2_ctx *c) {
    wr16(rd32(game::DISPLAY_EFFECT_PTR) + 8, c->r[4]);
    RTS(c);
}
