// The stage overlay ST221.BIN as host code sees it.
#pragma once
#include "guest/st221/st221.h"
#include "runtime/sh2_types.h"

extern const sh2_module st221_module;
extern const sh2_func_entry st221_funcs[];  // ascending, ended by an all-zero row
extern const int st221_func_count;
extern const sh2_binding st221_bindings[];  // ended by an all-zero row
