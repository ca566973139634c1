// The stage overlay ST062.BIN as host code sees it.
#pragma once
#include "guest/st062/st062.h"
#include "runtime/sh2_types.h"

extern const sh2_module st062_module;
extern const sh2_func_entry st062_funcs[];  // ascending, ended by an all-zero row
extern const int st062_func_count;
extern const sh2_binding st062_bindings[];  // ended by an all-zero row
