// The sprite object's shared pop of PR, R12, R13 and R14; the spawner and the handler are written once in
// guest/common/stage_held_sprite_object.cpp.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B8CA, stage_060A0008)
