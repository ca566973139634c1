// The second stage kind's set-up hook, shared with other stages (guest/common/stage_st013_kind2.cpp); its
// action setters are held bodies (guest/common/stage_held_st013_setters.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

void st013_0609C14C(sh2_ctx *c);

SH2_SAME(0x0609C14C, st013_0609C14C)
