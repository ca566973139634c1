// Fighter kind 9B480's starters end in short pieces that are entries of their own: one leaf per shape,
// an alias row per copy.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// long +R0 = R4, PR and R14 popped, return.
SH2_SAME(0x0609B4B8, vs_0609B4B8)
SH2_SAME(0x0609B54A, vs_0609B4B8)
SH2_SAME(0x0609B832, vs_0609B4B8)
SH2_SAME(0x0609B8E0, vs_0609B4B8)
SH2_SAME(0x0609B944, vs_0609B4B8)
SH2_SAME(0x0609B9D4, vs_0609B4B8)
// PR and R14 popped, return.
SH2_SAME(0x0609B7AC, vs_0609B7AC)
SH2_SAME(0x0609BA0C, vs_0609B7AC)
// R14 popped, return.
SH2_SAME(0x0609B592, vs_0609B592)
SH2_SAME(0x0609B600, vs_0609B592)
// R14 popped, on to R3.
SH2_SAME(0x0609B58C, vs_0609B58C)
// PR and R14 popped, on to R3.
SH2_SAME(0x0609B5F8, vs_0609B5F8)
SH2_SAME(0x0609B6D4, vs_0609B5F8)
// The stance byte and the momentum from R0 = 263, then PR and R14 popped, return.
SH2_SAME(0x0609B800, vs_0609B800)
