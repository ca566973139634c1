// The charge fighter's motion modes 26 and 27, the leap and the dash, which other stages run with the
// same code. Its action setters are another stage's kind's, held through the module's map
// (guest/common/stage_held_kind_a_setters.cpp).
#include "runtime/sh2_unit.h"

void st081_0609CAAC(sh2_ctx *c);  // motion mode 26: the leap (guest/common/stage_st081_modes.cpp)
void st013_0609AE6C(sh2_ctx *c);  // motion mode 27: the dash (guest/common/stage_st013.cpp)
SH2_SAME(0x0609EB04, st081_0609CAAC)
SH2_SAME(0x0609EC1C, st013_0609AE6C)
