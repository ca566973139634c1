// The display tasks of an experience page: the panels, the portrait, the slot label and the name, the
// four label-and-number tasks, the points left and the confirmation box, and the attribute rows. Each
// runs once per frame with R4 = its task record; the state word +2 is its phase (0 set-up, 1 running,
// above 1 nothing), and a task draws already in the run that sets it up.
#include "guest/common/idioms.h"
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// A text record: x, y, +4 = 256, +6 = 0, glyph area, codes, reload flag 1.
void text_at(uint32_t t, uint32_t x, uint32_t y, uint32_t glyphs, uint32_t codes) {
    wr16(t, x);
    wr16(t + 2, y);
    wr16(t + 4, 256);
    wr16(t + 6, 0);
    wr32(t + 8, glyphs);
    wr32(t + 12, codes);
    wr16(t + 16, 1);
}

// A rectangle {x0, y0, x1, y1} at `at` and R4 pointing at it.
void rect(sh2_ctx *c, uint32_t at, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(at, x0);
    wr16(at + 2, y0);
    wr16(at + 4, x1);
    wr16(at + 6, y1);
    c->r[4] = at;
}

// The two framed panels of the page.
void panels_task(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06060918);
    c->r[15] -= 8;
    if (rd16(c->r[4] + 2) == 0)
        wr16(c->r[4] + 2, 1);
    else if (rd16(c->r[4] + 2) != 1)
        goto out;
    rect(c, c->r[15], 12, 6, 308, 78);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06060946u);
    rect(c, c->r[15], 12, 82, 308, 218);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x0606095Eu);
out:
    c->r[15] += 8;
    pop_saves(c, xp::SAVES_06060918);
    RTS(c);
}

// The portrait: R13 = the record, its object record at +12 (kind 1). 060609EE stores R0 as the
// phase, pops the frame and ends with a jump into the object draw.
void portrait_task(sh2_ctx *c, bool tail) {
    if (tail) goto tail;
    push_saves(c, xp::SAVES_060609A8);
    c->r[13] = c->r[4];
    c->r[0] = rd16(c->r[13] + 2);
    if (c->r[0] == 0) {
        c->r[4] = c->r[13] + 12;
        GCALL(c, k0::F_06005C04, 0x060609C2u);
        wr16(c->r[13] + 12 + 8, 203);
        wr16(c->r[13] + 12 + 12, rd16(c->r[13] + 8));
        wr16(c->r[13] + 12 + 14, rd16(c->r[13] + 10));
        wr16(c->r[13] + 12 + 28, 256);
        wr16(c->r[13] + 12 + 34, 32);
        wr32(c->r[13] + 12 + 40, rd32(xp::PORTRAIT_PATTERNS));
        c->r[0] = 1;
    } else if (c->r[0] != 1) {
        pop_saves(c, xp::SAVES_060609A8);
        RTS(c);
    }
tail:
    wr16(c->r[13] + 2, c->r[0]);
    c->r[4] = c->r[13] + 12;
    pop_saves(c, xp::SAVES_060609A8);
    GJUMP(c, k0::F_06005CCA);
}

// The slot label and the name: R14 = the record, text record at +16; the draw is a jump into the
// text draw after R14 is popped. 06060A58 runs after the push, 06060A78 after the position copy.
enum { AT_START, AT_AFTER_SAVE, AT_AFTER_POS };

void label_task(sh2_ctx *c, bool name, int at) {
    if (at == AT_AFTER_SAVE) goto after_save;
    if (at == AT_AFTER_POS) goto after_pos;
    push_saves(c, name ? xp::SAVES_06060A56 : xp::SAVES_06060A06);
after_save:
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 16, rd16(c->r[14] + 8));
        c->r[2] = xp::SLOT;
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
    after_pos:
        wr16(c->r[14] + 20, 256);
        wr16(c->r[14] + 22, 0);
        wr32(c->r[14] + 24, rd32(c->r[14] + 12));
        if (name)
            wr32(c->r[14] + 28, rd32(xp::NAMES + 4 * rds8(k0::STORY_PARTY + rds16(xp::SLOT))));
        else
            wr32(c->r[14] + 28, rd32(xp::SLOT_LABELS + 4 * (rds16(xp::SLOT) - 1)));
        wr16(c->r[14] + 32, 1);
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    } else if (rd16(c->r[14] + 2) != 1) {
        pop_saves(c, name ? xp::SAVES_06060A56 : xp::SAVES_06060A06);
        RTS(c);
    }
    c->r[4] = c->r[14] + 16;
    pop_saves(c, name ? xp::SAVES_06060A56 : xp::SAVES_06060A06);
    GJUMP(c, k0::F_0600A076);
}

