// The selection screen's overlays: a marker around the row each choosing or editing cursor holds,
// the message box of the selection check, the yes/no prompt of the confirmation, and the panel behind
// the rows with its header.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// The task's state word: 0 sets up (then 1), 1 draws, any other value leaves. R0 = the state.
uint32_t task_state(sh2_ctx *c) {
    return rd16(c->r[14] + 2);
}
void next_state(sh2_ctx *c) {
    wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
}

// ---- Message box: +8 the message number, +10 the centre x, +12 y, +16 the glyph word, +20 the text
// record. Locals: +0 the rectangle. R13 = the message, R12 = the centre x.

void message_box(sh2_ctx *c, bool setup_tail) {
    if (setup_tail) goto tail;
    push_saves(c, vst::SAVES_0606218A);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    if (task_state(c) == 1) goto draw;
    if (task_state(c) != 0) goto out;
    wr16(c->r[14] + 22, rd16(c->r[14] + 12));
    wr16(c->r[14] + 24, 256);
    wr16(c->r[14] + 26, 0);
    wr32(c->r[14] + 28, rd32(c->r[14] + 16));
    c->r[0] = 0;
tail:
    wr16(c->r[14] + 8, c->r[0]);
    next_state(c);
draw:
    if (rd16(vst::SELECT_STATE) != 6) goto out;
    c->r[12] = rds16(c->r[14] + 10);
    c->r[13] = rd32(vst::MESSAGES + 4 * (rds16(c->r[14] + 8) - 1));
    wr32(c->r[14] + 32, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x060621E4u);
    wr16(c->r[14] + 20, c->r[12] - (c->r[0] << 2));
    wr16(c->r[14] + 36, 1);
    c->r[4] = c->r[14] + 20;
    GCALL(c, k0::F_0600A076, 0x060621F6u);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x060621FEu);
    wr16(c->r[15], c->r[12] - (c->r[0] << 2) - 2);
    wr16(c->r[15] + 2, rds16(c->r[14] + 12) - 2);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0600A19A, 0x06062214u);
    wr16(c->r[15] + 4, c->r[12] + (c->r[0] << 2) + 2);
    wr16(c->r[15] + 6, rds16(c->r[14] + 12) + 18);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x06062232u);
out:
    c->r[15] += 16;
    pop_saves(c, vst::SAVES_0606218A);
    RTS(c);
}

// ---- Panel: text records at +8, +28 and +48. Locals: +0 the rectangle.

enum panel_at { AT_PANEL, AT_PANEL_THIRD, AT_PANEL_END, AT_PANEL_HEADER };

void panel(sh2_ctx *c, int at) {
    switch (at) {
    case AT_PANEL_THIRD: goto third;
    case AT_PANEL_END: goto setup_end;
    case AT_PANEL_HEADER: goto header;
    default: break;
    }
    push_saves(c, vst::SAVES_060623B2);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (task_state(c) == 1) goto draw;
    if (task_state(c) != 0) goto out;
    gtext16(c->r[14] + 8, 96, 24, 0x10800, vst::PANEL_TEXT0);
    wr16(c->r[14] + 28, 200);
    c->r[2] = 0x10B00;
    c->r[3] = vst::PANEL_TEXT1;
    c->r[4] = 256;
    c->r[5] = 1;
    c->r[6] = 0;
    c->r[7] = 24;
third:
    // the second record but its x, then the third but its reload flag
    wr16(c->r[14] + 30, c->r[7]);
    wr16(c->r[14] + 32, c->r[4]);
    wr16(c->r[14] + 34, c->r[6]);
    wr32(c->r[14] + 36, c->r[2]);
    wr32(c->r[14] + 40, c->r[3]);
    wr16(c->r[14] + 44, c->r[5]);
    wr16(c->r[14] + 48, 256);
    wr16(c->r[14] + 50, c->r[7]);
    wr16(c->r[14] + 52, c->r[4]);
    wr16(c->r[14] + 54, c->r[6]);
    wr32(c->r[14] + 56, 0x10D00);
    wr32(c->r[14] + 60, vst::PANEL_TEXT2);
    c->r[0] = 64;
setup_end:
    wr16(c->r[14] + c->r[0], c->r[5]);
    next_state(c);
draw:
    c->r[13] = c->r[11] = c->r[15];
    c->r[12] = c->r[13] + 4;
    grect(c->r[13], 12, 20, 308, 189);
    c->r[4] = c->r[11];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06062474u);
    c->r[0] = 20;
    c->r[3] = 308;
header:
    wr16(c->r[13], 12);
    wr16(c->r[13] + 2, c->r[0]);
    wr16(c->r[12], c->r[3]);
    wr16(c->r[12] + 2, 44);
    c->r[4] = c->r[11];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06062490u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x06062498u);
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_0600A076, 0x060624A0u);
    c->r[4] = c->r[14] + 48;
    GCALL(c, k0::F_0600A076, 0x060624A8u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_060623B2);
    RTS(c);
}

}  // namespace

