// The versus start menu: the per-frame routine (tasks, fades, the pads) and its title and row tasks.
// UP and DOWN move vs_menu_row, LEFT and RIGHT change vs_menu_count on row 1, START, A or C confirm
// the row and remember the player who confirmed it.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CONFIRM = 0x000Eu;  // START, A, C
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, LEFT = 0x0040u, RIGHT = 0x0080u;

void advance() {
    wr16(vst::MENU_STATE, rd16(vst::MENU_STATE) + 1);
}

}  // namespace

// 060601DA: R0 = 1 in the frame in which the menu has finished, else 0. R14 = the row or player index
// of the loops, R13 = the confirming row.
SH2_ENTRY void vstart_060601DA(sh2_ctx *c) {
    push_saves(c, vst::SAVES_060601DA);
    switch (rds16(vst::MENU_STATE)) {
    case 0: goto state0;
    case 1: goto state1;
    case 2: goto state2;
    case 3: goto state3;
    case 4: goto state4;
    case 5: goto state5;
    case 6: goto state6;
    case 7: goto state7;
    default: goto zero;
    }

state0:
    c->r[4] = 44;
    GCALL(c, k0::F_060094F4, 0x060601F8u);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_0606062C;
    GCALL(c, k0::F_06009478, 0x06060206u);
    c->r[14] = 0;
rows:
    c->r[4] = 60;
    GCALL(c, k0::F_060094F4, 0x06060212u);
    c->r[6] = c->r[0];
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[7] = vst::F_060606D8;
    GCALL(c, k0::F_06009478, 0x06060220u);
    wr16(c->r[0] + 8, c->r[14]);
    wr16(c->r[0] + 10, 160);
    wr16(c->r[0] + 12, c->r[14] == 6 ? 168 : 56 + 18 * c->r[14]);
    wr32(c->r[0] + 16, 0x00010800u + 0x800 * c->r[14]);
    c->r[14] += 1;
    if (c->r[14] < 7) goto rows;
    wr16(vst::MENU_INPUT_ON, 0);
    advance();
state1:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009AE2, 0x0606026Cu);
    wr32(vst::MENU_FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06060276u);
    advance();
state2:
    if (rd8(rd32(vst::MENU_FADE_IN) + 8) == 0) goto zero;
    advance();
state3:
    wr16(vst::MENU_INPUT_ON, 1);
    c->r[4] = vst::MENU_REPEAT_UD;
    c->r[5] = 32;
    c->r[6] = 4;
    c->r[7] = UP | DOWN;
    GCALL(c, k0::F_060080C4, 0x060602A0u);
    c->r[4] = vst::MENU_REPEAT_LR;
    c->r[5] = 32;
    c->r[6] = 2;
    c->r[7] = LEFT | RIGHT;
    GCALL(c, k0::F_060080C4, 0x060602AEu);
    advance();
state4:
    GPAD_READ(c, k0::PAD_ALL, vst::MENU_PAD, 0x060602BEu);
    c->r[4] = vst::MENU_REPEAT_UD;
    c->r[5] = vst::MENU_PAD;
    GCALL(c, k0::F_060080D8, 0x060602CAu);
    c->r[4] = vst::MENU_REPEAT_LR;
    c->r[5] = vst::MENU_PAD;
    GCALL(c, k0::F_060080D8, 0x060602D6u);
    c->r[4] = k0::PAD_ALL;
    GCALL(c, k0::F_06007F68, 0x060602E0u);
    if (c->r[0] & CONFIRM) goto confirm;
    // the moves use the pad record's newly pressed word, repeats included
    if (rd16(vst::MENU_PAD + 4) & UP) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x060602F4u);
        c->r[0] = rds16(k0::VS_MENU_ROW) - 1;
        if ((int32_t)c->r[0] < 0) c->r[0] = 6;
        wr16(k0::VS_MENU_ROW, c->r[0]);
    }
    if (rd16(vst::MENU_PAD + 4) & DOWN) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606031Au);
        c->r[0] = rds16(k0::VS_MENU_ROW) + 1;
        if ((int32_t)c->r[0] > 6) c->r[0] = 0;
        wr16(k0::VS_MENU_ROW, c->r[0]);
    }
    if (rds16(k0::VS_MENU_ROW) != 1) goto zero;
    if (rd16(vst::MENU_PAD + 4) & LEFT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x0606034Au);
        c->r[0] = rds16(k0::OPT_TIME_LIMIT) - 1;
        if ((int32_t)c->r[0] < 1) c->r[0] = 99;
        wr16(k0::OPT_TIME_LIMIT, c->r[0]);
    }
    if (rd16(vst::MENU_PAD + 4) & RIGHT) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060370u);
        c->r[0] = rds16(k0::OPT_TIME_LIMIT) + 1;
        if ((int32_t)c->r[0] > 99) c->r[0] = 1;
        wr16(k0::OPT_TIME_LIMIT, c->r[0]);
    }
    goto zero;

confirm:
    c->r[4] = 1;
    GCALL(c, k0::F_060084E4, 0x06060392u);
    c->r[13] = rds16(k0::VS_MENU_ROW);
    if (c->r[13] == 0 || c->r[13] == 1 || c->r[13] == 4) {
        // every confirming player in turn: the highest stays
        c->r[14] = 0;
    up_scan:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06007F68, 0x060603A6u);
        if (c->r[0] & CONFIRM) {
            if (c->r[13] == 4) {
                wr8(vst::MENU_ROW4_PLAYER, c->r[14]);
            } else {
                GCALL(c, k0::F_06007DBA, 0x060603BAu);
                wr8(k0::CONFIRM_PAD, c->r[14]);
            }
        }
        c->r[14] += 1;
        if (c->r[14] < 6) goto up_scan;
    } else if (c->r[13] == 3) {
        // from the top down: the lowest stays
        c->r[14] = 5;
    down_scan:
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06007F68, 0x060603E2u);
        if (c->r[0] & CONFIRM) wr8(k0::MAPPING_PLAYER, c->r[14]);
        c->r[14] -= 1;
        if ((int32_t)c->r[14] >= 0) goto down_scan;
    }
    advance();
    goto zero;

