// The slot editor: once per frame while a cursor edits, it changes the field of the slot_selection row
// under the cursor that the cursor's column names (mode, character cell and colour variant,
// distribution kind, level, letter) and reports when the player leaves the field.
//
// R14 = the cursor record, R13 = the sound routine, R12 = slot_selection, R11 = 1, R10 = the result,
// R9 = 0 (the cell in column 1), R8 = the button tested.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t B = 0x0001u, C = 0x0002u, A = 0x0004u, START = 0x0008u, CONFIRM = 0x000Eu;
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, LEFT = 0x0040u, RIGHT = 0x0080u;
constexpr uint32_t Z = 0x1000u, Y = 0x2000u, X = 0x4000u, VARIANT_KEYS = 0x700Fu;

enum editor_at { AT_START, AT_MODE_RIGHT, AT_LEAVE_SILENT };

uint32_t pressed(sh2_ctx *c) {
    return rd16(c->r[14] + vst::CUR_PAD + 4);
}
uint32_t row(sh2_ctx *c) {
    return c->r[12] + vst::SEL_ROW * rds16(c->r[14] + vst::CUR_ROW);
}
uint32_t work(sh2_ctx *c) {
    return rds16(c->r[14] + vst::CUR_WORK);
}
void set_work(sh2_ctx *c, uint32_t v) {
    wr16(c->r[14] + vst::CUR_WORK, v);
}

// One step of the working value with the column's wrap: below 0 becomes top, above top becomes 0.
void step_work(sh2_ctx *c, int32_t d, int32_t top) {
    int32_t v = (int32_t)work(c) + d;
    set_work(c, v < 0 ? top : v > top ? 0 : v);
}
// The level's wrap: by 200 either way.
void step_level(sh2_ctx *c, int32_t d) {
    int32_t v = (int32_t)work(c) + d;
    if (v < 0) v += 200;
    if (v >= 200) v -= 200;
    set_work(c, v);
}

// The code of each editing step; the step's offset is looked up in the module's table at every call.
constexpr uint32_t TABLE = 0x06061C54u, BASE = 0x06061C4Cu;

void editor(sh2_ctx *c, int at) {
    if (at == AT_MODE_RIGHT) goto mode_right;
    if (at == AT_LEAVE_SILENT) goto leave_silent;
    push_saves(c, vst::SAVES_06061BD4);
    c->r[14] = c->r[4];
    c->r[13] = k0::F_060084E4;
    c->r[12] = k0::SLOT_SELECTION;
    c->r[11] = 1;
    c->r[10] = 0;
    c->r[9] = 0;
    if (rd16(c->r[14] + vst::CUR_EDIT_STEP) == 0) {
        c->r[0] = rds16(c->r[14] + vst::CUR_COLUMN);
        if (c->r[0] < 5) wr16(c->r[14] + vst::CUR_EDIT_STEP, 2 * c->r[0] + 1);
    }
    c->r[0] = rds16(c->r[14] + vst::CUR_EDIT_STEP) - 1;
    if (c->r[0] >= 10) goto done;
    c->r[0] = BASE + rds16(TABLE + 2 * c->r[0]);
    switch (c->r[0]) {
    case BASE + 28: c->r[1] = 0; goto enter;
    case BASE + 38: goto edit_mode;
    case BASE + 172: c->r[1] = 1; goto enter;
    case BASE + 182: goto edit_grid;
    case BASE + 584: c->r[1] = 2; goto enter;
    case BASE + 594: goto edit_kind;
    case BASE + 730: c->r[1] = 3; goto enter;
    case BASE + 740: goto edit_level;
    case BASE + 946: c->r[1] = 4; goto enter;
    case BASE + 956: goto edit_letter;
    default: GJUMP(c, c->r[0]);
    }

enter:
    wr16(c->r[14] + vst::CUR_EDIT_COLUMN, c->r[1]);
    wr16(c->r[14] + vst::CUR_EDIT_STEP, rd16(c->r[14] + vst::CUR_EDIT_STEP) + 1);
    switch (c->r[1]) {
    case 0: goto edit_mode;
    case 1: goto edit_grid;
    case 2: goto edit_kind;
    case 3: goto edit_level;
    default: goto edit_letter;
    }

    // Columns 0, 2, 3 and 4: B leaves silently, START, A or C leave with the confirmation sound;
    // otherwise the directions step the working copy, which is written back.
edit_mode:
    if (pressed(c) & B) goto leave_silent;
    if (pressed(c) & CONFIRM) goto leave_confirmed;
    set_work(c, rd16(row(c) + vst::SEL_MODE));
    c->r[0] = pressed(c);
    c->r[8] = LEFT;
    if (c->r[0] & c->r[8]) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061CBAu);
        step_work(c, -1, 2);
        c->r[0] = pressed(c);
    }
    c->r[8] = RIGHT;
mode_right:
    if (c->r[0] & c->r[8]) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061CD2u);
        step_work(c, 1, 2);
    }
    wr16(row(c) + vst::SEL_MODE, work(c));
    goto done;

