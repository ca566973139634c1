// The character type of parameter block 0x0609354C: its code is held from guest/common through the
// module's map (stage_held_type_354c.cpp, reloc.inc); the tails it shares with other modules are plain
// bodies entered here by their rows.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B526, vs_060A5FAE)
SH2_SAME(0x0609B744, st03vs_0609B744)  // the movement check's stop (guest/common/stage_st03vs.cpp)
SH2_SAME(0x0609B898, vs_0609A4E8)
SH2_SAME(0x0609B8CA, vs_0609A86A)
SH2_SAME(0x0609B8FE, vs_060A5098)
SH2_SAME(0x0609B92A, vs_060A509E)
SH2_SAME(0x0609B972, vs_060A0BFA)
SH2_SAME(0x0609B9DC, st03vs_0609B9DC)  // the run's settings, then PR and R14 popped
