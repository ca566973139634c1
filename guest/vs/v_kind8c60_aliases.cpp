// Fighter kind 8C60's entries that hold the code of another entry or of a shared routine at their own
// address.
#include "runtime/sh2_unit.h"

// The move-input check's last piece (R13 and R14 popped) and group D's end with R0 = 1 after its local:
// the shared leaves of those names.
SH2_SAME(0x0609A4E8, vs_0609A4E8)
SH2_SAME(0x0609A86A, vs_0609A86A)
// Group C: the end with R0 = 1 (three copies), R4 = R14 and that end (two), and its epilogue that pops
// R12, R13 and R14.
SH2_SAME(0x0609A788, vs_0609A73C)
SH2_SAME(0x0609A7E2, vs_0609A73C)
SH2_SAME(0x0609A7EE, vs_0609A75E)
SH2_SAME(0x0609A84A, demo_0606285C)
// Group D: R0 = 1 and the return (the kernel's copy), and the end with R0 = 1 that pops PR.
SH2_SAME(0x0609A8A6, m_0krnl_06016652)
SH2_SAME(0x0609A8B6, vs_0609A86A)
// The movement chooser: R14 popped and the jump to the starter in R3 (the shared leaf, four copies).
SH2_SAME(0x0609A572, vs_0609A572)
SH2_SAME(0x0609A606, vs_0609A572)
SH2_SAME(0x0609A61E, vs_0609A572)
SH2_SAME(0x0609A654, vs_0609A572)
// Group B's last piece: R13 and R14 popped, the return.
SH2_SAME(0x0609ABE8, vs_0609A4E8)
