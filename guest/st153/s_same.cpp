// Routines of the stage that other modules hold with the same code, one row each under the model's
// name: the actor routine's exits, parameter-block setters, motion modes, the movement decision, and the
// register-restoring tails and returns of the kinds' routines.
#include "runtime/sh2_unit.h"

// 060993F0: pops PR and R8 to R14, then frees the display object of R4 (the removal's end).
SH2_SAME(0x060993F0, st011_0609944C)
// 0609946E: pops MACL, PR and R8 to R14 and returns (the actor routine's epilogue).
SH2_SAME(0x0609946E, vs_0606A50A)
// 0609A69C: a parameter block and scale 1.0.
SH2_SAME(0x0609A69C, st013_0609AA4C)
// 0609A9A4: motion mode 26 (the leap).
SH2_SAME(0x0609A9A4, st081_0609CAAC)
// 0609AABC: motion mode 27 (the dash, action 18 at the end).
SH2_SAME(0x0609AABC, st013_0609AE6C)
// 0609B26E: the common movement decision of a pad-steered actor.
SH2_SAME(0x0609B26E, st021_0609D522)
// 0609B63A, 0609C0EC: returns at once.
SH2_SAME(0x0609B63A, m_0krnl_0600440E)
SH2_SAME(0x0609C0EC, m_0krnl_0600440E)
// 0609B792, 0609E708: R0 = 0.
SH2_SAME(0x0609B792, m_0krnl_06016810)
SH2_SAME(0x0609E708, m_0krnl_06016810)
// 0609B854: pops R14 and returns.
SH2_SAME(0x0609B854, vs_06092A9C)
// 0609B998: the control task's end past its close-range step: the frame popped, GAME.BIN's guard
// reaction.
SH2_SAME(0x0609B998, st112_0609FAF8)
// 0609BA80: the close-range step's end holding 0x0090: its local word and frame dropped, return.
SH2_SAME(0x0609BA80, st092_0609BB1C)
// 0609BD9C, 0609C0C6, 0609C0F0, 0609C3A6: parameter blocks and scale 1.0 (the last also keeps its
// place).
SH2_SAME(0x0609BD9C, st032_060A460C)
SH2_SAME(0x0609C0C6, st032_060A4936)
SH2_SAME(0x0609C0F0, st032_060A4960)
SH2_SAME(0x0609C3A6, st032_060A4C16)
// 0609BDB4, 0609DFD6: stores the halfword R2 at R4 + R0.
SH2_SAME(0x0609BDB4, tvs_0609FE9A)
SH2_SAME(0x0609DFD6, tvs_0609FE9A)
// 0609C660: the flyer's set-up: its parameter block and scale 1.0.
SH2_SAME(0x0609C660, st153_0609C660)
// 0609C97C: motion mode 27, the straight descent to the landing.
SH2_SAME(0x0609C97C, st153_0609C97C)
// 0609CDD6: pops R13 and R14 and returns.
SH2_SAME(0x0609CDD6, vs_0609A4E8)
// 0609D8A0: clears the re-run flag, pops PR and R14 and returns.
SH2_SAME(0x0609D8A0, vs_060A0CF8)
// 0609D8AE: the pending reaction through GAME.BIN's shared handler.
SH2_SAME(0x0609D8AE, st021_0609E954)
// 0609DF96: pops R8 to R14 and returns.
SH2_SAME(0x0609DF96, vs_060A13EE)
// 0609DFCC: the rush fighter's set-up: its parameter block and scale 1.0.
SH2_SAME(0x0609DFCC, st051_06099CCC)
// 0609E1CC, 0609E20A, 0609E274, 0609E2D6: motion modes 26 to 29 of the rush fighter.
SH2_SAME(0x0609E1CC, st011_0609AF40)
SH2_SAME(0x0609E20A, st021_0609F184)
SH2_SAME(0x0609E274, st021_0609F1BA)
SH2_SAME(0x0609E2D6, st011_0609B04C)
// 0609E336: the rush fighter's movement decision from the held word.
SH2_SAME(0x0609E336, st051_0609A036)
// 0609E3AE: the movement decision past its depth and guard tests (R0 = the action, R5 = the held word).
SH2_SAME(0x0609E3AE, st051_0609A0AE)
// 0609E36E: pops R14 and jumps to the routine at R2.
SH2_SAME(0x0609E36E, vs_0608562A)
// 0609B9A4: the end of a task whose record lies at R15 above a pushed PR, R12, R13 and R14: its state
// raised, the frame popped, the record freed.
SH2_SAME(0x0609B9A4, tvs_0608A8E4)
// 0609D2FA: the flyer's flight exit: PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609D2FA, stage_060A0008)
