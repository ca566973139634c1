// The pseudo-random generator: one 32-bit linear congruential step per draw over the seed word that
// ends the kernel image.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06012330: seed = R4. R3 = the seed word's address; nothing else changes.
SH2_ENTRY void m_0krnl_06012330(sh2_ctx *c) {
    c->r[3] = k0::RAND_SEED;
    wr32(c->r[3], c->r[4]);
    RTS(c);
}

// 06012336: seed = seed x 5 + 0x3573 (mod 2^32), R0 = R3 = the new seed; R1 = 0x3573, R2 = the old
// seed, R4 = the seed word's address. T, MACH and MACL are not touched.
SH2_ENTRY void m_0krnl_06012336(sh2_ctx *c) {
    c->r[4] = k0::RAND_SEED;
    c->r[1] = k0::RAND_INCREMENT;
    c->r[2] = rd32(c->r[4]);
    c->r[3] = c->r[2] * 5u + c->r[1];
    wr32(c->r[4], c->r[3]);
    c->r[0] = c->r[3];
    RTS(c);
}
