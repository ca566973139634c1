// The stage overlay ST032.BIN as host code sees it.
#pragma once
#include "guest/st032/st032.h"
#include "runtime/sh2_types.h"

extern const sh2_module st032_module;
extern const sh2_func_entry st032_funcs[];  // ascending, ended by an all-zero row
extern const int st032_func_count;
extern const sh2_binding st032_bindings[];  // ended by an all-zero row
