// The fighter kind's motion modes 26 (the jump attack's arc, ST081.BIN's code) and 27 (the dash attack's
// slide, ST013.BIN's code). Mode 28 (two thrown shots at animation steps 4 and 6) is ST071.BIN's kind
// A's, held 0x2FE8 higher (guest/common/stage_held_st071_kind_a_throw.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D790, st081_0609CAAC)
SH2_SAME(0x0609D8A8, st013_0609AE6C)
