// The attribute allocation screen's per-frame routine: creates the screen's fourteen tasks, fades in,
// moves the row cursor, runs the confirm dialog and fades out. The tasks draw and change the points.
//
// R13 = the record count routine, R12 = the allocation, R11 = 640 while the tasks are made. Locals:
// +0 the result word (u16).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// Three bits, and any one of them confirms. B is a separate bit, and the dialog tests it first, so
// B held together with a confirm button goes back.
constexpr uint32_t CONFIRM = 0x000Eu, B = 0x0001u, UP = 0x0010u, DOWN = 0x0020u, LEFT_RIGHT = 0x00C0u;

enum flow_at { AT_START, AT_ROW_INDEXES, AT_GLYPHS, AT_LAST_GLYPHS, AT_END_OF_3 };

// Also used with k = 6 to 12 for the rows and the dialog, so ALLOC_ROW_TASKS must lie 24 bytes
// after ALLOC_TASKS and ALLOC_DIALOG 48 bytes after it.
uint32_t task(uint32_t k) {
    return rd32(vst::ALLOC_TASKS + 4 * k);
}
void place(uint32_t k, uint32_t x, uint32_t y) {
    wr16(task(k) + 8, x);
    wr16(task(k) + 10, y);
}
void set_state(uint32_t s) {
    wr16(vst::ALLOC_STATE, s);
}

// Runs the step named by ALLOC_STATE. A state that finishes without waiting falls into the next
// one in the same call: the first call goes through 0 and 1 and stops in 2 if the fade's byte is
// still 0. The order of the labels is therefore part of the logic.
void flow(sh2_ctx *c, int at) {
    switch (at) {
    case AT_ROW_INDEXES: goto row_indexes;
    case AT_GLYPHS: goto glyphs;
    case AT_LAST_GLYPHS: goto last_glyphs;
    case AT_END_OF_3: goto end_of_3;
    default: break;
    }
    push_saves(c, vst::SAVES_0606339C);
    c->r[15] -= 4;
    // Every exit returns this word, and only the end of state 8 changes it.
    wr16(c->r[15], 0);
    switch (rd16(vst::ALLOC_STATE)) {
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
    c->r[13] = k0::F_060094F4;
    c->r[12] = k0::F_06009478;
    c->r[11] = 640;
    // This task's record is not kept, because nothing is written into it later.
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 8, 0, c->r[11], vst::F_0606389A, 0x060633D6u, 0x060633E4u);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 36, 0, c->r[11], vst::F_06063B1C, 0x060633F0u, 0x060633FEu);
    wr32(vst::ALLOC_TASKS, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 64, 0, c->r[11], vst::F_06063BB4, 0x0606340Cu, 0x0606341Au);
    wr32(vst::ALLOC_TASKS + 4, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 72, 0, c->r[11], vst::F_06063A7E, 0x06063428u, 0x06063436u);
    wr32(vst::ALLOC_TASKS + 8, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 36, 0, c->r[11], vst::F_06063C4E, 0x06063444u, 0x06063452u);
    wr32(vst::ALLOC_TASKS + 12, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 72, 0, c->r[11], vst::F_06063CD0, 0x06063460u, 0x0606346Eu);
    wr32(vst::ALLOC_TASKS + 16, c->r[0]);
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 92, 0, c->r[11], vst::F_06063DB6, 0x0606347Cu, 0x0606348Au);
    wr32(vst::ALLOC_TASKS + 20, c->r[0]);
    c->r[14] = 0;
rows:
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 100, 0, c->r[11], vst::F_06063EB2, 0x0606349Au, 0x060634A8u);
    wr32(vst::ALLOC_ROW_TASKS + 4 * c->r[14], c->r[0]);
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 6) goto rows;
    GNEW_TASK_VIA(c, c->r[13], c->r[12], 76, 0, c->r[11], vst::F_0606392E, 0x060634C6u, 0x060634D4u);
    wr32(vst::ALLOC_DIALOG, c->r[0]);
    // Row 0 is done apart from the loop because the entry at row_indexes starts with row 1.
    wr16(rd32(vst::ALLOC_ROW_TASKS) + 12, 0);
    c->r[3] = rd32(vst::ALLOC_ROW_TASKS + 4);
    c->r[0] = 1;
