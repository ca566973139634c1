// Kind B's set-up and motion mode 26's step (action 186). Its action setters are held: ST092.BIN's
// fighter B is the same code 0x241C lower (guest/common/stage_held_st091_kind_b_setters.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E254, st091_0609E254)  // the set-up: the parameter block, a scale of 1.0
SH2_SAME(0x0609E36E, st041_06099770)  // the ground height as the height, R4 into +272 and +212, popped

// 0609E6A4: motion mode 26 (action 186): standing once the animation ends; a step forward on frames 0
// and 1, the same step back on frame 3.
SH2_SAME(0x0609E6A4, st091_0609E6A4)
