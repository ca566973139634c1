// The first stage character's shared exits that are VS.BIN's code, reaching no address of this image, and
// the kinds' set-ups, motion modes and movement choice that are other stages' code.
#include "runtime/sh2_unit.h"

// 060996C0: the second stage character's set-up (GAME.BIN's block 06093C4C, scale 1.0).
SH2_SAME(0x060996C0, st03vs_0609BDA4)
// 06099AB8 and 06099BEC: its motion modes 26 (the straight dive) and 28 (the flight).
SH2_SAME(0x06099AB8, st03vs_0609C19C)
SH2_SAME(0x06099BEC, st03vs_0609C2D0)
// 06099D24: its ground movement choice.
SH2_SAME(0x06099D24, st051_0609DB6C)
// 0609AC00: the first stage character's set-up (0609364C, scale 1.5).
SH2_SAME(0x0609AC00, st021_060A0DE4)
// 0609B980: R0 = 0, return.
SH2_SAME(0x0609B980, m_0krnl_06016810)
// 0609C028, 0609C8C4, 0609E5D0: the kinds' set-ups (0609354C scale 1.0, 06093BCC scale 1.5, 0609374C
// scale 1.0).
SH2_SAME(0x0609C028, st031_0609B9C4)
SH2_SAME(0x0609C8C4, st013_0609C14C)
SH2_SAME(0x0609E5D0, st021_060A008C)

// 0609B48E: PR, R13 and R14 popped, return.
SH2_SAME(0x0609B48E, vs_0609390C)
// 0609B7B2: R14 popped, return (R0 as it was).
SH2_SAME(0x0609B7B2, vs_06092A9C)
// 0609B7E2: PR popped, R0 = 1, return.
SH2_SAME(0x0609B7E2, vs_0609A86A)
