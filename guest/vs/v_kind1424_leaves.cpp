// The leaves inside the code of VS.BIN's fighter kind of 060A1424 and of object types 55 and 57 that other
// modules hold with the same code (alias rows to the shared leaves): the set-up's scale tail, the
// special-button chooser's two exits and the end of reaction 184 of types 55 and 57.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A142C, vs_060A142C)  // the scale word from R2 at +R0 - 44, return
SH2_SAME(0x060A5098, vs_060A5098)  // the local dropped, PR popped, R0 = 1
SH2_SAME(0x060A509E, vs_060A509E)  // R0 = 0, the local dropped, PR popped
SH2_SAME(0x060A5FAE, vs_060A5FAE)  // action 184 in mode 2 on the floor, PR and R14 popped
