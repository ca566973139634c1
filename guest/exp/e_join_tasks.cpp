// The joining screen's tasks: the title with the panel frames, one cursor task per pad (the joining
// pad chooses one of five positions, the other pad holds its slot's character) and one panel task per
// pad (slot label, blinking prompt or the character's name and portrait, outlines of the choice).
#include "guest/common/idioms.h"
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
}

// The title task: R14 = the record, text record at +12.
void title_task(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06061990);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = xp::TITLE_TEXT;
        GCALL(c, k0::F_0600A19A, 0x060619A4u);
        wr16(c->r[14] + 12, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 14, 16);
        wr16(c->r[14] + 16, 256);
        wr16(c->r[14] + 18, 0);
        wr32(c->r[14] + 20, rd32(c->r[14] + 8));
        wr32(c->r[14] + 24, xp::TITLE_TEXT);
        wr16(c->r[14] + 28, 1);
        wr16(c->r[14] + 2, 1);
    } else if (rd16(c->r[14] + 2) != 1) {
        goto out;
    }
    rect(c, 64, 12, 256, 36);
    c->r[5] = 0;
    c->r[6] = 0x14;
    GCALL(c, k0::F_06005E26, 0x060619F2u);
    rect(c, 64, 12, 256, 36);
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06061A08u);
    rect(c, 20, 44, 156, 204);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06061A22u);
    rect(c, 164, 44, 300, 204);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06061A3Cu);
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_0600A076, 0x06061A46u);
out:
    c->r[15] += 8;
    pop_saves(c, xp::SAVES_06061990);
    RTS(c);
}

// The cursor task: R14 = the record (+8 pad, +10 choice state, +12 position, +14 pad copy, +22 key
// repeat), R12 = the step of a direction press. The fragments are entered with the frame pushed.
enum { C_START, C_CHOICE_TAIL, C_STATE3_TAIL, C_NORMALISE, C_STEP };
constexpr int SEARCH_BOUND = 5;  // positions tried before a search settles where it is

uint32_t other_task(sh2_ctx *c) {
    return rd32(xp::CURSOR_TASKS + 4 * (rds16(c->r[14] + 8) ^ 1u));
}

bool unavailable(uint32_t pos) {
    return rds8(k0::FREE_SELECT) == 0 && rds8(k0::AVAILABLE + rds16(xp::POSITION_CHARS + 2 * pos)) == 0;
}

void wrap_position(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + 12) < 0)
        wr16(c->r[14] + 12, 4);
    else if ((int32_t)rds16(c->r[14] + 12) >= 5)
        wr16(c->r[14] + 12, 0);
}

bool on_other(sh2_ctx *c) {
    uint32_t o = other_task(c);
    return rds16(o + 10) != 0 && rds16(c->r[14] + 12) == rds16(o + 12);
}

void cursor_task(sh2_ctx *c, int at) {
    int tries = 0;
    switch (at) {
    case C_CHOICE_TAIL: goto choice_tail;
    case C_STATE3_TAIL: goto state3_tail;
    case C_NORMALISE: goto normalise_tested;
    case C_STEP: goto step_tested;
    default: break;
    }
    push_saves(c, xp::SAVES_06061A56);
    c->r[14] = c->r[4];
    if (rds16(xp::JOIN_INPUT) != 0) {
        GPAD_READ(c, rds16(c->r[14] + 8), c->r[14] + 14, 0x06061A76u);
    } else {
        wr16(c->r[14] + 16, 0);
        wr16(c->r[14] + 18, 0);
        wr16(c->r[14] + 20, 0);
    }
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rds16(c->r[14] + 8) == rds16(xp::JOINING_PAD)) {
            wr16(c->r[14] + 12, rd16(c->r[14] + 8));
            wr16(c->r[14] + 2, 3);
            if (rds8(k0::FREE_SELECT) == 0) wr16(c->r[14] + 10, 1);
            goto ret;
        }
        wr16(c->r[14] + 12, rd16(xp::CHAR_POSITIONS + 2 * rds8(k0::STORY_PARTY + rds16(c->r[14] + 8) + 1)));
        wr16(c->r[14] + 2, 5);
        c->r[5] = 2;
        c->t = rds8(k0::FREE_SELECT) == 0;
        GJUMP(c, xp::F_06061B2C);
    case 1:
        wr16(c->r[14] + 10, 0);
        wr16(c->r[14] + 2, 2);
        [[fallthrough]];
    case 2:
        if (!(rd16(c->r[14] + 18) & 0x0008u)) goto ret;
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06061B48u);
        GCALL(c, k0::F_06007DBA, 0x06061B4Eu);
        goto state3_tail;
    case 3: goto normalise;
    case 4: goto input;
    case 5:
        wr16(c->r[14] + 10, 2);
        wr16(c->r[14] + 2, 6);
        goto ret;
    default: goto ret;
    }

