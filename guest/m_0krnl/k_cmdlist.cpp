// The command shadow: per-frame reset, reservation of one command at a priority, and the frame-end
// walker that hands the linked commands to transfer list B.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600600E: every list head 0xFFFF (tails untouched), write pointer at slot 0, limit = slot 767,
// link entries from the start.
SH2_ENTRY void m_0krnl_0600600E(sh2_ctx *c) {
    c->r[1] = k0::PRIO_TABLE;
    for (c->r[2] = 0; c->r[2] < k0::PRIO_COUNT; ++c->r[2]) {
        wr16(c->r[1], 0xFFFF);
        c->r[1] += 4;
    }
    wr32(k0::CMD_WP, k0::CMD_SHADOW);
    wr32(k0::CMD_LIMIT, k0::CMD_SHADOW + (k0::CMD_SLOTS - 1) * 32);
    wr32(k0::LINK_WP, k0::LINKS);
    RTS(c);
}

// 0600A7BC: R4 = priority. While the write pointer is below the limit, takes the command there
// (pointer += 32) and links it at the end of the priority's list; R0 = the command, or 0 when full.
SH2_ENTRY void m_0krnl_0600A7BC(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[1] = rd32(k0::CMD_WP);
    if (c->r[1] < rd32(k0::CMD_LIMIT)) {
        wr32(k0::CMD_WP, c->r[1] + 32);
        c->r[2] = rd32(k0::LINK_WP);  // L
        wr32(k0::LINK_WP, c->r[2] + 4);
        wr32(c->r[2], ((c->r[1] - k0::CMD_SHADOW) >> 2) & 0xFFFFu);  // next = 0, command reference
        c->r[2] = (c->r[2] - k0::LINKS) & 0xFFFFu;                   // id
        c->r[3] = k0::PRIO_TABLE + 4 * c->r[4];                      // E
        if ((int32_t)rd32(c->r[3]) < 0)
            wr16(c->r[3], c->r[2]);  // empty list: new head
        else
            wr16(k0::LINKS + rd16(c->r[3] + 2), c->r[2]);  // old tail's next
        wr16(c->r[3] + 2, c->r[2]);
        c->r[0] = c->r[1];
    }
    RTS(c);
}

// 0600A74C: reserves the end command at priority 511 and marks it (0x8000 in its first word); then
// appends one list B entry {32, zfx1 VRAM + 32 k, command} per linked command, priority 0 first and
// each list from head to tail, k counting over the whole walk.
SH2_ENTRY void m_0krnl_0600A74C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600A74C);
    c->r[14] = rd32(k0::CMD_WP);
    c->r[4] = 511;
    GCALL(c, k0::F_0600A7BC, 0x0600A75Au);
    wr16(c->r[14], 0x8000);
    c->r[3] = 0;  // k
    for (c->r[4] = 0; c->r[4] < k0::PRIO_COUNT; ++c->r[4]) {
        c->r[5] = k0::PRIO_TABLE + 4 * c->r[4];
        if ((int32_t)rd32(c->r[5]) < 0) continue;
        c->r[6] = rd16(c->r[5]);  // id of the head
        for (;;) {
            c->r[7] = k0::LINKS + c->r[6];
            c->r[1] = rd32(k0::LIST_B_WP);
            wr32(k0::LIST_B_WP, c->r[1] + 12);
            wr32(c->r[1] + 8, k0::CMD_SHADOW + 4 * rd16(c->r[7] + 2));
            wr32(c->r[1] + 4, k0::ZFX1_VRAM + 32 * c->r[3]);
            wr32(c->r[1], 32);
            c->r[3] += 1;
            c->r[6] = rd16(c->r[7]);
            if (c->r[6] == 0) break;
        }
    }
    pop_saves(c, k0::SAVES_0600A74C);
    RTS(c);
}
