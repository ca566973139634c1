// The tally menu: its sequence (the menu and the viewing screen its item opens, in turn), its
// per-frame routine (item cursor, the yes/no question of the two clears, the pause after a clear) and
// its item task.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START = 0x0008u, A_C = 0x0006u, B = 0x0001u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t LEFT = 0x0040u, RIGHT = 0x0080u;
// The last of the five items. START stores it before closing, so the sequence finds neither 0 nor
// 1 and returns 0.
constexpr uint32_t LEAVE_ITEM = 4;
// The first four rows lie 18 apart; the last is set off by 26.
constexpr uint16_t ITEM_Y[5] = {64, 82, 100, 118, 144};

void set_state(uint32_t s) {
    wr16(vst::TALLY_STATE, s);
}
// States that run on into the next label call this first, so the labels must stay in numeric order
// for the stored state to match the code being run.
void advance() {
    wr16(vst::TALLY_STATE, rd16(vst::TALLY_STATE) + 1);
}

// Locals: +0 the result word (u16). R14 = the item index of state 0's loop.
void tally_frame(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060653F0);
    c->r[15] -= 4;
    // Each way out returns this word, so the frame reports 0 unless state 10 sets it to 1.
    wr16(c->r[15], 0);
    c->r[0] = rd16(vst::TALLY_STATE);
    if (c->r[0] >= 12) goto leave;
    // The branch table lies in the module's data and is read at every dispatch.
    c->r[0] = vst::TALLY_SWITCH_BASE + rds16(vst::TALLY_SWITCH + 2 * c->r[0]);
    // The cases are the table's own offsets with the base taken off again; an offset not listed is
    // jumped to as a full address.
    switch (c->r[0] - vst::TALLY_SWITCH_BASE) {
    case 0x002C: goto state0;
    case 0x0126: goto state1;
    case 0x013E: goto state2;
    case 0x0152: goto state3;
    case 0x016A: goto state4;
    case 0x0256: goto state5;
    case 0x0266: goto state6;
    case 0x02FA: goto state7;
    case 0x0302: goto state8;
    case 0x0314: goto state9;
    case 0x0328: goto state10;
    case 0x0342: goto leave;
    default: GJUMP(c, c->r[0]);
    }

// Set-up, the fade-in's start and its first test all run in one call, because states 0 and 1 fall
// through.
state0:
    GNEW_TASK_ANY(c, 44, vst::F_0606579C, 0x0606545Eu, 0x0606546Cu);
    c->r[14] = 0;
item:
    GNEW_TASK_ANY(c, 40, vst::F_0606588E, 0x0606547Au, 0x06065488u);
    wr16(c->r[0] + 8, c->r[14]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, ITEM_Y[c->r[14]]);
    // Items 0 to 4 get 0x10800 to 0x12800, which ends just below the prompt's 0x13000 and the
    // note's 0x13800.
    wr32(c->r[0] + 16, 0x10800 + 0x800 * c->r[14]);
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 5) goto item;
    GNEW_TASK_TO(c, 76, vst::F_060659BA, vst::TALLY_PROMPT_TASK, 0x060654D2u, 0x060654E0u);
    wr16(c->r[0] + 8, 72);
    wr16(c->r[0] + 10, 176);
    wr32(c->r[0] + 12, 0x13000);
    GNEW_TASK_TO(c, 36, vst::F_06065B10, vst::TALLY_NOTE_TASK, 0x060654FAu, 0x06065508u);
    wr16(c->r[0] + 8, 144);
    wr16(c->r[0] + 10, 176);
    wr32(c->r[0] + 12, 0x13800);
    advance();
state1:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x0606555Eu);
    wr32(vst::TALLY_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06065568u);
    advance();
state2:
    if (rd8(rd32(vst::TALLY_FADE_IN) + 8) == 0) goto leave;
    advance();
// Also the way back from a refused question or the pause after a clear: the repeat record is set
// up anew before state 4 reads it.
state3:
    c->r[4] = vst::TALLY_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = UP | DOWN;
    GCALL(c, k0::F_060080C4, 0x06065590u);
    advance();
