// Sound requests from the kernel's second sound table.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060084E4: R4 = request (low 16 bits). The sound interface is set up on the first request (flag
// 0x0602BF3D); the entry {-, bank, song, priority} of the second table is started on the rotating
// sequence slot (0..4, the slot byte advanced after use), the start sent again while the driver
// reports busy. No result.
SH2_ENTRY void m_0krnl_060084E4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060084E4);
    c->r[14] = k0::SND_TABLE_2 + 4 * (c->r[4] & 0xFFFFu);
    if (rd8(k0::SND_FIRST_USE) == 0) {
        GCALL(c, k0::F_0600862A, 0x060084F6u);
        wr8(k0::SND_FIRST_USE, 1);
    }
    c->r[13] = rd8(k0::SND_SLOT_2);
    c->r[1] = c->r[13] + 1;
    if (c->r[1] >= k0::SND_SLOTS_2) c->r[1] = 0;
    wr8(k0::SND_SLOT_2, c->r[1]);
    do {
        c->r[4] = c->r[13];
        c->r[5] = rd8(c->r[14] + 1);
        c->r[6] = rd8(c->r[14] + 2);
        c->r[7] = rd8(c->r[14] + 3);
        GCALL(c, k0::F_0601493A, 0x06008526u);
    } while ((c->r[0] & 0xFFu) != 0);
    pop_saves(c, k0::SAVES_060084E4);
    RTS(c);
}
