// The stage overlay ST121.BIN as host code sees it.
#pragma once
#include "guest/st121/st121.h"
#include "runtime/sh2_types.h"

extern const sh2_module st121_module;
extern const sh2_func_entry st121_funcs[];  // ascending, ended by an all-zero row
extern const int st121_func_count;
extern const sh2_binding st121_bindings[];  // ended by an all-zero row
