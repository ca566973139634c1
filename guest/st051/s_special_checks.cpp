// The special fighter's move-input check and motion mode 26, the same code as other stages'. Its ground,
// command-move and air-attack checks and the flag checks that run them are held bodies
// (guest/common/stage_held_special_*.cpp).
#include "runtime/sh2_unit.h"

// The move-input check from the held word, the same code as other stages' (guest/common/stage_st012.cpp).
SH2_SAME(0x0609C712, st012_0609A81E)
// 0609C0FA: the special fighter's motion mode 26, the same code as ST012.BIN's.
SH2_SAME(0x0609C0FA, st012_0609A206)
