// The slot selection screen's per-frame control: validates the stored choices and creates the
// screen's tasks, fades in, waits until no cursor is choosing or editing, runs the selection check,
// shows its message or asks for confirmation, fades out and writes the match set-up.
//
// Registers set on entry and kept by the states: R8 = select_slots, R9 = 2, R10 = &select_state,
// R11 = slot_selection, R12 = 0, R13 = 6, R14 = 1 (state 0's search takes R9 and R11 for the row and
// the cell tried). Locals: +0 the result word (u16), +4 the row address of state 0, +8 the row or slot
// counter of states 0 and 11, +12 the indexes state 0 has refused for the row.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

enum control_at {
    AT_START,
    AT_SWITCH,
    AT_S0,
    AT_S0_TESTED,
    AT_S2,
    AT_S4,
    AT_S7,
    AT_S8,
    AT_S8_B,
    AT_S8_NO,
    AT_S8_BACK,
    AT_S9,
    AT_S10,
    AT_COMMIT,
};

constexpr uint32_t BUTTONS_ANY = 0x000Fu;  // START, A, C, B
constexpr uint32_t BUTTON_B = 0x0001u;
constexpr uint32_t CONFIRM = 0x000Eu;  // START, A, C
constexpr uint32_t LEFT_RIGHT = 0x00C0u;
constexpr uint32_t GRID_CELLS = 45;

void advance(sh2_ctx *c) {
    wr16(c->r[10], rd16(c->r[10]) + 1);
}

// The row of a slot; the slot counter is the local at +8.
uint32_t slot_row(sh2_ctx *c) {
    return k0::SLOT_SELECTION + vst::SEL_ROW * rd32(c->r[15] + 8);
}

// A grid cell the search may start from or step to: negative, or 45 and above other than the random
// cell, become 0.
uint32_t searchable(uint32_t g) {
    if ((int32_t)sx16(g) < 0) return 0;
    if ((int32_t)sx16(g) >= (int32_t)GRID_CELLS && sx16(g) != vst::GRID_RANDOM) return 0;
    return g;
}

void control(sh2_ctx *c, int at) {
    switch (at) {
    case AT_SWITCH: goto dispatch;
    case AT_S0: goto state0;
    case AT_S0_TESTED: goto tested;
    case AT_S2: goto state2;
    case AT_S4: goto state4;
    case AT_S7: goto state7;
    case AT_S8: goto state8;
    case AT_S8_B: goto b_return;
    case AT_S8_NO: goto no_return;
    case AT_S8_BACK: goto back_to_3;
    case AT_S9: goto state9;
    case AT_S10: goto state10;
    case AT_COMMIT: goto commit;
    default: break;
    }
    push_saves(c, vst::SAVES_06060AE8);
    c->r[15] -= 16;
    c->r[8] = vst::SELECT_SLOTS;
    c->r[9] = 2;
    c->r[10] = vst::SELECT_STATE;
    c->r[11] = k0::SLOT_SELECTION;
    c->r[12] = 0;
    c->r[13] = 6;
    c->r[14] = 1;
    wr16(c->r[15], c->r[12]);
    c->r[0] = rd16(c->r[10]);
    if (c->r[0] > 12) goto leave;
    c->r[0] <<= 1;
    c->r[1] = c->r[0];
dispatch:
    // The branch table lies in the module's data and is read at every dispatch.
    c->r[0] = vst::SELECT_SWITCH_BASE + rds16(vst::SELECT_SWITCH + c->r[0]);
    switch (c->r[0]) {
    case vst::F_06060B4A: goto state0;
    case vst::F_06060BA8: goto state1;
    case vst::F_06060BC0: goto state2;
    case vst::F_06060BD4: goto state3;
    case vst::F_06060BDE: goto state4;
    case vst::F_06060C30: goto state5;
    case vst::F_06060C36: goto state6;
    case vst::F_06060CCC: goto state7;
    case vst::F_06060CD6: goto state8;
    case vst::F_06060E5C: goto state9;
    case vst::F_06060E70: goto state10;
    case vst::F_06060E8A: goto state11;
    case vst::F_0606128E: goto leave;
    default: GJUMP(c, c->r[0]);
    }

state0:
    wr32(c->r[15] + 8, 0);
row:
    c->r[9] = k0::SLOT_SELECTION + vst::SEL_ROW * rd32(c->r[15] + 8);
    wr32(c->r[15] + 4, c->r[9]);
    wr32(c->r[15] + 12, 0);
    c->r[11] = searchable(rds16(c->r[9] + vst::SEL_GRID));
test:
    c->r[4] = c->r[11];
    GCALL(c, vst::F_060620A0, vst::F_06060B7A);
tested:
    if ((c->r[0] & 0xFFu) == 0) {
        // Every cell refused: the random cell, which may always be chosen.
        wr32(c->r[15] + 12, rd32(c->r[15] + 12) + 1);
        if (rd32(c->r[15] + 12) >= GRID_CELLS) {
            c->r[11] = vst::GRID_RANDOM;
            goto store;
        }
        c->r[11] = searchable(c->r[11] + 1);
        goto test;
    }
store:
    c->r[9] = rd32(c->r[15] + 4);
    wr16(c->r[9] + vst::SEL_GRID, c->r[11]);
    wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
    if ((int32_t)rd32(c->r[15] + 8) < 6) goto row;
    GCALL(c, vst::F_06061450, 0x06060B9Au);
    wr16(vst::SELECT_INPUT_ON, 0);
    advance(c);
state1:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x06060BB2u);
    wr32(vst::SELECT_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06060BBAu);
    advance(c);
