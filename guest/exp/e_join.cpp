// The joining screen: a pad whose slot was empty chooses a character, and its slot gets a fresh
// character record. The screen's set-up and frame loop, its state machine with the record set-up, and
// the loader of the five portraits.
#include "guest/common/idioms.h"
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The screen: R4 = the joining pad; R14 = the leaving flag of the frame loop.
void join_screen(sh2_ctx *c) {
    push_saves(c, xp::SAVES_060614F0);
    wr16(xp::JOINING_PAD, sx8(c->r[4]));
    GCALL(c, k0::F_06004270, 0x06061504u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x0606150Cu);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x06061514u);
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x0606151Cu);
    c->r[4] = xp::JOIN_PICTURE;
    c->r[5] = 320;
    c->r[6] = 224;
    GCALL(c, k0::F_06007128, 0x06061528u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06061534u);
    GCALL(c, xp::F_06061F64, 0x0606153Au);
    GCALL(c, k0::F_060043DC, 0x06061540u);
    wr16(xp::JOIN_STATE, 0);
    wr16(xp::JOIN_RESULT, 0);
    c->r[14] = 0;
loop:
    if (c->r[14] != 0) goto leave;
    GCALL(c, k0::F_06007FF4, 0x06061554u);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x0606155Cu);
        wr16(xp::JOIN_RESULT, 0xFFFFu);
        c->r[14] = 1;
    }
    GCALL(c, xp::F_060615F8, 0x0606156Au);
    if ((c->r[0] & 0xFFFFu) != 0) c->r[14] = 1;
    GCALL(c, k0::F_0600D730, 0x06061576u);
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x0606157Eu);
    GCALL(c, k0::F_060043DC, 0x06061584u);
    goto loop;
leave:
    GCALL(c, k0::F_0600413A, 0x0606158Eu);
    c->r[0] = rds16(xp::JOIN_RESULT);
    pop_saves(c, xp::SAVES_060614F0);
    RTS(c);
}

// The fresh character record of slot p + 1 from the chosen character's parameter block and half the
// other slot's level.
void new_record(sh2_ctx *c, uint32_t p) {
    uint32_t k = rds16(rd32(xp::CURSOR_TASKS + 4 * p) + 12);
    uint32_t ch = rds16(xp::POSITION_CHARS + 2 * k);
    wr8(k0::STORY_PARTY + p + 1, ch);
    uint32_t r = k0::CHARS + k0::CHAR_SIZE * (p + 1);
    static const uint8_t cleared[12] = {26, 25, 24, 23, 22, 21, 32, 31, 30, 29, 28, 27};
    for (uint8_t off : cleared) wr8(r + off, 0);
    uint32_t b = rd32(xp::PARAMS + 4 * ch);
    wr8(r + 15, rd8(b + 39));
    for (uint32_t i = 1; i < 6; ++i) wr8(r + 15 + i, rd8(b + 40 + 4 * (i - 1) + 3));
    uint32_t o = k0::CHARS + k0::CHAR_SIZE * ((p ^ 1u) + 1);
    uint32_t level = rd8(o + 14) >> 1;
    wr32(r, 16 * level * level);
    wr8(r + 14, level);
    uint32_t v = 20 * rd32(b + 40) + 10 * level;
    wr16(r + 6, v);
    wr16(r + 4, v);
    c->macl = 20 * rd32(b + 48);
    uint32_t w = c->macl + 10 * level;
    wr16(r + 10, w);
    wr16(r + 8, w);
    wr16(r + 12, 0);
}

enum { AT_START, AT_FADE_IN_KEPT };

