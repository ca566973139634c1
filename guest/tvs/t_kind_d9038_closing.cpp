// The closing pieces of fighter kind D9038's motion modes 28, 31, 32 and 33 that TVS.BIN's table enters
// on their own: the same code as VS.BIN's leaves, entered by a jump with the routine's last saves still
// on the guest stack.
#include "runtime/sh2_unit.h"

// 0609C656 (mode 28's end path): R13 and R14 popped, on to the standing setter in R2.
SH2_SAME(0x0609C656, vs_0609C27E)
// 0609D27C (mode 31), 0609D6C4 (mode 32), 0609D85A (mode 33): R14 popped, on through R3 with PR as found.
SH2_SAME(0x0609D27C, vs_0609A572)
SH2_SAME(0x0609D6C4, vs_0609A572)
SH2_SAME(0x0609D85A, vs_0609A572)
// 0609D5BC (mode 31), 0609D6CE (mode 32): R14 popped, back to PR.
SH2_SAME(0x0609D5BC, vs_06092A9C)
SH2_SAME(0x0609D6CE, vs_06092A9C)
