// The second stage kind's movement check (GAME.BIN's basic actions from the held pad, a plain body); its
// command check and its ground and air attack checks are held bodies that ST252.BIN shares
// (guest/common/stage_held_st021_kind_b_checks.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E5FE, st021_0609E5FE)
