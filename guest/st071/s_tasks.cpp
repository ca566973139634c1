// The stage's actor control tasks: five members of one routine, held as the bodies of
// guest/common/stage_held_st071_tasks.cpp (this module is their model, so they stay at their own
// addresses). What is left here: the shared ends other stages alias.
#include "runtime/sh2_unit.h"

// 060A1AD4: R12, R13 and R14 popped, then a jump to R3.
SH2_SAME(0x060A1AD4, vs_06099AD2)
// 060A18A0: the same exit as 060A1796.
SH2_SAME(0x060A18A0, st071_060A1796)
// The task's exit, state 1 once active and its side choice: the code other stages hold
// (guest/common/stage_st071.cpp).
SH2_SAME(0x060A0104, st071_060A0104)
SH2_SAME(0x060A1796, st071_060A1796)
SH2_SAME(0x060A180A, st071_060A180A)
