// The display-effect task's colour-shift ramp step and the alias rows of the colour, effect, per-line
// table and layout services that VS.BIN holds with the same code as other modules.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060602F8, vs_060602F8)
SH2_SAME(0x06063FCE, vs_06063FCE)
SH2_SAME(0x06064470, vs_06064470)
SH2_SAME(0x06064544, vs_06064544)
SH2_SAME(0x0606456C, vs_0606456C)
SH2_SAME(0x060645B4, vs_060645B4)

namespace {

constexpr uint32_t TARGETS = 10, SHIFT = 16, CURRENT = 20, STEPS = 32;  // from the ramp's frame count

}  // namespace

// 06063FDC: one step of the colour-shift ramp R4 (the display_effect_record + 52): the colour-shift
// block takes the word count and the signed byte offset +16 into both colour tables; the last step
// lands on the targets and resets the range. Then the slave's colour-shift job is queued (a tail call).
// R14 = the ramp.
SH2_ENTRY void vs_06063FDC(sh2_ctx *c) {
    const uint32_t b = vs::COLOUR_SHIFT;
    push_saves(c, vs::SAVES_06063FDC);
    c->r[14] = c->r[4];
    if (rd16(c->r[14]) == 0) {
        pop_saves(c, vs::SAVES_06063FDC);
        RTS(c);
    }
    wr16(b + 6, rd16(c->r[14] + 2));
    wr32(b + 8, k0::COLOURS_BASE + rds16(c->r[14] + SHIFT));
    wr32(b + 12, k0::COLOURS + rds16(c->r[14] + SHIFT));
    wr16(c->r[14], rd16(c->r[14]) - 1);
    if (rd16(c->r[14]) != 0) {
        for (uint32_t k = 0; k < 3; ++k)
            wr32(c->r[14] + CURRENT + 4 * k,
                 rd32(c->r[14] + CURRENT + 4 * k) + rd32(c->r[14] + STEPS + 4 * k));
    } else {
        for (uint32_t k = 0; k < 3; ++k)
            wr32(c->r[14] + CURRENT + 4 * k, rd16(c->r[14] + TARGETS + 2 * k) << 16);
        c->r[4] = c->r[14];
        GCALL(c, vs::F_06063FCE, 0x06064048u);
    }
    for (uint32_t k = 0; k < 3; ++k) wr16(b + 2 * k, rd32(c->r[14] + CURRENT + 4 * k) >> 16);
    pop_saves(c, vs::SAVES_06063FDC);
    c->r[4] = k0::F_0600D692;
    c->r[5] = b;
    c->r[6] = 0;
    c->r[7] = 0;
    GJUMP(c, k0::F_06005B54);
}
