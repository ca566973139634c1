// The button-mapping screen: the screen with its frame loop (06061778 continues it after the task
// table is cleared), its per-frame step (tasks, fades, the cursor over eight button rows and the leave
// row), the title task with its three fragments, the row task that edits one byte of the controlling
// player's live key map, and the leave-row task. R0 of the screen: 0, or -1 after the button
// combination; the key map is stored into the player's profile on both ways out.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

// Both fades take the same three arguments; R6 must be set again each time because calls may
// change it.
void fade_args(sh2_ctx *c) {
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
}

// This byte is written by the top menu when its item 1 is confirmed, with the number of the player
// whose pad did so.
uint32_t player() {
    return rds8(k0::MAPPING_PLAYER);
}

// Screen: R14 = the leave flag.
void map_screen(sh2_ctx *c, bool after_clear) {
    // The later entry skips the register saves and the clearing calls, so it needs the frame
    // already pushed, R3 holding LAYER_ENABLE and R13 holding 1.
    if (after_clear) goto cleared;
    push_saves(c, opt::SAVES_06061754);
    GCALL(c, k0::F_06004270, 0x06061768u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06061770u);
    c->r[3] = k0::LAYER_ENABLE;
    c->r[13] = 1;
    wr16(c->r[3], c->r[13]);  // the call's delay slot
    GCALL(c, k0::F_0600938C, 0x0606177Au);
    goto after;
cleared:
    wr16(c->r[3], c->r[13]);
after:
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06061786u);
    GCALL(c, k0::F_060043DC, 0x0606178Cu);
    c->r[4] = player();
    GCALL(c, k0::F_060081E0, 0x06061796u);
    // The previous visit left the state at 7, for which the step does nothing. Without this reset
    // the tasks would not be created and the screen would never finish.
    wr16(opt::MAP_STATE, 0);
    wr16(opt::MAP_RESULT, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, opt::F_060617FE, opt::MAP_RESULT, 0x060617A6u);
    // The rows edit the live map directly, so storing it here, after the loop and whatever the
    // result, is what carries the edits into the profile.
    c->r[4] = player();
    GCALL(c, k0::F_06008246, 0x060617E0u);
    GCALL(c, k0::F_0600413A, 0x060617E6u);
    c->r[0] = rds16(opt::MAP_RESULT);
    pop_saves(c, opt::SAVES_06061754);
    RTS(c);
}

// Step: R12 = the result word, R14 = the row in the set-up, R13 = the pressed word in the input.
void map_step(sh2_ctx *c) {
    push_saves(c, opt::SAVES_060617FE);
    c->r[12] = 0;
    // Each state stores its successor and falls into the next label, so set-up, the start of the
    // fade and the first poll share one frame.
    switch (rd16(opt::MAP_STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    default: goto out;
    }
s0:
    GNEW_TASK_TO(c, 64, opt::F_06061AE0, opt::MAP_TITLE_TASK, 0x0606182Au, 0x06061836u);
    c->r[14] = 0;
row:
    GNEW_TASK_TO(c, 80, opt::F_06061C0E, opt::MAP_ROW_TASKS + 4 * c->r[14], 0x06061848u, 0x06061854u);
    // R0 is the new row's record. These fields must be filled here because the row task builds its
    // texts from them on its first run.
    wr16(c->r[0] + 8, c->r[14]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, 48 + 16 * c->r[14]);
    // Each row gets 0x800 of glyph area, split by the row task into two halves of 0x400. Row 7
    // starts at 0x14000 and ends at 0x14800, where the leave row's area begins.
    wr32(c->r[0] + 16, 0x10800u + 0x800u * c->r[14]);
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 8) goto row;
    GNEW_TASK_TO(c, 36, opt::F_06061DF0, opt::MAP_LEAVE_TASK, 0x06061896u, 0x060618A2u);
    wr16(c->r[0] + 8, 160);
    wr16(c->r[0] + 10, 184);
    wr32(c->r[0] + 12, 0x14800u);
    wr16(opt::MAP_CURSOR, 0);
    wr16(opt::MAP_STATE, 1);
s1:
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x060618CEu);
    wr32(opt::MAP_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x060618D6u);
    wr16(opt::MAP_STATE, 2);
s2:
    if (rd8(rd32(opt::MAP_FADE_IN) + 8) == 0) goto out;
    wr16(opt::MAP_STATE, 3);
