// The fighters' shared tails and leaves that are other modules' code at this stage's addresses
// (position-free: they reach no address of this image).
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st012_0609B552(sh2_ctx *c);
void st232_0609B866(sh2_ctx *c);
void vs_06092A9C(sh2_ctx *c);
void vs_0609A4E8(sh2_ctx *c);
void vs_0609A572(sh2_ctx *c);
void vs_060C7E82(sh2_ctx *c);

SH2_SAME(0x060A1570, st232_0609B866)    // a check's result 1: R0 = 1, the local dropped, PR, R12-R14 popped
SH2_SAME(0x060A15B2, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x060A15B6, vs_060C7E82)       // the changed pad bit 0x1000 tested, R0 = 0
SH2_SAME(0x060A15C4, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x060A193E, vs_0609A572)       // R14 popped, on to the routine at R3
SH2_SAME(0x060A1974, vs_0609A4E8)       // R13 and R14 popped, return
SH2_SAME(0x060A19E6, st012_0609B552)    // the halfword R3 at R14 + R0, 8 bytes dropped, PR, R8-R14 popped
SH2_SAME(0x060A2798, vs_06092A9C)       // R14 popped, return
SH2_SAME(0x060A2B88, vs_0609A4E8)       // R13 and R14 popped, return
