// Ballistic path: the speeds of a jump that lands on a given X and depth after a given number of
// frames, at the height it started from.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 06070F98 (canonical): position block R4, target X R5, target depth R6, frames T = low 16 bits of R7
// (signed, kept in a stack word): X speed +16 = (R5 - X) / T, depth speed +24 = (R6 - depth) / T
// (kernel divide, toward zero), height speed +20 = -((height acceleration x T) / 2).
SH2_BODY(eng_06070F98, vs::F_06070F98)
void eng_06070F98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06070F98);
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)(int32_t)(int16_t)(uint16_t)c->r[7]);
    c->r[1] = c->r[5] - rd32(c->r[4] + 4);
    c->r[0] = rd32(c->r[15]);
    GCALL(c, k0::F_0601B6A0, img(m, 0x06070FB2u));
    wr32(c->r[4] + 16, c->r[0]);
    c->r[1] = c->r[6] - rd32(c->r[4] + 12);
    c->r[0] = rd32(c->r[15]);
    GCALL(c, k0::F_0601B6A0, img(m, 0x06070FC0u));
    wr32(c->r[4] + 24, c->r[0]);
    sh2_mul_l(c, rd32(c->r[4] + 32), rd32(c->r[15]));
    c->r[0] = (uint32_t)((int32_t)c->macl / 2);
    wr32(c->r[4] + 20, 0u - c->r[0]);
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06070F98);
    RTS(c);
}
