// Object records: defaults, the kind setters, the kind dispatcher, the VRAM slot pool definition and
// the release of a record's slot chain.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The 60 bytes a fresh object record holds, as u16 words from +0; +36 (the pattern offset) and +40 (the
// pattern table) are u32 zero; the corners A-D are (-64,-128) (64,-128) (64,0) (-64,0).
static const uint16_t object_defaults[30] = {
    1,      0,      1, 0, 0, 0xFFFF, 0, 0,      256,    256,    0,      0,      0, 0x0210, 0,
    0xFFFF, 0x0080, 0, 0, 0, 0,      0, 0xFFC0, 0xFF80, 0x0040, 0xFF80, 0x0040, 0, 0xFFC0, 0,
};

// 06005C04: R4 = record; writes the defaults. No result; R4 unchanged.
SH2_ENTRY void m_0krnl_06005C04(sh2_ctx *c) {
    for (uint32_t i = 0; i < 30; ++i) wr16(c->r[4] + 2 * i, object_defaults[i]);
    RTS(c);
}

// 06005C82 / 06005C9A / 06005CB2: the defaults, then kind 0 / 2 / 3 at +0. R4 is the record on return.
static void object_of_kind(sh2_ctx *c, uint32_t kind, uint32_t ret) {
    push_saves(c, k0::SAVES_06005C82);
    GCALL(c, k0::F_06005C04, ret);
    wr16(c->r[4], kind);
    pop_saves(c, k0::SAVES_06005C82);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06005C82(sh2_ctx *c) {
    object_of_kind(c, 0, 0x06005C88u);
}
SH2_ENTRY void m_0krnl_06005C9A(sh2_ctx *c) {
    object_of_kind(c, 2, 0x06005CA0u);
}
SH2_ENTRY void m_0krnl_06005CB2(sh2_ctx *c) {
    object_of_kind(c, 3, 0x06005CB8u);
}

// 06005CCA: tail-jumps by the u16 kind at +0 to the kind's draw routine, R4 and PR unchanged; any
// other kind returns at once.
SH2_ENTRY void m_0krnl_06005CCA(sh2_ctx *c) {
    switch (rd16(c->r[4])) {
    case 0: GJUMP(c, k0::F_0600FC9C);
    case 1: GJUMP(c, k0::F_0600F0A8);
    case 2: GJUMP(c, k0::F_06010690);
    case 3: GJUMP(c, k0::F_06010E68);
    default: RTS(c);
    }
}

// 06005BE0: R4 = the pool's first zfx1 VRAM byte offset, R5 = its end offset; 1 KiB slots, at most 256.
SH2_ENTRY void m_0krnl_06005BE0(sh2_ctx *c) {
    wr32(k0::POOL_BASE, c->r[4]);
    c->r[0] = shar(c->r[5] - c->r[4], 10);
    if ((int32_t)c->r[0] > 256) c->r[0] = 256;
    wr16(k0::POOL_COUNT, c->r[0]);
    wr16(k0::POOL_NEXT, 0);
    wr16(k0::POOL_FREE, 0);
    RTS(c);
}

// 06005D28: R4 = record; a slot chain at s16 +30 other than -1 goes back to the pool (the release gets
// the sign-extended head in R4), then +30 = -1. PR and the record are kept on the stack across the call,
// so R4 is the record again on return; R0 = -1 either way (the value compared, or the value stored).
SH2_ENTRY void m_0krnl_06005D28(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06005D28);
    c->r[0] = rds16(c->r[4] + 30);
    if (c->r[0] != 0xFFFFFFFFu) {
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0600F1D4, 0x06005D3Au);
        c->r[4] = rd32(c->r[15]);
        c->r[0] = 0xFFFFFFFFu;
        wr16(c->r[4] + 30, c->r[0]);
    }
    pop_saves(c, k0::SAVES_06005D28);
    RTS(c);
}