// The label-and-number tasks: label at +16, number at +36 (48 pixels on), its n codes at +56.
enum { LEVEL, EXPERIENCE, VALUE6, VALUE10 };
struct number_kind {
    uint32_t label, digits, ret_digits, ret_label;
};
const number_kind kinds[4] = {
    {xp::LEVEL_LABEL, 3, 0x06060B4Eu, 0x06060B62u},
    {xp::EXP_LABEL, 7, 0x06060BFAu, 0x06060C0Eu},
    {xp::VALUE6_LABEL, 5, 0x06060C9Au, 0x06060CAEu},
    {xp::VALUE10_LABEL, 5, 0x06060D50u, 0x06060D64u},
};

uint32_t number_of(int kind) {
    uint32_t rec = rd32(xp::RECORD);
    switch (kind) {
    case LEVEL: return rd8(rec + 14);
    case EXPERIENCE: return rd32(rec);
    case VALUE6: return rds16(rec + 6);
    default: return rds16(rec + 10);
    }
}

enum { N_START, N_NUMBER_Y, N_PHASE_TEST, N_LABEL_CODES };

void number_task(sh2_ctx *c, int kind, int at) {
    const number_kind &k = kinds[kind];
    if (at == N_NUMBER_Y) goto number_y;
    if (at == N_LABEL_CODES) goto label_codes;
    if (at == N_PHASE_TEST) goto phase_test;
    push_saves(c, xp::SAVES_06060AD0);
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
phase_test:
    if (c->r[0] == 0) {
        wr16(c->r[14] + 16, rd16(c->r[14] + 8));
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
        wr16(c->r[14] + 20, 256);
        wr16(c->r[14] + 22, 0);
        wr32(c->r[14] + 24, rd32(c->r[14] + 12));
    label_codes:
        wr32(c->r[14] + 28, k.label);
        wr16(c->r[14] + 32, 1);
        wr16(c->r[14] + 36, rd16(c->r[14] + 8) + 48);
    number_y:
        wr16(c->r[14] + 38, rd16(c->r[14] + 10));
        wr16(c->r[14] + 40, 256);
        wr16(c->r[14] + 42, 0);
        wr32(c->r[14] + 44, rd32(c->r[14] + 12) + 0x400);
        wr32(c->r[14] + 48, c->r[14] + 56);
        wr16(c->r[14] + 52, 1);
        c->r[4] = number_of(kind);
        c->r[5] = c->r[14] + 56;
        c->r[6] = 0u - k.digits;
        GCALL(c, k0::F_0600A1EE, k.ret_digits);
        wr16(c->r[14] + 56 + 2 * k.digits, 0xFFFF);
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    } else if (c->r[0] != 1) {
        pop_saves(c, xp::SAVES_06060AD0);
        RTS(c);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, k.ret_label);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, k.ret_label + 8);
    pop_saves(c, xp::SAVES_06060AD0);
    RTS(c);
}

// The points-left count: level - the six assigned-point bytes of exp_record; 06060DA8 subtracts the
// last three (R1 = 24, R4 = the record).
void points_count(sh2_ctx *c, bool last_three) {
    if (last_three) goto last;
    c->r[4] = rd32(xp::RECORD);
    c->r[0] = rd8(c->r[4] + 14);
    for (c->r[1] = 21; c->r[1] < 24; ++c->r[1]) {
        c->r[2] = rd8(c->r[4] + c->r[1]);
        c->r[0] -= c->r[2];
    }
last:
    for (; c->r[1] < 27; ++c->r[1]) {
        c->r[2] = rd8(c->r[4] + c->r[1]);
        c->r[0] -= c->r[2];
    }
    RTS(c);
}

// The points left: R14 = the record, R13 = 1; label at +16, number at +36 (codes at +76), the
// trailing text at +56 right behind the digits. Counted and written again every frame.
enum { P_START, P_LABEL_CODES, P_DIGITS, P_LAST_DRAW };

