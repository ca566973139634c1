// The options screen: the screen with its frame loop (060606F4 is its loop head), its per-frame step
// (row set, row tasks, fades, the cursor over the rows and the leave entry) with the set-up and cursor
// fragments entered inside it, and the frame task. R0 of the screen: 0, or -1 after the button
// combination. The rows' own tasks change the settings; this screen only moves the cursor.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

// The fade-in of state 1 and the fade-out of state 5 take the same three arguments. They sit in R4
// to R6, so the call has to follow at once.
void fade_args(sh2_ctx *c) {
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
}

// The caller must have 8 bytes reserved at R15. The corners go there as four words and R4 is left
// pointing at them, so a second rectangle overwrites the first.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
}

// The row tasks in the order of their allocation: handler, record bytes, where the task is kept, y,
// and the lowest row set that has the row.
struct row_desc {
    // A row exists when its set is not above the current row set, so set 2 has all ten rows.
    uint32_t handler, size, var, y, set;
};
// The index equals the cursor value that the row's handler compares with. Row 6 needs 32 bytes
// because it keeps its shown value at +28, past the 28 bytes of the others.
constexpr row_desc ROWS[10] = {
    {opt::F_06060DA4, 28, 0x0606F698u, 56, 0},  {opt::F_06061236, 28, 0x0606F6ACu, 68, 0},
    {opt::F_06061328, 28, 0x0606F6B0u, 80, 0},  {opt::F_06060E8E, 28, 0x0606F69Cu, 92, 0},
    {opt::F_06060F6C, 28, 0x0606F6A8u, 104, 0}, {opt::F_06061048, 28, 0x0606F6A0u, 116, 0},
    {opt::F_06061124, 32, 0x0606F6A4u, 128, 0}, {opt::F_06061400, 28, 0x0606F6B4u, 140, 1},
    {opt::F_060614DC, 28, 0x0606F6B8u, 152, 1}, {opt::F_060615B8, 28, 0x0606F6BCu, 164, 2},
};

uint32_t row_set() {
    return rds8(opt::ROW_SET);
}
// One 12-line step below the last row present: 128 + 12 = 140 for set 0, 152 + 12 = 164 for set 1,
// 164 + 12 = 176 for set 2.
uint32_t leave_y() {
    return row_set() == 0 ? 140 : row_set() == 1 ? 164 : 176;
}

// Screen: R14 = the leave flag.
void options_screen(sh2_ctx *c, bool at_loop) {
    // The loop entry skips the push but still reaches the pop at the end, so the saves must
    // already be on the stack.
    if (at_loop) goto loop;
    push_saves(c, opt::SAVES_060606B0);
    GCALL(c, k0::F_06004270, 0x060606C0u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x060606C8u);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x060606D2u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x060606DEu);
    GCALL(c, k0::F_060043DC, 0x060606E4u);
    // State 0 makes the first step run the set-up. The cursor restarts on row 0 each time the
    // screen is opened.
    wr16(opt::SCREEN_STATE, 0);
    wr16(opt::SCREEN_RESULT, 0);
    wr16(opt::CURSOR, 0);
    c->r[14] = 0;
loop:
    GSCREEN_LOOP(c, opt::F_0606074E, opt::SCREEN_RESULT, 0x060606FCu);
    GCALL(c, k0::F_0600413A, 0x06060734u);
    // The word is sign-extended, so a stored 0xFFFF comes back as -1.
    c->r[0] = rds16(opt::SCREEN_RESULT);
    pop_saves(c, opt::SAVES_060606B0);
    RTS(c);
}

enum { AT_STEP, AT_ALLOC, AT_POSITIONS, AT_LEAVE_Y, AT_SETUP_END, AT_UP_SET0 };

