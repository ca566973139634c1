// The sound-test screen: the screen with its frame loop (a push chain of one-instruction entries in
// front of it) and its per-frame step (seven tasks, fades, the cursor over six rows, the input flag
// the rows read), with two fragments of its set-up. What the rows play is their own affair; the
// screen puts the sound mode back to 0 on the way out when a row changed it.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

void fade_args(sh2_ctx *c) {
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
}

// Screen: R14 = the leave flag.
void sound_screen(sh2_ctx *c, int pushed) {
    push_saves(c, opt::SAVES_06061E9C, pushed);
    GCALL(c, k0::F_06004270, 0x06061EB6u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06061EBEu);
    wr16(k0::LAYER_ENABLE, 1);  // the call's delay slot
    GCALL(c, k0::F_0600938C, 0x06061EC8u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06061ED4u);
    GCALL(c, k0::F_060043DC, 0x06061EDAu);
    wr16(opt::SND_STATE, 0);
    wr16(opt::SND_RESULT, 0);
    wr16(opt::SND_MODE_FLAG, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, opt::F_06061F48, opt::SND_RESULT, 0x06061EECu);
    if (rd16(opt::SND_MODE_FLAG) != 0) {
        c->r[4] = 0;
        GCALL(c, k0::F_06008A0C, 0x06061F28u);
    }
    GCALL(c, k0::F_0600413A, 0x06061F2Eu);
    c->r[0] = rds16(opt::SND_RESULT);
    pop_saves(c, opt::SAVES_06061E9C);
    RTS(c);
}

// The tasks in the order of their allocation: handler, record bytes, where the record is kept.
struct task_desc {
    uint32_t handler, size, var;
};
constexpr task_desc TASKS[7] = {
    {opt::F_0606228A, 44, 0},
    {opt::F_060623A2, 100, 0x0606F73Cu},
    {opt::F_06062598, 100, 0x0606F740u},
    {opt::F_0606288C, 100, 0x0606F744u},
    {opt::F_06062A82, 100, 0x0606F748u},
    {opt::F_06062C4A, 100, 0x0606F74Cu},
    {opt::F_06062DFE, 100, 0x0606F750u},
};
// The rows' fields, in the order they are written: where the record is kept, y, glyph area.
struct row_place {
    uint32_t var, y, glyph;
};
constexpr row_place PLACES[6] = {
    {0x0606F740u, 64, 0x10800},  {0x0606F73Cu, 80, 0x11000},  {0x0606F744u, 96, 0x11800},
    {0x0606F74Cu, 112, 0x12000}, {0x0606F748u, 128, 0x12800}, {0x0606F750u, 152, 0x13000},
};
void place(uint32_t var, uint32_t y, uint32_t glyph) {
    wr16(rd32(var) + 10, 160);
    wr16(rd32(var) + 12, y);
    wr32(rd32(var) + 16, glyph);
}

enum { AT_STEP, AT_ROW3_Y, AT_LAST_ROW };

// Step: R14 = the state's address, R13 = the cursor's, R8 = the input flag's, R12 = 0; the result
// word at R15, with the task index below it during the allocations.
void sound_step(sh2_ctx *c, int at) {
    switch (at) {
    case AT_ROW3_Y: goto row3_y;
    case AT_LAST_ROW: goto last_row;
    default: break;
    }
    push_saves(c, opt::SAVES_06061F48);
    c->r[15] -= 4;
    wr32(c->r[15], 0);
    c->r[8] = opt::SND_INPUT;
    c->r[12] = 0;
    c->r[13] = opt::SND_CURSOR;
    c->r[14] = opt::SND_STATE;
    switch (rd16(c->r[14])) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    default: goto out;
    }
s0:
    push(c, 0);
