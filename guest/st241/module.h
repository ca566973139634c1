// The stage overlay ST241.BIN as host code sees it.
#pragma once
#include "guest/st241/st241.h"
#include "runtime/sh2_types.h"

extern const sh2_module st241_module;
extern const sh2_func_entry st241_funcs[];  // ascending, ended by an all-zero row
extern const int st241_func_count;
extern const sh2_binding st241_bindings[];  // ended by an all-zero row
