// The slot cursor task of each player on the selection screen: joining with START, moving over the
// six rows and five columns (never onto a row another cursor holds), opening the slot editor on the
// field under the cursor, and being ready; and the test whether a cursor's row is free.
//
// The handler keeps R14 = the record, R9 = 8, R11 = 3, R12 = the sound routine, R13 = 0.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0x0008u, A_C = 0x0006u;
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, LEFT = 0x0040u, RIGHT = 0x0080u;
constexpr uint32_t DIRECTIONS = 0x00F0u;

enum cursor_at { AT_START, AT_READY_TAIL, AT_RETURN };

uint32_t field(sh2_ctx *c, uint32_t off) {
    return rds16(c->r[14] + off);
}
void set(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr16(c->r[14] + off, v);
}
uint32_t pressed(sh2_ctx *c) {
    return rd16(c->r[14] + vst::CUR_PAD + 4);
}
void join_row(sh2_ctx *c) {
    wr16(k0::SLOT_SELECTION + vst::SEL_ROW * field(c, vst::CUR_PLAYER), 1);
}

void cursor(sh2_ctx *c, int at) {
    if (at == AT_READY_TAIL) goto ready_tail;
    if (at == AT_RETURN) goto leave;
    push_saves(c, vst::SAVES_060618D8);
    c->r[14] = c->r[4];
    c->r[9] = 8;
    c->r[11] = 3;
    c->r[12] = k0::F_060084E4;
    c->r[13] = 0;
    if (rd16(vst::SELECT_INPUT_ON) != 0) {
        GPAD_READ(c, field(c, vst::CUR_PLAYER), c->r[14] + vst::CUR_PAD, 0x060618FEu);
    } else {
        set(c, vst::CUR_PAD + 2, c->r[13]);
        set(c, vst::CUR_PAD + 4, c->r[13]);
        set(c, vst::CUR_PAD + 6, c->r[13]);
    }
    switch (rd16(c->r[14] + vst::CUR_STATE)) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    case 7: goto state7;
    case 8: goto state8;
    default: goto leave;
    }

state0:
    set(c, vst::CUR_ROW, field(c, vst::CUR_PLAYER));
    set(c, vst::CUR_COLUMN, c->r[13]);
    if (field(c, vst::CUR_PLAYER) == rd8(k0::CONFIRM_PAD)) {
        join_row(c);
        set(c, vst::CUR_STATE, c->r[11]);
    } else {
        set(c, vst::CUR_STATE, 1);
    }
    goto leave;
state1:
    set(c, vst::CUR_PHASE, c->r[13]);
    set(c, vst::CUR_STATE, 2);
state2:
    if ((pressed(c) & START) == 0) goto leave;
    c->r[4] = 1;
    GCALL(c, c->r[12], 0x0606197Au);
    join_row(c);
    GCALL(c, k0::F_06007DBA, 0x0606198Au);
    set(c, vst::CUR_STATE, c->r[11]);
    goto leave;
state3:
    set(c, vst::CUR_PHASE, 1);
    c->r[4] = c->r[14] + vst::CUR_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = DIRECTIONS;
    GCALL(c, k0::F_060080C4, 0x060619A6u);
    set(c, vst::CUR_STATE, 4);
state4:
    c->r[4] = c->r[14] + vst::CUR_REPEAT;
    c->r[5] = c->r[14] + vst::CUR_PAD;
    GCALL(c, k0::F_060080D8, 0x060619B6u);
settle:
    c->r[4] = field(c, vst::CUR_PLAYER);
    GCALL(c, vst::F_06061B68, 0x060619C0u);
    if (c->r[0] == 0) {
        c->r[0] = field(c, vst::CUR_ROW) + 1;
        set(c, vst::CUR_ROW, (int32_t)c->r[0] > 5 ? 0 : c->r[0]);
        goto settle;
    }
    if (pressed(c) & START) {
        c->r[4] = 1;
        GCALL(c, c->r[12], 0x060619E2u);
        set(c, vst::CUR_STATE, 7);
        goto leave;
    }
    if (pressed(c) & A_C) {
        c->r[4] = 1;
        GCALL(c, c->r[12], 0x060619F6u);
        set(c, vst::CUR_STATE, 5);
        goto leave;
    }
    if ((pressed(c) & UP) == 0) goto down;
    c->r[4] = 0;
    GCALL(c, c->r[12], 0x06061A0Cu);
up_step:
    c->r[0] = field(c, vst::CUR_ROW) - 1;
    set(c, vst::CUR_ROW, (int32_t)c->r[0] < 0 ? 5 : c->r[0]);
    c->r[4] = field(c, vst::CUR_PLAYER);
    GCALL(c, vst::F_06061B68, 0x06061A24u);
    if (c->r[0] == 0) goto up_step;
down:
    if ((pressed(c) & DOWN) == 0) goto left;
    c->r[4] = 0;
    GCALL(c, c->r[12], 0x06061A36u);
