// The stage overlay ST151.BIN as host code sees it.
#pragma once
#include "guest/st151/st151.h"
#include "runtime/sh2_types.h"

extern const sh2_module st151_module;
extern const sh2_func_entry st151_funcs[];  // ascending, ended by an all-zero row
extern const int st151_func_count;
extern const sh2_binding st151_bindings[];  // ended by an all-zero row

// ST181.BIN: this stage's code at the same addresses but for one routine.
extern const sh2_module st181_module;
extern const sh2_func_entry st181_funcs[];  // ascending, ended by an all-zero row
extern const int st181_func_count;
extern const sh2_binding st181_bindings[];  // the model's
