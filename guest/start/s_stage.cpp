// The stage selection, START.BIN's second entry: with the free selection on, a number from 1 to 30
// chosen with the directions and confirmed with START, A or C; then, shown or not, the stage to start
// from the module's stage table and the companion's slot and record.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/start.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD_ALL = 12;
constexpr uint32_t B_CONFIRM = 0x000Eu, B_BACK = 0x0050u, B_FORWARD = 0x00A0u, B_DIRECTIONS = 0x00F0u;

enum { MAIN_TOP, MAIN_RESULTS, MAIN_LAST_STORE };

// 06060A78 and its tails. R14 = the leave flag. 06060B1C is entered with R4 = the slots, R12 = -1 and
// T = (stage number >= 3); 06060B7A with R4 = record 0 and R0 = 0 for its last store.
void stage_main(sh2_ctx *c, int from) {
    if (from == MAIN_RESULTS) goto results;
    if (from == MAIN_LAST_STORE) goto last_store;
    push_saves(c, start::SAVES_06060A78);
    GCALL(c, k0::F_06004270, 0x06060A84u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060A8Cu);
    wr16(k0::ZFX2_MODE_COPY, 1);
    GCALL(c, k0::F_0600938C, 0x06060A96u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060AA2u);
    GCALL(c, k0::F_060043DC, 0x06060AA6u);
    wr16(start::STAGE_STATE, 0);
    wr16(start::STAGE_RESULT, 0);
    wr16(start::STAGE_VALUE, 0);
    c->r[14] = rd8(k0::FREE_SELECT) == 0 ? 1 : 0;
    while (c->r[14] == 0) {
        GCALL(c, k0::F_06007FF4, 0x06060ABEu);
        if (c->r[0] != 0) {
            GCALL(c, k0::F_06006276, 0x06060AC6u);
            wr16(start::STAGE_RESULT, 0xFFFFu);
            c->r[14] = 1;
        }
        GCALL(c, start::F_06060B90, 0x06060AD4u);
        if ((c->r[0] & 0xFFFFu) != 0) break;
        GCALL(c, k0::F_0600D730, 0x06060ADCu);
        c->r[4] = k0::COLOURS;
        GCALL(c, k0::F_060071D4, 0x06060AE4u);
        GCALL(c, k0::F_060043DC, 0x06060AE8u);
    }
    GCALL(c, k0::F_0600413A, 0x06060AF0u);
    wr8(k0::STAGE_NUMBER, rd16(start::STAGE_TABLE + 2 * rds16(start::STAGE_VALUE)));
    c->r[4] = k0::MATCH_ID;
    c->r[12] = 0xFFFFFFFFu;
    c->t = (int8_t)rd8(k0::STAGE_NUMBER) >= 3;
results:
    // The companion takes part from stage 3 on; its record at level 50 either way.
    wr8(c->r[4], c->t ? 0 : c->r[12]);
    c->r[4] = k0::CHAR_RECORDS;
    c->r[0] = 50;
    wr8(c->r[4] + 14, c->r[0]);
    c->r[0] = 10;
    wr8(c->r[4] + 21, c->r[0]);
    c->r[0] = 8;
    for (uint32_t k = 26; k >= 22; --k) wr8(c->r[4] + k, c->r[0]);
    c->r[0] = 0;
    for (uint32_t k = 32; k >= 27; --k) wr8(c->r[4] + k, c->r[0]);
    for (uint32_t k = 20; k >= 16; --k) wr8(c->r[4] + k, c->r[0]);
last_store:
    wr8(c->r[4] + 15, c->r[0]);
    c->r[0] = rds16(start::STAGE_RESULT);
    pop_saves(c, start::SAVES_06060A78);
    RTS(c);
}

}  // namespace

// 06060A78: the stage selection. R0 = 0, or -1 after the reset combination.
SH2_ENTRY void start_06060A78(sh2_ctx *c) {
    stage_main(c, MAIN_TOP);
}
SH2_ENTRY void start_06060B1C(sh2_ctx *c) {
    stage_main(c, MAIN_RESULTS);
}
SH2_ENTRY void start_06060B7A(sh2_ctx *c) {
    stage_main(c, MAIN_LAST_STORE);
}

