// The stage overlay ST101.BIN as host code sees it.
#pragma once
#include "guest/st101/st101.h"
#include "runtime/sh2_types.h"

extern const sh2_module st101_module;
extern const sh2_func_entry st101_funcs[];  // ascending, ended by an all-zero row
extern const int st101_func_count;
extern const sh2_binding st101_bindings[];  // ended by an all-zero row