// Step. Set-up: R14 = the player, then the row; input: R13 = the pressed word.
void options_step(sh2_ctx *c, int at) {
    switch (at) {
    case AT_ALLOC: goto alloc;
    case AT_POSITIONS: goto positions;
    case AT_LEAVE_Y: goto leave_pos;
    case AT_SETUP_END: goto setup_end;
    case AT_UP_SET0: goto up_set0;
    default: break;
    }
    push_saves(c, opt::SAVES_0606074E);
    switch (rd16(opt::SCREEN_STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    default: goto ret0;
    }
s0:
    wr8(opt::ROW_SET, 0);
    if (rds8(k0::OPT_UNLOCK) != 0) wr8(opt::ROW_SET, 1);
    // Tested after the other flag so that the larger set wins when both are set.
    if (rds8(k0::FREE_SELECT) != 0) wr8(opt::ROW_SET, 2);
    c->r[14] = 0;
// Indices 0 to 5 are tried in turn. The first whose low 16 bits match forces set 2, whatever the
// two flags gave.
held:
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06007F2C, 0x0606079Au);
    if ((c->r[0] & 0xFFFFu) == 0x4634u) {
        wr8(opt::ROW_SET, 2);
        goto alloc;
    }
    c->r[14] += 1;
    if ((int32_t)c->r[14] <= 5) goto held;
alloc:
    c->r[4] = 44;
    GCALL(c, k0::F_060094F4, 0x0606084Cu);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = opt::F_06060C48;
    GCALL(c, k0::F_06009478, 0x06060858u);
    c->r[14] = 0;
row:
    // A skipped row gets no task and its variable is not written, so later code must apply the
    // same test before using that pointer.
    if (ROWS[c->r[14]].set > row_set()) goto next_row;
    c->r[4] = ROWS[c->r[14]].size;
    GCALL(c, k0::F_060094F4, 0x06060870u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = ROWS[c->r[14]].handler;
    GCALL(c, k0::F_06009478, 0x0606087Cu);
    // Kept because the position is written through this pointer further down.
    wr32(ROWS[c->r[14]].var, c->r[0]);
next_row:
    c->r[14] += 1;
    if (c->r[14] < 10) goto row;
    c->r[4] = 28;
    GCALL(c, k0::F_060094F4, 0x060609D0u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = opt::F_06061698;
    GCALL(c, k0::F_06009478, 0x060609DCu);
    wr32(opt::ROW_TASK_LEAVE, c->r[0]);
// The row handlers copy y from +10 into their text record only on their first pass, so x and y
// must be in place before the tasks first run.
positions:
    for (const row_desc &r : ROWS) {
        if (r.set > row_set()) continue;
        wr16(rd32(r.var) + 8, 160);
        wr16(rd32(r.var) + 10, r.y);
    }
leave_pos:
    wr16(rd32(opt::ROW_TASK_LEAVE) + 8, 160);
    wr16(rd32(opt::ROW_TASK_LEAVE) + 10, leave_y());
setup_end:
    wr16(opt::SCREEN_STATE, 1);
    goto ret0;
// States 1 to 4 can all pass in a single call if the fade's byte at +8 is already nonzero;
// otherwise state 2 polls it once per call.
s1:
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x06060A8Eu);
    wr32(opt::SCREEN_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06060A96u);
    wr16(opt::SCREEN_STATE, 2);
s2:
    if (rd8(rd32(opt::SCREEN_FADE_IN) + 8) == 0) goto ret0;
    wr16(opt::SCREEN_STATE, 3);
s3:
    c->r[4] = opt::SCREEN_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    // The mask 0x0030 covers the two bits that move the cursor in state 4.
    c->r[7] = 0x0030;
    GCALL(c, k0::F_060080C4, 0x06060ABAu);
    wr16(opt::SCREEN_STATE, 4);
s4:
    GPAD_READ(c, 12, opt::SCREEN_PAD, 0x06060AC8u);
    c->r[4] = opt::SCREEN_REPEAT;
    c->r[5] = opt::SCREEN_PAD;
    GCALL(c, k0::F_060080D8, 0x06060AD4u);
    // Held in R13 so that the tests below see the same word across the calls between them.
    c->r[13] = rd16(opt::SCREEN_PAD + 4);
    if (c->r[13] & 0x0008u) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060AE4u);
        // Moving the cursor to the leave entry also moves the highlight there, since the tasks
        // compare with this same word.
        wr16(opt::CURSOR, 10);
        wr16(opt::SCREEN_STATE, 5);
        goto ret0;
    }
    // These bits leave only from the leave entry; on the setting rows this step ignores them.
    if (rds16(opt::CURSOR) == 10 && (c->r[13] & 0x8806u)) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06060B06u);
        wr16(opt::SCREEN_STATE, 5);
        goto ret0;
    }
    if (c->r[13] & 0x0010u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060B1Eu);
        wr16(opt::CURSOR, rd16(opt::CURSOR) - 1);
        // Going up from row 0 stores 0xFFFF, which reads back as -1 and wraps to the leave entry,
        // 10.
        if ((int32_t)rds16(opt::CURSOR) < 0) wr16(opt::CURSOR, 10);
        if (row_set() == 0) goto up_set0;
        if (row_set() == 1 && rds16(opt::CURSOR) == 9) wr16(opt::CURSOR, 8);
    }
    goto down;
