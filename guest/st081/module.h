// The stage overlay ST081.BIN as host code sees it.
#pragma once
#include "guest/st081/st081.h"
#include "runtime/sh2_types.h"

extern const sh2_module st081_module;
extern const sh2_func_entry st081_funcs[];  // ascending, ended by an all-zero row
extern const int st081_func_count;
extern const sh2_binding st081_bindings[];  // ended by an all-zero row
