// Entries of the fighter kinds and of kinds A, B and C that are other modules' code (the same code, at
// other addresses): the kinds' motion modes, movement choices, set-ups and the shared exits their
// routines jump to.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A2B0, st013_0609AA4C)   // the first fighter kind's set-up: its parameter block, a scale of 1.0
SH2_SAME(0x0609A5B8, st081_0609CAAC)   // the first fighter kind's mode 26: the leap, the landing, standing
SH2_SAME(0x0609A6D0, st013_0609AE6C)   // the first fighter kind's mode 27: the slide, action 18 at the end
SH2_SAME(0x0609B4C0, st013_0609BC5C)   // the reaction step's exit: R14 popped once more, then the dispatch
SH2_SAME(0x0609B9B0, st011_0609ACF4)   // the second fighter kind's set-up
SH2_SAME(0x0609D658, st05vs_0609A034)  // kind A's set-up: its parameter block, a scale of 1.0
SH2_SAME(0x0609DCB8, m_0krnl_06016810)  // R0 = 0 and return; no routine reaches it
SH2_SAME(0x0609E710, st061_0609E864)    // kind B mode 27: the flight, the landing dust, standing
SH2_SAME(0x0609E9B6, st061_0609C6B6)    // kind B mode 29: X moves on frames 0 to 2, standing
SH2_SAME(0x0609E9EE, st061_0609C6EE)    // kind B mode 30: X moves on frames 1 to 4, standing
SH2_SAME(0x0609F224, tvs_06064BAA)      // R12 to R14 popped, then a jump to R2
SH2_SAME(0x0609F7E8, st061_0609F93C)    // kind B's movement choices
SH2_SAME(0x0609FAF8, vs_0609EAF2)       // R0 = 1, the word below the frame dropped, R11 to R14 and PR popped
SH2_SAME(0x0609FE48, m_0krnl_06016810)  // R0 = 0 and return; no routine reaches it
SH2_SAME(0x060A05BC, st05vs_0609E7E4)   // kind C's set-up: its parameter block, a scale of 1.0
SH2_SAME(0x060A08A8, st05vs_0609EAD0)   // kind C mode 26: X moves on frame 2, standing
SH2_SAME(0x060A08DE, st05vs_0609EB06)   // kind C mode 27: the speed by the frame, standing
SH2_SAME(0x060A0944, st05vs_0609EB6C)   // kind C mode 28: the shake on frame 2, standing
SH2_SAME(0x060A0DF2, st012_0609A81E)    // kind C's movement choices (the guard step among them)
SH2_SAME(0x060A169C, st041_0609B8FE)    // the decision's press of command 18, then its frame popped
SH2_SAME(0x060A180A, st012_0609B552)    // the halfword at R14 + R0 = R3, then the decision's frame popped
SH2_SAME(0x060A183C, st092_060A1874)    // the decision's flag of command 16 or 17, then its frame popped
