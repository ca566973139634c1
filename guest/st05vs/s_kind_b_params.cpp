// Kind B's parameter block (a routine other stages hold with the same code).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E7E4, st05vs_0609E7E4)  // the kind's parameter block and scale 1.0