void points_task(sh2_ctx *c, int at) {
    switch (at) {
    case P_LABEL_CODES: goto label_codes;
    case P_DIGITS: goto digits;
    case P_LAST_DRAW: goto last_draw;
    default: break;
    }
    push_saves(c, xp::SAVES_06060DC6);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 16, rd16(c->r[14] + 8));
        wr16(c->r[14] + 18, rd16(c->r[14] + 10));
        wr16(c->r[14] + 20, 256);
        wr16(c->r[14] + 22, 0);
        wr32(c->r[14] + 24, rd32(c->r[14] + 12));
    label_codes:
        wr32(c->r[14] + 28, xp::POINTS_LABEL);
        wr16(c->r[14] + 32, c->r[13]);
        wr16(c->r[14] + 36, rd16(c->r[14] + 8) + 64);
        wr16(c->r[14] + 38, rd16(c->r[14] + 10));
        wr16(c->r[14] + 40, 256);
        wr16(c->r[14] + 42, 0);
        wr32(c->r[14] + 44, rd32(c->r[14] + 12) + 0x400);
        wr32(c->r[14] + 48, c->r[14] + 76);
        wr16(c->r[14] + 52, c->r[13]);
        wr16(c->r[14] + 58, rd16(c->r[14] + 10));
        wr16(c->r[14] + 60, 256);
        wr16(c->r[14] + 62, 0);
        wr32(c->r[14] + 64, rd32(c->r[14] + 12) + 0x600);
        wr32(c->r[14] + 68, xp::POINTS_TAIL);
        wr16(c->r[14] + 72, c->r[13]);
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    } else if (rd16(c->r[14] + 2) != 1) {
        pop_saves(c, xp::SAVES_06060DC6);
        RTS(c);
    }
    GCALL(c, xp::F_06060D80, 0x06060E5Eu);
digits:
    c->r[4] = sx16(c->r[0]);
    c->r[5] = c->r[14] + 76;
    c->r[6] = 0xFFFFFFFDu;
    GCALL(c, k0::F_0600A1EE, 0x06060E6Au);
    wr16(c->r[14] + 76 + 2 * c->r[0], 0xFFFF);
    wr16(c->r[14] + 52, c->r[13]);
    wr16(c->r[14] + 56, rd16(c->r[14] + 8) + 72 + 8 * c->r[0]);
    wr16(c->r[14] + 72, c->r[13]);
    c->r[13] = k0::F_0600A076;
    c->r[4] = c->r[14] + 16;
    GCALL(c, c->r[13], 0x06060E96u);
    c->r[4] = c->r[14] + 36;
    GCALL(c, c->r[13], 0x06060E9Eu);
    c->r[4] = c->r[14];
last_draw:
    c->r[4] += 56;
    GCALL(c, c->r[13], 0x06060EA6u);
    pop_saves(c, xp::SAVES_06060DC6);
    RTS(c);
}

// The confirmation box: R14 = the record, R13 = 1; the question and the two answers with a bar behind
// the chosen one, only while the page is in its confirmation phase.
void confirm_task(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06060EAE);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd16(c->r[14] + 2) == 0) {
        text_at(c->r[14] + 16, rd16(c->r[14] + 8), rd16(c->r[14] + 10), rd32(c->r[14] + 12), xp::QUESTION);
        text_at(c->r[14] + 36, rd16(c->r[14] + 8) + 144, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0x500,
                xp::ANSWER_1);
        text_at(c->r[14] + 56, rd16(c->r[14] + 8) + 192, rd16(c->r[14] + 10), rd32(c->r[14] + 12) + 0x600,
                xp::ANSWER_2);
        wr16(c->r[14] + 2, rd16(c->r[14] + 2) + 1);
    } else if (rd16(c->r[14] + 2) != 1) {
        goto out;
    }
    if (rds16(xp::PAGE_PHASE) != 2) goto out;
    {
        uint32_t x = rds16(c->r[14] + 8), y = rds16(c->r[14] + 10);
        if (rd16(xp::CHOICE) == 0)
            rect(c, c->r[15], x + 138, y, x + 174, y + 16);
        else
            rect(c, c->r[15], x + 182, y, x + 218, y + 16);
    }
    c->r[5] = 64;
    c->r[6] = 19;
    GCALL(c, k0::F_06005E26, 0x06060F62u);
    wr16(c->r[14] + 52, c->r[13]);
    wr16(c->r[14] + 72, c->r[13]);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06060F70u);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06060F7Au);
    c->r[4] = c->r[14] + 56;
    GCALL(c, k0::F_0600A076, 0x06060F84u);
