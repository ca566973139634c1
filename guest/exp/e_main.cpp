// The module entry and its main loop, and the experience screen's set-up and frame loop. The mode
// manager enters 06060000; the loop shows the experience screen, and after a join the joining screen
// and the experience screen again. R0 = 0 when the screen ended normally, -1 after the combination.
#include "guest/common/idioms.h"
#include "guest/exp/exp.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// 06060004: R13 = -1, R11 = the join-pad byte, R12 = the joining screen, R14 = the screen's result.
void exp_main(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06060000, 1);
    c->r[13] = 0xFFFFFFFFu;
    c->r[11] = xp::JOIN_PAD;
    c->r[12] = xp::F_060614F0;
again:
    GCALL(c, xp::F_06060040, 0x06060016u);
    c->r[14] = c->r[0];
    if ((c->r[14] & 0xFFFFu) == 0xFFFFu || (c->r[14] & 0xFFFFu) == 0) {
        c->r[0] = c->r[14];
        goto leave;
    }
    c->r[4] = rds8(c->r[11]);
    GCALL(c, c->r[12], 0x0606002Au);
    if ((c->r[0] & 0xFFFFu) != 0xFFFFu) goto again;
    c->r[0] = c->r[13];
leave:
    pop_saves(c, xp::SAVES_06060000);
    RTS(c);
}

// The experience screen. R14 = the leaving flag of the frame loop.
void exp_screen(sh2_ctx *c) {
    push_saves(c, xp::SAVES_06060040);
    GCALL(c, k0::F_06004270, 0x0606004Cu);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x06060054u);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x0606005Cu);
    c->r[4] = 0x00070000u;
    c->r[5] = 0x00080000u;
    GCALL(c, k0::F_06005BE0, 0x06060066u);
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x0606006Eu);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x0606007Au);
    wr16(k0::COLOURS + 2 * 1073, 0x83E0);
    wr16(k0::COLOURS + 2 * 1074, 0x801F);
    wr16(k0::COLOURS + 2 * 1075, 0xFC00);
    wr16(k0::COLOURS + 2 * 1076, 0xC1CE);
    GCALL(c, k0::F_060043DC, 0x06060090u);
    wr16(xp::STATE, 0);
    wr16(xp::RESULT, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, xp::F_0606016C, xp::RESULT, 0x060600A4u);
    GCALL(c, k0::F_0600413A, 0x060600DEu);
    c->r[0] = rds16(xp::RESULT);
    pop_saves(c, xp::SAVES_06060040);
    RTS(c);
}

}  // namespace

// 06060000: the story module's entry stub (pushes R14, R14 = 0, continues at 06060004), shared.
SH2_SAME(0x06060000, game_06060000)
SH2_ENTRY void exp_06060004(sh2_ctx *c) {
    exp_main(c);
}
SH2_ENTRY void exp_06060040(sh2_ctx *c) {
    exp_screen(c);
}