namespace {

// 06060B90 and its forward step 06060CFE. R14 = the state word, R13 = the value, R12 = the result.
void stage_step(sh2_ctx *c, bool forward) {
    if (forward) goto forward_step;
    push_saves(c, start::SAVES_06060B90);
    c->r[14] = start::STAGE_STATE;
    c->r[13] = start::STAGE_VALUE;
    c->r[12] = 0;
    switch (rd16(c->r[14])) {
    case 0:
        c->r[4] = 44;
        GCALL(c, k0::F_060094F4, 0x06060BACu);
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = start::F_06060DA8;
        GCALL(c, k0::F_06009478, 0x06060BBAu);
        c->r[4] = 56;
        GCALL(c, k0::F_060094F4, 0x06060BC2u);
        c->r[6] = c->r[0];
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[7] = start::F_06060E54;
        GCALL(c, k0::F_06009478, 0x06060BD0u);
        wr32(start::STAGE_NUMBER_TASK, c->r[0]);
        wr16(c->r[0] + 8, 160);
        wr16(c->r[0] + 10, 104);
        wr32(c->r[0] + 12, 0x00010800u);
        wr16(c->r[14], 1);
        [[fallthrough]];
    case 1:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009AE2, 0x06060BF2u);
        wr32(start::STAGE_FADE_IN_TASK, c->r[0]);
        GCALL(c, k0::F_0600626A, 0x06060BFAu);
        wr16(c->r[14], 2);
        [[fallthrough]];
    case 2:
        if (rd8(rd32(start::STAGE_FADE_IN_TASK) + 8) == 0) goto out;
        wr16(c->r[14], 3);
        [[fallthrough]];
    case 3:
        c->r[4] = start::STAGE_KEY_REPEAT;
        c->r[5] = 32;
        c->r[6] = 4;
        c->r[7] = B_DIRECTIONS;
        GCALL(c, k0::F_060080C4, 0x06060C1Au);
        wr16(c->r[14], 4);
        [[fallthrough]];
    case 4:
        GPAD_READ(c, PAD_ALL, start::STAGE_PAD, 0x06060C2Au);
        c->r[4] = start::STAGE_KEY_REPEAT;
        c->r[5] = start::STAGE_PAD;
        GCALL(c, k0::F_060080D8, 0x06060C36u);
        if (rd16(start::STAGE_PAD + 4) & B_CONFIRM) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060C48u);
            wr16(c->r[14], 5);
            goto out;
        }
        if (rd16(start::STAGE_PAD + 4) & B_BACK) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06060C62u);
            wr16(c->r[13], rd16(c->r[13]) - 1);
            if ((int16_t)rd16(c->r[13]) == -1) wr16(c->r[13], 29);
        }
        goto forward_step;
    case 5:
        c->r[4] = 16;
        c->r[5] = 99;
        c->r[6] = 0;
        GCALL(c, k0::F_06009B70, 0x06060C8Au);
        wr32(start::STAGE_FADE_OUT_TASK, c->r[0]);
        wr16(c->r[14], 6);
        [[fallthrough]];
    case 6:
        if (rd8(rd32(start::STAGE_FADE_OUT_TASK) + 8) == 0) goto out;
        GCALL(c, k0::F_06006276, 0x06060CA8u);
        c->r[12] = 1;
        wr16(c->r[14], 7);
        goto out;
    default: goto out;
    }
forward_step:
    if (rd16(start::STAGE_PAD + 4) & B_FORWARD) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060D0Au);
        wr16(c->r[13], rd16(c->r[13]) + 1);
        if ((int16_t)rd16(c->r[13]) >= 30) wr16(c->r[13], 0);
    }
out:
    c->r[0] = c->r[12];
    pop_saves(c, start::SAVES_06060B90);
    RTS(c);
}

}  // namespace

// 06060B90: one frame of the stage selection; 06060CFE its forward step.
SH2_ENTRY void start_06060B90(sh2_ctx *c) {
    stage_step(c, false);
}
SH2_ENTRY void start_06060CFE(sh2_ctx *c) {
    stage_step(c, true);
}

