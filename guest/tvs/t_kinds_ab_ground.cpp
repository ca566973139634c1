// Fighter kinds A and B run byte copies of the ground-movement step (the engine's 0608629E) inside
// their own blocks: position-free code that ends in a tail jump to a common starter or a return.
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0608DB3E, tvs_0608629E)
SH2_SAME(0x06091496, tvs_0608629E)
