// Two tails of the stage's kind starters and movement check that are other modules' code: R14 popped and
// the return, and the button-0x0002 rule's end into action 44 or 40.
#include "runtime/sh2_unit.h"

// 0609FAF8: R14 popped, then the return (the end of a starter that spends its points).
SH2_SAME(0x0609FAF8, vs_06092A9C)
// 060A0B34: R14 popped, then action 44 when R7 (the held 0x0020 bit) is set, else action 40.
SH2_SAME(0x060A0B34, st101_0609B0E4)
