// The reference menu: its per-frame step (tasks, fades, UP and DOWN over three items with key repeat,
// A or C to choose, START to leave), its title and item tasks, and the entry grid's title task, which
// differs from the menu's only in its texts and panel. The menu's result: 1 the first
// item, 2 the second, 0 the third or START.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t C_OR_A = 0x0006u, START = 0x0008u, UP = 0x0010u, DOWN = 0x0020u;

void set_phase(uint32_t p) {
    wr16(vst::REF_MENU_PHASE, p);
}
uint32_t pressed() {
    return rd16(vst::REF_MENU_PAD + 4);
}

}  // namespace

// 0606832A: R0 = 1 in the frame in which the fade-out has ended, else 0; the answer is kept at the
// frame's +4. Set-up: R14 = the item, R13 = its glyph value.
SH2_ENTRY void vstart_0606832A(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606832A);
    c->r[15] -= 8;
    wr16(c->r[15] + 4, 0);
    switch (rds16(vst::REF_MENU_PHASE)) {
    case 0: goto phase0;
    case 1: goto phase1;
    case 2: goto phase2;
    case 3: goto phase3;
    case 4: goto phase4;
    case 5: goto phase5;
    case 6: goto phase6;
    default: goto out;
    }
phase0:
    GNEW_TASK_ANY(c, 44, vst::F_060685E0, 0x06068360u, 0x0606836Cu);
    c->r[14] = 0;
    c->r[13] = 0x00010800u;
item:
    GNEW_TASK_ANY(c, 40, vst::F_060686E6, 0x0606837Au, 0x06068386u);
    wr16(c->r[0] + 8, c->r[14]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, c->r[14] == 2 ? 112 : 64 + 18 * c->r[14]);
    wr32(c->r[0] + 16, c->r[13]);
    c->r[13] += 0x800;
    c->r[14] += 1;
    if ((int32_t)c->r[14] < 3) goto item;
    set_phase(1);
    goto out;
phase1:
    GFADE(c, k0::F_06009AE2, 16, 99, vst::REF_MENU_FADE_IN, 0x060683C4u);
    GCALL(c, k0::F_0600626A, 0x060683CEu);
    set_phase(2);
phase2:
    if (!gtask_done(vst::REF_MENU_FADE_IN)) goto out;
    set_phase(3);
phase3:
    GCALL_ARGS(c, k0::F_060080C4, 0x060683F4u, vst::REF_MENU_REPEAT, 32, 4, UP | DOWN);
    set_phase(4);
phase4:
    GPAD_READ(c, k0::PAD_ALL, vst::REF_MENU_PAD, 0x0606840Cu);
    GCALL_ARGS(c, k0::F_060080D8, 0x06068418u, vst::REF_MENU_REPEAT, vst::REF_MENU_PAD);
    if (pressed() & START) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068428u, 1);
        wr16(vst::REF_MENU_CURSOR, 2);
        wr16(vst::REF_MENU_RESULT, 0);
        set_phase(5);
        goto out;
    }
    if (pressed() & C_OR_A) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068450u, 1);
        wr16(vst::REF_MENU_RESULT, rds16(vst::REF_MENU_CURSOR) == 2 ? 0 : rds16(vst::REF_MENU_CURSOR) + 1);
        set_phase(5);
        goto out;
    }
    if (pressed() & UP) {
        GCALL_ARGS(c, k0::F_060084E4, 0x0606847Cu, 0);
        c->r[0] = rds16(vst::REF_MENU_CURSOR) - 1;
        if ((int32_t)c->r[0] < 0) c->r[0] = 2;
        wr16(vst::REF_MENU_CURSOR, c->r[0]);
    }
    if (pressed() & DOWN) {
        GCALL_ARGS(c, k0::F_060084E4, 0x060684A2u, 0);
        c->r[0] = rds16(vst::REF_MENU_CURSOR) + 1;
        if ((int32_t)c->r[0] >= 3) c->r[0] = 0;
        wr16(vst::REF_MENU_CURSOR, c->r[0]);
    }
    goto out;
phase5:
    GFADE(c, k0::F_06009B70, 16, 99, vst::REF_MENU_FADE_OUT, 0x060684D2u);
    set_phase(6);
phase6:
    if (!gtask_done(vst::REF_MENU_FADE_OUT)) goto out;
    GCALL(c, k0::F_06006276, 0x060684F2u);
    wr16(c->r[15] + 4, 1);
    set_phase(7);
out:
    c->r[0] = rds16(c->r[15] + 4);
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606832A);
    RTS(c);
}

namespace {

// The rectangle {x0, y0, x1, y1} in the frame at R15, and R4 on it.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr32(c->r[15], x0 << 16 | (y0 & 0xFFFFu));
    wr32(c->r[15] + 4, x1 << 16 | (y1 & 0xFFFFu));
    c->r[4] = c->r[15];
}

// The title tasks of the menu and of the entry grid, R4 = the block: +8 the title's text record,
// +28 the bottom line's ASCII record, both centred on x 160; the title bar, the screen's panel, the
// strip behind the bottom line. The grid's panel holds the 8 x 6 cells of 24 pixels from (16, 48).
struct title_def {
    uint32_t title, foot;
    const sh2_saves *saves;
    uint32_t ret[4];
};
const title_def menu_title = {vst::REF_MENU_TITLE,
                              vst::REF_MENU_FOOT,
                              &vst::SAVES_060685E0,
                              {0x060685F6u, 0x06068622u, 0x06068664u, 0x060686B2u}};
