// The stage overlay ST031.BIN as host code sees it.
#pragma once
#include "guest/st031/st031.h"
#include "runtime/sh2_types.h"

extern const sh2_module st031_module;
extern const sh2_func_entry st031_funcs[];  // ascending, ended by an all-zero row
extern const int st031_func_count;
extern const sh2_binding st031_bindings[];  // ended by an all-zero row
