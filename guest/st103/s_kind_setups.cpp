// The set-ups of the stage's own kinds that the actor routine's set-up table calls: each stores its
// kind's parameter block and a scale of 1.0 (the last also keeps the spawn position), the same code as
// other stages' set-ups at other addresses, entered here through their rows.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EB20, st013_0609AA4C)  // parameters 0609370C
SH2_SAME(0x060A0220, st043_0609FDF4)  // parameters 06093A4C
SH2_SAME(0x060A5B48, st021_060A220C)  // parameters 060937CC
SH2_SAME(0x060A7AC8, st051_06099CCC)  // parameters 0609394C
SH2_SAME(0x060A8AF8, st032_060A460C)  // parameters 0609420C
SH2_SAME(0x060A8B06, st032_060A461A)  // parameters 060941CC
SH2_SAME(0x060A8E4C, st032_060A4960)  // parameters 0609418C
SH2_SAME(0x060A9102, st032_060A4C16)  // parameters 0609424C, the spawn position kept at +216 and +224
