// The stage overlay ST111.BIN as host code sees it.
#pragma once
#include "guest/st111/st111.h"
#include "runtime/sh2_types.h"

extern const sh2_module st111_module;
extern const sh2_func_entry st111_funcs[];  // ascending, ended by an all-zero row
extern const int st111_func_count;
extern const sh2_binding st111_bindings[];  // ended by an all-zero row
