// The stage overlay ST182.BIN as host code sees it.
#pragma once
#include "guest/st182/st182.h"
#include "runtime/sh2_types.h"

extern const sh2_module st182_module;
extern const sh2_func_entry st182_funcs[];  // ascending, ended by an all-zero row
extern const int st182_func_count;
extern const sh2_binding st182_bindings[];  // ended by an all-zero row
