// The versus start module's main routine: loads the fonts and the background, then runs the start menu
// and the screens of the row chosen there until a match is set up, the menu is left or the exit
// combination is used. 06060000 is the shared entry stub (R14, R13 pushed), 06060004 the rest.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)

namespace {

// A screen's result word, as the routine tests it: the low 16 bits, signed.
bool exited(const sh2_ctx *c) {
    return (int16_t)c->r[0] == -1;
}

}  // namespace

// 06060004: entered with R14 and R13 pushed. R0 = -1 (exit combination), 0 (menu left through its
// last row or a row value outside 0..5), 1 or 2 (a versus match of the first or second kind).
SH2_ENTRY void vstart_06060004(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06060000, 2);
    c->r[4] = vst::ASCII_FONT_VRAM;
    GCALL(c, k0::F_0600A3E0, 0x06060014u);
    c->r[4] = vst::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x0606001Cu);
    c->r[4] = vst::BACKGROUND_NAME;
    c->r[5] = vst::BACKGROUND_WORDS;
    c->r[6] = vst::BACKGROUND_ROWS;
    GCALL(c, k0::F_06007128, 0x06060028u);

menu:
    GCALL(c, vst::F_06060140, 0x06060030u);
    if (exited(c)) goto fail;
    c->r[0] = rds16(k0::VS_MENU_ROW);
    // compared in the order 0, 1, 2, 4, 3, 5
    if (c->r[0] == 0) goto row0;
    if (c->r[0] == 1) goto row1;
    if (c->r[0] == 2) goto row2;
    if (c->r[0] == 4) goto row4;
    if (c->r[0] == 3) goto row3;
    if (c->r[0] == 5) goto row5;
    c->r[0] = 0;
    goto done;

row0:
    GCALL(c, vst::F_0606092C, 0x0606005Au);
    if (exited(c)) goto fail;
    GCALL(c, vst::F_06064668, 0x06060066u);
    if (exited(c)) goto fail;
    GCALL(c, vst::F_06064738, 0x06060072u);
    if (exited(c)) goto fail;
    c->r[0] = 1;
    goto done;

row1:
    GCALL(c, vst::F_0606092C, 0x06060082u);
    if (exited(c)) goto fail;
    GCALL(c, vst::F_06064668, 0x0606008Eu);
    if (exited(c)) goto fail;
    GCALL(c, vst::F_06064738, 0x0606009Au);
    if (exited(c)) goto fail;
    c->r[0] = 2;
    goto done;

row2:
    GCALL(c, vst::F_060652AC, 0x060600AAu);
    if (exited(c)) goto fail;
    goto menu;

row4:
    c->r[4] = rds8(vst::MENU_ROW4_PLAYER);
    GCALL(c, vst::F_06066C0C, 0x060600BAu);
    if (exited(c)) goto fail;
    goto menu;

row3:
    GCALL(c, vst::F_06064B64, 0x060600C8u);
    if (exited(c)) goto fail;
    goto menu;

row5:
    GCALL(c, vst::F_06068210, 0x060600D6u);
    if (exited(c)) goto fail;
    goto menu;

fail:
    c->r[0] = 0xFFFFFFFFu;
done:
    pop_saves(c, vst::SAVES_06060000);
    RTS(c);
}
