// The module entry and its main loop: the fonts and the background picture once, then the top menu
// and the screen of its result, until the menu's last item (R0 = 0), its fifth (R0 = 1) or the button
// combination (R0 = -1). Under the PC options page the entry is served natively; this is the guest's
// own loop. 06060000 pushes R14 and R13, 06060004 the rest of the frame.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the menu's result (signed 16 bits).
void option_main(sh2_ctx *c, int pushed) {
    push_saves(c, opt::SAVES_06060000, pushed);
    c->r[4] = k0::ZFX1_FONT;
    GCALL(c, k0::F_0600A3E0, 0x06060016u);
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x0606001Eu);
    c->r[4] = opt::PICTURE_NAME;
    c->r[5] = 320;
    c->r[6] = 224;
    GCALL(c, k0::F_06007128, 0x0606002Au);
menu:
    GCALL(c, opt::F_060600F0, 0x06060030u);
    c->r[14] = sx16(c->r[0]);
    switch ((int32_t)c->r[14]) {
    case -1: c->r[0] = 0xFFFFFFFFu; goto out;
    case 0: c->r[0] = 0; goto out;
    case 1: GCALL(c, opt::F_060606B0, 0x06060078u); break;
    case 2: GCALL(c, opt::F_06061754, 0x06060080u); break;
    case 3:
        c->r[4] = rds8(opt::EXTRA_PLAYER);
        GCALL(c, opt::F_06062EB4, 0x0606008Cu);
        break;
    case 4: GCALL(c, opt::F_060644B8, 0x06060094u); break;
    case 5: c->r[0] = 1; goto out;
    default: goto menu;
    }
    if (sx16(c->r[0]) != 0xFFFFFFFFu) goto menu;
    c->r[0] = 0xFFFFFFFFu;
out:
    pop_saves(c, opt::SAVES_06060000);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06060000(sh2_ctx *c) {
    option_main(c, 0);
}
SH2_ENTRY void option_06060004(sh2_ctx *c) {
    option_main(c, 2);
}
