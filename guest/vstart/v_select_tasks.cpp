// The selection screen's task set-up: panel, size readout, the six slot cursors each with its marker,
// the six rows, the message box and the prompt, in the order the task runner then calls them.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

// 06061450: no arguments, no result. Locals: +0 the player or row index, +4 its record slot's address.
SH2_ENTRY void vstart_06061450(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06061450);
    c->r[15] -= 8;
    c->r[13] = k0::F_060094F4;
    c->r[12] = k0::F_06009478;
    c->r[11] = 640;
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 68, 0, c->r[11], vst::F_060623B2, 0x06061466u, 0x06061474u);
    wr32(vst::SELECT_PANEL, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 52, 0, c->r[11], vst::F_060624B8, 0x06061480u, 0x0606148Eu);
    wr32(vst::SELECT_READOUT, c->r[0]);
    wr32(c->r[15], 0);
pairs:
    c->r[14] = rd32(c->r[15]);
    wr32(c->r[15] + 4, vst::SELECT_SLOTS + (c->r[14] << 2));
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 44, 0, c->r[11], vst::F_060618D8, 0x060614A6u, 0x060614B4u);
    wr32(rd32(c->r[15] + 4), c->r[0]);
    wr16(c->r[0] + 8, rd32(c->r[15]));
    wr16(c->r[0] + 12, 0);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 28, 0, c->r[11], vst::F_060620D8, 0x060614CCu, 0x060614DAu);
    c->r[14] = rd32(c->r[15]);
    wr32(vst::SELECT_MARKERS + (c->r[14] << 2), c->r[0]);
    wr16(c->r[0] + 8, c->r[14]);
    wr32(c->r[15], c->r[14] + 1);
    if ((int32_t)rd32(c->r[15]) < 6) goto pairs;
    wr32(c->r[15], 0);
rows:
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 24, 0, c->r[11], vst::F_06062630, 0x06061502u, 0x06061510u);
    c->r[14] = rd32(c->r[15]);
    wr32(vst::SELECT_ROWS + (c->r[14] << 2), c->r[0]);
    wr16(c->r[0] + 8, c->r[14]);
    wr16(c->r[0] + 16, 16);
    wr16(c->r[0] + 18, 48 + 24 * c->r[14]);
    wr32(c->r[0] + 20, 0x11000u + 0x2000u * c->r[14]);
    wr32(c->r[15], c->r[14] + 1);
    if ((int32_t)rd32(c->r[15]) < 6) goto rows;
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 40, 0, c->r[11], vst::F_0606218A, 0x06061548u, 0x06061556u);
    wr32(vst::SELECT_MESSAGE, c->r[0]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, 200);
    wr32(c->r[0] + 16, 0x1D000u);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 76, 0, c->r[11], vst::F_06062284, 0x0606156Eu, 0x0606157Cu);
    wr32(vst::SELECT_PROMPT, c->r[0]);
    wr16(c->r[0] + 8, 160);
    wr16(c->r[0] + 10, 200);
    wr32(c->r[0] + 12, 0x1D800u);
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06061450);
    RTS(c);
}
