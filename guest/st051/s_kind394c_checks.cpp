// The move-input check of the fighter kind of parameter block 0609394C, the same code as other stages'
// (guest/common/stage_st051.cpp). Its check step and its command, ground-attack and air-attack checks are
// held bodies (guest/common/stage_held_kind394c*.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A036, st051_0609A036)