const title_def grid_title = {vst::GRID_TITLE,
                              vst::GRID_FOOT,
                              &vst::SAVES_06068B4E,
                              {0x06068B64u, 0x06068B90u, 0x06068BD2u, 0x06068D40u}};

// R13 = k of the grid lines.
void title_task(sh2_ctx *c, const title_def &d) {
    push_saves(c, *d.saves);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    GCALL_ARGS(c, k0::F_0600A19A, d.ret[0], d.title);
    wr16(c->r[14] + 8, 160 - (c->r[0] << 2));
    wr16(c->r[14] + 10, 16);
    wr16(c->r[14] + 12, 256);
    wr16(c->r[14] + 14, 0);
    wr32(c->r[14] + 16, 0x00010000u);
    wr32(c->r[14] + 20, d.title);
    wr16(c->r[14] + 24, 1);
    GCALL_ARGS(c, k0::F_0600A49C, d.ret[1], d.foot);
    wr16(c->r[14] + 28, 160 - (c->r[0] << 2));
    wr16(c->r[14] + 30, 208);
    wr16(c->r[14] + 32, 256);
    wr16(c->r[14] + 34, 0);
    wr32(c->r[14] + 36, d.foot);
    wr16(c->r[14] + 2, 1);
draw:
    rect(c, 64, 12, 256, 36);
    GCALL_ARGS(c, k0::F_06005E26, d.ret[2], c->r[15], 0, 20);
    GCALL_ARGS(c, k0::F_06005DC6, d.ret[2] + 0x12u, c->r[15], 256, 2);
    if (&d == &menu_title) {
        rect(c, 16, 60, 304, 132);
        GCALL_ARGS(c, k0::F_06005D4C, d.ret[2] + 0x30u, c->r[15], 0, 2);
        goto strip;
    }
    rect(c, 12, 44, 308, 196);
    GCALL_ARGS(c, k0::F_06005D4C, d.ret[2] + 0x30u, c->r[15], 0, 2);
    rect(c, 16, 48, 209, 193);
    GCALL_ARGS(c, k0::F_06005DC6, d.ret[2] + 0x4Eu, c->r[15], 256, 2);
    rect(c, 16, 48, 209, 193);
    GCALL_ARGS(c, k0::F_06005E26, d.ret[2] + 0x60u, c->r[15], 64, 19);
    for (c->r[13] = 0; c->r[13] < 4; ++c->r[13]) {
        rect(c, 16 + 48 * c->r[13], 48, 41 + 48 * c->r[13], 193);
        GCALL_ARGS(c, k0::F_06005DC6, d.ret[2] + 0x8Eu, c->r[15], 256, 2);
    }
    for (c->r[13] = 0; c->r[13] < 3; ++c->r[13]) {
        rect(c, 16, 48 + 48 * c->r[13], 209, 73 + 48 * c->r[13]);
        GCALL_ARGS(c, k0::F_06005DC6, d.ret[2] + 0xC2u, c->r[15], 256, 2);
    }
strip:
    rect(c, 80, 206, 240, 218);
    GCALL_ARGS(c, k0::F_06005E98, d.ret[3], c->r[15], 0);
    GCALL_ARGS(c, k0::F_0600A076, d.ret[3] + 0x08u, c->r[14] + 8);
    GCALL_ARGS(c, k0::F_0600A422, d.ret[3] + 0x10u, c->r[14] + 28);
out:
    c->r[15] += 8;
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 060685E0: the menu's title task.
SH2_ENTRY void vstart_060685E0(sh2_ctx *c) {
    title_task(c, menu_title);
}
// 06068B4E: the entry grid's frame task: title, panel, the grid area and its lines.
SH2_ENTRY void vstart_06068B4E(sh2_ctx *c) {
    title_task(c, grid_title);
}

// 060686E6: an item task, R4 = its block: +8 the item, +10 the centre x, +12 y, +16 the glyph value,
// +20 the text record; the highlight bar (288 x 16, centred on x) under the cursor's item.
SH2_ENTRY void vstart_060686E6(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060686E6);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 1) goto draw;
    if (rd16(c->r[14] + 2) != 0) goto out;
    GCALL_ARGS(c, k0::F_0600A19A, 0x060686FCu, rd32(vst::REF_MENU_ITEMS + 4 * rds16(c->r[14] + 8)));
    wr16(c->r[14] + 20, rds16(c->r[14] + 10) - (c->r[0] << 2));
    wr16(c->r[14] + 22, rd16(c->r[14] + 12));
    wr16(c->r[14] + 24, 256);
    wr16(c->r[14] + 26, 0);
    wr32(c->r[14] + 28, rd32(c->r[14] + 16));
    wr32(c->r[14] + 32, rd32(vst::REF_MENU_ITEMS + 4 * rds16(c->r[14] + 8)));
    wr16(c->r[14] + 36, 1);
    wr16(c->r[14] + 2, 1);
draw:
    if (rds16(vst::REF_MENU_CURSOR) == rds16(c->r[14] + 8)) {
        rect(c, rds16(c->r[14] + 10) - 144, rds16(c->r[14] + 12), rds16(c->r[14] + 10) + 144,
             rds16(c->r[14] + 12) + 16);
        GCALL_ARGS(c, k0::F_06005E26, 0x06068754u, c->r[15], 64, 19);
    }
    GCALL_ARGS(c, k0::F_0600A076, 0x0606875Eu, c->r[14] + 20);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_060686E6);
    RTS(c);
}
