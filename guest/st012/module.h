// The stage overlay ST012.BIN as host code sees it.
#pragma once
#include "guest/st012/st012.h"
#include "runtime/sh2_types.h"

extern const sh2_module st012_module;
extern const sh2_func_entry st012_funcs[];  // ascending, ended by an all-zero row
extern const int st012_func_count;
extern const sh2_binding st012_bindings[];  // ended by an all-zero row
