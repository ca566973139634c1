// The second stage kind's set-up hook and the action setter of its reaction, shared with other stages
// at these addresses (guest/common/stage_st013_kind2.cpp); its other action setters are held bodies
// (guest/common/stage_held_st013_kind2_setters.cpp, bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C14C, st013_0609C14C)

// 0609C15A: action 184 in motion mode 2, standing on the floor with no carried speed (the code other
// stages hold).
SH2_SAME(0x0609C15A, st013_0609C15A)
