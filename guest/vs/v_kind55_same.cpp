// Types 55/57's dash, attack and velocity-keeping commands leave through address-free tails that other
// fighters' groups hold too: the result 1 with the frame popped (under the local or not), and the same
// after R4 = R14.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A836A, vs_0609EAF2)
SH2_SAME(0x060A8468, vs_060A0A28)
SH2_SAME(0x060A8474, vs_06093D0C)
