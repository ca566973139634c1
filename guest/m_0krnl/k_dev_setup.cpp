// Display and system set-up (the two pairs of vertical-blank handlers), the orix mask, and the zfx2
// display switch and colour offset in the register shadow.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06004130: orix interrupt mask 0xBFFF through the BIOS set-mask service (a tail jump to it).
SH2_ENTRY void m_0krnl_06004130(sh2_ctx *c) {
    c->r[4] = 0xBFFFu;
    GJUMP(c, rd32(k0::BIOS_SET_MASK));
}

// The set-up of both variants: interrupts masked, orix mask, the pair of VBlank handlers installed and
// unmasked, the frame-flag byte cleared, pads, the slave CPU, the per-frame lists and zfx1 set up,
// interrupts unmasked. Variant A then lets two frames go by, each through the frame end; nothing here
// waits on a value that only an interrupt changes.
static void display_setup(sh2_ctx *c, bool plain) {
    push_saves(c, k0::SAVES_0600413A);
    c->i = 15;
    GCALL(c, k0::F_06004130, plain ? 0x06004146u : 0x0600427Cu);
    c->r[4] = k0::ORIX_VBLANK_IN;
    c->r[5] = plain ? k0::F_060041A6 : k0::F_060042DA;
    GCALL(c, rd32(k0::BIOS_SET_ORIX), plain ? 0x06004150u : 0x06004286u);
    c->r[4] = k0::ORIX_VBLANK_OUT;
    c->r[5] = plain ? k0::F_060041E4 : k0::F_0600432E;
    GCALL(c, rd32(k0::BIOS_SET_ORIX), plain ? 0x0600415Au : 0x06004290u);
    c->r[4] = 0xFFFFFFFCu;
    c->r[5] = 0;
    GCALL(c, rd32(k0::BIOS_CHG_MASK), plain ? 0x06004164u : 0x0600429Au);
    wr8(k0::FRAME_FLAGS, 0);
    GCALL(c, k0::F_060072B6, plain ? 0x0600416Cu : 0x060042A2u);
    GCALL(c, k0::F_06005AF0, plain ? 0x06004170u : 0x060042A6u);
    GCALL(c, k0::F_06009540, plain ? 0x06004174u : 0x060042AAu);
    GCALL(c, k0::F_06009724, plain ? 0x06004178u : 0x060042AEu);
    GCALL(c, k0::F_06005EFC, plain ? 0x0600417Cu : 0x060042B2u);
    c->i = 0;
    if (plain) {
        GCALL(c, k0::F_060043DC, 0x06004184u);
        GCALL(c, k0::F_060043DC, 0x06004188u);
    }
    pop_saves(c, k0::SAVES_0600413A);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0600413A(sh2_ctx *c) {
    display_setup(c, true);
}
SH2_ENTRY void m_0krnl_06004270(sh2_ctx *c) {
    display_setup(c, false);
}

// 0600626A / 06006276: display on / off, bit 15 of the shadow of zfx2 register 0; R0 = the new word.
SH2_ENTRY void m_0krnl_0600626A(sh2_ctx *c) {
    c->r[0] = rd16(k0::ZFX2_SHADOW) | 0x8000u;
    wr16(k0::ZFX2_SHADOW, c->r[0]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06006276(sh2_ctx *c) {
    c->r[0] = rd16(k0::ZFX2_SHADOW) & 0x7FFFu;
    wr16(k0::ZFX2_SHADOW, c->r[0]);
    RTS(c);
}

// 060062C0: display off in the shadow, then the u16 at R4 straight to the chip's register 0.
SH2_ENTRY void m_0krnl_060062C0(sh2_ctx *c) {
    c->r[0] = rd16(k0::ZFX2_SHADOW) & 0x7FFFu;
    wr16(k0::ZFX2_SHADOW, c->r[0]);
    wr16(k0::ZFX2_TVMD, rd16(c->r[4]));
    RTS(c);
}

// 060071E4: R4 = offset enable, R5 = offset select, R6 = the offset, clamped to -256..255, for red,
// green and blue alike.
SH2_ENTRY void m_0krnl_060071E4(sh2_ctx *c) {
    if ((int32_t)c->r[6] < -256) c->r[6] = 0xFFFFFF00u;
    if ((int32_t)c->r[6] > 255) c->r[6] = 255;
    wr16(k0::ZFX2_OFFSET_ENABLE, c->r[4]);
    wr16(k0::ZFX2_OFFSET_SELECT, c->r[5]);
    wr16(k0::ZFX2_OFFSET_RGB, c->r[6]);
    wr16(k0::ZFX2_OFFSET_RGB + 2, c->r[6]);
    wr16(k0::ZFX2_OFFSET_RGB + 4, c->r[6]);
    RTS(c);
}
