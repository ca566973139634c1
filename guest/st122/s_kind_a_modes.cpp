// Kind A's motion modes: 26 (the leap) and 27 (the lunge) are other stages' code at the stage's own
// addresses.
#include "runtime/sh2_unit.h"

void st013_0609AE6C(sh2_ctx *c);
void st081_0609CAAC(sh2_ctx *c);

// 0609E12C: mode 26, the leap and its landing.
SH2_SAME(0x0609E12C, st081_0609CAAC)
// 0609E244: mode 27, the lunge that slows down.
SH2_SAME(0x0609E244, st013_0609AE6C)