state4:
    GPAD_READ(c, k0::PAD_ALL, vst::TALLY_PAD, 0x060655A4u);
    c->r[4] = vst::TALLY_REPEAT;
    c->r[5] = vst::TALLY_PAD;
    GCALL(c, k0::F_060080D8, 0x060655B0u);
    // Taken after the repeat call, so whatever that call leaves in the pad record is what gets
    // tested. The copy in R13 must survive the sound of kernel calls below, since later tests
    // still use it.
    c->r[13] = rd16(vst::TALLY_PAD + 4);
    if (c->r[13] & START) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060655C2u);
        wr16(vst::TALLY_ITEM, LEAVE_ITEM);
        set_state(9);
        goto leave;
    }
    if (c->r[13] & A_C) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060655DCu);
        c->r[0] = rds16(vst::TALLY_ITEM);
        // Only items 2 and 3 ask first; the others go straight to the fade-out, and the sequence
        // acts on the item afterwards.
        set_state(c->r[0] == 2 || c->r[0] == 3 ? 5 : 9);
        goto leave;
    }
    if (c->r[13] & UP) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06065606u);
        c->r[0] = rds16(vst::TALLY_ITEM) - 1;
        // Wraps at the top: item 0 gives -1, which is stored as 4. DOWN mirrors this, 4 giving 5
        // and then 0.
        wr16(vst::TALLY_ITEM, (int32_t)c->r[0] < 0 ? LEAVE_ITEM : c->r[0]);
    }
    if (c->r[13] & DOWN) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606562Eu);
        c->r[0] = rds16(vst::TALLY_ITEM) + 1;
        wr16(vst::TALLY_ITEM, (int32_t)c->r[0] > (int32_t)LEAVE_ITEM ? 0 : c->r[0]);
    }
    goto leave;
state5:
    // The answer starts at no, so pressing A or C at once clears nothing.
    wr16(vst::TALLY_CONFIRM_NO, 1);
    advance();
state6:
    GPAD_READ(c, k0::PAD_ALL, vst::TALLY_PAD, 0x0606569Cu);
    c->r[13] = rd16(vst::TALLY_PAD + 4);
    if (c->r[13] & START) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060656AEu);
        wr16(vst::TALLY_ITEM, LEAVE_ITEM);
        set_state(9);
        goto leave;
    }
    // Tested before A and C, so B wins when they arrive together.
    if (c->r[13] & B) {
        set_state(3);
        goto leave;
    }
    if (c->r[13] & A_C) {
        if (rd16(vst::TALLY_CONFIRM_NO) != 0) {
            set_state(3);
            goto leave;
        }
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060656E2u);
        // State 5 is entered only with item 2 or 3, so the other branch means item 3.
        if (rds16(vst::TALLY_ITEM) == 2) {
            GCALL(c, vst::F_0606595C, 0x060656F0u);
        } else {
            GCALL(c, vst::F_06065990, 0x060656F6u);
        }
        set_state(7);
        goto leave;
    }
    // With two answers, LEFT and RIGHT both toggle: from 0, LEFT gives -1 and stores 1, while
    // RIGHT gives 1; from 1, both store 0.
    if (c->r[13] & LEFT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606570Au);
        c->r[0] = rds16(vst::TALLY_CONFIRM_NO) - 1;
        wr16(vst::TALLY_CONFIRM_NO, (int32_t)c->r[0] < 0 ? 1 : c->r[0]);
    }
    if (c->r[13] & RIGHT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06065732u);
        c->r[0] = rds16(vst::TALLY_CONFIRM_NO) + 1;
        wr16(vst::TALLY_CONFIRM_NO, (int32_t)c->r[0] >= 2 ? 0 : c->r[0]);
    }
    goto leave;
state7:
    wr16(vst::TALLY_WAIT, 64);
    advance();
state8:
    // The value before the decrement is tested. State 7 falls in here with 64, so the calls see 64
    // down to 0, 65 in all, before state 3 is set for the next one.
    c->r[0] = rds16(vst::TALLY_WAIT);
    wr16(vst::TALLY_WAIT, c->r[0] - 1);
    if ((int32_t)c->r[0] <= 0) set_state(3);
    goto leave;
state9:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x0606574Au);
    wr32(vst::TALLY_FADE_OUT, c->r[0]);
    advance();
