// The stage overlay ST162.BIN as host code sees it.
#pragma once
#include "guest/st162/st162.h"
#include "runtime/sh2_types.h"

extern const sh2_module st162_module;
extern const sh2_func_entry st162_funcs[];  // ascending, ended by an all-zero row
extern const int st162_func_count;
extern const sh2_binding st162_bindings[];  // ended by an all-zero row
