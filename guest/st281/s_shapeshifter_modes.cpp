// The shapeshifter's simple motion modes 30 (the steerable flight) and 32 (the drift, ST242.BIN's code).
// Modes 27, 31, 33 and 34 are held bodies (guest/common/stage_held_shapeshifter_modes.cpp, the
// shapeshifter map).
#include "runtime/sh2_unit.h"

// 0609AAC6: mode 32: the fall or the landing once the animation ends, else X along the facing and the
// height by the speeds.
SH2_SAME(0x0609AAC6, st242_060A2112)

// 0609A930: mode 30: the steerable climb on the moving frames, never below the floor, then the fall or
// the landing (the code other stages hold too).
SH2_SAME(0x0609A930, st281_0609A930)
