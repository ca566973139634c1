// The stage overlay ST212.BIN as host code sees it.
#pragma once
#include "guest/st212/st212.h"
#include "runtime/sh2_types.h"

extern const sh2_module st212_module;
extern const sh2_func_entry st212_funcs[];  // ascending, ended by an all-zero row
extern const int st212_func_count;
extern const sh2_binding st212_bindings[];  // ended by an all-zero row