state2:
    if (rd8(rd32(vst::SELECT_FADE_IN) + 8) == 0) goto leave;
    advance(c);
state3:
    wr16(vst::SELECT_INPUT_ON, 1);
    advance(c);
state4:
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[0] = rds16(rd32(vst::SELECT_SLOTS + 4 * c->r[1]) + vst::CUR_PHASE);
        if (c->r[0] != 0 && c->r[0] != 3) goto leave;
    }
    wr16(vst::SELECT_INPUT_ON, 0);
    GCALL(c, vst::F_06061708, 0x06060C06u);
    wr16(rd32(vst::SELECT_MESSAGE) + 8, c->r[0]);
    wr16(c->r[10], (c->r[0] & 0xFFFFu) != 0 ? 5 : 7);
    goto leave;
state5:
    advance(c);
state6:
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06060C3Eu);
    if ((c->r[0] & BUTTONS_ANY) == 0) goto leave;
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[2] = rd32(vst::SELECT_SLOTS + 4 * c->r[1]);
        if (rds16(c->r[2] + vst::CUR_PHASE) == 3) wr16(c->r[2] + vst::CUR_PHASE, 1);
    }
    wr16(c->r[10], 3);
    goto leave;
state7:
    wr16(vst::SELECT_CONFIRM_NO, 0);
    advance(c);
state8:
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06060CDEu);
    if (c->r[0] & BUTTON_B) {
        c->r[4] = 0;
        goto b_return;
    }
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06060D40u);
    if (c->r[0] & CONFIRM) {
        if (rd16(vst::SELECT_CONFIRM_NO) != 0) {
            c->r[4] = 0;
            goto no_return;
        }
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060DE0u);
        wr16(c->r[10], 9);
        goto leave;
    }
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06060E2Au);
    if (c->r[0] & LEFT_RIGHT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060E36u);
        wr16(vst::SELECT_CONFIRM_NO, rd16(vst::SELECT_CONFIRM_NO) ^ 1);
    }
    goto leave;
    // The return of the ready cursors to choosing: R4 = the next cursor index.
b_return:
no_return:
    for (; c->r[4] < 6; ++c->r[4]) {
        c->r[2] = rd32(vst::SELECT_SLOTS + 4 * c->r[4]);
        if (rds16(c->r[2] + vst::CUR_PHASE) == 3) wr16(c->r[2] + vst::CUR_PHASE, 1);
    }
back_to_3:
    wr16(c->r[10], 3);
    goto leave;
state9:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x06060E66u);
    wr32(vst::SELECT_FADE_OUT, c->r[0]);
    advance(c);
state10:
    if (rd8(rd32(vst::SELECT_FADE_OUT) + 8) == 0) goto leave;
    GCALL(c, k0::F_06006276, 0x06060E84u);
    advance(c);
state11:
commit:
    // 1: palettes, all six slots.
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[2] = k0::SLOT_SELECTION + vst::SEL_ROW * c->r[1];
        wr16(k0::MATCH_PALETTE + 2 * c->r[1], rds16(c->r[2] + vst::SEL_VARIANT) << 4);
    }
    // 2: levels, all six slots; 199 draws a random level 0..198.
    wr32(c->r[15] + 8, 0);
level:
    c->r[2] = slot_row(c);
    if (rds16(c->r[2] + vst::SEL_LEVEL) == 199) {
        GRANDOM_MOD(c, 199, 0x06060EE0u, 0x06060EE8u);
    } else {
        c->r[0] = rd16(c->r[2] + vst::SEL_LEVEL);
    }
    wr8(k0::CHAR_RECORDS + vst::RECORD_SIZE * rd32(c->r[15] + 8) + 14, c->r[0]);
    wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
    if ((int32_t)rd32(c->r[15] + 8) < 6) goto level;
    // 3: fixed letters of the slots taking part.
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[2] = k0::SLOT_SELECTION + vst::SEL_ROW * c->r[1];
        if (rd16(c->r[2] + vst::SEL_MODE) != 0 && rds16(c->r[2] + vst::SEL_LETTER) != 6)
            wr8(k0::MATCH_LETTER + c->r[1], rd16(c->r[2] + vst::SEL_LETTER) + 1);
    }
    // 4: automatic letters, each seeing the letters set before it.
    wr32(c->r[15] + 8, 0);