task:
    c->r[4] = TASKS[rd32(c->r[15])].size;
    GCALL(c, k0::F_060094F4, 0x06061F86u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = TASKS[rd32(c->r[15])].handler;
    GCALL(c, k0::F_06009478, 0x06061F92u);
    if (TASKS[rd32(c->r[15])].var != 0) wr32(TASKS[rd32(c->r[15])].var, c->r[0]);
    wr32(c->r[15], rd32(c->r[15]) + 1);
    if (rd32(c->r[15]) < 7) goto task;
    c->r[15] += 4;
    for (int k = 0; k < 3; ++k) place(PLACES[k].var, PLACES[k].y, PLACES[k].glyph);
    c->r[0] = 112;
    c->r[1] = 0x0606F74Cu;
    c->r[2] = 10;
    c->r[4] = 160;
    c->r[5] = 0x12000;
    c->r[6] = 128;
    wr16(rd32(c->r[1]) + c->r[2], c->r[4]);
row3_y:
    wr16(rd32(c->r[1]) + 12, c->r[0]);
    wr32(rd32(c->r[1]) + 16, c->r[5]);
    wr16(rd32(0x0606F748u) + 10, c->r[4]);
    wr16(rd32(0x0606F748u) + 12, c->r[6]);
    wr32(rd32(0x0606F748u) + 16, 0x12800);
    c->r[1] = 0x0606F750u;
    c->r[2] = rd32(c->r[1]);
    c->r[5] = 0x13000;
last_row:
    wr16(c->r[2] + 10, c->r[4]);
    wr16(c->r[2] + 12, 152);
    wr32(c->r[2] + 16, c->r[5]);
    wr16(c->r[13], c->r[12]);
    wr16(c->r[8], c->r[12]);
    wr16(c->r[14], 1);
s1:
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x0606210Cu);
    wr32(opt::SND_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06062114u);
    wr16(c->r[14], 2);
s2:
    if (rd8(rd32(opt::SND_FADE_IN) + 8) == 0) goto out;
    wr16(c->r[14], 3);
s3:
    wr16(c->r[8], 1);
    c->r[4] = opt::SND_REPEAT;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = 0x0030;
    GCALL(c, k0::F_060080C4, 0x0606213Au);
    wr16(c->r[14], 4);
s4:
    GPAD_READ(c, 12, opt::SND_PAD, 0x0606214Au);
    c->r[4] = opt::SND_REPEAT;
    c->r[5] = opt::SND_PAD;
    GCALL(c, k0::F_060080D8, 0x06062156u);
    if (rds16(c->r[13]) == 5 && (rd16(opt::SND_PAD + 4) & 0x0006u)) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x0606216Cu);
        wr16(c->r[14], 5);
        wr16(c->r[8], 0);
        goto out;
    }
    if (rd16(opt::SND_PAD + 4) & 0x0008u) {
        c->r[4] = 1;
        GCALL(c, k0::F_060084E4, 0x06062184u);
        wr16(c->r[13], 5);
        wr16(c->r[14], 5);
        wr16(c->r[8], 0);
        goto out;
    }
    if (rd16(opt::SND_PAD + 4) & 0x0010u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060621A2u);
        wr16(c->r[13], rd16(c->r[13]) - 1);
        if ((int32_t)rds16(c->r[13]) < 0) wr16(c->r[13], 5);
    }
    if (rd16(opt::SND_PAD + 4) & 0x0020u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060621C4u);
        wr16(c->r[13], rd16(c->r[13]) + 1);
        if (rds16(c->r[13]) == 6) wr16(c->r[13], 0);
    }
    goto out;
s5:
    fade_args(c);
    GCALL(c, k0::F_06009B70, 0x060621E6u);
    wr32(opt::SND_FADE_OUT, c->r[0]);
    wr16(c->r[14], 6);
s6:
    if (rd8(rd32(opt::SND_FADE_OUT) + 8) == 0) goto out;
    GCALL(c, k0::F_06006276, 0x06062200u);
    wr32(c->r[15], 1);
    wr16(c->r[14], 7);
out:
    c->r[0] = rd32(c->r[15]);
    c->r[15] += 4;
    pop_saves(c, opt::SAVES_06061F48);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06061E9C(sh2_ctx *c) {
    sound_screen(c, 0);
}
SH2_ENTRY void option_06061E9E(sh2_ctx *c) {
    sound_screen(c, 1);
}
SH2_ENTRY void option_06061EA0(sh2_ctx *c) {
    sound_screen(c, 2);
}
SH2_ENTRY void option_06061EA2(sh2_ctx *c) {
    sound_screen(c, 3);
}
SH2_ENTRY void option_06061EA4(sh2_ctx *c) {
    sound_screen(c, 4);
}
SH2_ENTRY void option_06061EA6(sh2_ctx *c) {
    sound_screen(c, 5);
}
SH2_ENTRY void option_06061EA8(sh2_ctx *c) {
    sound_screen(c, 6);
}
SH2_ENTRY void option_06061EAA(sh2_ctx *c) {
    sound_screen(c, 7);
}
SH2_ENTRY void option_06061F48(sh2_ctx *c) {
    sound_step(c, AT_STEP);
}
SH2_ENTRY void option_060620D0(sh2_ctx *c) {
    sound_step(c, AT_ROW3_Y);
}
SH2_ENTRY void option_060620F6(sh2_ctx *c) {
    sound_step(c, AT_LAST_ROW);
}
