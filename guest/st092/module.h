// The stage overlay ST092.BIN as host code sees it.
#pragma once
#include "guest/st092/st092.h"
#include "runtime/sh2_types.h"

extern const sh2_module st092_module;
extern const sh2_func_entry st092_funcs[];  // ascending, ended by an all-zero row
extern const int st092_func_count;
extern const sh2_binding st092_bindings[];  // ended by an all-zero row
