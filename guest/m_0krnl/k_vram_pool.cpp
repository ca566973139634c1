// The VRAM slot pool: 1 KiB slots of zfx1 VRAM lent to kind-1 objects as chains. A chain is borrowed
// from the free stack first and then from the never-used slots; it is given back slot by slot onto
// the free stack, first slot first.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600F1D4: R4 = first slot of a chain. Every slot of it is pushed onto the free stack, following
// the links until -1. R0, R3, R4 and T change.
SH2_ENTRY void m_0krnl_0600F1D4(sh2_ctx *c) {
    c->r[3] = k0::POOL_LINKS;
    do {
        c->r[0] = rds16(k0::POOL_FREE);
        wr16(k0::POOL_FREE, c->r[0] + 1);
        wr16(k0::POOL_STACK + 2 * c->r[0], c->r[4]);
        c->r[4] = rds16(c->r[3] + 2 * c->r[4]);
        c->t = (int32_t)c->r[4] >= 0;
    } while (c->t);
    RTS(c);
}

// 0600F200: R9 = slots wanted (1 or more). R10 = the first slot of the new chain, linked in the order
// the slots were taken, or -1 when the pool had none. An exhausted pool ends the chain short. R4
// counts down; R1 = free count, R2 = next fresh slot, R3 = slot count, R5 = previous slot, R6 = the
// slot taken. R0..R7 and T change.
SH2_ENTRY void m_0krnl_0600F200(sh2_ctx *c) {
    c->r[1] = rds16(k0::POOL_FREE);
    c->r[2] = rds16(k0::POOL_NEXT);
    c->r[3] = rds16(k0::POOL_COUNT);
    c->r[7] = k0::POOL_LINKS;
    c->r[10] = 0xFFFFFFFFu;
    c->r[5] = 0xFFFFFFFFu;
    c->r[4] = c->r[9];
    do {
        if ((int32_t)c->r[1] > 0) {
            c->r[1] -= 1;
            c->r[6] = rds16(k0::POOL_STACK + 2 * c->r[1]);
        } else {
            c->t = (int32_t)c->r[2] >= (int32_t)c->r[3];
            if (c->t) break;  // exhausted
            c->r[6] = c->r[2];
            c->r[2] += 1;
        }
        c->t = (int32_t)c->r[6] < 0;
        if (c->t) break;
        if ((int32_t)c->r[10] < 0)
            c->r[10] = c->r[6];
        else
            wr16(c->r[7] + 2 * c->r[5], c->r[6]);
        c->r[0] = 0xFFFFFFFFu;
        wr16(c->r[7] + 2 * c->r[6], c->r[0]);
        c->r[5] = c->r[6];
        c->r[4] -= 1;
        c->t = c->r[4] == 0;
    } while (!c->t);
    wr16(k0::POOL_FREE, c->r[1]);
    wr16(k0::POOL_NEXT, c->r[2]);
    RTS(c);
}