out:
    c->r[15] += 8;
    pop_saves(c, xp::SAVES_06060EAE);
    RTS(c);
}

// An attribute row: R14 = the record, R13 = 1. Locals: +0 the value (halfword), +4 a rectangle,
// +12 the pad record copy.
constexpr uint32_t ROW_LOCALS = 20;
constexpr uint32_t L_VALUE = 0, L_RECT = 4, L_PAD = 12;

uint32_t row_sum(uint32_t rec) {
    return rd8(rd32(rec + 16)) + rd8(rd32(rec + 20)) + rd8(rd32(rec + 24));
}

void row_task(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06060FD6);
    c->r[15] -= ROW_LOCALS;
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd16(c->r[14] + 2) == 0) {
        static const uint32_t labels[6] = {xp::ROW_LABEL_0, xp::ROW_LABEL_1, xp::ROW_LABEL_2,
                                           xp::ROW_LABEL_3, xp::ROW_LABEL_4, xp::ROW_LABEL_5};
        uint32_t i = rds16(c->r[14] + 14), rec = rd32(xp::RECORD);
        if (i < 6) {
            wr32(c->r[14] + 16, rec + 15 + i);
            wr32(c->r[14] + 20, rec + 21 + i);
            wr32(c->r[14] + 24, rec + 27 + i);
            wr32(c->r[14] + 44, labels[i]);
        }
        wr16(c->r[14] + 12, rd8(rd32(c->r[14] + 20)));
        wr16(c->r[14] + 32, rd16(c->r[14] + 8));
        wr16(c->r[14] + 34, rd16(c->r[14] + 10));
        wr16(c->r[14] + 36, 256);
        wr16(c->r[14] + 38, 0);
        wr32(c->r[14] + 40, rd32(c->r[14] + 28));
        wr16(c->r[14] + 48, c->r[13]);
        wr16(c->r[14] + 52, rd16(c->r[14] + 8) + 64);
        wr16(c->r[14] + 54, rd16(c->r[14] + 10));
        wr16(c->r[14] + 56, 256);
        wr16(c->r[14] + 58, 0);
        wr32(c->r[14] + 60, rd32(c->r[14] + 28) + 0x400);
        wr32(c->r[14] + 64, c->r[14] + 72);
        wr16(c->r[14] + 68, c->r[13]);
        c->r[4] = c->r[14] + 88;
        c->r[5] = 32;
        c->r[6] = 2;
        c->r[7] = 0x00C0;
        GCALL(c, k0::F_060080C4, 0x06061084u);
        wr16(c->r[14] + 2, 1);
    } else if (rd16(c->r[14] + 2) != 1) {
        goto gauge;
    }
    if (rds16(xp::CURSOR) == rds16(c->r[14] + 14)) {
        if (rds16(xp::PAGE_PHASE) == 1) {
            GPAD_READ(c, rds8(xp::SLOT + 1) - 1, c->r[15] + L_PAD, 0x060610B0u);
            c->r[4] = c->r[14] + 88;
            c->r[5] = c->r[15] + L_PAD;
            GCALL(c, k0::F_060080D8, 0x060610BEu);
            if (rd16(c->r[15] + L_PAD + 4) & 0x0080u) {
                GCALL(c, xp::F_06060D80, 0x060610CAu);
                if ((int32_t)sx16(c->r[0]) > 0 && row_sum(c->r[14]) < 32) {
                    wr8(rd32(c->r[14] + 20), rd8(rd32(c->r[14] + 20)) + 1);
                    c->r[4] = 0;
                    GCALL(c, k0::F_060084E4, 0x060610F6u);
                }
            }
            if (rd16(c->r[15] + L_PAD + 4) & 0x0040u) {
                if (rd8(rd32(c->r[14] + 20)) > rd16(c->r[14] + 12)) {
                    wr8(rd32(c->r[14] + 20), rd8(rd32(c->r[14] + 20)) - 1);
                    c->r[4] = 0;
                    GCALL(c, k0::F_060084E4, 0x0606111Eu);
                }
            }
        }
        if ((int32_t)rds16(xp::PAGE_PHASE) < 2) {
            uint32_t x = rds16(c->r[14] + 8), y = rds16(c->r[14] + 10);
            rect(c, c->r[15] + L_RECT, x, y, x + 80, y + 16);
            c->r[5] = 64;
            c->r[6] = 19;
            GCALL(c, k0::F_06005E26, 0x06061152u);
        }
    }
    wr16(c->r[14] + 48, c->r[13]);
    wr16(c->r[15] + L_VALUE, row_sum(c->r[14]));
    c->r[4] = rds16(c->r[15] + L_VALUE);
    c->r[5] = c->r[14] + 72;
    c->r[6] = 2;
    GCALL(c, k0::F_0600A1EE, 0x06061176u);
    wr16(c->r[14] + 76, 0xFFFF);
    wr16(c->r[14] + 68, c->r[13]);
    c->r[4] = c->r[14] + 32;
    GCALL(c, k0::F_0600A076, 0x06061186u);
    c->r[4] = c->r[14] + 52;
    GCALL(c, k0::F_0600A076, 0x06061190u);
