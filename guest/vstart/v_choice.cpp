// The stage choice screen's per-frame routine and its name task: the four directions step through the
// stages that may be chosen, a confirmation ends the screen; the name of the stage under the cursor is
// drawn centred in the panel.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CONFIRM = 0x000Eu, BACK = 0x0050u, FORWARD = 0x00A0u, DIRECTIONS = 0x00F0u;

void advance() {
    wr16(vst::CHOICE_STATE, rd16(vst::CHOICE_STATE) + 1);
}

// One step of the cursor by d (wrapping over the nine stages) until a stage that may be chosen, or one
// step with every stage open. When no stage may be chosen the cursor stays after one round.
void step(int32_t d) {
    uint32_t start = rd16(vst::CHOICE_CURSOR);
    for (uint32_t k = 0; k < vst::STAGE_COUNT; ++k) {
        int32_t v = (int32_t)rds16(vst::CHOICE_CURSOR) + d;
        if (v < 0) v = 8;
        if (v >= (int32_t)vst::STAGE_COUNT) v = 0;
        wr16(vst::CHOICE_CURSOR, v);
        if (rd8(k0::FREE_SELECT) != 0) return;
        if (rd8(k0::STAGE_AVAILABLE + v) != 0) return;
    }
    wr16(vst::CHOICE_CURSOR, start);
}

}  // namespace

// 060647DC: R0 = 1 in the frame in which the screen has finished, else 0.
SH2_ENTRY void vstart_060647DC(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060647DC);
    switch (rd16(vst::CHOICE_STATE)) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    default: goto zero;
    }
state0:
    c->r[4] = 44;
    GCALL(c, k0::F_060094F4, 0x060647FAu);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_06064A10;
    GCALL(c, k0::F_06009478, 0x06064808u);
    c->r[4] = 36;
    GCALL(c, k0::F_060094F4, 0x06064810u);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_06064ABC;
    GCALL(c, k0::F_06009478, 0x0606481Eu);
    wr32(vst::CHOICE_NAME_TASK, c->r[0]);
    wr16(c->r[0] + 8, 160);
    wr16(c->r[0] + 10, 108);
    wr32(c->r[0] + 12, 0x10800);
    advance();
state1:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x06064846u);
    wr32(vst::CHOICE_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06064850u);
    advance();
state2:
    if (rd8(rd32(vst::CHOICE_FADE_IN) + 8) == 0) goto zero;
    advance();
state3:
    c->r[4] = vst::CHOICE_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = DIRECTIONS;
    GCALL(c, k0::F_060080C4, 0x06064878u);
    advance();
state4:
    GPAD_READ(c, k0::PAD_ALL, vst::CHOICE_PAD, 0x0606488Cu);
    c->r[4] = vst::CHOICE_REPEAT;
    c->r[5] = vst::CHOICE_PAD;
    GCALL(c, k0::F_060080D8, 0x06064898u);
    if (rd16(vst::CHOICE_PAD + 4) & CONFIRM) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060648A8u);
        advance();
        goto zero;
    }
    if (rd16(vst::CHOICE_PAD + 4) & BACK) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060648BEu);
        step(-1);
    }
    if (rd16(vst::CHOICE_PAD + 4) & FORWARD) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06064904u);
        step(1);
    }
    goto zero;
state5:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x0606495Cu);
    wr32(vst::CHOICE_FADE_OUT, c->r[0]);
    advance();
state6:
    if (rd8(rd32(vst::CHOICE_FADE_OUT) + 8) == 0) goto zero;
    GCALL(c, k0::F_06006276, 0x06064980u);
    advance();
    c->r[0] = 1;
    goto out;
zero:
    c->r[0] = 0;
out:
    pop_saves(c, vst::SAVES_060647DC);
    RTS(c);
}

// 06064ABC: the stage name task, R4 = its record (+8 centre x, +10 y, +12 glyph word, +16 the text
// record); the name of the stage under the cursor, its glyphs loaded again every frame.
SH2_ENTRY void vstart_06064ABC(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06064ABC);
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 0) {
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
        wr16(c->r[14] + 22, 0);
        wr16(c->r[14] + 20, 256);
        wr32(c->r[14] + 24, rd32(c->r[14] + 12));
        wr16(c->r[14] + 2, 1);
    } else if (c->r[0] != 1) {
        pop_saves(c, vst::SAVES_06064ABC);
        RTS(c);
    }
    wr32(c->r[14] + 28, rd32(vst::STAGE_NAMES + 4 * rds16(vst::CHOICE_CURSOR)));
    c->r[4] = rd32(c->r[14] + 28);
    GCALL(c, k0::F_0600A19A, 0x06064AF4u);
    wr16(c->r[14] + 16, rds16(c->r[14] + 8) - (c->r[0] << 2));
    wr16(c->r[14] + 32, 1);
    c->r[4] = c->r[14] + 16;
    pop_saves(c, vst::SAVES_06064ABC);
    GJUMP(c, k0::F_0600A076);
}
