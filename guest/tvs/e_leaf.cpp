// Leaves of the fighter engine whose code TVS.BIN holds at its own addresses with no address of its
// image in it: the fall of a fighter that is out (and its height store), the facing from the held pad,
// the state-block reset and the large objects' step 3 that rides on the owner. Alias rows of the one body
// each.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606BC40, vs_0606B868)
SH2_SAME(0x0606BC82, vs_0606B8AA)
SH2_SAME(0x0606DB3E, vs_0606D766)
SH2_SAME(0x0606E288, vs_0606DEB0)
SH2_SAME(0x0607A086, vs_06079CAE)

// 0606E338: the last store of the state-block reset: long +16 of block R4 = R5.
SH2_ENTRY void tvs_0606E338(sh2_ctx *c) {
    wr32(c->r[4] + 16, c->r[5]);
    RTS(c);
}
