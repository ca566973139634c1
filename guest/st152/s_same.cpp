// Routines of the stage's characters that other modules hold with the same code, one row each under
// the model's name: parameter blocks, a motion mode, the reaction step, register-restoring tails and
// epilogues, and the empty routine.
#include "runtime/sh2_unit.h"

// 0609950C: character A's parameter block and scale 1.0.
SH2_SAME(0x0609950C, st011_0609ACF4)
// 06099802: character A's motion mode 28 (the crouching slide).
SH2_SAME(0x06099802, st021_0609F1BA)
// 06099A48: pops R14 and continues in the routine at R3.
SH2_SAME(0x06099A48, vs_0609A572)
// 06099C94, 0609B3A2, 0609D2DA, 0609D360: R0 = 0.
SH2_SAME(0x06099C94, m_0krnl_06016810)
SH2_SAME(0x0609B3A2, m_0krnl_06016810)
SH2_SAME(0x0609D2DA, m_0krnl_06016810)
SH2_SAME(0x0609D360, m_0krnl_06016810)
// 0609A6D4: character B's parameter block and scale 1.0.
SH2_SAME(0x0609A6D4, st071_0609CD68)
// 0609B0E4: pops R14 and jumps to the routine at R2.
SH2_SAME(0x0609B0E4, vs_0608562A)
// 0609B5C0: pops R13 and R14 and returns.
SH2_SAME(0x0609B5C0, vs_0609A4E8)
// 0609B92A: pops R12, R13 and R14 and returns.
SH2_SAME(0x0609B92A, demo_0606285C)
// 0609B934: character C's parameter block and scale 1.0.
SH2_SAME(0x0609B934, st021_060A220C)
// 0609B998, 0609B9DC: pops PR and R14 and returns.
SH2_SAME(0x0609B998, vs_0606BCC8)
SH2_SAME(0x0609B9DC, vs_0606BCC8)
// 0609BD7C: pops R11 to R14 and jumps to the routine at R3.
SH2_SAME(0x0609BD7C, vs_060A3678)
// 0609D49A: character C's reaction step: GAME.BIN's reaction switch on the pending reaction.
SH2_SAME(0x0609D49A, st021_0609E954)
// 0609AF88, 0609AFD8, 0609B03E: character B's basic-move selector (ST071.BIN's kind C's movement
// chooser), from its head, from the jump tail's delay slot and at the crouched turn to facing 0.
SH2_SAME(0x0609AF88, st071_0609D61C)
SH2_SAME(0x0609AFD8, st071_0609D66C)
SH2_SAME(0x0609B03E, st071_0609D6D2)
// 0609D24C: character C's first attack selection's exit: R12 at the actor + R0, R0 = 1, the locals
// dropped, PR and R11 to R14 popped.
SH2_SAME(0x0609D24C, st042_0609BFF4)
// 0609D8A0: character C's decision's epilogue: R11 to R14 popped, return.
SH2_SAME(0x0609D8A0, option_0606285C)
// 0609D8B4: character D's parameter block and scale 1.0.
SH2_SAME(0x0609D8B4, st012_06099FD0)
// 0609E102: the ground-movement decision, ending in one of GAME.BIN's action setters.
SH2_SAME(0x0609E102, st012_0609A81E)
// 0609E36E: R0 = 1, one longword dropped, pops PR and R11 to R14 and returns.
SH2_SAME(0x0609E36E, vs_0609EAF2)
// 0609E68C: R0 = 0.
SH2_SAME(0x0609E68C, m_0krnl_06016810)
// 0609DD10: character D's long dash from its frame test (R1 = 15, R4 = the frame), the plain body ST271
// runs as well.
SH2_SAME(0x0609DD10, st152_0609DD10)
