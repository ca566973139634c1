// The stage's spawner of its small effect objects: a filled spawn request in, a 212-byte object with the
// stage's effect routine as its handler out, its standard blocks cleared and the request's position,
// motion and display fields copied in.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

// 0609AAFE: R4 = the spawn request; R0 = the new object, or 0 when the records between 176 and 528 hold
// no free run of two (then nothing is written). The object's +186 and the block at +196 but its first
// byte stay as the records held them. The return points are chosen inside the routine.
SH2_ENTRY void st211_0609AAFE(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AAFE);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212, 176, 528, st211::F_0609A93C, 0x0609AB0Au, 0x0609AB16u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CCFC, 0x0609AB20u);
        c->r[4] = c->r[14] + 76;
        GCALL(c, game::F_0606CD04, 0x0609AB28u);
        c->r[4] = c->r[14] + 100;
        GCALL(c, game::F_0606CD3A, 0x0609AB30u);
        c->r[4] = c->r[14] + 120;
        GCALL(c, game::F_0606CD5C, 0x0609AB38u);
        const uint32_t o = c->r[14], q = c->r[13];
        wr16(o + 160, rds16(q + 50));
        for (uint32_t k = 0; k < 3; ++k) wr32(o + 124 + 4 * k, rd32(q + 4 + 4 * k));
        wr16(o + 164, rds16(q + 42));
        for (uint32_t k = 0; k < 6; ++k) wr32(o + 136 + 4 * k, rd32(q + 16 + 4 * k));
        wr8(o + 86, rd8(q + 52));
        wr8(o + 196, rd8(q + 54));
        wr8(o + 187, rd8(q + 55));
        wr16(o + 176, rds16(q + 44));
        wr16(o + 174, rds16(q + 46));
        wr32(o + 8, rd32(q + 0));
        c->r[0] = o;
    }
    pop_saves(c, st211::SAVES_0609AAFE);
    RTS(c);
}
