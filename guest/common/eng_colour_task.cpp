// The colour-offset task that follows an object: two copies of one routine.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060613A0 and 060613CC (canonical): two copies of the colour-offset task of object R4 (an actor, a part
// record) in records 0x210..0x23F, +8 = the object. R4 stays on the stack above PR; R0 = the task, or 0.
SH2_BODY(eng_060613A0, vs::F_060613A0, vs::F_060613CC)
void eng_060613A0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const bool second = entry == vs::F_060613CC;
    push_saves(c, vs::SAVES_060613A0);
    push(c, c->r[4]);
    c->r[4] = 12;
    GCALL(c, k0::F_060094F4, second ? img(m, 0x060613D8u) : img(m, 0x060613ACu));
    c->r[6] = c->r[0];
    c->r[4] = 0x210;
    c->r[5] = 0x240;
    c->r[7] = img(m, vs::F_06077064);
    GCALL(c, k0::F_06009478, second ? img(m, 0x060613E6u) : img(m, 0x060613BAu));
    if (c->r[0] != 0) wr32(c->r[0] + 8, rd32(c->r[15]));
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060613A0);
    RTS(c);
}
