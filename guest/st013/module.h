// The stage overlay ST013.BIN as host code sees it.
#pragma once
#include "guest/st013/st013.h"
#include "runtime/sh2_types.h"

extern const sh2_module st013_module;
extern const sh2_func_entry st013_funcs[];  // ascending, ended by an all-zero row
extern const int st013_func_count;
extern const sh2_binding st013_bindings[];  // ended by an all-zero row
