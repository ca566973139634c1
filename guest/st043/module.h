// The stage overlay ST043.BIN as host code sees it.
#pragma once
#include "guest/st043/st043.h"
#include "runtime/sh2_types.h"

extern const sh2_module st043_module;
extern const sh2_func_entry st043_funcs[];  // ascending, ended by an all-zero row
extern const int st043_func_count;
extern const sh2_binding st043_bindings[];  // ended by an all-zero row
