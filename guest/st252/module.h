// The stage overlay ST252.BIN as host code sees it.
#pragma once
#include "guest/st252/st252.h"
#include "runtime/sh2_types.h"

extern const sh2_module st252_module;
extern const sh2_func_entry st252_funcs[];  // ascending, ended by an all-zero row
extern const int st252_func_count;
extern const sh2_binding st252_bindings[];  // ended by an all-zero row
