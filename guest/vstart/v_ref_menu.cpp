// The per-frame steps of the reference menu and of the entry grid, and their title tasks, which differ
// only in their texts and panels; the menu's item task. Both steps set up their tasks, fade in, turn key
// repeat on, take input until a choice and fade out. The menu: UP and DOWN over three items, A or C
// choose (1 the first item, 2 the second, 0 the third), START leaves with 0. The grid: the four
// directions over 48 cells that wrap as one line, A or C choose an available entry (1), START leaves
// with 0; entry i is available when every entry is open or its id's flag is set.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t C_OR_A = 0x0006u, START = 0x0008u, UP = 0x0010u, DOWN = 0x0020u, LEFT = 0x0040u,
                   RIGHT = 0x0080u;

struct step_def {
    uint32_t phase, result, fade_in, fade_out, pad, repeat, repeat_buttons;
    const sh2_saves *saves;
    uint32_t ret_fade_in, ret_fade_out;  // each the first of its phase's calls, the next ones 0xA and 0x20 on
    uint32_t ret_pad;                    // the pad read, the repeat 0xC on
};
const step_def menu_step = {vst::REF_MENU_PHASE,
                            vst::REF_MENU_RESULT,
                            vst::REF_MENU_FADE_IN,
                            vst::REF_MENU_FADE_OUT,
                            vst::REF_MENU_PAD,
                            vst::REF_MENU_REPEAT,
                            UP | DOWN,
                            &vst::SAVES_0606832A,
                            0x060683C4u,
                            0x060684D2u,
                            0x0606840Cu};
const step_def grid_step = {
    vst::GRID_PHASE,  vst::GRID_RESULT,         vst::GRID_FADE_IN,    vst::GRID_FADE_OUT, vst::GRID_PAD,
    vst::GRID_REPEAT, UP | DOWN | LEFT | RIGHT, &vst::SAVES_06068918, 0x060689B4u,        0x06068B02u,
    0x060689FCu};

bool entry_open(uint32_t i) {
    return rd8(k0::FREE_SELECT) != 0 || rds8(k0::AVAILABLE + rds16(k0::SOUND_SET_INDEX + 2 * i)) != 0;
}
int32_t selection() {
    return (int32_t)rds16(vst::REF_SELECTION);
}

// R0 = 1 in the frame in which the fade-out has ended, else 0; the answer is kept at the frame's +4.
// Menu set-up: R14 = the item, R13 = its glyph value. Grid input: R14 = the move.
void ref_step(sh2_ctx *c, const step_def &d) {
    const bool menu = &d == &menu_step;
    push_saves(c, *d.saves);
    c->r[15] -= 8;
    wr16(c->r[15] + 4, 0);
    switch (rds16(d.phase)) {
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
    if (!menu) goto grid_setup;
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
    wr16(d.phase, 1);
    goto out;  // the menu's set-up frame ends here
grid_setup:
    GNEW_TASK_ANY(c, 44, vst::F_06068B4E, 0x06068950u, 0x0606895Cu);
    GNEW_TASK_ANY(c, 2708, vst::F_06068D9A, 0x06068966u, 0x06068972u);
    GNEW_TASK_ANY(c, 28, vst::F_06068F60, 0x0606897Cu, 0x06068988u);
    if (selection() < 0) wr16(vst::REF_SELECTION, vst::GRID_CELLS - 1);
    if (selection() >= (int32_t)vst::GRID_CELLS) wr16(vst::REF_SELECTION, 0);
    wr16(d.phase, 1);
phase1:
    GFADE(c, k0::F_06009AE2, 16, 99, d.fade_in, d.ret_fade_in);
    GCALL(c, k0::F_0600626A, d.ret_fade_in + 0x0Au);
    wr16(d.phase, 2);
phase2:
    if (!gtask_done(d.fade_in)) goto out;
    wr16(d.phase, 3);
phase3:
    GCALL_ARGS(c, k0::F_060080C4, d.ret_fade_in + 0x30u, d.repeat, 32, 4, d.repeat_buttons);
    wr16(d.phase, 4);
phase4:
    GPAD_READ(c, k0::PAD_ALL, d.pad, d.ret_pad);
    GCALL_ARGS(c, k0::F_060080D8, d.ret_pad + 0x0Cu, d.repeat, d.pad);
    if (rd16(d.pad + 4) & START) {
        GCALL_ARGS(c, k0::F_060084E4, d.ret_pad + 0x1Cu, 1);
        if (menu) wr16(vst::REF_MENU_CURSOR, 2);
        wr16(d.result, 0);
        wr16(d.phase, 5);
        goto out;
    }
    if (!menu) goto grid_input;
    if (rd16(d.pad + 4) & C_OR_A) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068450u, 1);
        wr16(d.result, rds16(vst::REF_MENU_CURSOR) == 2 ? 0 : rds16(vst::REF_MENU_CURSOR) + 1);
        wr16(d.phase, 5);
        goto out;
    }
    if (rd16(d.pad + 4) & UP) {
        GCALL_ARGS(c, k0::F_060084E4, 0x0606847Cu, 0);
        c->r[0] = rds16(vst::REF_MENU_CURSOR) - 1;
        if ((int32_t)c->r[0] < 0) c->r[0] = 2;
        wr16(vst::REF_MENU_CURSOR, c->r[0]);
    }
    if (rd16(d.pad + 4) & DOWN) {
        GCALL_ARGS(c, k0::F_060084E4, 0x060684A2u, 0);
        c->r[0] = rds16(vst::REF_MENU_CURSOR) + 1;
        if ((int32_t)c->r[0] >= 3) c->r[0] = 0;
        wr16(vst::REF_MENU_CURSOR, c->r[0]);
    }
    goto out;
