// Kind A's own motion modes that hold no image address: the dive (mode 26, the same code as ST03VS.BIN's
// flying type) and the steered glide (mode 28, guest/common/stage_st051_kind_a.cpp). The setters, the rising
// jump and the recogniser update are held bodies (guest/common/stage_held_kind_a_moves.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D900, st03vs_0609C19C)  // mode 26: the dive, landing at the floor

// 0609DA34: motion mode 28, the steered glide (the code other stages hold).
SH2_SAME(0x0609DA34, st051_0609DA34)

// 0609DAD0: the glide's end test, entered with R4 = the actor and R0 = 120 (the floor's offset; the code
// other stages hold).
SH2_SAME(0x0609DAD0, st051_0609DAD0)
