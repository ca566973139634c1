// Routines and tails of the fighter kinds that other modules hold with the same code, one row each under
// the model's name.
#include "runtime/sh2_unit.h"

// 0609A578: the leaping fighter's motion mode 27, the slide (crouching action 18 at its end).
SH2_SAME(0x0609A578, st013_0609AE6C)
// 0609A860: pops R14 and returns (the end of the double throw).
SH2_SAME(0x0609A860, vs_06092A9C)
// 0609B24E: R0 = 0, return (the end of the command move check's R0 = 0 exit).
SH2_SAME(0x0609B24E, m_0krnl_06016810)
// 0609C9FE: pops R14 and jumps to the routine at R3 (the end of a caster fighter motion routine).
SH2_SAME(0x0609C9FE, vs_0609A572)
