// The stage overlay ST251.BIN as host code sees it.
#pragma once
#include "guest/st251/st251.h"
#include "runtime/sh2_types.h"

extern const sh2_module st251_module;
extern const sh2_func_entry st251_funcs[];  // ascending, ended by an all-zero row
extern const int st251_func_count;
extern const sh2_binding st251_bindings[];  // ended by an all-zero row
