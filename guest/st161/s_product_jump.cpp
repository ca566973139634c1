// An entry of the table that no routine of the stage calls: a product of two halfwords kept in MACL on
// the way through a jump.
#include "runtime/sh2_unit.h"

// 0609DD10: R1 |= R6; MACL = the signed product of the low halfwords of R1 and R10; jump to R5.
SH2_ENTRY void st161_0609DD10(sh2_ctx *c) {
    c->r[1] |= c->r[6];
    c->macl = (uint32_t)((int32_t)(int16_t)c->r[1] * (int32_t)(int16_t)c->r[10]);
    GJUMP(c, c->r[5]);
}