s3:
    c->r[4] = opt::MAP_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    // Only up and down are repeated here; left and right belong to the row tasks, which keep their
    // own pad copy and repeat state.
    c->r[7] = 0x0030;
    GCALL(c, k0::F_060080C4, 0x060618FAu);
    wr16(opt::MAP_STATE, 4);
s4:
    GPAD_READ(c, player(), opt::MAP_PAD, 0x0606190Au);
    c->r[4] = opt::MAP_REPEAT;
    c->r[5] = opt::MAP_PAD;
    GCALL(c, k0::F_060080D8, 0x06061916u);
    c->r[13] = rd16(opt::MAP_PAD + 4);
    // Confirming works only on the leave row, number 8; on a key row these buttons do nothing
    // here.
    if (rds16(opt::MAP_CURSOR) == 8 && (c->r[13] & 0x0006u)) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606192Cu);
        wr16(opt::MAP_STATE, 5);
        goto out;
    }
    if (c->r[13] & 0x0008u) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06061942u);
        // Moving the cursor to the leave row also stops editing during the fade-out, because a row
        // task reads the pad only while the cursor equals its own number.
        wr16(opt::MAP_CURSOR, 8);
        wr16(opt::MAP_STATE, 5);
        goto out;
    }
    if (c->r[13] & 0x0010u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606195Eu);
        wr16(opt::MAP_CURSOR, rd16(opt::MAP_CURSOR) - 1);
        // The word is read back with its sign: 0 - 1 is stored as 0xFFFF, read as -1, and becomes
        // row 8.
        if ((int32_t)rds16(opt::MAP_CURSOR) < 0) wr16(opt::MAP_CURSOR, 8);
    }
    if (c->r[13] & 0x0020u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06061980u);
        wr16(opt::MAP_CURSOR, rd16(opt::MAP_CURSOR) + 1);
        if (rds16(opt::MAP_CURSOR) == 9) wr16(opt::MAP_CURSOR, 0);
    }
    goto out;
s5:
    fade_args(c);
    GCALL(c, k0::F_06009B70, 0x060619A6u);
    wr32(opt::MAP_FADE_OUT, c->r[0]);
    wr16(opt::MAP_STATE, 6);
s6:
    if (rd8(rd32(opt::MAP_FADE_OUT) + 8) == 0) goto out;
    GCALL(c, k0::F_06006276, 0x060619C0u);
    // The step returns 1 only on the frame in which the fade-out is found finished, which tells
    // the frame loop to stop.
    c->r[12] = 1;
    wr16(opt::MAP_STATE, 7);
out:
    c->r[0] = c->r[12];
    pop_saves(c, opt::SAVES_060617FE);
    RTS(c);
}

// A rectangle {x0, y0, x1, y1} in the frame's 8 bytes at R15, R4 pointing at it.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
}

// The fields +4 = 256 and +6 = 0 of a text record at R14 + off.
void text_head(sh2_ctx *c, uint32_t off, uint32_t x, uint32_t y) {
    // Takes +4 and +6 from R13 and R12, so it works only before the drawing part, where R12
    // becomes the rectangle's address.
    wr16(c->r[14] + off, x);
    wr16(c->r[14] + off + 2, y);
    wr16(c->r[14] + off + 4, c->r[13]);
    wr16(c->r[14] + off + 6, c->r[12]);
}

enum { AT_TITLE, AT_SECOND, AT_FOOTER, AT_DRAW };

