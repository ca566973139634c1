// Routines other stages hold with the same code at other addresses: the set-ups of the set-up table's
// kinds (parameter blocks 0609370C, 0609420C, 060941CC, 0609418C, and 0609424C with its spawn point), the
// stage fighter's motion mode 27 and the empty routine of the per-frame case 1010.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A550, st013_0609AA4C)
SH2_SAME(0x0609A970, st013_0609AE6C)
SH2_SAME(0x0609BC50, st032_060A460C)
SH2_SAME(0x0609BC5E, st032_060A461A)
SH2_SAME(0x0609BFA0, m_0krnl_0600440E)
SH2_SAME(0x0609BFA4, st032_060A4960)
SH2_SAME(0x0609C25A, st032_060A4C16)