edit_kind:
    if (pressed(c) & B) goto leave_silent;
    if (pressed(c) & CONFIRM) goto leave_confirmed;
    set_work(c, rds8(row(c) + vst::SEL_KIND));
    if (pressed(c) & LEFT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061EC2u);
        step_work(c, -1, 2);
    }
    if (pressed(c) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061EE6u);
        step_work(c, 1, 2);
    }
    wr8(row(c) + vst::SEL_KIND, work(c));
    goto done;

edit_level:
    if (pressed(c) & B) goto leave_silent;
    if (pressed(c) & CONFIRM) goto leave_confirmed;
    set_work(c, rds16(row(c) + vst::SEL_LEVEL));
    if (pressed(c) & LEFT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061F5Au);
        step_level(c, -1);
    }
    if (pressed(c) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061F7Eu);
        step_level(c, 1);
    }
    if (pressed(c) & UP) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061FA2u);
        step_level(c, -10);
    }
    if (pressed(c) & DOWN) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061FC6u);
        step_level(c, 10);
    }
    wr16(row(c) + vst::SEL_LEVEL, work(c));
    goto done;

edit_letter:
    if (pressed(c) & B) goto leave_silent;
    if (pressed(c) & CONFIRM) goto leave_confirmed;
    set_work(c, rds16(row(c) + vst::SEL_LETTER));
    if (pressed(c) & LEFT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06062032u);
        step_work(c, -1, 6);
    }
    if (pressed(c) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06062056u);
        step_work(c, 1, 6);
    }
    wr16(row(c) + vst::SEL_LETTER, work(c));
    goto done;

    // Column 1: a variant button on a cell that may be chosen sets the colour variant and leaves;
    // otherwise the directions move over the 8 x 6 grid.
edit_grid:
    if ((pressed(c) & VARIANT_KEYS) == 0) goto grid_move;
    c->r[4] = rds16(row(c) + vst::SEL_GRID);
    GCALL(c, vst::F_060620A0, 0x06061D1Au);
    if ((c->r[0] & 0xFFu) == 0) goto grid_move;
    c->r[0] = pressed(c);
    if (c->r[0] & C)
        c->r[1] = 0;
    else if (c->r[0] & B)
        c->r[1] = 1;
    else if (c->r[0] & A)
        c->r[1] = 2;
    else if (c->r[0] & Z)
        c->r[1] = 3;
    else if (c->r[0] & Y)
        c->r[1] = 4;
    else if (c->r[0] & X)
        c->r[1] = 5;
    else {
        GRANDOM_MOD(c, 6, 0x06061D8Au, 0x06061D92u);
        c->r[1] = c->r[0];
    }
    wr16(row(c) + vst::SEL_VARIANT, c->r[1]);
    goto leave_confirmed;
grid_move:
    c->r[9] = rds16(row(c) + vst::SEL_GRID);
    if (pressed(c) & LEFT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061DC2u);
        c->r[0] = c->r[9] - 1;
        c->r[9] = (int32_t)c->r[0] < 0 ? vst::GRID_RANDOM : c->r[0];
    }
    if (pressed(c) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061DE6u);
        c->r[0] = c->r[9] + 1;
        c->r[9] = (int32_t)c->r[0] >= 48 ? 0 : c->r[0];
    }
    if (pressed(c) & UP) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061E0Au);
        c->r[0] = c->r[9] - 8;
        c->r[9] = (int32_t)c->r[0] < 0 ? c->r[0] + 48 : c->r[0];
    }
    if (pressed(c) & DOWN) {
        c->r[4] = 0;
        GCALL(c, c->r[13], 0x06061E2Eu);
        c->r[0] = c->r[9] + 8;
        c->r[9] = (int32_t)c->r[0] >= 48 ? c->r[0] - 48 : c->r[0];
    }
    wr16(row(c) + vst::SEL_GRID, c->r[9]);
    goto done;

leave_confirmed:
    c->r[4] = 1;
    GCALL(c, c->r[13], 0x06061E8Cu);
leave_silent:
    c->r[10] = c->r[11];
done:
    c->r[0] = c->r[10];
    pop_saves(c, vst::SAVES_06061BD4);
    RTS(c);
}

}  // namespace

// 06061BD4: R4 = the cursor record; R0 = 1 when the player leaves the field this frame, else 0.
SH2_ENTRY void vstart_06061BD4(sh2_ctx *c) {
    editor(c, AT_START);
}
// 06061CC6: column 0 after its LEFT test: R0 = the newly pressed word, R8 = RIGHT (registers above).
SH2_ENTRY void vstart_06061CC6(sh2_ctx *c) {
    editor(c, AT_MODE_RIGHT);
}
// 06061EA6: the exit that leaves the field without a sound: R0 = 1.
SH2_ENTRY void vstart_06061EA6(sh2_ctx *c) {
    editor(c, AT_LEAVE_SILENT);
}
