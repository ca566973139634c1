// Type B6E08's motion modes 26, 27 and 29 are byte copies of type B5C40's (leaves whose only addresses
// are the common starters they jump to, loaded from their own constants).
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_060B5E8C(sh2_ctx *c);
void vs_060B5F00(sh2_ctx *c);
void vs_060B5F98(sh2_ctx *c);

SH2_SAME(0x060B7008, vs_060B5E8C)
SH2_SAME(0x060B7046, vs_060B5F00)
SH2_SAME(0x060B7112, vs_060B5F98)
