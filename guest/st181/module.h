// The stage overlay ST181.BIN as host code sees it.
#pragma once
#include "guest/st181/st181.h"
#include "runtime/sh2_types.h"

extern const sh2_module st181_module;
extern const sh2_func_entry st181_funcs[];  // ascending, ended by an all-zero row
extern const int st181_func_count;
extern const sh2_binding st181_bindings[];  // ended by an all-zero row
