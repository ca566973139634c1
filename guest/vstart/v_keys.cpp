// The key assignment screen's per-frame routine and its row and exit-entry tasks: one player edits the
// eight bytes of its key map; every row writes its value into the key map each frame.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// The A and C bits of the pressed word combined; B is left out, so B does not choose the exit
// entry.
constexpr uint32_t START = 0x0008u, A_C = 0x0006u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t LEFT = 0x0040u, RIGHT = 0x0080u;
// The cursor position just past rows 0 to 7. It matches no row's index, so no row takes input
// while the cursor stands here.
constexpr uint32_t EXIT_ENTRY = 8;

// Places where keys_frame can be entered; the two later ones join the state dispatch with the
// state already in R0.
enum keys_at { AT_START, AT_STATE2_TEST, AT_LATER_STATES };

uint32_t player() {
    return rds8(k0::MAPPING_PLAYER);
}

// Fills four 16-bit words, 8 bytes in all, which is exactly the stack space the row and exit tasks
// reserve for it.
void rect(uint32_t r, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(r, x0);
    wr16(r + 2, y0);
    wr16(r + 4, x1);
    wr16(r + 6, y1);
}

// R14 = &keys_state, R12 = &keys_cursor; locals: +4 the result word.
void advance(sh2_ctx *c) {
    // Only the stored state changes. Callers then either fall into the next state's code in the
    // same frame or jump to leave, which puts it off until the next frame.
    wr16(c->r[14], rd16(c->r[14]) + 1);
}

void keys_frame(sh2_ctx *c, int at) {
    // These entries skip the register saves and the 8-byte local area, yet leave still releases
    // both, so the frame must already be on the stack.
    if (at == AT_STATE2_TEST) goto state2_test;
    if (at == AT_LATER_STATES) goto later;
    push_saves(c, vst::SAVES_06064C0E);
    c->r[15] -= 8;
    // The result defaults to 0; only the end of state 6 changes it to 1.
    wr32(c->r[15] + 4, 0);
    c->r[12] = vst::KEYS_CURSOR;
    c->r[14] = vst::KEYS_STATE;
    c->r[0] = rd16(c->r[14]);
    if (c->r[0] == 0) goto state0;
    if (c->r[0] == 1) goto state1;
state2_test:
    if (c->r[0] == 2) goto state2;
later:
    switch (c->r[0]) {
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    // State 7, reached once the screen has finished, ends here with the result still 0, so
    // completion is reported in a single frame.
    default: goto leave;
    }

state0:
    c->r[4] = 64;
    GCALL(c, k0::F_060094F4, 0x06064C56u);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_06064EF0;
    GCALL(c, k0::F_06009478, 0x06064C64u);
    wr32(vst::KEYS_PANEL_TASK, c->r[0]);
    c->r[13] = 0;
rows:
    c->r[4] = 80;
    GCALL(c, k0::F_060094F4, 0x06064C72u);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_0606501E;
    GCALL(c, k0::F_06009478, 0x06064C80u);
    // Each row's setup pass reads the index, position and glyph word stored below, so they must be
    // in place before the task first runs.
    wr32(vst::KEYS_ROW_TASKS + 4 * c->r[13], c->r[0]);
    wr16(c->r[0] + 8, c->r[13]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, 48 + 16 * c->r[13]);
    // Rows are 0x800 apart: row 7 gets 0x14000, and the exit entry takes the next step, 0x14800.
    wr32(c->r[0] + 16, 0x10800 + 0x800 * c->r[13]);
    c->r[13] += 1;
    if ((int32_t)c->r[13] < 8) goto rows;
    c->r[4] = 36;
    GCALL(c, k0::F_060094F4, 0x06064CBAu);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_06065200;
    GCALL(c, k0::F_06009478, 0x06064CC8u);
    wr32(vst::KEYS_EXIT_TASK, c->r[0]);
    wr16(c->r[0] + 8, 160);
    wr16(c->r[0] + 10, 184);
    wr32(c->r[0] + 12, 0x14800);
    wr16(c->r[12], 0);
    advance(c);
state1:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x06064CF2u);
    wr32(vst::KEYS_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06064CFCu);
    advance(c);
