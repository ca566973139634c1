// One frame of the palette-tint ramp of the display_effect_record (the sub-record at +52): its first
// entry counts colour entries, so the colour-shift block's addresses take it doubled.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PT_TARGETS = 10, PT_CURRENT = 20, PT_STEPS = 32;  // palette-tint ramp at +52

}  // namespace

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