// Title task: R14 = the record, R9 = 16 (the texts' y), R12 = 0, R13 = 256; text records at +8
// (title) and +28 (player label), ASCII text record at +48 (bottom line).
void title_task(sh2_ctx *c, int at) {
    // The later entries skip the prologue and need its registers and stack as they would be at the
    // label: R2 for the second text, R0 and R4 for the footer, R12 and the first halfword at R15
    // for drawing.
    switch (at) {
    case AT_SECOND: goto second;
    case AT_FOOTER: goto footer;
    case AT_DRAW: goto draw;
    default: break;
    }
    push_saves(c, opt::SAVES_06061AE0);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[9] = 16;
    c->r[12] = 0;
    c->r[13] = 256;
    if (rd16(c->r[14] + 2) == 1) goto frame;
    if (rd16(c->r[14] + 2) != 0) goto out;
    c->r[3] = 0x10000u;
    c->r[4] = opt::MAP_TITLE;
    c->r[2] = 0x10400u;
    text_head(c, 8, 80, c->r[9]);
    wr32(c->r[14] + 16, c->r[3]);
    wr32(c->r[14] + 20, c->r[4]);
    wr16(c->r[14] + 24, 1);
second:
    text_head(c, 28, 224, c->r[9]);
    wr32(c->r[14] + 36, c->r[2]);
    wr32(c->r[14] + 40, rd32(opt::MAP_PLAYER_LABELS + 4 * player()));
    // 44 is 28 + 16, the player label's counterpart of the title's word at +24. The store itself
    // follows the next label, which is why offset and value travel in R0 and R4.
    c->r[0] = 44;
    c->r[4] = 1;
footer:
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[4] = opt::MAP_FOOTER;
    GCALL(c, k0::F_0600A49C, 0x06061B62u);
    // R0 now holds the footer's length, no longer the offset 44. A length of 20 puts x at 160 - 80
    // = 80.
    text_head(c, 48, 160 - 4 * c->r[0], 208);
    wr32(c->r[14] + 56, opt::MAP_FOOTER);
    wr16(c->r[14] + 2, 1);
frame:
    // From here R12 is the address of the rectangle and no longer zero; the drawing entry relies
    // on that.
    c->r[10] = c->r[11] = c->r[12] = c->r[15];
    wr16(c->r[15], 64);
draw:
    wr16(c->r[15] + 2, 12);
    wr16(c->r[15] + 4, 256);
    wr16(c->r[15] + 6, 36);
    c->r[4] = c->r[12];
    c->r[5] = 0;
    c->r[6] = 20;
    GCALL(c, k0::F_06005E26, 0x06061BA6u);
    rect(c, 64, 12, 256, 36);
    c->r[5] = c->r[13];
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06061BB6u);
    rect(c, 16, 44, 304, 204);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06061BCEu);
    rect(c, 80, 206, 240, 218);
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x06061BE2u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x06061BEAu);
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_0600A076, 0x06061BF2u);
    c->r[4] = c->r[14] + 48;
    GCALL(c, k0::F_0600A422, 0x06061BFAu);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06061AE0);
    RTS(c);
}

// Row task: R14 = the record; +8 row i, +10 centre x, +12 y, +16 glyph area, pad copy at +20, key
// repeat at +28, text records at +40 (label) and +60 (function name). R13 = the key-map value v,
// R12 = the address of its byte.
void row_task(sh2_ctx *c, bool after_label) {
    // The later entry needs the frame pushed and R0, R3, R5, R6, R7, R11 and R14 set as just
    // before the label.
    if (after_label) goto name;
    push_saves(c, opt::SAVES_06061C0E);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    if (rd16(c->r[14] + 2) != 0) goto body;
    wr16(c->r[14] + 40, rd16(c->r[14] + 10) - 80);
    wr16(c->r[14] + 42, rd16(c->r[14] + 12));
    wr16(c->r[14] + 44, 256);
    wr16(c->r[14] + 46, c->r[11]);
    wr32(c->r[14] + 48, rd32(c->r[14] + 16));
    wr32(c->r[14] + 52, rd32(opt::MAP_ROW_LABELS + 4 * rds16(c->r[14] + 8)));
    wr16(c->r[14] + 56, 1);
    // 66 is 60 + 6, the word in the function name's record that is cleared after the label. R6 and
    // R7 are loaded this early but are used only by the repeat set-up further down.
    c->r[0] = 66;
    c->r[3] = 0x400;
    c->r[4] = c->r[14];
    c->r[5] = 256;
    c->r[6] = 6;
    // 0xC0 covers the left and right bits, 0x40 and 0x80, the only ones this task tests.
    c->r[7] = 0xC0;
name:
    wr16(c->r[14] + c->r[0], c->r[11]);
    wr16(c->r[14] + 60, rd16(c->r[14] + 10) + 16);
    wr16(c->r[14] + 62, rd16(c->r[14] + 12));
    wr16(c->r[14] + 64, c->r[5]);
    wr32(c->r[14] + 68, rd32(c->r[14] + 16) + c->r[3]);
    c->r[4] = c->r[14] + 28;
    c->r[5] = 32;
    GCALL(c, k0::F_060080C4, 0x06061CE4u);
    wr16(c->r[14] + 2, 1);
body:
    // The map has 8 bytes per player, one for each row: player 2, row 3 is byte 8 * 2 + 3 = 19.
    c->r[12] = k0::PAD_KEY_MAP + 8 * player() + rds16(c->r[14] + 8);
    c->r[13] = rds8(c->r[12]);
    // Rows without the cursor skip the input and the highlight but still write their unchanged
    // value back and draw their texts.
    if (rds16(opt::MAP_CURSOR) != rds16(c->r[14] + 8)) goto store;
    GPAD_READ(c, player(), c->r[14] + 20, 0x06061D18u);
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[14] + 20;
    GCALL(c, k0::F_060080D8, 0x06061D24u);
    if (rd16(c->r[14] + 24) & 0x0080u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06061D34u);
        c->r[13] += 1;
        // The value stays within 0 to 7 by wrapping at both ends, since it indexes the table of
        // function names below. Left and right together cancel out.
        if ((int32_t)c->r[13] > 7) c->r[13] = 0;
    }
    if (rd16(c->r[14] + 24) & 0x0040u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06061D4Eu);
        c->r[13] -= 1;
        if ((int32_t)c->r[13] < 0) c->r[13] = 7;
    }
    {
        uint32_t x = rds16(c->r[14] + 10), y = rds16(c->r[14] + 12);
        // With the centre at 160 the bar runs from 16 to 304, the width of the panel, and its
        // height of 16 equals the spacing of the rows.
        rect(c, x - 144, y, x + 144, y + 16);
    }
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06061D84u);
store:
    // The edit takes effect in the live map at once, without a confirmation. The value is not
    // compared with other rows, so two buttons may hold the same function.
    wr8(c->r[12], c->r[13]);
    wr32(c->r[14] + 72, rd32(opt::MAP_FUNC_NAMES + 4 * c->r[13]));
    wr16(c->r[14] + 76, 1);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x06061DAAu);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_0600A076, 0x06061DB2u);
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06061C0E);
    RTS(c);
}

