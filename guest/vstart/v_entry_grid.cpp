// The entry grid's icon and cursor tasks. Entry i is available when every entry is open or its id's
// flag is set; cells 45-47 hold no entry.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

bool entry_open(uint32_t i) {
    return rd8(k0::FREE_SELECT) != 0 || rds8(k0::AVAILABLE + rds16(k0::SOUND_SET_INDEX + 2 * i)) != 0;
}
int32_t selection() {
    return (int32_t)rds16(vst::REF_SELECTION);
}

}  // namespace

// 06068D9A: the icon task, R4 = its block: 45 display records of 60 bytes from +8, object i in row
// i / 8 and column i % 8. The first call sets them up and copies each entry's palette (the locked
// colours for an entry not available) into the colour table; every call draws the 45 icons.
// R14 = the block, R13 = i, R12 = object i.
SH2_ENTRY void vstart_06068D9A(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06068D9A);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    for (c->r[13] = 0; c->r[13] < vst::GRID_ENTRIES; ++c->r[13]) {
        c->r[12] = c->r[14] + 8 + 60 * c->r[13];
        GCALL_ARGS(c, k0::F_06005C82, 0x06068DC4u, c->r[12]);
        wr16(c->r[12] + 8, c->r[13] + 1);
        wr16(c->r[12] + 12, 28 + 24 * (c->r[13] & 7));
        wr16(c->r[12] + 14, 72 + 24 * (c->r[13] >> 3));
        wr16(c->r[12] + 28, 128);
        wr16(c->r[12] + 34, 256 + 16 * c->r[13]);
        wr32(c->r[12] + 36, rd32(vst::GRID_VRAM));
        wr32(c->r[12] + 40, rd32(vst::GRID_PATTERNS));
        c->r[4] = k0::COLOURS_SHOWN_HI + 32 * c->r[13];
        c->r[6] = 16;
        c->r[5] = entry_open(c->r[13]) ? rd32(vst::GRID_FILE) + rd32(rd32(vst::GRID_PALETTES) + 4 * c->r[13])
                                       : vst::GRID_LOCKED_COLOURS;
        GCALL(c, k0::F_06009908, 0x06068E5Eu);
    }
    wr16(c->r[14] + 2, 1);
draw:
    for (c->r[13] = 0; c->r[13] < vst::GRID_ENTRIES; ++c->r[13])
        GCALL_ARGS(c, k0::F_0600FC9C, 0x06068E8Au, c->r[14] + 8 + 60 * c->r[13]);
out:
    pop_saves(c, vst::SAVES_06068D9A);
    RTS(c);
}

// 06068F60: the cursor task, R4 = its block (+8 the name's text record): the frame and fill of the
// cursor's cell, and the name of an available entry under it, centred on x 258 and loaded again every
// frame. R14 = the block, R13 = the column.
SH2_ENTRY void vstart_06068F60(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06068F60);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    wr16(c->r[14] + 10, 112);
    wr16(c->r[14] + 12, 256);
    wr16(c->r[14] + 14, 0);
    wr32(c->r[14] + 16, 0x00010800u);
    wr16(c->r[14] + 24, 1);
    wr16(c->r[14] + 2, 1);
draw:
    GREMAINDER(c, rds16(vst::REF_SELECTION), 8, 0x06068F9Au);
    c->r[13] = c->r[0];
    c->r[1] = 16 + 24 * c->r[13];
    c->r[2] = 48 + 24 * (uint32_t)(selection() / 8);
    wr32(c->r[15], c->r[1] << 16 | (c->r[2] & 0xFFFFu));
    wr32(c->r[15] + 4, (c->r[1] + 25) << 16 | ((c->r[2] + 25) & 0xFFFFu));
    GCALL_ARGS(c, k0::F_06005DC6, 0x06068FCEu, c->r[15], 272, 18);
    GCALL_ARGS(c, k0::F_06005E26, 0x06068FDAu, c->r[15], 64, 2);
    if (selection() >= (int32_t)vst::GRID_ENTRIES || !entry_open(selection())) goto out;
    GCALL_ARGS(c, k0::F_0600A19A, 0x0606900Cu,
               rd32(vst::CHAR_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * selection())));
    wr16(c->r[14] + 8, 258 - (c->r[0] << 2));
    wr32(c->r[14] + 20, rd32(vst::CHAR_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * selection())));
    wr16(c->r[14] + 24, 1);
    GCALL_ARGS(c, k0::F_0600A076, 0x06069030u, c->r[14] + 8);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06068F60);
    RTS(c);
}
