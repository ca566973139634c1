// The slot selection screen's start and frame loop: loads the selection data file to low work RAM,
// its patterns to zfx1 VRAM and the grid's palettes into the colour buffer, then runs the per-frame
// routine once per frame until it reports the end or the exit combination is seen.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// R8 = the destination palette, then the exit test; R9 = the word copy; R10 = &select_file_palettes;
// R11 = 1; R12 = the grid index, then &select_result; R13 = &select_file; R14 = the done flag.
void select_screen(sh2_ctx *c, bool after_palettes) {
    if (after_palettes) goto palettes_done;
    push_saves(c, vst::SAVES_0606092C);
    GCALL(c, k0::F_06004270, 0x06060938u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060942u);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x0606094Cu);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x0606095Au);
    c->r[13] = vst::SELECT_FILE;
    wr32(c->r[13], vst::SELECT_FILE_BASE);
    c->r[4] = vst::SELECT_NAME;
    c->r[5] = vst::SELECT_FILE_BASE;
    GCALL(c, k0::F_06009124, 0x0606096Au);
    c->r[10] = vst::SELECT_FILE_PALETTES;
    c->r[0] = rd32(c->r[13]);
    wr32(vst::SELECT_FILE_PART0, c->r[0] + rd32(c->r[0]));
    wr32(vst::SELECT_FILE_PART1, c->r[0] + rd32(c->r[0] + 4));
    wr32(c->r[10], c->r[0] + rd32(c->r[0] + 8));
    wr32(vst::SELECT_VRAM, vst::SELECT_VRAM_AT);
    c->r[4] = vst::SELECT_VRAM_AT;
    c->r[5] = rd32(vst::SELECT_FILE_PART1);
    c->r[6] = vst::SELECT_PATTERN_LONGS;
    GCALL(c, k0::F_060098F4, 0x060609A2u);
    c->r[9] = k0::F_06009908;
    c->r[11] = 1;
    c->r[8] = k0::COLOURS_SHOWN_HI;
    c->r[12] = 0;
palette:
    c->r[4] = c->r[8];
    c->r[5] = rd32(c->r[13]) + rd32(rd32(c->r[10]) + (c->r[12] << 2));
    c->r[6] = 16;
    GCALL(c, c->r[9], 0x060609D8u);
    c->r[8] += 32;
    c->r[12] += c->r[11];
    if ((int32_t)c->r[12] < 45) goto palette;
palettes_done:
    c->r[4] = k0::SELECT_EXTRA_PALETTE;
    c->r[5] = vst::SELECT_COLOURS;
    c->r[6] = 16;
    GCALL(c, c->r[9], 0x060609F8u);
    c->r[4] = k0::SELECT_LAST_PALETTE;
    c->r[5] = rd32(c->r[13]) + rd32(rd32(c->r[10]));
    c->r[6] = 16;
    GCALL(c, c->r[9], 0x06060A06u);
    GCALL(c, k0::F_060043DC, 0x06060A0Cu);
    c->r[12] = vst::SELECT_RESULT;
    wr16(vst::SELECT_STATE, 0);
    wr16(c->r[12], 0);
    c->r[14] = 0;
    c->r[8] = k0::F_06007FF4;
loop:
    if (c->r[14] != 0) goto after;
    GCALL(c, c->r[8], 0x06060A2Au);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x06060A32u);
        c->r[14] = c->r[11];
        wr16(c->r[12], 0xFFFF);
    }
    GCALL(c, vst::F_06060AE8, 0x06060A3Eu);
    if ((c->r[0] & 0xFFFFu) != 0) c->r[14] = c->r[11];
    GCALL(c, k0::F_0600D730, 0x06060A4Cu);
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x06060A56u);
    GCALL(c, k0::F_060043DC, 0x06060A5Cu);
    goto loop;
after:
    GCALL(c, k0::F_0600413A, 0x06060A66u);
    c->r[0] = rds16(c->r[12]);
    pop_saves(c, vst::SAVES_0606092C);
    RTS(c);
}

}  // namespace

// 0606092C: the slot selection screen; R0 = select_result (0, or -1 after the exit combination).
SH2_ENTRY void vstart_0606092C(sh2_ctx *c) {
    select_screen(c, false);
}
// 060609EE: after the palette loop: R9 = the word copy, R10 = &select_file_palettes, R11 = 1,
// R13 = &select_file.
SH2_ENTRY void vstart_060609EE(sh2_ctx *c) {
    select_screen(c, true);
}