state2:
    // Waits for byte +8 of the fade record to become nonzero; until then each frame returns here
    // without reading the pad for the cursor.
    if (rd8(rd32(vst::KEYS_FADE_IN) + 8) == 0) goto leave;
    advance(c);
state3:
    c->r[4] = vst::KEYS_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = UP | DOWN;
    GCALL(c, k0::F_060080C4, 0x06064D22u);
    advance(c);
state4:
    GPAD_READ(c, player(), vst::KEYS_PAD, 0x06064D36u);
    c->r[4] = vst::KEYS_REPEAT;
    c->r[5] = vst::KEYS_PAD;
    GCALL(c, k0::F_060080D8, 0x06064D42u);
    // Read after the repeat call, which is given this same pad block, so the order of the two
    // calls matters.
    c->r[13] = rd16(vst::KEYS_PAD + 4);
    if (rds16(c->r[12]) == EXIT_ENTRY && (c->r[13] & A_C) != 0) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06064D5Eu);
        advance(c);
        goto leave;
    }
    if (c->r[13] & START) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06064D72u);
        // START works from any row. Moving the cursor to the exit entry highlights it and also
        // stops the rows from taking LEFT and RIGHT during the fade out.
        wr16(c->r[12], EXIT_ENTRY);
        advance(c);
        goto leave;
    }
    if (c->r[13] & UP) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06064D8Cu);
        c->r[0] = rds16(c->r[12]) - 1;
        // Nine positions wrap: UP from 0 gives -1 and becomes 8, DOWN from 8 gives 9 and becomes
        // 0.
        wr16(c->r[12], (int32_t)c->r[0] < 0 ? EXIT_ENTRY : c->r[0]);
    }
    if (c->r[13] & DOWN) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06064DB4u);
        c->r[0] = rds16(c->r[12]) + 1;
        wr16(c->r[12], (int32_t)c->r[0] > (int32_t)EXIT_ENTRY ? 0 : c->r[0]);
    }
    goto leave;
state5:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x06064DE6u);
    wr32(vst::KEYS_FADE_OUT, c->r[0]);
    advance(c);
state6:
    if (rd8(rd32(vst::KEYS_FADE_OUT) + 8) == 0) goto leave;
    GCALL(c, k0::F_06006276, 0x06064E0Au);
    // Moves on to state 7 so that the closing call and the result 1 happen once.
    advance(c);
    wr32(c->r[15] + 4, 1);
leave:
    c->r[0] = rd32(c->r[15] + 4);
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06064C0E);
    RTS(c);
}

}  // namespace

// 06064C0E: R0 = 1 in the frame in which the screen has finished, else 0.
SH2_ENTRY void vstart_06064C0E(sh2_ctx *c) {
    keys_frame(c, AT_START);
}
// 06064C34: the dispatch's state-2 test, R0 = the state (R12, R14 and the locals in place).
SH2_ENTRY void vstart_06064C34(sh2_ctx *c) {
    keys_frame(c, AT_STATE2_TEST);
}
// 06064C3E: states 3 to 7, R0 = the state.
SH2_ENTRY void vstart_06064C3E(sh2_ctx *c) {
    keys_frame(c, AT_LATER_STATES);
}

// 0606501E: a key map row, R4 = its record (+8 the byte, +10 centre x, +12 y, +16 glyph word, +20 the
// pad, +28 the key repeat, +40 and +60 the label and value records). R14 = the record, R13 = the
// byte's value. A value outside 0 to 7 shows the name of 0 and stays until the player changes it.
SH2_ENTRY void vstart_0606501E(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606501E);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    // Word +2 is the task's own state: 0 sets up and falls through to draw in the same call, 1
    // draws, and other values do nothing.
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    wr16(c->r[14] + 40, rds16(c->r[14] + 10) - 80);
    wr16(c->r[14] + 42, rd16(c->r[14] + 12));
    wr16(c->r[14] + 44, 256);
    wr16(c->r[14] + 46, 0);
    wr32(c->r[14] + 48, rd32(c->r[14] + 16));
    wr32(c->r[14] + 52, rd32(vst::KEYS_LABELS + 4 * rds16(c->r[14] + 8)));
    wr16(c->r[14] + 56, 1);
    wr16(c->r[14] + 60, rds16(c->r[14] + 10) + 16);
    wr16(c->r[14] + 62, rd16(c->r[14] + 12));
    wr16(c->r[14] + 64, 256);
    wr16(c->r[14] + 66, 0);
    // The value's glyphs start halfway through the row's 0x800 step, leaving the first 0x400 to
    // the label.
    wr32(c->r[14] + 68, rd32(c->r[14] + 16) + 0x400);
    c->r[4] = c->r[14] + 28;
    c->r[5] = 32;
    c->r[6] = 6;
    c->r[7] = LEFT | RIGHT;
    GCALL(c, k0::F_060080C4, 0x06065094u);
    wr16(c->r[14] + 2, 1);
