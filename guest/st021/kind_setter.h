// The action setters of the stage's fighter kinds: one row per setter (guest/st021/s_kind_c.cpp).
#pragma once
#include <stdint.h>

#include "guest/common/stage_setter.h"
#include "runtime/sh2_types.h"

// One setter (guest/common/stage_setter.h).
using kind_c_setter = stage_setter;

// A setter from its start: saves R14 and PR, R4 = the actor.
void kind_c_set(sh2_ctx *c, const kind_c_setter &k);
