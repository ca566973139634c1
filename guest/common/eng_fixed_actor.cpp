// The kind-6 actor of slot 6 with its type-5 link, held by VS.BIN and TVS.BIN at the same address.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060619D6 (canonical): the kind-6 actor of slot 6 at X R5 and depth R6 (request flags and child code
// 0); with R7 = 0 it gets a type-5 child whose +20 links actor R4 (sub-kind 17 when R4 is an actor).
// R0 = the kind-6 actor. 060619D8 (pushes R14) and 060619DA (pushes PR) take the request's flags (low
// byte) and child code (low halfword) from R0. R4..R7 are kept at +0..+12 of a 16-byte frame, R14 =
// the new actor.
SH2_BODY(eng_060619D6, vs::F_060619D6, vs::F_060619D8, vs::F_060619DA)
void eng_060619D6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == vs::F_060619D6) c->r[0] = 0;
    push_saves(c, vs::SAVES_060619D6, entry == vs::F_060619DA ? 1 : 0);
    c->r[15] -= 16;
    wr32(c->r[15] + 0, c->r[4]);
    wr32(c->r[15] + 4, c->r[5]);
    wr32(c->r[15] + 8, c->r[6]);
    wr32(c->r[15] + 12, c->r[7]);
    wr8(bss(m, vs::ACTOR_SPAWN) + 1, c->r[0]);
    wr16(bss(m, vs::ACTOR_SPAWN) + 8, c->r[0]);
    c->r[4] = 6;
    c->r[5] = 6;
    c->r[6] = rd32(c->r[15] + 4);
    c->r[7] = rd32(c->r[15] + 8);
    GCALL(c, img(m, vs::F_0606196A), img(m, 0x060619F6u));
    c->r[14] = c->r[0];
    if (rd32(c->r[15] + 12) == 0) {
        c->r[4] = c->r[14];
        c->r[5] = 5;
        GCALL(c, img(m, vs::F_060614D2), img(m, 0x06061A08u));
        if (c->r[0] != 0) {
            c->r[1] = rd32(c->r[15] + 0);
            wr32(c->r[0] + 20, c->r[1]);
            if (c->r[1] != 0) wr16(c->r[0] + 2, 17);
        }
    }
    c->r[0] = c->r[14];
    c->r[15] += 16;
    pop_saves(c, vs::SAVES_060619D6);
    RTS(c);
}