frame:
    // Eight bytes per player: player 1, row 3 is byte 11 of the map.
    c->r[13] = rds8(k0::PAD_KEY_MAP + 8 * player() + rds16(c->r[14] + 8));
    // Rows away from the cursor skip the pad and the highlight but still write back and draw.
    if (rds16(vst::KEYS_CURSOR) != rds16(c->r[14] + 8)) goto write_back;
    GPAD_READ(c, player(), c->r[14] + 20, 0x060650C6u);
    c->r[4] = c->r[14] + 28;
    c->r[5] = c->r[14] + 20;
    GCALL(c, k0::F_060080D8, 0x060650D2u);
    if (rd16(c->r[14] + 24) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060650E2u);
        c->r[13] += 1;
        // RIGHT on 7 gives 8 and wraps to 0; LEFT on 0 gives -1 and wraps to 7.
        if ((int32_t)c->r[13] >= 8) c->r[13] = 0;
    }
    if (rd16(c->r[14] + 24) & LEFT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06065104u);
        c->r[13] -= 1;
        if ((int32_t)c->r[13] < 0) c->r[13] = 7;
    }
    // With centre 160 the highlight spans x 16 to 304. It is 16 high, the same as the row spacing.
    rect(c->r[15], rds16(c->r[14] + 10) - 144, rds16(c->r[14] + 12), rds16(c->r[14] + 10) + 144,
         rds16(c->r[14] + 12) + 16);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06065150u);
write_back:
    wr8(k0::PAD_KEY_MAP + 8 * player() + rds16(c->r[14] + 8), c->r[13]);
    // The comparison is unsigned, so a negative byte also falls back to name 0 instead of indexing
    // before the table.
    wr32(c->r[14] + 72, rd32(vst::KEYS_VALUE_NAMES + 4 * (c->r[13] < 8 ? c->r[13] : 0)));
    // Set again every frame because the name may have changed; the label's text is fixed, so its
    // word is set only during setup.
    wr16(c->r[14] + 76, 1);
    c->r[4] = c->r[14] + 40;
    GCALL(c, k0::F_0600A076, 0x060651A0u);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_0600A076, 0x060651A8u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606501E);
    RTS(c);
}

// 06065200: the exit entry, R4 = its record (+8 centre x, +10 y, +12 glyph word, +16 the text).
SH2_ENTRY void vstart_06065200(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06065200);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    c->r[4] = vst::KEYS_EXIT_TEXT;
    GCALL(c, k0::F_0600A19A, 0x06065216u);
    // Centres the text by moving left 4 pixels per unit of the returned length: a length of 4
    // around centre 160 starts at x 144.
    wr16(c->r[14] + 16, rds16(c->r[14] + 8) - (c->r[0] << 2));
    wr16(c->r[14] + 18, rd16(c->r[14] + 10));
    wr16(c->r[14] + 20, 256);
    wr16(c->r[14] + 22, 0);
    wr32(c->r[14] + 28, vst::KEYS_EXIT_TEXT);
    wr32(c->r[14] + 24, rd32(c->r[14] + 12));
    wr16(c->r[14] + 32, 1);
    wr16(c->r[14] + 2, 1);
frame:
    // The rows compare the same cursor with their own index, so at most one entry is highlighted.
    if (rds16(vst::KEYS_CURSOR) == EXIT_ENTRY) {
        rect(c->r[15], rds16(c->r[14] + 8) - 144, rds16(c->r[14] + 10), rds16(c->r[14] + 8) + 144,
             rds16(c->r[14] + 10) + 16);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06065280u);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x0606528Au);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06065200);
    RTS(c);
}
