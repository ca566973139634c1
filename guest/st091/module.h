// The stage overlay ST091.BIN as host code sees it.
#pragma once
#include "guest/st091/st091.h"
#include "runtime/sh2_types.h"

extern const sh2_module st091_module;
extern const sh2_func_entry st091_funcs[];  // ascending, ended by an all-zero row
extern const int st091_func_count;
extern const sh2_binding st091_bindings[];  // ended by an all-zero row
