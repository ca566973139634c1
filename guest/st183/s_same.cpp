// Routines of this stage that are other modules' code, reaching no address of this image: set-ups of
// kinds whose parameter blocks lie in GAME.BIN, motion modes and checks that end in GAME.BIN's setters,
// shared register-restoring tails and routines that return at once.
#include "runtime/sh2_unit.h"

// 0609A0F0: a set-up: parameter block 0609370C, scale 1.0.
SH2_SAME(0x0609A0F0, st013_0609AA4C)
// 0609A510: kind B's motion mode 27, the dash; action 18 once the animation ends.
SH2_SAME(0x0609A510, st013_0609AE6C)
// 0609AC66: R9 to R14 popped, return.
SH2_SAME(0x0609AC66, vs_0609F8B0)
// 0609B138: R0 = 1, the 4-byte local dropped, PR and R11 to R14 popped, return.
SH2_SAME(0x0609B138, vs_0609EAF2)
// 0609B1E6, 0609EFC0, 0609FD78: R0 = 0, return.
SH2_SAME(0x0609B1E6, m_0krnl_06016810)
// 0609B7E2: R12, R13 and R14 popped, return.
SH2_SAME(0x0609B7E2, demo_0606285C)
// 0609B7F0, 0609B7FE: parameter blocks 0609420C and 060941CC, scale 1.0.
SH2_SAME(0x0609B7F0, st032_060A460C)
SH2_SAME(0x0609B7FE, st032_060A461A)
// 0609BB40: returns at once.
SH2_SAME(0x0609BB40, m_0krnl_0600440E)
// 0609BB44: parameter block 0609418C, scale 1.0.
SH2_SAME(0x0609BB44, st032_060A4960)
// 0609BDFA: the anchored kind's set-up: parameter block 0609424C, scale 1.0, the anchor at X, height.
SH2_SAME(0x0609BDFA, st032_060A4C16)
// 0609C0B4: parameter block 0609408C, scale 1.0.
SH2_SAME(0x0609C0B4, st171_0609F410)
// 0609C15A: action 184 in motion mode 2, on the floor, no carried speed.
SH2_SAME(0x0609C15A, st013_0609C15A)
// 0609C890: kind A's motion mode 28, the steered flight.
SH2_SAME(0x0609C890, st171_0609FBEC)
// 0609E77C: kind D's set-up: parameter block 06093ECC, scale 1.0.
SH2_SAME(0x0609E77C, st021_0609E050)
// 0609ED2A: kind D's movement check.
SH2_SAME(0x0609ED2A, st021_0609E5FE)
// 0609EF50: PR popped, R0 = 1, return.
SH2_SAME(0x0609EF50, vs_0609A86A)
// 0609EFBA: PR and R14 popped, return.
SH2_SAME(0x0609EFBA, vs_0606BCC8)
SH2_SAME(0x0609EFC0, m_0krnl_06016810)
// 0609F080: kind D's reaction step: GAME.BIN's switch on the pending reaction.
SH2_SAME(0x0609F080, st021_0609E954)
// 0609F5F0: parameter block 0609358C, scale 1.0 (stored in the return's delay slot).
SH2_SAME(0x0609F5F0, st011_0609ACF4)
// 0609F83C, 0609F8B0, 0609F8E6, 0609F948: kind C's motion modes 26 to 29.
SH2_SAME(0x0609F83C, st011_0609AF40)
SH2_SAME(0x0609F8B0, st021_0609F184)
SH2_SAME(0x0609F8E6, st021_0609F1BA)
SH2_SAME(0x0609F948, st011_0609B04C)
// 0609FB2A: the end of kind C's movement check: the caller's R14 popped, standing by a tail jump.
SH2_SAME(0x0609FB2A, st042_0609D8A0)
SH2_SAME(0x0609FD78, m_0krnl_06016810)
