// The area's stage character: its pad-input-to-action step, shared with other stages
// (guest/common/stage_st011.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B0AC, st011_0609B0AC)
SH2_SAME(0x0609B138, st011_0609B138)
