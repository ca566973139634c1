// The stage overlay ST232.BIN as host code sees it.
#pragma once
#include "guest/st232/st232.h"
#include "runtime/sh2_types.h"

extern const sh2_module st232_module;
extern const sh2_func_entry st232_funcs[];  // ascending, ended by an all-zero row
extern const int st232_func_count;
extern const sh2_binding st232_bindings[];  // ended by an all-zero row