// Skips the rows that set 0 lacks: up from 10 gives 9, which becomes 6.
up_set0:
    if (rds16(opt::CURSOR) >= 7 && rds16(opt::CURSOR) <= 9) wr16(opt::CURSOR, 6);
// Tested even after an upward move, so with both bits set the two moves are applied in turn.
down:
    if (c->r[13] & 0x0020u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060BA6u);
        wr16(opt::CURSOR, rd16(opt::CURSOR) + 1);
        if ((int32_t)rds16(opt::CURSOR) >= 11) wr16(opt::CURSOR, 0);
        // The same gaps seen from above: in set 0, 6 + 1 = 7 becomes 10; in set 1, 8 + 1 = 9
        // becomes 10.
        if (row_set() == 0 && rds16(opt::CURSOR) >= 7 && rds16(opt::CURSOR) <= 9) wr16(opt::CURSOR, 10);
        if (row_set() == 1 && rds16(opt::CURSOR) == 9) wr16(opt::CURSOR, 10);
    }
    goto ret0;
s5:
    fade_args(c);
    GCALL(c, k0::F_06009B70, 0x06060C0Cu);
    wr32(opt::SCREEN_FADE_OUT, c->r[0]);
    wr16(opt::SCREEN_STATE, 6);
s6:
    if (rd8(rd32(opt::SCREEN_FADE_OUT) + 8) == 0) goto ret0;
    GCALL(c, k0::F_06006276, 0x06060C26u);
    // State 7 has no case, so a further call would just return 0. This is the one path that
    // returns 1.
    wr16(opt::SCREEN_STATE, 7);
    c->r[0] = 1;
    pop_saves(c, opt::SAVES_0606074E);
    RTS(c);
ret0:
    c->r[0] = 0;
    pop_saves(c, opt::SAVES_0606074E);
    RTS(c);
}

// Frame task: R14 = the record; text record at +8 (title), ASCII text record at +28 (footer).
// 06060CFE continues the drawing at the boxed rectangle, with the frame and its rectangle pushed.
void frame_task(sh2_ctx *c, bool at_box) {
    if (at_box) goto box;
    push_saves(c, opt::SAVES_06060C48);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    // The word at +2 is the task's stage: 0 fills both text records once, then 1 draws on every
    // pass.
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = opt::SCREEN_TITLE;
        GCALL(c, k0::F_0600A19A, 0x06060C5Cu);
        // Four pixels per unit of R0 are taken off the centre 160, so a result of 10 puts x at
        // 120.
        wr16(c->r[14] + 8, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 10, 16);
        wr16(c->r[14] + 12, 0x0100);
        wr16(c->r[14] + 14, 0);
        wr32(c->r[14] + 16, 0x00010000u);
        wr32(c->r[14] + 20, opt::SCREEN_TITLE);
        wr16(c->r[14] + 24, 1);
        c->r[4] = opt::SCREEN_FOOTER;
        GCALL(c, k0::F_0600A49C, 0x06060C8Au);
        wr16(c->r[14] + 28, 160 - 4 * c->r[0]);
        wr16(c->r[14] + 30, 208);
        wr16(c->r[14] + 32, 0x0100);
        wr16(c->r[14] + 34, 0);
        wr32(c->r[14] + 36, opt::SCREEN_FOOTER);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) != 1) goto out;
    rect(c, 64, 12, 256, 36);
    c->r[5] = 0;
    c->r[6] = 20;
    GCALL(c, k0::F_06005E26, 0x06060CC4u);
    rect(c, 64, 12, 256, 36);
    c->r[5] = 64;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06060CD4u);
