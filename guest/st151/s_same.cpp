// Routines of this stage that are other modules' code, entered through the model's body.
#include "runtime/sh2_unit.h"

// 060994D0: set-up of a kind: parameter block 06093F4C, scale 1.0.
SH2_SAME(0x060994D0, st012_06099FD0)
// 0609AB14: set-up of a kind: parameter block 0609358C, scale 1.0.
SH2_SAME(0x0609AB14, st011_0609ACF4)
// 0609B03E: pops R14 and jumps to the routine at R2 with the caller's PR.
SH2_SAME(0x0609B03E, vs_0608562A)
// 06099EC8: character 1's movement check's end (R14 = the action, R5 = the held word, R4 = the actor,
// the caller's R14 pushed).
SH2_SAME(0x06099EC8, st151_06099EC8)
