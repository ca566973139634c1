// The stage overlay ST201.BIN as host code sees it.
#pragma once
#include "guest/st201/st201.h"
#include "runtime/sh2_types.h"

extern const sh2_module st201_module;
extern const sh2_func_entry st201_funcs[];  // ascending, ended by an all-zero row
extern const int st201_func_count;
extern const sh2_binding st201_bindings[];  // ended by an all-zero row
