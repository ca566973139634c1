// The stage overlay ST052.BIN as host code sees it.
#pragma once
#include "guest/st052/st052.h"
#include "runtime/sh2_types.h"

extern const sh2_module st052_module;
extern const sh2_func_entry st052_funcs[];  // ascending, ended by an all-zero row
extern const int st052_func_count;
extern const sh2_binding st052_bindings[];  // ended by an all-zero row
