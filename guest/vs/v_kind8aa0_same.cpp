// Fighter type 8AA0's return-only piece: the pop of R11 to R14 and the jump through R3 that ends mode
// 17's rising effect (its plain return and R0 = 0 return are with the other types').
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_060A3678(sh2_ctx *c);

SH2_SAME(0x060ABAB6, vs_060A3678)
