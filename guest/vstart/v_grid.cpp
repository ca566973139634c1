// Column 1 of a selection row: the chosen character's name, icon (with its colour variant's palette)
// and icon frame; and, while the cursor edits it, the character grid over the whole row: the name
// under the cursor, the cursor cell and the icons of the cursor's grid line.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJ_FRAME = 8, OBJ_X = 12, OBJ_Y = 14, OBJ_PRIORITY = 28, OBJ_BANK = 34, OBJ_VRAM = 36,
                   OBJ_PATTERNS = 40;
constexpr uint32_t REFUSED_BANK = 976;

uint32_t X(uint32_t row) {
    return rds16(row + vst::ROW_X);
}
uint32_t Y(uint32_t row) {
    return rds16(row + vst::ROW_Y);
}
uint32_t G(uint32_t row) {
    return rd32(row + vst::ROW_GLYPH);
}

uint32_t name_of(uint32_t cell) {
    if (cell == vst::GRID_RANDOM) return vst::RANDOM_NAME;
    return rd32(vst::CHAR_NAMES + 4 * rds16(k0::SOUND_SET_INDEX + 2 * cell));
}
uint32_t frame_of(uint32_t cell) {
    return cell == vst::GRID_RANDOM ? 46 : cell + 1;
}

void icon_source(uint32_t obj) {
    wr16(obj + OBJ_PRIORITY, 128);
    wr32(obj + OBJ_VRAM, rd32(vst::SELECT_VRAM));
    wr32(obj + OBJ_PATTERNS, rd32(vst::SELECT_FILE_PART0));
}

// Locals: +0 the rectangle, +8 the icon object, +68 the name's text record. R14 = the row record,
// R11 and R12 = the cell, R13 = the stack pointer.
void character_normal(sh2_ctx *c, bool in_box) {
    if (in_box) goto box;
    push_saves(c, vst::SAVES_060628E0);
    c->r[15] -= 88;
    c->r[13] = c->r[15];
    c->r[14] = c->r[4];
    c->r[12] = c->r[11] =
        rds16(k0::SLOT_SELECTION + vst::SEL_ROW * rds16(c->r[14] + vst::ROW_SLOT) + vst::SEL_GRID);
    gtext16(c->r[13] + 68, X(c->r[14]) + 80, Y(c->r[14]), G(c->r[14]) + 0x800, name_of(c->r[11]));
    if (rds16(c->r[14] + vst::ROW_COLUMN) != 1) goto name;
    c->r[4] = c->r[13];
    grect(c->r[4], X(c->r[14]) + 56, Y(c->r[14]) - 4, X(c->r[14]) + 176, Y(c->r[14]) + 20);
    c->r[2] = k0::F_06005E26;
    c->r[6] = 19;
box:
    c->r[5] = 64;
    GCALL(c, c->r[2], 0x06062976u);
name:
    c->r[4] = c->r[13] + 68;
    GCALL(c, k0::F_0600A076, 0x0606297Eu);
    c->r[4] = c->r[13] + 8;
    GCALL(c, k0::F_06005C82, 0x06062986u);
    c->r[0] = c->r[13] + 8;
    wr16(c->r[0] + OBJ_X, X(c->r[14]) + 66);
    wr16(c->r[0] + OBJ_Y, Y(c->r[14]) + 20);
    wr16(c->r[0] + OBJ_FRAME, frame_of(c->r[11]));
    wr16(c->r[0] + OBJ_BANK, 128 + 16 * rds16(c->r[14] + vst::ROW_SLOT));
    icon_source(c->r[0]);
    // the icon's palette: the cell's colour block, the slot's variant
    c->r[1] = c->r[12] == vst::GRID_RANDOM ? 0 : c->r[12];
    c->r[4] = k0::ROW_PALETTES + 32 * rds16(c->r[14] + vst::ROW_SLOT);
    c->r[5] =
        rd32(vst::SELECT_FILE) + rd32(rd32(vst::SELECT_FILE_PALETTES) + 4 * c->r[1]) +
        32 * rds16(k0::SLOT_SELECTION + vst::SEL_ROW * rds16(c->r[14] + vst::ROW_SLOT) + vst::SEL_VARIANT);
    c->r[6] = 16;
    GCALL(c, k0::F_06009908, 0x06062A2Au);
    c->r[4] = c->r[13] + 8;
    GCALL(c, k0::F_06005CCA, 0x06062A32u);
    grect(c->r[13], X(c->r[14]) + 54, Y(c->r[14]) - 4, X(c->r[14]) + 78, Y(c->r[14]) + 21);
    c->r[4] = c->r[13];
    c->r[5] = 192;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06062A6Cu);
    c->r[15] += 88;
    pop_saves(c, vst::SAVES_060628E0);
    RTS(c);
}

enum grid_at { AT_GRID, AT_RANDOM_NAME, AT_CURSOR_CELL, AT_LAST_OF_GROUP };

