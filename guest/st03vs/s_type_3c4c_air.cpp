// The flying type's motion modes 26 (the dives) and 28 (the flights), and the starters' shared tail.
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// Motion modes 26 (the dives) and 28 (the flights) are the same code as other stages' copies, held in
// guest/common.
SH2_SAME(0x0609C19C, st03vs_0609C19C)
SH2_SAME(0x0609C2D0, st03vs_0609C2D0)

// 0609BFF4 and 0609C058: the shared tail: pops PR and R14, returns.
// Pops PR and R14 and returns: the shared tail of the starters.
SH2_ENTRY void st03vs_0609BFF4(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609BFB4);
    RTS(c);
}
SH2_SAME(0x0609C058, st03vs_0609BFF4)
