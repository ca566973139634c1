// The stage overlay ST103.BIN as host code sees it.
#pragma once
#include "guest/st103/st103.h"
#include "runtime/sh2_types.h"

extern const sh2_module st103_module;
extern const sh2_func_entry st103_funcs[];  // ascending, ended by an all-zero row
extern const int st103_func_count;
extern const sh2_binding st103_bindings[];  // ended by an all-zero row