// The state machine; a state that finishes its work runs into the next one in the same call.
void join_states(sh2_ctx *c, int at) {
    if (at == AT_FADE_IN_KEPT) {
        wr32(c->r[2], c->r[0]);
        wr16(xp::JOIN_STATE, rd16(xp::JOIN_STATE) + 1);
        goto s2;
    }
    push_saves(c, xp::SAVES_060615F8);
    switch (rd16(xp::JOIN_STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    case 7: goto s7;
    default: goto ret0;
    }
s0:
    GNEW_TASK_TO(c, 32, xp::F_06061A56, xp::CURSOR_TASKS, 0x0606162Au, 0x06061636u);
    wr16(c->r[0] + 8, 0);
    GNEW_TASK_TO(c, 32, xp::F_06061A56, xp::CURSOR_TASKS + 4, 0x06061644u, 0x06061650u);
    wr16(c->r[0] + 8, 1);
    GNEW_TASK_TO(c, 32, xp::F_06061990, xp::TITLE_TASK, 0x0606165Eu, 0x0606166Au);
    GNEW_TASK_TO(c, 120, xp::F_06061CA6, xp::PANEL_TASKS, 0x06061676u, 0x06061682u);
    wr16(c->r[0] + 8, 0);
    GNEW_TASK_TO(c, 120, xp::F_06061CA6, xp::PANEL_TASKS + 4, 0x06061690u, 0x0606169Cu);
    wr16(c->r[0] + 8, 1);
    wr32(rd32(xp::TITLE_TASK) + 8, 0x10000u);
    wr32(rd32(xp::PANEL_TASKS) + 16, 0x10800u);
    wr16(rd32(xp::PANEL_TASKS) + 10, 88);
    wr16(rd32(xp::PANEL_TASKS) + 12, 48);
    wr32(rd32(xp::PANEL_TASKS + 4) + 16, 0x11000u);
    wr16(rd32(xp::PANEL_TASKS + 4) + 10, 232);
    wr16(rd32(xp::PANEL_TASKS + 4) + 12, 48);
    wr16(xp::JOIN_INPUT, 0);
    wr16(xp::JOIN_STATE, 1);
s1:
    c->r[4] = 16;
    c->r[5] = 0x63;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x06061772u);
    c->r[2] = xp::JOIN_FADE_IN;
    wr32(c->r[2], c->r[0]);
    GCALL(c, k0::F_0600626A, 0x0606177Au);
    wr16(xp::JOIN_STATE, rd16(xp::JOIN_STATE) + 1);
s2:
    if (rds8(rd32(xp::JOIN_FADE_IN) + 8) == 0) goto ret0;
    wr16(xp::JOIN_STATE, 3);
s3:
    wr16(xp::JOIN_INPUT, 1);
    wr16(xp::JOIN_STATE, 4);
s4:
    for (uint32_t p = 0; p < 2; ++p)
        if (rds16(rd32(xp::CURSOR_TASKS + 4 * p) + 10) == 1) goto ret0;
    wr16(xp::JOIN_INPUT, 0);
    wr16(xp::JOIN_STATE, 5);
s5:
    c->r[4] = 16;
    c->r[5] = 0x63;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x060617CEu);
    wr32(xp::JOIN_FADE_OUT, c->r[0]);
    wr16(xp::JOIN_STATE, 6);
s6:
    if (rds8(rd32(xp::JOIN_FADE_OUT) + 8) == 0) goto ret0;
    GCALL(c, k0::F_06006276, 0x060617E8u);
    wr16(xp::JOIN_STATE, 7);
s7:
    for (uint32_t p = 0; p < 2; ++p)
        if (p == rds16(xp::JOINING_PAD)) new_record(c, p);
    wr16(xp::JOIN_STATE, 8);
    c->r[0] = 1;
    pop_saves(c, xp::SAVES_060615F8);
    RTS(c);
ret0:
    c->r[0] = 0;
    pop_saves(c, xp::SAVES_060615F8);
    RTS(c);
}

// The portrait loader: the whole file into low work RAM, then picture k (0x3100 halfwords at the
// file's offset k) to zfx1 VRAM, one after the other. R14 = the destination, R13 = k, R12 = the source,
// R10 = the halfwords left of the picture.
void load_portraits(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06061F64);
    c->r[4] = xp::PORTRAIT_SET;
    c->r[5] = xp::PORTRAIT_LOAD;
    GCALL(c, k0::F_06009124, 0x06061F74u);
    c->r[14] = xp::PORTRAIT_VRAM;
    for (c->r[13] = 0; c->r[13] < 5; ++c->r[13]) {
        wr32(xp::PORTRAITS + 4 * c->r[13], c->r[14]);
        c->r[12] = xp::PORTRAIT_LOAD + rd32(xp::PORTRAIT_LOAD + 4 * c->r[13]);
        for (c->r[10] = 0x3100; c->r[10] != 0; c->r[10] -= 2) {
            wr16(c->r[14], rd16(c->r[12]));
            wr16(c->r[14] + 2, rd16(c->r[12] + 2));
            c->r[14] += 4;
            c->r[12] += 4;
        }
    }
    pop_saves(c, xp::SAVES_06061F64);
    RTS(c);
}

}  // namespace

SH2_ENTRY void exp_060614F0(sh2_ctx *c) {
    join_screen(c);
}
SH2_ENTRY void exp_060615F8(sh2_ctx *c) {
    join_states(c, AT_START);
}
// 06061778: the delay slot of state 1's display-on call: R0 = the fade-in task, R2 = where it is kept.
SH2_ENTRY void exp_06061778(sh2_ctx *c) {
    join_states(c, AT_FADE_IN_KEPT);
}
SH2_ENTRY void exp_06061F64(sh2_ctx *c) {
    load_portraits(c);
}
