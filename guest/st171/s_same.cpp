// Routines of this stage that are other modules' code, reaching no address of this image: the set-ups
// of kinds whose parameter blocks lie in GAME.BIN, and an empty routine.
#include "runtime/sh2_unit.h"

// 0609A098: parameter block 06093A4C, scale 1.0.
SH2_SAME(0x0609A098, st043_0609FDF4)
// 0609EB4C, 0609EB5A, 0609EEA0: parameter blocks 0609420C, 060941CC and 0609418C, scale 1.0.
SH2_SAME(0x0609EB4C, st032_060A460C)
SH2_SAME(0x0609EB5A, st032_060A461A)
// 0609EE9C: returns at once.
SH2_SAME(0x0609EE9C, m_0krnl_0600440E)
SH2_SAME(0x0609EEA0, st032_060A4960)
// 0609F156: parameter block 0609424C, scale 1.0, and the present position kept as the home position.
SH2_SAME(0x0609F156, st032_060A4C16)
