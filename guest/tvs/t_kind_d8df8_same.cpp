// Fighter kind D8DF8's movement chooser of check bit 0x01: a byte copy of the engine's basic movement
// check (0608629E) inside the kind's block.
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void tvs_0608629E(sh2_ctx *c);

SH2_SAME(0x06097F0A, tvs_0608629E)
