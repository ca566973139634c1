// The stage overlay ST161.BIN as host code sees it.
#pragma once
#include "guest/st161/st161.h"
#include "runtime/sh2_types.h"

extern const sh2_module st161_module;
extern const sh2_func_entry st161_funcs[];  // ascending, ended by an all-zero row
extern const int st161_func_count;
extern const sh2_binding st161_bindings[];  // ended by an all-zero row