grid_input:
    if ((rd16(d.pad + 4) & C_OR_A) != 0 && selection() < (int32_t)vst::GRID_ENTRIES &&
        entry_open(selection())) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068A6Au, 1);
        wr16(d.result, 1);
        wr16(d.phase, 5);
        goto out;
    }
    // every direction pressed plays the sound; the last decides the move
    c->r[14] = 0;
    if (rd16(d.pad + 4) & LEFT) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068A90u, 0);
        c->r[14] = 0xFFFFFFFFu;
    }
    if (rd16(d.pad + 4) & RIGHT) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068AA4u, 0);
        c->r[14] = 1;
    }
    if (rd16(d.pad + 4) & UP) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068AB8u, 0);
        c->r[14] = 0xFFFFFFF8u;
    }
    if (rd16(d.pad + 4) & DOWN) {
        GCALL_ARGS(c, k0::F_060084E4, 0x06068ACCu, 0);
        c->r[14] = 8;
    }
    c->r[0] = selection() + c->r[14];
    if ((int32_t)c->r[0] < 0) c->r[0] += vst::GRID_CELLS;
    if ((int32_t)c->r[0] >= (int32_t)vst::GRID_CELLS) c->r[0] -= vst::GRID_CELLS;
    wr16(vst::REF_SELECTION, c->r[0]);
    goto out;
phase5:
    GFADE(c, k0::F_06009B70, 16, 99, d.fade_out, d.ret_fade_out);
    wr16(d.phase, 6);
phase6:
    if (!gtask_done(d.fade_out)) goto out;
    GCALL(c, k0::F_06006276, d.ret_fade_out + 0x20u);
    wr16(c->r[15] + 4, 1);
    wr16(d.phase, 7);
out:
    c->r[0] = rds16(c->r[15] + 4);
    c->r[15] += 8;
    pop_saves(c, *d.saves);
    RTS(c);
}

}  // namespace

// 0606832A: the reference menu's step.
SH2_ENTRY void vstart_0606832A(sh2_ctx *c) {
    ref_step(c, menu_step);
}
// 06068918: the entry grid's step; the kept selection is clamped into 0-47 in the set-up, whose frame
// goes on with the fade-in.
SH2_ENTRY void vstart_06068918(sh2_ctx *c) {
    ref_step(c, grid_step);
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