namespace {

// A text record: x, y, 256, 0, the glyph area word, the string, reload.
void put_text(uint32_t r, uint32_t x, uint32_t y, uint32_t glyphs, uint32_t text) {
    wr16(r + 0, x);
    wr16(r + 2, y);
    wr16(r + 4, 256);
    wr16(r + 6, 0);
    wr32(r + 8, glyphs);
    wr32(r + 12, text);
    wr16(r + 16, 1);
}

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint32_t priority,
          uint32_t colour) {
    wr16(c->r[15] + 0, x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
    c->r[5] = priority;
    c->r[6] = colour;
}

// 06060DA8, the caption task, and 06060DFE its drawing (frame built, R14 = the record).
void stage_caption(sh2_ctx *c, bool drawing) {
    if (drawing) goto draw;
    push_saves(c, start::SAVES_06060DA8);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = start::STAGE_CAPTION;
        GCALL(c, k0::F_0600A19A, 0x06060DBCu);
        put_text(c->r[14] + 8, 160 - 4 * c->r[0], 16, 0x00010000u, start::STAGE_CAPTION);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) > 1) goto out;
draw:
    rect(c, 64, 12, 256, 36, 0, 20);
    GCALL(c, k0::F_06005E26, 0x06060E14u);
    rect(c, 64, 12, 256, 36, 256, 2);
    GCALL(c, k0::F_06005DC6, 0x06060E22u);
    rect(c, 16, 60, 304, 172, 0, 2);
    GCALL(c, k0::F_06005D4C, 0x06060E38u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x06060E40u);
out:
    c->r[15] += 8;
    pop_saves(c, start::SAVES_06060DA8);
    RTS(c);
}

enum { NUM_TOP, NUM_BODY, NUM_SET_UP_END };

// 06060E54, the number task; 06060E5C its body (saves pushed, R14 = the record), 06060EA2 the end of
// its set-up and its drawing (the 16-byte code buffer at R15 too). R13 = the buffer.
void stage_number(sh2_ctx *c, int from) {
    if (from == NUM_BODY) goto body;
    if (from == NUM_SET_UP_END) goto set_up_end;
    push_saves(c, start::SAVES_06060E54);
    c->r[14] = c->r[4];
body:
    c->r[15] -= 16;
    if (rd16(c->r[14] + 2) == 0) {
        put_text(c->r[14] + 16, rd16(c->r[14] + 8) - 32, rd16(c->r[14] + 10), rd32(c->r[14] + 12),
                 start::STAGE_LABEL);
        wr16(c->r[14] + 36, rd16(c->r[14] + 8) + 32);
        wr16(c->r[14] + 38, rd16(c->r[14] + 10));
        wr16(c->r[14] + 40, 256);
        wr16(c->r[14] + 42, 0);
        wr32(c->r[14] + 44, rd32(c->r[14] + 12) + 0x400u);
        goto set_up_end;
    }
    if (rd16(c->r[14] + 2) != 1) goto out;
    goto draw;
set_up_end:
    wr16(c->r[14] + 2, 1);
draw:
    c->r[13] = c->r[15];
    c->r[4] = rd16(start::STAGE_VALUE) + 1;
    c->r[5] = c->r[13];
    c->r[6] = 0xFFFFFFFEu;
    GCALL(c, k0::F_0600A1EE, 0x06060EB4u);
    wr16(c->r[13] + 2 * c->r[0], 0xFFFF);
    wr32(c->r[14] + 48, c->r[13]);
    wr16(c->r[14] + 52, 1);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06060EC6u);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06060ECEu);
out:
    c->r[15] += 16;
    pop_saves(c, start::SAVES_06060E54);
    RTS(c);
}

}  // namespace

SH2_ENTRY void start_06060DA8(sh2_ctx *c) {
    stage_caption(c, false);
}
SH2_ENTRY void start_06060DFE(sh2_ctx *c) {
    stage_caption(c, true);
}
SH2_ENTRY void start_06060E54(sh2_ctx *c) {
    stage_number(c, NUM_TOP);
}
SH2_ENTRY void start_06060E5C(sh2_ctx *c) {
    stage_number(c, NUM_BODY);
}
SH2_ENTRY void start_06060EA2(sh2_ctx *c) {
    stage_number(c, NUM_SET_UP_END);
}
