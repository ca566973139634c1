// Type 8CE0's motion modes 26, 27, 29 and 30 are type 8460's code again (their only calls are tail
// calls of the engine, so nothing in them depends on where they lie).
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_060BEAC8(sh2_ctx *c);
void vs_060BEB34(sh2_ctx *c);
void vs_060BEDDA(sh2_ctx *c);
void vs_060BEE12(sh2_ctx *c);

SH2_SAME(0x060C0F1C, vs_060BEAC8)
SH2_SAME(0x060C0F88, vs_060BEB34)
SH2_SAME(0x060C122E, vs_060BEDDA)
SH2_SAME(0x060C1266, vs_060BEE12)
