// The set-up and the command routine of the fighter kind of 060A5622: VS.BIN's kind 1424 routines 0x3D8
// lower, held in bodies.inc; the set-up's tail is VS.BIN's leaf, the command routine's second push an entry
// of the held body.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A1804, vs_060A142C)