state10:
    if (rd8(rd32(vst::TALLY_FADE_OUT) + 8) == 0) goto leave;
    GCALL(c, k0::F_06006276, 0x0606576Au);
    advance();
    // Set in the same call that sees the fade-out done; the state has already moved to 11, so the
    // fade is not tested again.
    wr16(c->r[15], 1);
leave:
    c->r[0] = rds16(c->r[15]);
    c->r[15] += 4;
    pop_saves(c, vst::SAVES_060653F0);
    RTS(c);
}

}  // namespace

// 060652AC: the tally menu and the viewing screens its items 0 and 1 open, in turn, until item 4
// (R0 = 0) or the exit combination in any of them (R0 = -1).
SH2_ENTRY void vstart_060652AC(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060652AC);
    // Set once, outside the loop, so this routine does not move the cursor back to item 0 when a
    // viewing screen returns.
    wr16(vst::TALLY_ITEM, 0);
menu:
    GCALL(c, vst::F_06065310, 0x060652BAu);
    // Only the low 16 bits of the result count; minus_1 then hands the full 32-bit -1 to the
    // caller.
    if (sx16(c->r[0]) == 0xFFFFFFFFu) goto minus_1;
    c->r[0] = rds16(vst::TALLY_ITEM);
    if (c->r[0] == 0) {
        GCALL(c, vst::F_06065BD4, 0x060652D2u);
    } else if (c->r[0] == 1) {
        GCALL(c, vst::F_06066414, 0x060652DEu);
    } else {
        c->r[0] = 0;
        goto out;
    }
    if (sx16(c->r[0]) != 0xFFFFFFFFu) goto menu;
minus_1:
    c->r[0] = 0xFFFFFFFFu;
out:
    pop_saves(c, vst::SAVES_060652AC);
    RTS(c);
}

// 060653F0: the tally menu's per-frame routine; R0 = 1 in the frame in which it has finished.
SH2_ENTRY void vstart_060653F0(sh2_ctx *c) {
    tally_frame(c);
}

// 0606588E: a tally menu item, R4 = its record (+8 the item, +10 centre x, +12 y, +16 glyph word,
// +20 the text record); the bar under the selected item, the text loaded again every frame.
SH2_ENTRY void vstart_0606588E(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606588E);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    // The word at +2 is the task's state: 0 builds the text record and falls into the drawing, 1
    // only draws, and other values do nothing.
    if (c->r[0] == 1) goto frame;
    if (c->r[0] != 0) goto out;
    c->r[4] = rd32(vst::TALLY_ITEMS + 4 * rds16(c->r[14] + 8));
    GCALL(c, k0::F_0600A19A, 0x060658A6u);
    // Centres the text by moving left 4 for each unit of the returned length: with centre 160 and
    // a result of 10, x is 120.
    wr16(c->r[14] + 20, rds16(c->r[14] + 10) - (c->r[0] << 2));
    wr16(c->r[14] + 22, rd16(c->r[14] + 12));
    wr16(c->r[14] + 24, 256);
    wr16(c->r[14] + 26, 0);
    wr32(c->r[14] + 32, rd32(vst::TALLY_ITEMS + 4 * rds16(c->r[14] + 8)));
    wr32(c->r[14] + 28, rd32(c->r[14] + 16));
    wr16(c->r[14] + 2, 1);
frame:
    if (rds16(c->r[14] + 8) == rds16(vst::TALLY_ITEM)) {
        // The bar's rectangle, built in the 8 reserved stack bytes: left, top, right, bottom. Item
        // 0 gives 16, 64, 304, 80, leaving a gap of 2 before item 1 at 82.
        wr16(c->r[15], 16);
        wr16(c->r[15] + 2, rd16(c->r[14] + 12));
        wr16(c->r[15] + 4, 304);
        wr16(c->r[15] + 6, rd16(c->r[14] + 12) + 16);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x06065908u);
    }
    // Written before every draw call, not just at set-up; the field is at +16 of the text record
    // that starts at +20.
    wr16(c->r[14] + 36, 1);
    c->r[4] = c->r[14] + 20;
    GCALL(c, k0::F_0600A076, 0x06065916u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606588E);
    RTS(c);
}
