// The reference screens' flow and their frame loops: a three-item menu, the entry grid and the text
// page. The flow runs the menu, the first item's text page, or the grid and the text page of each
// entry chosen there, until the menu is left or a screen answers -1 (the button combination). Each
// screen starts on an emptied task table and returns its result word sign-extended.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

// A screen's opening: system set-up B, zfx2 set-up, the zfx2 word 0x20, the emptied task table and
// the back-screen colour 0; the return points 8, 0x12 and 0x1E after `ret`.
#define REF_SCREEN_OPEN(c, ret)                                                                              \
    do {                                                                                                     \
        GCALL((c), k0::F_06004270, (ret));                                                                   \
        (c)->r[4] = 3;                                                                                       \
        GCALL((c), k0::F_060060E8, (ret) + 0x08u);                                                           \
        wr16(k0::LAYER_ENABLE, 1);                                                                           \
        GCALL((c), k0::F_0600938C, (ret) + 0x12u);                                                           \
        GCALL_ARGS((c), k0::F_06006314, (ret) + 0x1Eu, rd32(k0::BACK_TABLE_PTR), 0, 0);                      \
    } while (0)

// 06068210: the reference flow; R0 = the last screen's R0 (0 back to the start menu, -1 the combination).
SH2_ENTRY void vstart_06068210(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06068210);
    wr16(vst::REF_MENU_CURSOR, 0);
menu:
    GCALL(c, vst::F_06068292, 0x0606821Au);
    if ((int32_t)sx16(c->r[0]) <= 0) goto out;
    if (sx16(c->r[0]) == 1) {
        GCALL_ARGS(c, vst::F_06069090, 0x0606822Cu, vst::REF_FIRST_TEXT);
        if (sx16(c->r[0]) == 0xFFFFFFFFu) goto out;
        goto menu;
    }
    if (sx16(c->r[0]) != 2) goto menu;
    wr16(vst::REF_SELECTION, 0);
grid:
    GCALL(c, vst::F_060687D4, 0x06068248u);
    if ((int32_t)sx16(c->r[0]) <= 0) {
        if (sx16(c->r[0]) == 0xFFFFFFFFu) goto out;
        goto menu;
    }
    GCALL_ARGS(c, vst::F_06069090, 0x06068268u, rd32(vst::REF_ENTRY_TEXTS + 4 * rds16(vst::REF_SELECTION)));
    if (sx16(c->r[0]) == 0xFFFFFFFFu) goto out;
    goto grid;
out:
    pop_saves(c, vst::SAVES_06068210);
    RTS(c);
}

namespace {

// The menu's and the grid's screen loop: the phase and result words, the step, the saves and the
// return points of the opening, the frame loop and the closing.
struct ref_loop_def {
    uint32_t phase, result, step;
    const sh2_saves *saves;
    uint32_t ret_open, ret_frame0, ret_loop, ret_close;
};
const ref_loop_def menu_loop = {vst::REF_MENU_PHASE,  vst::REF_MENU_RESULT, vst::F_0606832A,
                                &vst::SAVES_06068292, 0x0606829Au,          0x060682BEu,
                                0x060682CEu,          0x06068318u};
const ref_loop_def grid_loop = {vst::GRID_PHASE, vst::GRID_RESULT, vst::F_06068918, &vst::SAVES_060687D4,
                                0x060687DCu,     0x06068842u,      0x06068852u,     0x0606889Cu};

// R14 = the leave flag. The grid loads its icon file before the first frame end: to low work RAM (its
// R0 is not looked at), its three parts found by the offsets at its start, its graphics copied to
// zfx1 VRAM.
void ref_loop(sh2_ctx *c, const ref_loop_def &d) {
    push_saves(c, *d.saves);
    REF_SCREEN_OPEN(c, d.ret_open);
    if (&d == &grid_loop) {
        wr32(vst::GRID_FILE, vst::SELECT_FILE_BASE);
        GCALL_ARGS(c, k0::F_06009124, 0x06068808u, vst::GRID_FILE_NAME, vst::SELECT_FILE_BASE);
        c->r[1] = rd32(vst::GRID_FILE);
        wr32(vst::GRID_PATTERNS, c->r[1] + rd32(c->r[1]));
        wr32(vst::GRID_GRAPHICS, c->r[1] + rd32(c->r[1] + 4));
        wr32(vst::GRID_PALETTES, c->r[1] + rd32(c->r[1] + 8));
        wr32(vst::GRID_VRAM, vst::SELECT_VRAM_AT);
        GCALL_ARGS(c, k0::F_060098F4, 0x0606883Cu, vst::SELECT_VRAM_AT, rd32(vst::GRID_GRAPHICS),
                   vst::SELECT_PATTERN_LONGS);
    }
    GCALL(c, k0::F_060043DC, d.ret_frame0);
    wr16(d.phase, 0);
    wr16(d.result, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, d.step, d.result, d.ret_loop);
    GCALL(c, k0::F_0600413A, d.ret_close);
    c->r[0] = rds16(d.result);
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 06068292: the reference menu's screen; R0 = the menu's result word.
SH2_ENTRY void vstart_06068292(sh2_ctx *c) {
    ref_loop(c, menu_loop);
}
// 060687D4: the entry grid's screen, with its icon file; R0 = the grid's result word.
SH2_ENTRY void vstart_060687D4(sh2_ctx *c) {
    ref_loop(c, grid_loop);
}

namespace {

void page_fade(sh2_ctx *c, uint32_t offset) {
    c->r[4] = 99;
    c->r[5] = 0;
    c->r[6] = offset;
}

}  // namespace

// 06069090: the text page, R4 = its text (16-bit codes), kept at the frame's +0; +4 the result
// halfword. The phases run inline in the frame loop, which ends at the top of a pass once the phase
// is 7; every pass, that of phase 7 included, runs the tasks, the colour upload and the frame end.
SH2_ENTRY void vstart_06069090(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06069090);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[4]);
    REF_SCREEN_OPEN(c, 0x0606909Cu);
    GCALL(c, k0::F_060043DC, 0x060690C0u);
    wr16(vst::PAGE_PHASE, 0);
    wr16(c->r[15] + 4, 0);
frame:
    if (rds16(vst::PAGE_PHASE) == 7) goto done;
    GCALL(c, k0::F_06007FF4, 0x060690D2u);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x060690DAu);
        wr16(vst::PAGE_PHASE, 7);
        wr16(c->r[15] + 4, 0xFFFFu);
    }
    switch (rds16(vst::PAGE_PHASE)) {
    case 0: goto phase0;
    case 1: goto phase1;
    case 2: goto phase2;
    case 3: goto phase3;
    case 4: goto phase4;
    case 5: goto phase5;
    case 6: goto phase6;
    default: goto tasks;
    }
