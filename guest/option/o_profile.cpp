// The profile screen: its phase routine (set-up, fade in, input on, wait for the cursor task's finish,
// fade out) and its set-up, which allocates the screen's 27 tasks in the freshly cleared task table.
// Its main routine is the options screens' shared frame (o_screen_frame.cpp).
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace opt;

// The set-up. R14 = the counter of the rows, then of the cells; R13 = the glyph base; the layout
// cursors y at [R15] and x at [R15 + 4].
void setup_body(sh2_ctx *c, bool in_cells) {
    if (in_cells) goto cell_alloc;
    push_saves(c, SAVES_06063078);
    c->r[15] -= 8;
    GNEW_TASK_ANY(c, 48, F_06063A40, 0x0606308Au, 0x06063098u);
    GNEW_TASK_TO(c, 40, F_060633F6, PROFILE_CURSOR_TASK, 0x060630A6u, 0x060630B4u);
    wr16(c->r[15] + 4, 56);
    wr16(c->r[15], 56);
    c->r[13] = 0x10800;
    for (c->r[14] = 0; c->r[14] < 6; c->r[14] += 1) {
        if (c->r[14] == 3) {
            wr16(c->r[15] + 4, 184);
            wr16(c->r[15], 56);
        }
        GNEW_TASK_ANY(c, 60, F_06063B44, 0x060630E0u, 0x060630EEu);
        wr16(c->r[0] + 8, c->r[14]);
        wr32(c->r[0] + 12, c->r[13]);
        wr16(c->r[0] + 16, rd16(c->r[15] + 4));
        wr16(c->r[0] + 18, rd16(c->r[15]));
        wr32(PROFILE_ROW_TASK, c->r[0]);
        wr16(c->r[15], rd16(c->r[15]) + 16);
        c->r[13] += 0x400;
    }
    wr16(c->r[15] + 4, 64);
    wr16(c->r[15], 116);
    c->r[13] = 0x12000;
    for (c->r[14] = 0; c->r[14] < 16; c->r[14] += 1) {
        c->r[4] = 116;
        GCALL(c, k0::F_060094F4, 0x0606327Au);
    cell_alloc:
        c->r[4] = 0;
        c->r[5] = 640;
        c->r[6] = c->r[0];
        c->r[7] = F_06063C54;
        GCALL(c, k0::F_06009478, 0x06063288u);
        wr16(c->r[0] + 8, c->r[14]);
        wr16(c->r[0] + 10, rd16(c->r[15] + 4));
        wr16(c->r[0] + 12, rd16(c->r[15]));
        wr32(c->r[0] + 16, c->r[13]);
        wr32(PROFILE_CELL_TASK, c->r[0]);
        wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 64);
        c->r[1] = c->r[14];
        c->r[0] = 4;
        GCALL(c, k0::F_0601B7A4, 0x060632B2u);
        if (c->r[0] == 3) {
            wr16(c->r[15] + 4, 64);
            wr16(c->r[15], rd16(c->r[15]) + 16);
        }
        c->r[13] += 0x800;
    }
    GNEW_TASK_TO(c, 96, F_06063F5A, PROFILE_CHOICE_TASK, 0x060632D8u, 0x060632E6u);
    wr16(c->r[0] + 8, 32);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, 0x1A000);
    GNEW_TASK_TO(c, 76, F_06064118, PROFILE_ERASE_TASK, 0x06063308u, 0x06063316u);
    wr16(c->r[0] + 8, 48);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, 0x1A800);
    GNEW_TASK_TO(c, 140, F_06064266, PROFILE_TALLY_TASK, 0x06063338u, 0x06063346u);
    wr16(c->r[0] + 8, 32);
    wr16(c->r[0] + 10, 192);
    wr32(c->r[0] + 12, 0x1B000);
    c->r[15] += 8;
    pop_saves(c, SAVES_06063078);
    RTS(c);
}

// The phase routine from its dispatch: R14 = the state word, R13 = 0, R0 = the state.
void phase_body(sh2_ctx *c) {
    for (;;) {
        switch (c->r[0]) {
        case 0:
            GCALL(c, F_06063078, 0x06062F90u);
            wr16(PROFILE_INPUT, 0);
            wr16(c->r[14], 1);
            break;
        case 1:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = c->r[13];
            GCALL(c, k0::F_06009AE2, 0x06062FA8u);
            wr32(PROFILE_FADE_IN, c->r[0]);
            GCALL(c, k0::F_0600626A, 0x06062FB2u);
            wr16(c->r[14], 2);
            break;
        case 2:
            if (rds8(rd32(PROFILE_FADE_IN) + 8) == 0) goto zero;
            wr16(c->r[14], 3);
            break;
        case 3:
            wr16(PROFILE_INPUT, 1);
            wr16(c->r[14], 4);
            break;
        case 4:
            if (rds16(rd32(PROFILE_CURSOR_TASK) + 8) == 5) wr16(c->r[14], 5);
            goto zero;
        case 5:
            c->r[4] = 16;
            c->r[5] = 99;
            c->r[6] = c->r[13];
            GCALL(c, k0::F_06009B70, 0x06063020u);
            wr32(PROFILE_FADE_OUT, c->r[0]);
            wr16(c->r[14], 6);
            break;
        case 6:
            if (rds8(rd32(PROFILE_FADE_OUT) + 8) == 0) goto zero;
            GCALL(c, k0::F_06006276, 0x06063048u);
            wr16(c->r[14], 7);
            c->r[0] = 1;
            goto out;
        default: goto zero;
        }
        c->r[0] = rds16(c->r[14]);
    }
zero:
    c->r[0] = c->r[13];
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06062F58);
    RTS(c);
}

}  // namespace

// One step of the screen's phases a frame: R0 = 1 on the frame the screen is over.
SH2_ENTRY void option_06062F58(sh2_ctx *c) {
    push_saves(c, SAVES_06062F58);
    c->r[15] -= 8;
    c->r[14] = PROFILE_STATE;
    c->r[13] = 0;
    c->r[0] = rds16(c->r[14]);
    phase_body(c);
}
SH2_ENTRY void option_06062F68(sh2_ctx *c) {
    phase_body(c);
}

SH2_ENTRY void option_06063078(sh2_ctx *c) {
    setup_body(c, false);
}
SH2_ENTRY void option_0606327A(sh2_ctx *c) {
    setup_body(c, true);
}