gauge:
    c->r[4] = c->r[14];
    GCALL(c, xp::F_0606129E, 0x0606119Au);
    c->r[15] += ROW_LOCALS;
    pop_saves(c, xp::SAVES_06060FD6);
    RTS(c);
}

}  // namespace

SH2_ENTRY void exp_06060918(sh2_ctx *c) {
    panels_task(c);
}
SH2_ENTRY void exp_060609A8(sh2_ctx *c) {
    portrait_task(c, false);
}
// 060609EE: R0 = the new phase, R13 = the record, the frame pushed.
SH2_ENTRY void exp_060609EE(sh2_ctx *c) {
    portrait_task(c, true);
}
SH2_ENTRY void exp_06060A06(sh2_ctx *c) {
    label_task(c, false, AT_START);
}
SH2_ENTRY void exp_06060A56(sh2_ctx *c) {
    label_task(c, true, AT_START);
}
SH2_ENTRY void exp_06060A58(sh2_ctx *c) {
    label_task(c, true, AT_AFTER_SAVE);
}
SH2_ENTRY void exp_06060A78(sh2_ctx *c) {
    label_task(c, true, AT_AFTER_POS);
}
SH2_ENTRY void exp_06060AD0(sh2_ctx *c) {
    number_task(c, LEVEL, N_START);
}
SH2_ENTRY void exp_06060B1C(sh2_ctx *c) {
    number_task(c, LEVEL, N_NUMBER_Y);
}
SH2_ENTRY void exp_06060B70(sh2_ctx *c) {
    number_task(c, EXPERIENCE, N_START);
}
// 06060B7A: R0 = the phase, R14 = the record.
SH2_ENTRY void exp_06060B7A(sh2_ctx *c) {
    number_task(c, EXPERIENCE, N_PHASE_TEST);
}
SH2_ENTRY void exp_06060C28(sh2_ctx *c) {
    number_task(c, VALUE6, N_START);
}
SH2_ENTRY void exp_06060CC8(sh2_ctx *c) {
    number_task(c, VALUE10, N_START);
}
SH2_ENTRY void exp_06060CFE(sh2_ctx *c) {
    number_task(c, VALUE10, N_LABEL_CODES);
}
SH2_ENTRY void exp_06060D80(sh2_ctx *c) {
    points_count(c, false);
}
SH2_ENTRY void exp_06060DA8(sh2_ctx *c) {
    points_count(c, true);
}
SH2_ENTRY void exp_06060DC6(sh2_ctx *c) {
    points_task(c, P_START);
}
SH2_ENTRY void exp_06060DFE(sh2_ctx *c) {
    points_task(c, P_LABEL_CODES);
}
// 06060E5C: R0 = the count.
SH2_ENTRY void exp_06060E5C(sh2_ctx *c) {
    points_task(c, P_DIGITS);
}
// 06060EA2: R4 = the record, R13 = the text draw.
SH2_ENTRY void exp_06060EA2(sh2_ctx *c) {
    points_task(c, P_LAST_DRAW);
}
SH2_ENTRY void exp_06060EAE(sh2_ctx *c) {
    confirm_task(c);
}
SH2_ENTRY void exp_06060FD6(sh2_ctx *c) {
    row_task(c);
}
