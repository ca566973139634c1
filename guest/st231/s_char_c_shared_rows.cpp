// Character C's rows that are other modules' code or guest/common's: the tails of two action starters,
// the end of a motion mode, the straight descent of motion mode 27, the random-angle shot's end and the
// reaction step.
#include "runtime/sh2_unit.h"

// 0609B4C0: R4 stored at R14 + R0, PR and R14 popped, return (the action 52 starter's tail).
SH2_SAME(0x0609B4C0, vs_0609B4B8)
// 0609B526: R3 stored at R14 + R0, PR and R14 popped, return (the action 49 starter's tail).
SH2_SAME(0x0609B526, vs_0606C8B4)
// 0609B714: motion mode 27, a straight descent to the landing.
SH2_SAME(0x0609B714, st153_0609C97C)
// 0609B92A: the random-angle shot's end: the effect description's facing and depth bias, the pops, the
// effect object by a jump through R2.
SH2_SAME(0x0609B92A, st231_0609B92A)
// 0609B94C: R13 and R14 popped, return.
SH2_SAME(0x0609B94C, vs_0609A4E8)
// 0609C646: the reaction step: R0 = the pending reaction, then GAME.BIN's reactions by a jump.
SH2_SAME(0x0609C646, st021_0609E954)
