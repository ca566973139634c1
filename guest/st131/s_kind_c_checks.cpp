// The third kind's checks by the check flags: the movement check (bit 0), then the attack check (bit 1);
// the kind has no check on the other bits. Its other frame hooks and its action starters are held from
// the shared bodies (bodies.inc).
#include "guest/common/records.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_unit.h"

// The leaves that stand before the check step where the held block has them (VS.BIN's 060C7E7E,
// 060C7E82 and 060C7E90, 0x296F8 higher): R0 = 0 and return; the pad's changed bit 0x1000 in T with R0 = 0.
SH2_SAME(0x0609E786, m_0krnl_06016810)
SH2_SAME(0x0609E78A, vs_060C7E82)
SH2_SAME(0x0609E798, m_0krnl_06016810)

// 0609E79C: R4 = the actor. Nothing while a reaction is pending; the flag byte is read afresh for each
// check.
SH2_ENTRY void st131_0609E79C(sh2_ctx *c) {
    push_saves(c, st131::SAVES_0609E79C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
            c->r[4] = c->r[14];
            GCALL(c, st131::F_0609E52E, 0x0609E7B0u);
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
            c->r[4] = c->r[14];
            GCALL(c, st131::F_0609E63C, 0x0609E7C4u);
        }
    }
    pop_saves(c, st131::SAVES_0609E79C);
    RTS(c);
}
