// The attribute allocation screen's runner: the display and kernel set-up of one slot's screen, then
// its per-frame routine once per frame until it reports the end or the exit combination is seen.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the done flag, R13 = &alloc_result, R12 = 1.
void alloc_screen(sh2_ctx *c, bool after_saves) {
    if (after_saves) goto saved;
    push_saves(c, vst::SAVES_06063268);
    c->r[3] = vst::ALLOC_SLOT;
saved:
    wr8(c->r[3], c->r[4]);
    GCALL(c, k0::F_06004270, 0x06063282u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x0606328Cu);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x06063296u);
    c->r[4] = 0x70000;
    c->r[5] = 0x80000;
    GCALL(c, k0::F_06005BE0, 0x060632A2u);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x060632B0u);
    wr16(k0::ALLOC_COLOURS, 0x83E0);
    wr16(k0::ALLOC_COLOURS + 2, 0x801F);
    wr16(k0::ALLOC_COLOURS + 4, 0xFC00);
    wr16(k0::ALLOC_COLOURS + 6, 0xC1CE);
    GCALL(c, k0::F_060043DC, 0x060632D0u);
    c->r[13] = vst::ALLOC_RESULT;
    wr16(vst::ALLOC_STATE, 0);
    wr16(c->r[13], 0);
    wr16(vst::ALLOC_CURSOR, 0);
    c->r[4] = rds8(vst::ALLOC_SLOT);
    GCALL(c, vst::F_06064600, 0x060632E6u);
    c->r[14] = 0;
    c->r[12] = 1;
loop:
    if (c->r[14] != 0) goto after;
    GCALL(c, k0::F_06007FF4, 0x060632F2u);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x060632FAu);
        c->r[14] = c->r[12];
        wr16(c->r[13], 0xFFFF);
    }
    GCALL(c, vst::F_0606339C, 0x06063306u);
    if ((c->r[0] & 0xFFFFu) != 0) goto after;
    GCALL(c, k0::F_0600D730, 0x06063312u);
    c->r[4] = k0::COLOURS;
    GCALL(c, k0::F_060071D4, 0x0606331Cu);
    GCALL(c, k0::F_060043DC, 0x06063322u);
    goto loop;
after:
    GCALL(c, k0::F_0600413A, 0x0606332Cu);
    c->r[0] = rds16(c->r[13]);
    pop_saves(c, vst::SAVES_06063268);
    RTS(c);
}

}  // namespace

// 06063268: R4 = a slot (its low byte); R0 = alloc_result: 0, or -1 after the exit combination.
SH2_ENTRY void vstart_06063268(sh2_ctx *c) {
    alloc_screen(c, false);
}
// 0606327A: after the saves, R3 = &alloc_slot, R4 = the slot.
SH2_ENTRY void vstart_0606327A(sh2_ctx *c) {
    alloc_screen(c, true);
}
