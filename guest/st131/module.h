// The stage overlay ST131.BIN as host code sees it.
#pragma once
#include "guest/st131/st131.h"
#include "runtime/sh2_types.h"

extern const sh2_module st131_module;
extern const sh2_func_entry st131_funcs[];  // ascending, ended by an all-zero row
extern const int st131_func_count;
extern const sh2_binding st131_bindings[];  // ended by an all-zero row
