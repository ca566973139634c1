// The arena's props and effects: the leaves TVS.BIN holds with the same code as VS.BIN at its own
// addresses (guest/common/eng_actor_leaf.cpp, eng_obj_steps.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06071528, vs_06071150)
SH2_SAME(0x060776CC, vs_060772F4)
SH2_SAME(0x060777F8, vs_06077420)
SH2_SAME(0x060779EC, vs_06077614)
SH2_SAME(0x06077E5C, vs_06077A84)
