// Orix DMA levels: a level's registers from a parameter record, the start that hooks the level's
// end interrupt for one transfer, the three end handlers that put the previous handlers back, and
// the busy query. Interrupt level 15 around every change of the shared state.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

struct level_info {
    uint32_t vector, handler;
};
level_info level_of(uint32_t n) {
    switch (n) {
    case 0: return {0x4B, k0::F_0601A648};
    case 1: return {0x4A, k0::F_0601A6B8};
    case 2: return {0x49, k0::F_0601A728};
    }
    return {0, 0};
}

// End handler of level n: busy byte 0, the saved orix handler and SH-2 vector entry put back.
void end_handler(sh2_ctx *c, uint32_t n, uint32_t ret) {
    push_saves(c, k0::SAVES_0601A648);
    push(c, c->i);
    c->i = 15;
    wr8(k0::ODMA_BUSY + n, 0);
    c->r[4] = level_of(n).vector;
    c->r[5] = rd32(k0::ODMA_SAVED_ORIX + 4 * n);
    GCALL(c, rd32(k0::BIOS_SET_ORIX_INT), ret);
    c->r[4] = level_of(n).vector;
    c->r[5] = rd32(k0::ODMA_SAVED_SH2 + 4 * n);
    GCALL(c, rd32(k0::BIOS_SET_SH2_INT), ret + 0x10);
    wr8(k0::ODMA_BUSY + n, 0);
    c->i = pop(c) & 15;
    pop_saves(c, k0::SAVES_0601A648);
    RTS(c);
}

}  // namespace

// 0601A4C0: loads level R5's registers from the record at R4: the addresses as its load flags (+36)
// say, then the count, the add values and the mode word.
SH2_ENTRY void m_0krnl_0601A4C0(sh2_ctx *c) {
    c->r[6] = k0::ODMA_BASE + (c->r[5] << 5);
    c->r[7] = rd32(c->r[4] + 0x24);
    if (c->r[7] & 1) wr32(c->r[6], rd32(c->r[4]));
    if (c->r[7] & 2) wr32(c->r[6] + 4, rd32(c->r[4] + 4));
    wr32(c->r[6] + 8, rd32(c->r[4] + 8));
    wr32(c->r[6] + 0x0C, rd32(c->r[4] + 0x0C) | rd32(c->r[4] + 0x10));
    wr32(c->r[6] + 0x14, rd32(c->r[4] + 0x18) << 16 | rd32(c->r[4] + 0x1C) << 8 | rd32(c->r[4] + 0x14) |
                             rd32(c->r[4] + 0x20));
    RTS(c);
}

// 0601A520: starts level R4 (0, 1 or 2; any other level is refused: nothing is done): the end
// vector's orix handler and SH-2 vector entry are saved and replaced by the level's end handler and
// 0, the busy byte set, then enable and start.
SH2_ENTRY void m_0krnl_0601A520(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601A520);
    push(c, c->i);
    c->i = 15;
    c->r[14] = c->r[4];
    if (c->r[14] <= 2) {
        c->r[13] = level_of(c->r[14]).vector;
        c->r[12] = level_of(c->r[14]).handler;
        c->r[4] = c->r[13];
        GCALL(c, rd32(k0::BIOS_GET_ORIX_INT), 0x0601A55Au);
        wr32(k0::ODMA_SAVED_ORIX + 4 * c->r[14], c->r[0]);
        c->r[4] = c->r[13];
        GCALL(c, rd32(k0::BIOS_GET_SH2_INT), 0x0601A56Cu);
        wr32(k0::ODMA_SAVED_SH2 + 4 * c->r[14], c->r[0]);
        wr8(k0::ODMA_BUSY + c->r[14], 1);
        c->r[4] = c->r[13];
        c->r[5] = c->r[12];
        GCALL(c, rd32(k0::BIOS_SET_ORIX_INT), 0x0601A588u);
        c->r[4] = c->r[13];
        c->r[5] = 0;
        GCALL(c, rd32(k0::BIOS_SET_SH2_INT), 0x0601A596u);
        c->r[8] = k0::ODMA_BASE + 0x10 + (c->r[14] << 5);
        wr32(c->r[8], 0x00000101u);
    }
    c->i = pop(c) & 15;
    pop_saves(c, k0::SAVES_0601A520);
    RTS(c);
}

SH2_ENTRY void m_0krnl_0601A648(sh2_ctx *c) {
    end_handler(c, 0, 0x0601A66Cu);
}
SH2_ENTRY void m_0krnl_0601A6B8(sh2_ctx *c) {
    end_handler(c, 1, 0x0601A6DCu);
}
SH2_ENTRY void m_0krnl_0601A728(sh2_ctx *c) {
    end_handler(c, 2, 0x0601A74Cu);
}

// 0601A5F0: the u32 at R4 = level R5's busy byte, read at interrupt level 15.
SH2_ENTRY void m_0krnl_0601A5F0(sh2_ctx *c) {
    c->r[1] = c->i;
    c->i = 15;
    wr32(c->r[4], rd8(k0::ODMA_BUSY + c->r[5]));
    c->i = c->r[1];
    RTS(c);
}
