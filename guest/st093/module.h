// The stage overlay ST093.BIN as host code sees it.
#pragma once
#include "guest/st093/st093.h"
#include "runtime/sh2_types.h"

extern const sh2_module st093_module;
extern const sh2_func_entry st093_funcs[];  // ascending, ended by an all-zero row
extern const int st093_func_count;
extern const sh2_binding st093_bindings[];  // ended by an all-zero row