normalise:
    wrap_position(c);
    if (unavailable(rds16(c->r[14] + 12)) && tries++ < SEARCH_BOUND) {
        wr16(c->r[14] + 12, rd16(c->r[14] + 12) + 1);
        goto normalise;
    }
    c->t = rds16(other_task(c) + 10) == 0;
    if (at != C_NORMALISE) GJUMP(c, xp::F_06061B94);
normalise_tested:
    if (!c->t && rds16(c->r[14] + 12) == rds16(other_task(c) + 12) && tries++ < SEARCH_BOUND) {
        wr16(c->r[14] + 12, rd16(c->r[14] + 12) + 1);
        goto normalise;
    }
    c->r[4] = c->r[14] + 22;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = 0x00F0;
    GCALL(c, k0::F_060080C4, 0x06061BAEu);
    wr16(c->r[14] + 10, 1);
    wr16(c->r[14] + 2, 4);
input:
    c->r[4] = c->r[14] + 22;
    c->r[5] = c->r[14] + 14;
    GCALL(c, k0::F_060080D8, 0x06061BC2u);
    if (rd16(c->r[14] + 18) & 0x000Eu) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06061BD2u);
        wr16(c->r[14] + 2, 5);
        goto ret;
    }
    c->r[12] = 0;
    if (rd16(c->r[14] + 18) & 0x00A0u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06061BECu);
        c->r[12] = 1;
    }
    if (rd16(c->r[14] + 18) & 0x0050u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06061C02u);
        c->r[12] = 0xFFFFFFFFu;
    }
    if (c->r[12] == 0) goto ret;
    c->r[4] = c->r[12];
step:
    wr16(c->r[14] + 12, rd16(c->r[14] + 12) + c->r[4]);
    wrap_position(c);
    c->t = unavailable(rds16(c->r[14] + 12));
    if (at != C_STEP) GJUMP(c, xp::F_06061C5E);
step_tested:
    if (c->t && tries++ < SEARCH_BOUND) goto step;
    if (on_other(c) && tries++ < SEARCH_BOUND) goto step;
    goto ret;

choice_tail:
    if (c->t) wr16(c->r[14] + 10, c->r[5]);
    goto ret;
state3_tail:
    wr16(c->r[14] + 2, 3);
ret:
    pop_saves(c, xp::SAVES_06061A56);
    RTS(c);
}

// The panel task: R14 = the record, R13 = the pad's cursor task, R11 = 0 (the zero it writes); text
// records A (+20) and B (+40), the portrait object at +60, a rectangle at R15.
enum { P_START, P_AFTER_TEST, P_TAIL };

void panel_task(sh2_ctx *c, int at) {
    if (at == P_AFTER_TEST) goto after_test;
    if (at == P_TAIL) goto tail;
    push_saves(c, xp::SAVES_06061CA6);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 0) {
        c->r[4] = rd32(xp::SLOT_LABELS + 4 * rds16(c->r[14] + 8));
        GCALL(c, k0::F_0600A19A, 0x06061CC2u);
        wr16(c->r[14] + 20, rd16(c->r[14] + 10) - 4 * c->r[0]);
        wr16(c->r[14] + 22, rd16(c->r[14] + 12));
        wr16(c->r[14] + 24, 256);
        wr16(c->r[14] + 26, 0);
        wr32(c->r[14] + 28, rd32(c->r[14] + 16));
        wr32(c->r[14] + 32, rd32(xp::SLOT_LABELS + 4 * rds16(c->r[14] + 8)));
        wr16(c->r[14] + 36, 1);
        wr16(c->r[14] + 44, 256);
        wr32(c->r[14] + 48, rd32(c->r[14] + 16) + 0x200);
        c->r[4] = c->r[14] + 60;
        GCALL(c, k0::F_06005CB2, 0x06061D0Au);
        wr16(c->r[14] + 60 + 32, rd16(c->r[14] + 60 + 32) | 0x28u);
        wr16(c->r[14] + 60 + 26, 0x0E70);
        wr16(c->r[14] + 60 + 24, 10);
        wr16(c->r[14] + 60 + 28, 256);
        wr16(c->r[14] + 60 + 12, rd16(c->r[14] + 10));
        wr16(c->r[14] + 60 + 14, rd16(c->r[14] + 12) + 76);
        wr16(c->r[14] + 14, 0);
        wr16(c->r[14] + 2, 1);
        c->r[11] = 0;
        goto draw;
    }
after_test:
    c->r[11] = 0;
    if (c->r[0] != 1) goto out;
