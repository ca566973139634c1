// The stage overlay ST082.BIN as host code sees it.
#pragma once
#include "guest/st082/st082.h"
#include "runtime/sh2_types.h"

extern const sh2_module st082_module;
extern const sh2_func_entry st082_funcs[];  // ascending, ended by an all-zero row
extern const int st082_func_count;
extern const sh2_binding st082_bindings[];  // ended by an all-zero row
