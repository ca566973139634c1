// The actor engine's services as VS.BIN holds them: the small leaves shared with the other modules'
// copies of the engine (alias rows), and the entries only VS.BIN's copy names: the facing tail and
// the two gauge formulas.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// The action reset, the speed clear, the facing from the pad and the frame advance.
SH2_SAME(0x0606D6E8, vs_0606D6E8)
SH2_SAME(0x0606D70A, vs_0606D70A)
SH2_SAME(0x0606D766, vs_0606D766)
SH2_SAME(0x0606E766, vs_0606E766)

// The set-up of a new record's header and blocks, and the placement clear of a stage object.
SH2_SAME(0x0606DDF4, vs_0606DDF4)
SH2_SAME(0x0606DDFC, vs_0606DDFC)
SH2_SAME(0x0606DE32, vs_0606DE32)
SH2_SAME(0x0606DE54, vs_0606DE54)
SH2_SAME(0x0606DEB0, vs_0606DEB0)
SH2_SAME(0x06071150, vs_06071150)

// The spend from the first gauge, the player's status load, the attribute copy and the animation-end
// test.
SH2_SAME(0x0606E4C4, vs_0606E4C4)
SH2_SAME(0x060701E0, vs_060701E0)
SH2_SAME(0x0607052C, vs_0607052C)
SH2_SAME(0x060700B0, vs_060700B0)

// 0606D782: the facing's tail: byte [R4 + R0] = 1 (R0 = 187 from the head), R3 = 1.
SH2_ENTRY void vs_0606D782(sh2_ctx *c) {
    c->r[3] = 1;
    wr8(c->r[4] + c->r[0], c->r[3]);
    RTS(c);
}

// 0606DDD0: R0 = 10 a + 20 b of the low bytes a of R4 and b of R5 (a gauge maximum from the level
// and an attribute). R3 is left at a and R4 at 10 a.
SH2_ENTRY void vs_0606DDD0(sh2_ctx *c) {
    c->r[3] = c->r[4] & 0xFFu;
    c->r[4] = (c->r[3] << 3) + (c->r[3] << 1);
    c->r[0] = c->r[5] & 0xFFu;
    c->r[0] = (c->r[0] << 4) + (c->r[0] << 2) + c->r[4];
    RTS(c);
}

// 0606DDE8: R0 = the sum of the low bytes of R4, R5 and R6 (the third gauge from two attributes and
// the level). R4 and R5 are left at their low bytes.
SH2_ENTRY void vs_0606DDE8(sh2_ctx *c) {
    c->r[4] &= 0xFFu;
    c->r[5] &= 0xFFu;
    c->r[0] = c->r[4] + c->r[5] + (c->r[6] & 0xFFu);
    RTS(c);
}
