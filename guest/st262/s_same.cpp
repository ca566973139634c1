// Routines of this stage that are other modules' code, reaching no address of this image.
#include "runtime/sh2_unit.h"

// 06099D84: the set-up of a kind: parameter block 0609408C, scale 1.0.
SH2_SAME(0x06099D84, st171_0609F410)
// 0609A560: motion mode 28, the flight steered up and down by the held word, then the fall or the landing.
SH2_SAME(0x0609A560, st171_0609FBEC)