// Leave-row task: R14 = the record; +8 centre x, +10 y, +12 glyph area, text record at +16.
void leave_row_task(sh2_ctx *c) {
    push_saves(c, opt::SAVES_06061DF0);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = opt::MAP_LEAVE_LABEL;
        GCALL(c, k0::F_0600A19A, 0x06061E02u);
        wr16(c->r[14] + 16, rd16(c->r[14] + 8) - 4 * c->r[0]);
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
        wr16(c->r[14] + 20, 256);
        wr16(c->r[14] + 22, 0);
        wr32(c->r[14] + 24, rd32(c->r[14] + 12));
        wr32(c->r[14] + 28, opt::MAP_LEAVE_LABEL);
        wr16(c->r[14] + 32, 1);
        wr16(c->r[14] + 2, 1);
    }
    // The state is read again so that the run that did the set-up also draws.
    if (rd16(c->r[14] + 2) != 1) goto out;
    // This task only shows the selection; leaving is decided in the step, which tests for the same
    // row number 8.
    if (rds16(opt::MAP_CURSOR) == 8) {
        uint32_t x = rds16(c->r[14] + 8), y = rds16(c->r[14] + 10);
        rect(c, x - 144, y, x + 144, y + 16);
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06061E6Au);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06061E74u);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06061DF0);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06061754(sh2_ctx *c) {
    map_screen(c, false);
}
// Continues the screen at the layer write, with R3, R13 and the saved registers taken over from
// the caller.
SH2_ENTRY void option_06061778(sh2_ctx *c) {
    map_screen(c, true);
}
SH2_ENTRY void option_060617FE(sh2_ctx *c) {
    map_step(c);
}
SH2_ENTRY void option_06061AE0(sh2_ctx *c) {
    title_task(c, AT_TITLE);
}
SH2_ENTRY void option_06061B2C(sh2_ctx *c) {
    title_task(c, AT_SECOND);
}
SH2_ENTRY void option_06061B58(sh2_ctx *c) {
    title_task(c, AT_FOOTER);
}
SH2_ENTRY void option_06061B94(sh2_ctx *c) {
    title_task(c, AT_DRAW);
}
SH2_ENTRY void option_06061C0E(sh2_ctx *c) {
    row_task(c, false);
}
// Continues a row's set-up at the function name's record, after the label's has been filled.
SH2_ENTRY void option_06061CC6(sh2_ctx *c) {
    row_task(c, true);
}
SH2_ENTRY void option_06061DF0(sh2_ctx *c) {
    leave_row_task(c);
}
