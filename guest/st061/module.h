// The stage overlay ST061.BIN as host code sees it.
#pragma once
#include "guest/st061/st061.h"
#include "runtime/sh2_types.h"

extern const sh2_module st061_module;
extern const sh2_func_entry st061_funcs[];  // ascending, ended by an all-zero row
extern const int st061_func_count;
extern const sh2_binding st061_bindings[];  // ended by an all-zero row
