// The stage overlay ST272.BIN as host code sees it.
#pragma once
#include "guest/st272/st272.h"
#include "runtime/sh2_types.h"

extern const sh2_module st272_module;
extern const sh2_func_entry st272_funcs[];  // ascending, ended by an all-zero row
extern const int st272_func_count;
extern const sh2_binding st272_bindings[];  // ended by an all-zero row