down_step:
    c->r[0] = field(c, vst::CUR_ROW) + 1;
    set(c, vst::CUR_ROW, (int32_t)c->r[0] > 5 ? 0 : c->r[0]);
    c->r[4] = field(c, vst::CUR_PLAYER);
    GCALL(c, vst::F_06061B68, 0x06061A4Eu);
    if (c->r[0] == 0) goto down_step;
left:
    if (pressed(c) & LEFT) {
        c->r[4] = 0;
        GCALL(c, c->r[12], 0x06061A62u);
        c->r[0] = field(c, vst::CUR_COLUMN) - 1;
        set(c, vst::CUR_COLUMN, (int32_t)c->r[0] < 0 ? 4 : c->r[0]);
    }
    if (pressed(c) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, c->r[12], 0x06061A86u);
        c->r[0] = field(c, vst::CUR_COLUMN) + 1;
        set(c, vst::CUR_COLUMN, (int32_t)c->r[0] > 4 ? 0 : c->r[0]);
    }
    goto leave;
state5:
    set(c, vst::CUR_PHASE, 2);
    set(c, vst::CUR_EDIT_STEP, c->r[13]);
    c->r[4] = c->r[14] + vst::CUR_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = DIRECTIONS;
    GCALL(c, k0::F_060080C4, 0x06061AB4u);
    set(c, vst::CUR_STATE, 6);
state6:
    c->r[4] = c->r[14] + vst::CUR_REPEAT;
    c->r[5] = c->r[14] + vst::CUR_PAD;
    GCALL(c, k0::F_060080D8, 0x06061AC8u);
    c->r[4] = c->r[14];
    GCALL(c, vst::F_06061BD4, 0x06061AD0u);
    if (c->r[0] != 0) set(c, vst::CUR_STATE, c->r[11]);
    goto leave;
state7:
    set(c, vst::CUR_PHASE, c->r[11]);
ready_tail:
    set(c, vst::CUR_STATE, rd16(c->r[14] + vst::CUR_STATE) + 1);
state8:
    if (field(c, vst::CUR_PHASE) == 1) {
        set(c, vst::CUR_ROW, field(c, vst::CUR_PLAYER));
        set(c, vst::CUR_COLUMN, c->r[13]);
        set(c, vst::CUR_STATE, c->r[11]);
        goto leave;
    }
    if (pressed(c) & START) {
        c->r[4] = 1;
        GCALL(c, c->r[12], 0x06061B50u);
        set(c, vst::CUR_STATE, c->r[11]);
    }
leave:
    pop_saves(c, vst::SAVES_060618D8);
    RTS(c);
}

// R4 = the player, R5 = the next other cursor j, R9 = select_slots, R10 = the tested row, R6 = 0,
// R7 = 1, R11 = 6.
void row_free(sh2_ctx *c) {
    for (; (int32_t)c->r[5] < (int32_t)c->r[11]; c->r[5] += 1) {
        if (c->r[5] == c->r[4]) continue;
        c->r[12] = rd32(c->r[9] + 4 * c->r[5]);
        c->r[14] = rds16(c->r[12] + vst::CUR_PHASE);
        if ((c->r[14] == 1 || c->r[14] == 2) && rds16(c->r[12] + vst::CUR_ROW) == c->r[10]) goto taken;
        if (c->r[14] == 3 && c->r[5] == c->r[10]) goto taken;
    }
    c->r[0] = c->r[7];
    goto done;
taken:
    c->r[0] = c->r[6];
done:
    pop_saves(c, vst::SAVES_06061B68);
    RTS(c);
}

}  // namespace

// 060618D8: the cursor task's handler, R4 = its slot_cursor_record.
SH2_ENTRY void vstart_060618D8(sh2_ctx *c) {
    cursor(c, AT_START);
}
// 06061B2C: state 7's tail (registers above): state 8 and its step, then the common return.
SH2_ENTRY void vstart_06061B2C(sh2_ctx *c) {
    cursor(c, AT_READY_TAIL);
}
// 06061B58: the common return of the handler.
SH2_ENTRY void vstart_06061B58(sh2_ctx *c) {
    cursor(c, AT_RETURN);
}

// 06061B68: R4 = a player; R0 = 1 when no other cursor holds the row under that player's cursor: one
// choosing or editing on it, or a ready one whose own row it is.
SH2_ENTRY void vstart_06061B68(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06061B68);
    c->r[9] = vst::SELECT_SLOTS;
    c->r[10] = rds16(rd32(c->r[9] + 4 * c->r[4]) + vst::CUR_ROW);
    c->r[5] = 0;
    c->r[6] = 0;
    c->r[7] = 1;
    c->r[11] = 6;
    row_free(c);
}
// 06061B94: the loop body of the row test, R0 = 4 x j (registers above).
SH2_ENTRY void vstart_06061B94(sh2_ctx *c) {
    row_free(c);
}
