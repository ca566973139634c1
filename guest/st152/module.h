// The stage overlay ST152.BIN as host code sees it.
#pragma once
#include "guest/st152/st152.h"
#include "runtime/sh2_types.h"

extern const sh2_module st152_module;
extern const sh2_func_entry st152_funcs[];  // ascending, ended by an all-zero row
extern const int st152_func_count;
extern const sh2_binding st152_bindings[];  // ended by an all-zero row

// ST182.BIN: this stage's code at the same addresses but for two routines, 156 bytes longer.
extern const sh2_module st182_module;
extern const sh2_func_entry st182_funcs[];  // ascending, ended by an all-zero row
extern const int st182_func_count;
extern const sh2_binding st182_bindings[];  // the model's

// ST221.BIN: ST182.BIN's code at the same addresses and of its size.
extern const sh2_module st221_module;
extern const sh2_func_entry st221_funcs[];  // ascending, ended by an all-zero row
extern const int st221_func_count;
extern const sh2_binding st221_bindings[];  // the model's