letter:
    c->r[2] = slot_row(c);
    if (rd16(c->r[2] + vst::SEL_MODE) != 0 && rds16(c->r[2] + vst::SEL_LETTER) == 6) {
        GCALL(c, vst::F_060612A4, 0x06060FB6u);
        wr8(k0::MATCH_LETTER + rd32(c->r[15] + 8), c->r[0]);
    }
    wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
    if ((int32_t)rd32(c->r[15] + 8) < 6) goto letter;
    // 5: fixed characters.
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[2] = k0::SLOT_SELECTION + vst::SEL_ROW * c->r[1];
        if (rd16(c->r[2] + vst::SEL_MODE) != 0 && rds16(c->r[2] + vst::SEL_GRID) != vst::GRID_RANDOM)
            wr8(k0::MATCH_ID + c->r[1], rd16(k0::SOUND_SET_INDEX + 2 * rds16(c->r[2] + vst::SEL_GRID)));
    }
    // 6: random characters, each seeing the characters set before it.
    wr32(c->r[15] + 8, 0);
character:
    c->r[2] = slot_row(c);
    if (rd16(c->r[2] + vst::SEL_MODE) != 0 && rds16(c->r[2] + vst::SEL_GRID) == vst::GRID_RANDOM) {
        GCALL(c, vst::F_06061324, 0x060611AAu);
        wr8(k0::MATCH_ID + rd32(c->r[15] + 8), c->r[0]);
    }
    wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
    if ((int32_t)rd32(c->r[15] + 8) < 6) goto character;
    // 7: the per-character byte of mode-2 slots, 0 for every other slot.
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) {
        c->r[2] = k0::SLOT_SELECTION + vst::SEL_ROW * c->r[1];
        c->r[0] = 0;
        if (rd16(c->r[2] + vst::SEL_MODE) == 2)
            c->r[0] = rds8(vst::ID_CPU_BYTE + rds8(k0::MATCH_ID + c->r[1]));
        wr8(k0::MATCH_CPU + c->r[1], c->r[0]);
    }
    wr16(c->r[15], 1);
    wr16(vst::SELECT_STATE, rd16(vst::SELECT_STATE) + 1);
leave:
    c->r[0] = rds16(c->r[15]);
    c->r[15] += 16;
    pop_saves(c, vst::SAVES_06060AE8);
    RTS(c);
}

}  // namespace

// 06060AE8: no arguments; R0 = 1 in the frame in which the match set-up is written, else 0.
SH2_ENTRY void vstart_06060AE8(sh2_ctx *c) {
    control(c, AT_START);
}
// 06060B1C: the state switch, R0 = R1 = 2 x select_state (at most 24).
SH2_ENTRY void vstart_06060B1C(sh2_ctx *c) {
    control(c, AT_SWITCH);
}
// 06060B4A: state 0, the check of the stored cells and the tasks.
SH2_ENTRY void vstart_06060B4A(sh2_ctx *c) {
    control(c, AT_S0);
}
// 06060B7A: state 0 after the choice test: R0 its result, R11 the cell tried, locals +4 the row's
// address, +8 the row counter, +12 the cells refused so far.
SH2_ENTRY void vstart_06060B7A(sh2_ctx *c) {
    control(c, AT_S0_TESTED);
}
SH2_ENTRY void vstart_06060BC0(sh2_ctx *c) {
    control(c, AT_S2);
}
SH2_ENTRY void vstart_06060BDE(sh2_ctx *c) {
    control(c, AT_S4);
}
SH2_ENTRY void vstart_06060CCC(sh2_ctx *c) {
    control(c, AT_S7);
}
SH2_ENTRY void vstart_06060CD6(sh2_ctx *c) {
    control(c, AT_S8);
}
// 06060CFE and 06060DA8: the return of the ready cursors after B and after the "no" answer, R4 = the
// next cursor index; 06060DFE: select_state = 3 after it.
SH2_ENTRY void vstart_06060CFE(sh2_ctx *c) {
    control(c, AT_S8_B);
}
SH2_ENTRY void vstart_06060DA8(sh2_ctx *c) {
    control(c, AT_S8_NO);
}
SH2_ENTRY void vstart_06060DFE(sh2_ctx *c) {
    control(c, AT_S8_BACK);
}
SH2_ENTRY void vstart_06060E5C(sh2_ctx *c) {
    control(c, AT_S9);
}
SH2_ENTRY void vstart_06060E70(sh2_ctx *c) {
    control(c, AT_S10);
}
// 06060EA2: the match set-up from its first pass; the state then becomes 12 and R0 = 1.
SH2_ENTRY void vstart_06060EA2(sh2_ctx *c) {
    control(c, AT_COMMIT);
}