// Locals: +0 the icon loop's counter (u16), +4 the rectangle, +12 the icon object, +72 the name's
// text record. R11 = the row record and R10 = the cell until the icon loop; in the loop R14 = the
// cell, R12 its x, R13 the bank of a choosable cell, R11 = 45, R10 = 976, R9 = 46, R8 = the object
// drawing.
void character_grid(sh2_ctx *c, int at) {
    switch (at) {
    case AT_RANDOM_NAME: c->r[13] = vst::RANDOM_NAME; goto name;
    case AT_CURSOR_CELL: goto cursor_cell;
    case AT_LAST_OF_GROUP: goto last_of_group;
    default: break;
    }
    push_saves(c, vst::SAVES_06062A90);
    c->r[15] -= 92;
    c->r[11] = c->r[4];
    c->r[0] = rd32(vst::SELECT_SLOTS + 4 * rds16(c->r[11] + vst::ROW_CURSOR));
    c->r[10] = rds16(k0::SLOT_SELECTION + vst::SEL_ROW * rds16(c->r[0] + vst::CUR_ROW) + vst::SEL_GRID);
    c->r[4] = c->r[10];
    GCALL(c, vst::F_060620A0, 0x06062AB8u);
    if ((c->r[0] & 0xFFu) == 0) goto wide_box;
    if (c->r[10] == vst::GRID_RANDOM) {
        c->r[13] = vst::RANDOM_NAME;
        goto name;
    }
    c->r[13] = name_of(c->r[10]);
name:
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x06062AF0u);
    gtext16(c->r[15] + 72, X(c->r[11]) + 240 - (c->r[0] << 2), Y(c->r[11]), G(c->r[11]) + 0x400, c->r[13]);
    c->r[4] = c->r[15] + 72;
    GCALL(c, k0::F_0600A076, 0x06062B2Eu);
wide_box:
    grect(c->r[15] + 4, X(c->r[11]) - 2, Y(c->r[11]) - 4, X(c->r[11]) + 290, Y(c->r[11]) + 20);
    c->r[4] = c->r[15] + 4;
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06062B68u);
    c->r[4] = c->r[15] + 4;
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06062B72u);
    c->r[1] = c->r[10];
    c->r[0] = 8;
    GCALL(c, k0::F_0601B7A4, 0x06062B7Eu);
    c->r[4] = X(c->r[11]) + 24 * c->r[0];
    c->r[5] = Y(c->r[11]) - 4;
    c->r[6] = 18;
    c->r[13] = c->r[15] + 4;
    wr16(c->r[13], c->r[4]);
    c->r[12] = c->r[13] + 4;
    c->r[9] = 256;
cursor_cell:
    wr16(c->r[13] + 2, c->r[5]);
    wr16(c->r[12], c->r[4] + 24);
    wr16(c->r[12] + 2, Y(c->r[11]) + 20);
    c->r[4] = c->r[13];
    c->r[5] = 0x110;
    GCALL(c, k0::F_06005DC6, 0x06062BD4u);
    c->r[4] = c->r[13];
    c->r[5] = 64;
    c->r[6] = 2;
    GCALL(c, k0::F_06005E26, 0x06062BE0u);
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_06005C82, 0x06062BE8u);
    wr16(c->r[15] + 12 + OBJ_Y, Y(c->r[11]) + 20);
    icon_source(c->r[15] + 12);
    // the grid line of the cell: 8 x (cell / 8), truncating
    c->r[14] = (uint32_t)((int32_t)c->r[10] / 8) * 8;
    c->r[12] = X(c->r[11]) + 12;
    c->r[13] = c->r[9] + 16 * c->r[14];
    c->r[11] = 45;
    c->r[10] = REFUSED_BANK;
    c->r[9] = 46;
    c->r[8] = k0::F_06005CCA;
    wr16(c->r[15], 0);
icon:
    if ((int32_t)c->r[14] >= (int32_t)c->r[11] && c->r[14] != vst::GRID_RANDOM) goto step;
draw:
    wr16(c->r[15] + 12 + OBJ_FRAME, c->r[14] == vst::GRID_RANDOM ? c->r[9] : c->r[14] + 1);
    wr16(c->r[15] + 12 + OBJ_X, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_060620A0, 0x06062C3Au);
    wr16(c->r[15] + 12 + OBJ_BANK, (c->r[0] & 0xFFu) != 0 ? c->r[13] : c->r[10]);
    c->r[4] = c->r[15] + 12;
    GCALL(c, c->r[8], 0x06062C4Eu);
step:
    c->r[13] += 16;
    c->r[14] += 1;
    c->r[12] += 24;
    wr16(c->r[15], rd16(c->r[15]) + 1);
    if (rd16(c->r[15]) < 8) goto icon;
    c->r[15] += 92;
    pop_saves(c, vst::SAVES_06062A90);
    RTS(c);
    // The fourth cell of a group with an index of 45 or more: R14 = the cell, R12 its x, R13 still
    // the bank of the cell before it.
last_of_group:
    c->r[13] += 16;
    if (c->r[14] != vst::GRID_RANDOM) goto step;
    goto draw;
}

}  // namespace

// 060628E0: column 1 in its normal form, R4 = the row record.
SH2_ENTRY void vstart_060628E0(sh2_ctx *c) {
    character_normal(c, false);
}
// 06062970: R2 = the filled rectangle, R4 = the highlight box, R6 = 19 (registers above).
SH2_ENTRY void vstart_06062970(sh2_ctx *c) {
    character_normal(c, true);
}
// 06062A90: column 1 in its editing form, the character grid; R4 = the row record.
SH2_ENTRY void vstart_06062A90(sh2_ctx *c) {
    character_grid(c, AT_GRID);
}
// 06062AE8: the random cell when it may be chosen: its own name (R11 = the row record, R10 = the cell).
SH2_ENTRY void vstart_06062AE8(sh2_ctx *c) {
    character_grid(c, AT_RANDOM_NAME);
}
// 06062BC4: after the wide box: R4 = the cursor cell's x, R5 = Y - 4, R6 = 18, R13 = its rectangle with
// x0 stored, R12 = R13 + 4, R9 = 256, R10 = the cell, R11 = the row record.
SH2_ENTRY void vstart_06062BC4(sh2_ctx *c) {
    character_grid(c, AT_CURSOR_CELL);
}
// 06062D58: the icon loop at the fourth cell of a group whose index is 45 or more (loop registers above).
SH2_ENTRY void vstart_06062D58(sh2_ctx *c) {
    character_grid(c, AT_LAST_OF_GROUP);
}
