// The stage overlay ST301.BIN as host code sees it.
#pragma once
#include "guest/st301/st301.h"
#include "runtime/sh2_types.h"

extern const sh2_module st301_module;
extern const sh2_func_entry st301_funcs[];  // ascending, ended by an all-zero row
extern const int st301_func_count;
extern const sh2_binding st301_bindings[];  // ended by an all-zero row
