// Fighter type 8AA0's return-only pieces: the pop of R11 to R14 and the jump through R3 that ends mode
// 17's rising effect, a plain return, and the R0 = 0 return after the check of bit 2.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_060A3678(sh2_ctx *c);

SH2_SAME(0x060ABAB6, vs_060A3678)
SH2_SAME(0x060ABD98, m_0krnl_0600440E)
SH2_SAME(0x060ACC60, demo_060627D6)
