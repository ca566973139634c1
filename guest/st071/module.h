// The stage overlay ST071.BIN as host code sees it.
#pragma once
#include "guest/st071/st071.h"
#include "runtime/sh2_types.h"

extern const sh2_module st071_module;
extern const sh2_func_entry st071_funcs[];  // ascending, ended by an all-zero row
extern const int st071_func_count;
extern const sh2_binding st071_bindings[];  // ended by an all-zero row
