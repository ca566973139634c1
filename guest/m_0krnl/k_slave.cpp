// The slave CPU's job queue: start and the queueing of one job.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06005AF0: empties the job queue (both pointers at its base) and makes 0x0600A594, the queue's drain,
// the slave's entry for vector 0x94 through the BIOS vector service.
SH2_ENTRY void m_0krnl_06005AF0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06005AF0);
    wr32(k0::SLAVE_WP, k0::SLAVE_QUEUE);
    wr32(k0::SLAVE_RP, k0::SLAVE_QUEUE);
    c->r[4] = k0::VEC_SLAVE;
    c->r[5] = k0::F_0600A594;
    GCALL(c, rd32(k0::BIOS_SET_SH2_INT), 0x06005B0Au);
    pop_saves(c, k0::SAVES_06005AF0);
    RTS(c);
}

// 06005B54: R4 = routine, R5-R7 = its arguments: appends the entry {R4, R5, R6, R7} and triggers the
// slave (a 16-bit write to its interrupt address). The running game replaces this with the machine
// model's own queueing service.
SH2_ENTRY void m_0krnl_06005B54(sh2_ctx *c) {
    c->r[1] = rd32(k0::SLAVE_WP);
    wr32(c->r[1], c->r[4]);
    wr32(c->r[1] + 4, c->r[5]);
    wr32(c->r[1] + 8, c->r[6]);
    wr32(c->r[1] + 12, c->r[7]);
    wr32(k0::SLAVE_WP, c->r[1] + 16);
    wr16(k0::SLAVE_TRIGGER, 0xFFFF);
    RTS(c);
}
