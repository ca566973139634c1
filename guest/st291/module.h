// The stage overlay ST291.BIN as host code sees it.
#pragma once
#include "guest/st291/st291.h"
#include "runtime/sh2_types.h"

extern const sh2_module st291_module;
extern const sh2_func_entry st291_funcs[];  // ascending, ended by an all-zero row
extern const int st291_func_count;
extern const sh2_binding st291_bindings[];  // ended by an all-zero row
