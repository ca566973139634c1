// Computer control task C and its close-range choice: held from guest/common through the module's map
// (stage_held_control_c.cpp, reloc.inc).
#include "runtime/sh2_unit.h"

// The start step's ending is the same code as the second ST03 overlay's, and the endings of the
// working and end states are other stages' too: all three held in guest/common.
SH2_SAME(0x0609BADC, st032_060A53EE)
SH2_SAME(0x0609BB1C, st03vs_0609BB1C)
SH2_SAME(0x0609BB5A, st03vs_0609BB5A)