phase0:
    GNEW_TASK_ANY(c, 1064, vst::F_06069250, 0x060690FEu, 0x0606910Au);
    wr32(c->r[0] + 8, rd32(c->r[15]));
    wr16(vst::PAGE_PHASE, 1);
    goto tasks;
phase1:
    page_fade(c, 0xFFFFFF00u);
    GCALL(c, k0::F_060071E4, 0x0606911Eu);
    GCALL(c, k0::F_0600626A, 0x06069124u);
    wr16(vst::PAGE_FADE, 0xFF00u);
    wr16(vst::PAGE_PHASE, 2);
    goto tasks;
phase2:
    if ((int32_t)rds16(vst::PAGE_FADE) < 0) {
        page_fade(c, rds16(vst::PAGE_FADE));
        GCALL(c, k0::F_060071E4, 0x06069142u);
        wr16(vst::PAGE_FADE, rds16(vst::PAGE_FADE) + 16);
    } else {
        page_fade(c, 0);
        GCALL(c, k0::F_060071E4, 0x06069156u);
        wr16(vst::PAGE_PHASE, 3);
    }
    goto tasks;
phase3:
    wr16(vst::PAGE_PHASE, 4);
phase4:
    GCALL_ARGS(c, k0::F_06007F68, 0x0606916Cu, k0::PAD_ALL);
    if ((c->r[0] & 0x000Fu) != 0) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06069178u, 1);
        wr16(vst::PAGE_PHASE, 5);
    }
    goto tasks;
phase5:
    wr16(vst::PAGE_FADE, 0);
    wr16(vst::PAGE_PHASE, 6);
phase6:
    if ((int32_t)rds16(vst::PAGE_FADE) > -256) {
        page_fade(c, rds16(vst::PAGE_FADE));
        GCALL(c, k0::F_060071E4, 0x060691A2u);
        wr16(vst::PAGE_FADE, rds16(vst::PAGE_FADE) - 16);
    } else {
        page_fade(c, 0xFFFFFF00u);
        GCALL(c, k0::F_060071E4, 0x060691B6u);
        GCALL(c, k0::F_06006276, 0x060691BCu);
        wr16(vst::PAGE_PHASE, 7);
    }
tasks:
    GCALL(c, k0::F_0600D730, 0x060691C6u);
    GCALL_ARGS(c, k0::F_060071D4, 0x060691CEu, k0::COLOURS);
    GCALL(c, k0::F_060043DC, 0x060691D4u);
    goto frame;
done:
    GCALL(c, k0::F_0600413A, 0x060691DCu);
    c->r[0] = rds16(c->r[15] + 4);
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_06069090);
    RTS(c);
}

#undef REF_SCREEN_OPEN
