// The stage overlay ST011.BIN as host code sees it.
#pragma once
#include "guest/st011/st011.h"
#include "runtime/sh2_types.h"

extern const sh2_module st011_module;
extern const sh2_func_entry st011_funcs[];  // ascending, ended by an all-zero row
extern const int st011_func_count;
extern const sh2_binding st011_bindings[];  // ended by an all-zero row
