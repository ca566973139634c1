// The area's stage character: its command moves and attack inputs (the input steps that the check flags
// select) and the starters of its own actions are bodies other stages hold at a shift
// (guest/common/stage_held_st011_decisions.cpp, stage_held_st011_setters.cpp, bodies.inc); the tail of
// the leap back is shared.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AD60, st011_0609AD60)