// 060620D8: a cursor marker, R4 = its record (+8 the player, +12 the tag's ascii_record): while the
// player's cursor chooses or edits, a box around the row it holds and the tag at its right end.
SH2_ENTRY void vstart_060620D8(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060620D8);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (task_state(c) == 0)
        next_state(c);
    else if (task_state(c) != 1)
        goto out;
    c->r[13] = rd32(vst::SELECT_SLOTS + 4 * rds16(c->r[14] + 8));
    c->r[0] = rds16(c->r[13] + vst::CUR_PHASE);
    if (c->r[0] != 1 && c->r[0] != 2) goto out;
    // R13 = the row task of the cursor's row
    c->r[13] = rd32(vst::SELECT_ROWS + 4 * rds16(c->r[13] + vst::CUR_ROW));
    c->r[1] = rds16(c->r[13] + vst::ROW_X);
    c->r[2] = rds16(c->r[13] + vst::ROW_Y);
    wr16(c->r[14] + 12, c->r[1] + 272);
    wr16(c->r[14] + 14, c->r[2] - 2);
    wr16(c->r[14] + 16, 128);
    wr16(c->r[14] + 18, 16);
    wr32(c->r[14] + 20, rd32(vst::PLAYER_TAGS + 4 * rds16(c->r[14] + 8)));
    grect(c->r[15], c->r[1] - 2, c->r[2] - 4, c->r[1] + 290, c->r[2] + 20);
    c->r[4] = c->r[15];
    c->r[5] = 256;
    c->r[6] = 19;
    GCALL(c, k0::F_06005DC6, 0x06062170u);
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_0600A422, 0x06062178u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_060620D8);
    RTS(c);
}

// 0606218A: the message box, R4 = its record; drawn while select_state is 6.
SH2_ENTRY void vstart_0606218A(sh2_ctx *c) {
    message_box(c, false);
}
// 060621BC: the end of its set-up: R0 (0) becomes the message number, then the drawing step.
SH2_ENTRY void vstart_060621BC(sh2_ctx *c) {
    message_box(c, true);
}

// 06062284: the confirmation prompt, R4 = its record (+8 centre x, +10 y, +12 glyph word base, text
// records at +16, +36, +56); drawn while select_state is 8. R12 = the centre x, R13 = y.
SH2_ENTRY void vstart_06062284(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06062284);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = rds16(c->r[14] + 8);
    c->r[13] = rds16(c->r[14] + 10);
    if (task_state(c) == 1) goto draw;
    if (task_state(c) != 0) goto out;
    gtext16(c->r[14] + 16, c->r[12] - 104, c->r[13], rd32(c->r[14] + 12), vst::PROMPT_QUESTION);
    gtext16(c->r[14] + 36, c->r[12] + 32, c->r[13], rd32(c->r[14] + 12) + 0x500, vst::PROMPT_YES);
    gtext16(c->r[14] + 56, c->r[12] + 80, c->r[13], rd32(c->r[14] + 12) + 0x600, vst::PROMPT_NO);
    next_state(c);
draw:
    if (rd16(vst::SELECT_STATE) != 8) goto out;
    if (rd16(vst::SELECT_CONFIRM_NO) == 0)
        grect(c->r[15], c->r[12] + 26, c->r[13], c->r[12] + 62, c->r[13] + 16);
    else
        grect(c->r[15], c->r[12] + 70, c->r[13], c->r[12] + 106, c->r[13] + 16);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06062350u);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06062358u);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06062360u);
    c->r[4] = c->r[14] + 56;
    GCALL(c, k0::F_0600A076, 0x06062368u);
    grect(c->r[15], c->r[12] - 114, c->r[13] - 2, c->r[12] + 114, c->r[13] + 18);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x0606239Au);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06062284);
    RTS(c);
}

// 060623B2: the panel behind the rows, R4 = its record; drawn every frame.
SH2_ENTRY void vstart_060623B2(sh2_ctx *c) {
    panel(c, AT_PANEL);
}
// 06062428: its set-up from the second text record's fields: R2 = its glyph word, R3 = its text,
// R4 = 256, R5 = 1, R6 = 0, R7 = 24, R14 = the record.
SH2_ENTRY void vstart_06062428(sh2_ctx *c) {
    panel(c, AT_PANEL_THIRD);
}
// 06062452: the set-up's end: R5 (1) into the record at +R0 (64), then the drawing.
SH2_ENTRY void vstart_06062452(sh2_ctx *c) {
    panel(c, AT_PANEL_END);
}
// 06062480: after the boxed rectangle: R0 = 20, R3 = 308, R11 = R13 = the rectangle, R12 = R13 + 4.
SH2_ENTRY void vstart_06062480(sh2_ctx *c) {
    panel(c, AT_PANEL_HEADER);
}

// 060624B0: the module's shared return sequence: R12, R13 and R14 from the stack, then the return.
SH2_ENTRY void vstart_060624B0(sh2_ctx *c) {
    pop_saves(c, vst::SAVES_060624B0);
    RTS(c);
}