// Each row's set-up uses this index to pick its attribute bytes and label, and its per-frame code
// compares it with ALLOC_CURSOR.
row_indexes:
    // R3 = row 1's record, R0 = its index
    for (; c->r[0] < 6; ++c->r[0]) wr16(rd32(vst::ALLOC_ROW_TASKS + 4 * c->r[0]) + 12, c->r[0]);
    c->r[3] = task(0);
    c->r[1] = 0x10000;
glyphs:
    // R3 = the slot label's task, R1 = its glyph word
    wr32(c->r[3] + 12, c->r[1]);
    // Task 2, the picture, is left out: it has no glyph word, and its drawing object starts at
    // +12. The words are 0x800 apart because a task also uses offsets inside its own range, such
    // as +0x400 for a second text.
    wr32(task(1) + 12, 0x10800);
    wr32(task(3) + 12, 0x11000);
    wr32(task(4) + 12, 0x11800);
    wr32(task(5) + 12, 0x12000);
    // A row keeps its glyph word at +28, since +12 holds its index. Row 2 gets 0x15000, and row 3
    // goes on at 0x15800.
    for (c->r[1] = 0; c->r[1] < 3; ++c->r[1])
        wr32(rd32(vst::ALLOC_ROW_TASKS + 4 * c->r[1]) + 28, 0x14000 + 0x800 * c->r[1]);
    c->r[0] = 0x15800;
last_glyphs:
    // R0 = row 3's glyph word
    for (c->r[1] = 3; c->r[1] < 6; ++c->r[1], c->r[0] += 0x800)
        wr32(rd32(vst::ALLOC_ROW_TASKS + 4 * c->r[1]) + 28, c->r[0]);
    wr32(rd32(vst::ALLOC_DIALOG) + 12, 0x17000);
    place(0, 104, 18);
    place(1, 104, 34);
    place(2, 56, 74);
    place(3, 136, 18);
    place(4, 104, 50);
    place(5, 104, 86);
    // Rows are 16 apart: row 0 at y = 102, row 5 at 182, which ends just above the dialog at 200.
    for (c->r[1] = 0; c->r[1] < 6; ++c->r[1]) place(6 + c->r[1], 16, 102 + 16 * c->r[1]);
    place(12, 160, 200);
    // The phase tells the row and dialog tasks what to do: 0 shows the cursor bar but ignores the
    // pad, 1 lets the cursor's row change points, 2 shows the dialog instead of the bar, 3 shows
    // neither.
    wr16(vst::ALLOC_PHASE, 0);
    set_state(1);
state1:
    c->r[4] = 16;
    c->r[5] = 0x63;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x060636D2u);
    wr32(vst::ALLOC_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x060636DCu);
    set_state(2);
state2:
    // Polled once per call until the byte at +8 of the fade's record is nonzero.
    if (rd8(rd32(vst::ALLOC_FADE_IN) + 8) == 0) goto leave;
    set_state(3);
// Reached after the fade-in and again when the dialog is declined, so phase 1 and the key repeat
// are set anew each time.
state3:
    c->r[4] = vst::ALLOC_REPEAT_UD;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = UP | DOWN;
    GCALL(c, k0::F_060080C4, 0x0606377Cu);
    wr16(vst::ALLOC_PHASE, 1);
    c->r[1] = rd16(vst::ALLOC_STATE);
end_of_3:
    set_state(c->r[1] + 1);