state5:
    c->r[4] = 16;
    c->r[5] = 99;
    c->r[6] = 0;
    GCALL(c, k0::F_06009B70, 0x0606040Eu);
    wr32(vst::MENU_FADE_OUT, c->r[0]);
    advance();
state6:
    if (rd8(rd32(vst::MENU_FADE_OUT) + 8) == 0) goto zero;
    GCALL(c, k0::F_06006276, 0x0606042Cu);
    advance();
state7:
    advance();
    c->r[0] = 1;
    pop_saves(c, vst::SAVES_060601DA);
    RTS(c);

zero:
    c->r[0] = 0;
    pop_saves(c, vst::SAVES_060601DA);
    RTS(c);
}

namespace {

void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
}

}  // namespace

// 0606062C: the menu's title task: the header bar, the panel box and the title centred on x 160.
SH2_ENTRY void vstart_0606062C(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606062C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 1) goto draw;
    if (c->r[0] != 0) goto out;
    c->r[4] = vst::MENU_TITLE;
    GCALL(c, k0::F_0600A19A, 0x0606063Eu);
    gtext16(c->r[14] + 8, 160 - (c->r[0] << 2), 16, 0x00010000u, vst::MENU_TITLE);
    wr16(c->r[14] + 2, 1);
draw:
    rect(c, 64, 12, 256, 36);
    c->r[4] = c->r[15];
    c->r[5] = 256;
    c->r[6] = 2;
    GCALL(c, k0::F_06005DC6, 0x06060686u);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 20;
    GCALL(c, k0::F_06005E26, 0x06060692u);
    rect(c, 16, 52, 304, 188);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x060606B0u);
    c->r[4] = c->r[14] + 8;
    GCALL(c, k0::F_0600A076, 0x060606BAu);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606062C);
    RTS(c);
}

namespace {

// The row task. Locals: +0 the rectangle, +8 the number's codes. R14 = the record, R12 = the length
// routine, R13 = the number's digit count.
void row_task(sh2_ctx *c, bool at_test) {
    if (at_test) goto test;
    push_saves(c, vst::SAVES_060606D8);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0600A19A;
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = rd32(vst::MENU_LABELS + (rds16(c->r[14] + 8) << 2));
        GCALL(c, c->r[12], 0x060606E6u);
        gtext16(c->r[14] + 20, rds16(c->r[14] + 10) - (c->r[0] << 2), rds16(c->r[14] + 12),
                rd32(c->r[14] + 16), rd32(vst::MENU_LABELS + (rds16(c->r[14] + 8) << 2)));
        wr16(c->r[14] + 2, 1);
    }
    c->t = rd16(c->r[14] + 2) == 1;
test:
    if (!c->t) goto out;
    if (rds16(c->r[14] + 8) == rds16(k0::VS_MENU_ROW)) {
        rect(c, 16, rds16(c->r[14] + 12), 304, rds16(c->r[14] + 12) + 16);
        c->r[4] = c->r[15];
        c->r[5] = 64;
        c->r[6] = 19;
        GCALL(c, k0::F_06005E26, 0x0606071Au);
    }
    if (rds16(c->r[14] + 8) == 1) {
        c->r[4] = rds16(k0::OPT_TIME_LIMIT);
        c->r[5] = c->r[15] + 8;
        c->r[6] = 0xFFFFFFFEu;  // two codes, left-aligned
        GCALL(c, k0::F_0600A1EE, 0x06060730u);
        c->r[13] = c->r[0];
        wr16(c->r[15] + 8 + (c->r[13] << 1), 0xFFFF);
        c->r[4] = rd32(c->r[14] + 32);
        GCALL(c, c->r[12], 0x0606073Eu);
        c->r[0] = (c->r[0] + c->r[13]) << 2;  // 4 x (length + digits)
        wr16(c->r[14] + 20, rds16(c->r[14] + 10) + (c->r[13] << 3) - c->r[0]);
        gtext16(c->r[14] + 40, rds16(c->r[14] + 10) - c->r[0], rds16(c->r[14] + 12),
                rd32(c->r[14] + 16) + 0x400, c->r[15] + 8);
        c->r[4] = c->r[14] + 40;
        GCALL(c, k0::F_0600A076, 0x06060790u);
    }
    c->r[4] = c->r[14] + 20;
    GCALL(c, k0::F_0600A076, 0x0606079Au);
out:
    c->r[15] += 16;
    pop_saves(c, vst::SAVES_060606D8);
    RTS(c);
}

}  // namespace

// 060606D8: a menu row task: the highlight on the current row, the label, and on row 1 the number in
// front of it, both centred together.
SH2_ENTRY void vstart_060606D8(sh2_ctx *c) {
    row_task(c, false);
}
// 060606F4: the test of task state 1: R14 = the record, R12 = the length routine, T = state is 1,
// the 16 bytes of locals in place.
SH2_ENTRY void vstart_060606F4(sh2_ctx *c) {
    row_task(c, true);
}
