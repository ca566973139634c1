// The first stage character's shared exits that are VS.BIN's code, reaching no address of this image.
#include "runtime/sh2_unit.h"

// 0609B48E: PR, R13 and R14 popped, return.
SH2_SAME(0x0609B48E, vs_0609390C)
// 0609B7B2: R14 popped, return (R0 as it was).
SH2_SAME(0x0609B7B2, vs_06092A9C)
// 0609B7E2: PR popped, R0 = 1, return.
SH2_SAME(0x0609B7E2, vs_0609A86A)
