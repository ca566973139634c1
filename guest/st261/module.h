// The stage overlay ST261.BIN as host code sees it.
#pragma once
#include "guest/st261/st261.h"
#include "runtime/sh2_types.h"

extern const sh2_module st261_module;
extern const sh2_func_entry st261_funcs[];  // ascending, ended by an all-zero row
extern const int st261_func_count;
extern const sh2_binding st261_bindings[];  // ended by an all-zero row
