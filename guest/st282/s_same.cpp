// The stage's entries that run the same code as a routine of another module: the kinds' set-ups (a
// parameter block and a scale), a slide's motion mode, and the shared tails and empty routines.
#include "runtime/sh2_unit.h"

// 0609A440: a kind's set-up (parameter block 0609370C, scale 1.0).
SH2_SAME(0x0609A440, st013_0609AA4C)
// 0609A748: the hop (motion mode 26): forward while rising, down with gravity, a landing burst.
SH2_SAME(0x0609A748, st081_0609CAAC)
// 0609A860: the slide (motion mode 27): the X step from frame 3, the speed's decay from frame 11, the
// stand at the animation's end.
SH2_SAME(0x0609A860, st013_0609AE6C)
// 0609B03E: the ground input's guard rule past its jump test: R14 popped, then action 44 with R7 (the
// held crouch bit) set, else action 40.
SH2_SAME(0x0609B03E, st101_0609B0E4)
// 0609B0E4: R14 popped, then the routine at R3.
SH2_SAME(0x0609B0E4, vs_0609A572)
// 0609B536: R0 = 0, return.
SH2_SAME(0x0609B536, m_0krnl_06016810)
// 0609B744: R13 and R14 popped, then the routine at R2.
SH2_SAME(0x0609B744, vs_0609C27E)
// 0609B884: a local word dropped, PR and R8 to R14 popped, return.
SH2_SAME(0x0609B884, st071_060A1796)
// 0609BB40, 0609BB4E, 0609BE6A, 0609BE94, 0609C14A: kinds' set-ups (a parameter block, scale 1.0; the
// last also its X and height kept at +216 and +224).
SH2_SAME(0x0609BB40, st032_060A460C)
SH2_SAME(0x0609BB4E, st032_060A461A)
SH2_SAME(0x0609BE6A, st032_060A4936)
// 0609BE90: returns at once.
SH2_SAME(0x0609BE90, m_0krnl_0600440E)
SH2_SAME(0x0609BE94, st032_060A4960)
SH2_SAME(0x0609C14A, st032_060A4C16)
