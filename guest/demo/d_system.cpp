// The intro's system set-up (interrupts masked while the vertical-blank handlers are installed, the
// kernel's pad, slave, buffer and zfx1 set-ups, the player library with the intro's error function),
// its VBlank-IN handler (the finished frame flushed, the players' vertical-blank step, the disc
// test), the error function and the task that shows the decoded picture as one full-screen sprite.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

void system_setup(sh2_ctx *c) {
    push_saves(c, demo::SAVES_0606041E);
    c->i = 15;
    GCALL(c, k0::F_06004130, 0x06060428u);
    GCALL(c, demo::F_0606046E, 0x0606042Cu);
    GCALL(c, k0::F_060072B6, 0x06060430u);
    GCALL(c, k0::F_06005AF0, 0x06060434u);
    GCALL(c, k0::F_06009540, 0x06060438u);
    GCALL(c, k0::F_06009724, 0x0606043Cu);
    GCALL(c, k0::F_06005EFC, 0x06060440u);
    GCALL(c, demo::F_06060A40, 0x06060444u);
    c->r[4] = demo::F_060603F4;
    c->r[5] = 0;
    GCALL(c, demo::F_06061036, 0x0606044Cu);
    c->i = 0;
    pop_saves(c, demo::SAVES_0606041E);
    RTS(c);
}

void install_handlers(sh2_ctx *c) {
    push_saves(c, demo::SAVES_0606046E);
    c->r[4] = 0x40;
    c->r[5] = demo::F_06060498;
    GCALL(c, rd32(k0::BIOS_SET_ORIX), 0x06060478u);
    c->r[4] = 0x41;
    c->r[5] = k0::F_0600432E;
    GCALL(c, rd32(k0::BIOS_SET_ORIX), 0x06060482u);
    c->r[4] = 0xFFFFFFFCu;
    c->r[5] = 0;
    GCALL(c, rd32(k0::BIOS_CHG_MASK), 0x0606048Cu);
    wr8(k0::FRAME_FLAGS, 0);
    pop_saves(c, demo::SAVES_0606046E);
    RTS(c);
}

// Bit 0 of the frame flags: in vertical blank; bit 1: the frame is finished; bit 7: a vertical blank
// came before the frame was finished.
void vblank_in(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060498);
    wr8(k0::FRAME_FLAGS, rd8(k0::FRAME_FLAGS) | 1u);
    if ((rd8(k0::FRAME_FLAGS) & 2u) == 0) {
        wr8(k0::FRAME_FLAGS, rd8(k0::FRAME_FLAGS) | 0x80u);
        goto step;
    }
    wr8(k0::FRAME_FLAGS, rd8(k0::FRAME_FLAGS) & 0x7Fu);
    GCALL(c, k0::F_06005F30, 0x060604B2u);
    GCALL(c, k0::F_0600731A, 0x060604B6u);
    GCALL(c, k0::F_060095D8, 0x060604BAu);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06012E7A, 0x060604C0u);
step:
    GCALL(c, demo::F_06060BEA, 0x060604CEu);
    GCALL(c, k0::F_06013F82, 0x060604D2u);
    if (c->r[0] & 0x0020u) GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x060604DEu);
    pop_saves(c, demo::SAVES_06060498);
    RTS(c);
}

// The error function: only the disc test; the arguments are not looked at. It returns to the
// library's report (a disc that never changes, as here, leaves the intro to its own loop).
void error_function(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060603F4);
    GCALL(c, k0::F_06013F82, 0x060603FAu);
    if (c->r[0] & 0x0020u) GCALL(c, rd32(k0::BIOS_TO_BIOS), 0x06060406u);
    pop_saves(c, demo::SAVES_060603F4);
    RTS(c);
}

void library_only(sh2_ctx *c) {
    push_saves(c, demo::SAVES_0606040C);
    GCALL(c, demo::F_06060A40, 0x06060412u);
    c->r[4] = demo::F_060603F4;
    c->r[5] = 0;
    GCALL(c, demo::F_06061036, 0x0606041Au);
    pop_saves(c, demo::SAVES_0606040C);
    RTS(c);
}

// The picture sprite: state 0 prepares a kind-3 object at +8 (the picture's size, place, colour mode
// and VRAM address), state 1 draws it.
void picture_task(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06060354);
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_06005CB2, 0x06060364u);
        wr16(c->r[14] + 40, rd16(c->r[14] + 40) | 0x0028u);
        wr16(c->r[14] + 34, 0x28E0);
        wr16(c->r[14] + 32, 10);
        wr32(c->r[14] + 44, demo::PICTURE_VRAM);
        wr16(c->r[14] + 36, 0x0100);
        wr16(c->r[14] + 20, 160);
        wr16(c->r[14] + 22, 112);
        wr16(c->r[14] + 2, 1);
    } else if (rd16(c->r[14] + 2) == 1) {
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_06005CCA, 0x060603A2u);
    }
    pop_saves(c, demo::SAVES_06060354);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_06060354(sh2_ctx *c) {
    picture_task(c);
}
SH2_ENTRY void demo_060603F4(sh2_ctx *c) {
    error_function(c);
}
SH2_ENTRY void demo_0606040C(sh2_ctx *c) {
    library_only(c);
}
SH2_ENTRY void demo_0606041E(sh2_ctx *c) {
    system_setup(c);
}
SH2_ENTRY void demo_0606046E(sh2_ctx *c) {
    install_handlers(c);
}
SH2_ENTRY void demo_06060498(sh2_ctx *c) {
    vblank_in(c);
}
