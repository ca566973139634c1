// Fighter kind 9FAB8's control routines: three of their exits are the shared leaves' code.
#include "runtime/sh2_unit.h"

// The button moves' end: PR popped, return (R0 as found).
SH2_SAME(0x060A0AE0, vs_060A0AE0)
// The moves of slots 8 and 9: R0 = 0, PR and R14 popped, return.
SH2_SAME(0x060A0BFA, vs_060A0BFA)
// The distance keeping's exit: R8 to R14 popped, return (PR popped before).
SH2_SAME(0x060A13EE, vs_060A13EE)
