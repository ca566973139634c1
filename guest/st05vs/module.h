// The stage overlay ST05VS.BIN as host code sees it.
#pragma once
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_types.h"

extern const sh2_module st05vs_module;
extern const sh2_func_entry st05vs_funcs[];  // ascending, ended by an all-zero row
extern const int st05vs_func_count;
extern const sh2_binding st05vs_bindings[];  // ended by an all-zero row