state4:
    GPAD_READ(c, k0::PAD_ALL, vst::ALLOC_PAD, 0x060637A6u);
    c->r[4] = vst::ALLOC_REPEAT_UD;
    c->r[5] = vst::ALLOC_PAD;
    GCALL(c, k0::F_060080D8, 0x060637B2u);
    // Confirm wins over a cursor move in the same frame. Leaving here makes the dialog read the
    // pad in a later call.
    if (rd16(vst::ALLOC_PAD + 4) & CONFIRM) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x060637C2u);
        set_state(5);
        goto leave;
    }
    if (rd16(vst::ALLOC_PAD + 4) & UP) {
        wr16(vst::ALLOC_CURSOR, rd16(vst::ALLOC_CURSOR) - 1);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060637E0u);
    }
    if (rd16(vst::ALLOC_PAD + 4) & DOWN) {
        wr16(vst::ALLOC_CURSOR, rd16(vst::ALLOC_CURSOR) + 1);
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060637FCu);
    }
    // The signed read matters: 0 - 1 is stored as 0xFFFF and must read as -1 to wrap to row 5.
    // Read unsigned, it would pass the next test and become row 0.
    if ((int32_t)rds16(vst::ALLOC_CURSOR) < 0) wr16(vst::ALLOC_CURSOR, 5);
    if ((int32_t)rds16(vst::ALLOC_CURSOR) >= 6) wr16(vst::ALLOC_CURSOR, 0);
    goto leave;
state5:
    wr16(vst::ALLOC_PHASE, 2);
    // The dialog opens with the accept choice marked.
    wr16(vst::ALLOC_CONFIRM_NO, 0);
    set_state(6);
state6:
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06063830u);
    // Going back undoes nothing: the points stay as the rows left them.
    if (c->r[0] & B) {
        set_state(3);
        goto leave;
    }
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x06063842u);
    if (c->r[0] & CONFIRM) {
        if (rd16(vst::ALLOC_CONFIRM_NO) != 0) {
            set_state(3);
            goto leave;
        }
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606385Au);
        set_state(7);
        goto leave;
    }
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x0606386Au);
    // With two choices, either direction just flips 0 and 1.
    if (c->r[0] & LEFT_RIGHT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06063876u);
        wr16(vst::ALLOC_CONFIRM_NO, rd16(vst::ALLOC_CONFIRM_NO) ^ 1);
    }
    goto leave;
state7:
    wr16(vst::ALLOC_PHASE, 3);
    c->r[4] = 16;
    c->r[5] = 0x63;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x06063714u);
    wr32(vst::ALLOC_FADE_OUT, c->r[0]);
    set_state(8);
state8:
    if (rd8(rd32(vst::ALLOC_FADE_OUT) + 8) == 0) goto leave;
    GCALL(c, k0::F_06006276, 0x0606373Au);
    // State 9 has no case, so later calls leave with 0 and the 1 below is returned once.
    set_state(9);
    wr16(c->r[15], 1);
leave:
    c->r[0] = rds16(c->r[15]);
    c->r[15] += 4;
    pop_saves(c, vst::SAVES_0606339C);
    RTS(c);
}

}  // namespace

// 0606339C: no arguments; R0 = 1 in the frame in which the screen has closed, else 0.
SH2_ENTRY void vstart_0606339C(sh2_ctx *c) {
    // Only this entry pushes the saves and makes room for the result word. The others join midway
    // and need that stack layout already in place, because the shared exit pops it.
    flow(c, AT_START);
}
// 06063504: state 0 after row 0's index: R3 = row 1's record, R0 = 1.
SH2_ENTRY void vstart_06063504(sh2_ctx *c) {
    flow(c, AT_ROW_INDEXES);
}
// 0606352A: state 0's glyph words: R3 = the slot label's task, R1 = 0x10000.
SH2_ENTRY void vstart_0606352A(sh2_ctx *c) {
    flow(c, AT_GLYPHS);
}
// 060635E0: state 0's last glyph words from row 3's (R0 = 0x15800) and the positions, then states 1-3.
SH2_ENTRY void vstart_060635E0(sh2_ctx *c) {
    flow(c, AT_LAST_GLYPHS);
}
// 06063796: the end of state 3: state = R1 + 1, then state 4.
SH2_ENTRY void vstart_06063796(sh2_ctx *c) {
    flow(c, AT_END_OF_3);
}
