// Rows that are other modules' code, reaching no address of this image: the second kind's set-up and
// its motion mode 26, the computer player's two exits and the register-restoring exits, the fourth
// kind's motion mode ends, and the shared leaf R0 = 0; kind B's ground attack check's exit is another
// stage's controller exit.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A5274, st05vs_0609E7E4)
SH2_SAME(0x060A5560, st05vs_0609EAD0)
SH2_SAME(0x060A5DE8, vs_060A0D84)
SH2_SAME(0x060A6104, vs_0606BCC8)
SH2_SAME(0x060A6258, demo_0606285C)
SH2_SAME(0x060A6312, st05vs_0609BFF4)
SH2_SAME(0x060A6352, st041_0609B8FE)
SH2_SAME(0x060A6AC2, st021_0609F184)
SH2_SAME(0x060A6B60, st072_0609B526)
SH2_SAME(0x060A6B8E, st011_0609B04C)
SH2_SAME(0x060A6F32, vs_060A5098)
SH2_SAME(0x060A6FC0, m_0krnl_06016810)
