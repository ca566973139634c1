// The stage overlay ST042.BIN as host code sees it.
#pragma once
#include "guest/st042/st042.h"
#include "runtime/sh2_types.h"

extern const sh2_module st042_module;
extern const sh2_func_entry st042_funcs[];  // ascending, ended by an all-zero row
extern const int st042_func_count;
extern const sh2_binding st042_bindings[];  // ended by an all-zero row
