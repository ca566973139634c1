// The stage overlay ST102.BIN as host code sees it.
#pragma once
#include "guest/st102/st102.h"
#include "runtime/sh2_types.h"

extern const sh2_module st102_module;
extern const sh2_func_entry st102_funcs[];  // ascending, ended by an all-zero row
extern const int st102_func_count;
extern const sh2_binding st102_bindings[];  // ended by an all-zero row