draw:
    c->r[13] = rd32(xp::CURSOR_TASKS + 4 * rds16(c->r[14] + 8));
    switch (rds16(c->r[13] + 10)) {
    case 0:
        c->r[4] = xp::BLINK_TEXT;
        wr32(c->r[14] + 52, c->r[4]);
        GCALL(c, k0::F_0600A19A, 0x06061D5Au);
        wr16(c->r[14] + 40, rd16(c->r[14] + 10) - 4 * c->r[0]);
        wr16(c->r[14] + 42, rd16(c->r[14] + 12) + 60);
        wr16(c->r[14] + 46, c->r[11]);
        wr16(c->r[14] + 56, 1);
        c->r[4] = c->r[14] + 20;
        GCALL(c, k0::F_0600A076, 0x06061D7Au);
        c->r[12] = rd16(c->r[14] + 14);
        wr16(c->r[14] + 14, c->r[12] + 1);
        if (c->r[12] & 0x40u) goto out;
        c->r[4] = c->r[14] + 40;
        GCALL(c, k0::F_0600A076, 0x06061D96u);
        goto out;
    case 1:
    case 2: {
        // The name of the character at the cursor task's position, and its portrait.
        uint32_t k = rds16(c->r[13] + 12);
        c->r[12] = rd32(xp::NAMES + 4 * rds16(xp::POSITION_CHARS + 2 * k));
        c->r[4] = c->r[12];
        wr32(c->r[14] + 52, c->r[12]);
        GCALL(c, k0::F_0600A19A, 0x06061DC2u);
        wr16(c->r[14] + 40, rd16(c->r[14] + 10) - 4 * c->r[0]);
        wr16(c->r[14] + 42, rd16(c->r[14] + 12) + 136);
        wr16(c->r[14] + 46, c->r[11]);
        wr16(c->r[14] + 56, 1);
        wr32(c->r[14] + 60 + 36, rd32(xp::PORTRAITS + 4 * rds16(c->r[13] + 12)));
        uint32_t x = rds16(c->r[14] + 10), y = rds16(c->r[14] + 12);
        rect(c, x - 56, y + 20, x + 56, y + 132);
        c->r[5] = 257;
        c->r[6] = 2;
        GCALL(c, k0::F_06005DC6, 0x06061DF6u);
        if (rds16(c->r[13] + 10) == 1) {
            x = rds16(c->r[14] + 10);
            y = rds16(c->r[14] + 12);
            rect(c, x - 56, y + 135, x + 56, y + 153);
            c->r[5] = 320;
            c->r[6] = 2;
            GCALL(c, k0::F_06005DC6, 0x06061E2Au);
            x = rds16(c->r[14] + 10);
            y = rds16(c->r[14] + 12);
            rect(c, x - 56, y + 135, x + 56, y + 153);
            c->r[5] = 64;
            c->r[6] = 0x13;
            GCALL(c, k0::F_06005E26, 0x06061E5Au);
        }
        c->r[4] = c->r[14] + 20;
        GCALL(c, k0::F_0600A076, 0x06061E64u);
        c->r[4] = c->r[14];
        GJUMP(c, xp::F_06061EA6);
    }
    default: goto out;
    }
tail:
    c->r[4] += 40;
    GCALL(c, k0::F_0600A076, 0x06061EAEu);
    c->r[4] = c->r[14] + 60;
    GCALL(c, k0::F_06005CCA, 0x06061EB6u);
out:
    c->r[15] += 8;
    pop_saves(c, xp::SAVES_06061CA6);
    RTS(c);
}

}  // namespace

SH2_ENTRY void exp_06061990(sh2_ctx *c) {
    title_task(c);
}
SH2_ENTRY void exp_06061A56(sh2_ctx *c) {
    cursor_task(c, C_START);
}
// 06061B2C: T set = choice state R5 (2); pops and returns.
SH2_ENTRY void exp_06061B2C(sh2_ctx *c) {
    cursor_task(c, C_CHOICE_TAIL);
}
// 06061B58: task state 3; pops and returns.
SH2_ENTRY void exp_06061B58(sh2_ctx *c) {
    cursor_task(c, C_STATE3_TAIL);
}
// 06061B94: T = 1 when the other pad's choice state is 0.
SH2_ENTRY void exp_06061B94(sh2_ctx *c) {
    cursor_task(c, C_NORMALISE);
}
// 06061C5E: T = 1 when the position's character is unavailable, R4 = the step.
SH2_ENTRY void exp_06061C5E(sh2_ctx *c) {
    cursor_task(c, C_STEP);
}
SH2_ENTRY void exp_06061CA6(sh2_ctx *c) {
    panel_task(c, P_START);
}
// 06061CC6: after the set-up test, R0 = the task state.
SH2_ENTRY void exp_06061CC6(sh2_ctx *c) {
    panel_task(c, P_AFTER_TEST);
}
// 06061EA6: R4 = R14 = the record; draws text record B and the portrait, pops and returns.
SH2_ENTRY void exp_06061EA6(sh2_ctx *c) {
    panel_task(c, P_TAIL);
}