box:
    // The bottom edge is 12 below the leave entry's y, as in 140 + 12 = 152, and the top edge is 4
    // above the first row at 56.
    rect(c, 16, 52, 304, row_set() == 0 ? 152 : row_set() == 1 ? 176 : 188);
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x06060D1Eu);
    rect(c, 80, 206, 240, 218);
    c->r[5] = 0;
    GCALL(c, k0::F_06005E98, 0x06060D36u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x06060D40u);
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_0600A422, 0x06060D4Au);
out:
    // The rectangle has to be dropped before the pops, which expect R15 at the saves.
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06060C48);
    RTS(c);
}

// Leave entry task: R14 = the record; +8 x, +10 y, ASCII text record at +12. The label is centred
// again every frame.
void leave_task(sh2_ctx *c) {
    push_saves(c, opt::SAVES_06061698);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        // Copied only on the first pass, so a later change of +10 would move the highlight but not
        // the label.
        wr16(c->r[14] + 14, rd16(c->r[14] + 10));
        wr16(c->r[14] + 18, 0);
        wr16(c->r[14] + 16, 256);
        wr32(c->r[14] + 20, opt::LEAVE_LABEL);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) != 1) goto out;
    if (rd16(opt::CURSOR) == 10) {
        uint32_t x = rds16(c->r[14] + 8), y = rds16(c->r[14] + 10);
        // With x = 160 and y = 140 the bar spans 16 to 304 and 138 to 150, the same shape as the
        // setting rows' bar.
        rect(c, x - 144, y - 2, x + 144, y + 10);
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x060616E8u);
    }
    c->r[4] = opt::LEAVE_LABEL;
    GCALL(c, k0::F_0600A49C, 0x060616F2u);
    wr16(c->r[14] + 12, rd16(c->r[14] + 8) - 4 * c->r[0]);
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_0600A422, 0x06061702u);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06061698);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_060606B0(sh2_ctx *c) {
    options_screen(c, false);
}
SH2_ENTRY void option_060606F4(sh2_ctx *c) {
    options_screen(c, true);
}
SH2_ENTRY void option_0606074E(sh2_ctx *c) {
    options_step(c, AT_STEP);
}
SH2_ENTRY void option_06060844(sh2_ctx *c) {
    options_step(c, AT_ALLOC);
}
// Needs the row set and the task pointers already stored; the loop there does not use R14.
SH2_ENTRY void option_060609EE(sh2_ctx *c) {
    options_step(c, AT_POSITIONS);
}
SH2_ENTRY void option_06060A58(sh2_ctx *c) {
    options_step(c, AT_LEAVE_Y);
}
SH2_ENTRY void option_06060A78(sh2_ctx *c) {
    options_step(c, AT_SETUP_END);
}
// R13 must hold the pressed word, because the downward test follows.
SH2_ENTRY void option_06060B7A(sh2_ctx *c) {
    options_step(c, AT_UP_SET0);
}
SH2_ENTRY void option_06060C48(sh2_ctx *c) {
    frame_task(c, false);
}
// R14 must already be the record, since the load from R4 is skipped.
SH2_ENTRY void option_06060CFE(sh2_ctx *c) {
    frame_task(c, true);
}
SH2_ENTRY void option_06061698(sh2_ctx *c) {
    leave_task(c);
}
