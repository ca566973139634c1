// Entries of the stage's kinds that are other modules' code (the same code, at other addresses): their
// set-ups, motion modes and the walk's tail.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A738, st013_0609AA4C)   // kind A's set-up: its parameter block, a scale of 1.0
SH2_SAME(0x0609AA40, st081_0609CAAC)   // kind A mode 26: the leap, the landing dust, standing
SH2_SAME(0x0609AB58, st013_0609AE6C)   // kind A mode 27: the dash, action 18 at the end
SH2_SAME(0x0609B480, st061_0609D6D2)   // R14 popped, then the walk
SH2_SAME(0x0609B7E2, st092_0609B7E2)   // slot 15 cleared, R0 = 1, the special-move selection's frame popped
SH2_SAME(0x0609B94C, st092_0609B94C)   // the reaction step's end: PR and R14 popped, GAME.BIN's dispatch
SH2_SAME(0x0609BB1C, st092_0609BB1C)   // kind A's chooser: held word 0x0090, its frame dropped
SH2_SAME(0x0609BE38, st061_0609BF54)   // the set-up of set-up case 346
SH2_SAME(0x0609C288, st091_0609E6A4)   // fighter B mode 26: standing at the end, a step forward and back
SH2_SAME(0x0609C2F4, st061_0609E864)   // fighter B mode 27: the hop's arc, the landing dust, standing
SH2_SAME(0x0609C3CC, st092_0609C3CC)   // fighter B mode 27's landing from the request's +46: the dust
SH2_SAME(0x0609C59A, st061_0609C6B6)   // fighter B mode 29: X moves on frames 0 to 2, standing at the end
SH2_SAME(0x0609C5D2, st061_0609C6EE)   // fighter B mode 30: X moves on frames 1 to 4, standing at the end
SH2_SAME(0x0609D5C0, st03vs_0609B744)  // fighter B's basic moves' stop: standing by R5 and T, R14 popped
SH2_SAME(0x0609D718, vs_0609EAF2)     // fighter B's standard commands' end: R0 = 1, the local dropped, popped
SH2_SAME(0x0609DAF0, vs_06092A9C)     // fighter B's command moves' end: R14 popped
SH2_SAME(0x0609E28C, st091_0609E254)  // the set-up of set-up case 728
SH2_SAME(0x0609E6DC, st091_0609E6A4)  // fighter C mode 26: standing at the end, a step forward and back
SH2_SAME(0x0609E748, st061_0609E864)  // fighter C mode 27: the hop's arc, the landing dust, standing
SH2_SAME(0x0609E818, st092_0609E818)  // fighter C mode 27's landing: the request's facing and +46, the dust
SH2_SAME(0x0609E9EE, st061_0609C6B6)  // fighter C mode 29: X moves on frames 0 to 2, standing at the end
SH2_SAME(0x0609EA26, st061_0609C6EE)  // fighter C mode 30: X moves on frames 1 to 4, standing at the end
SH2_SAME(0x0609F820, st061_0609F93C)  // fighter C's ground movement: GAME.BIN's setters by a tail call
SH2_SAME(0x0609FAF8, vs_0609EAF2)     // fighter C's pad selection's end: R0 = 1, the local dropped, popped
SH2_SAME(0x060A05F4, st05vs_0609E7E4)  // the set-up of set-up case 688
SH2_SAME(0x060A0628, vs_0609B90E)      // fighter D's run's tail: +R0 = R3, +R0 + 76 = R4, PR and R14 popped
SH2_SAME(0x060A08E0, st05vs_0609EAD0)  // fighter D mode 26: X moves on frame 2, standing at the end
SH2_SAME(0x060A0916, st05vs_0609EB06)  // fighter D mode 27: the X speed by the frame, standing at the end
SH2_SAME(0x060A097C,
         st05vs_0609EB6C)  // fighter D mode 28: a shake on frame 2's first tick, standing at the end
SH2_SAME(0x060A0E2A, st012_0609A81E)  // fighter D's ground moves: GAME.BIN's setters by a tail call
