// The stage character's rows that are other modules' code.
#include "runtime/sh2_unit.h"

void st161_0609BBBA(sh2_ctx *c);

// 0609B8B6: the command subset's result 0: R0 = 0, its word dropped, PR, R12, R13 and R14 popped.
SH2_SAME(0x0609B8B6, st161_0609BBBA)
