// The stage overlay ST262.BIN as host code sees it.
#pragma once
#include "guest/st262/st262.h"
#include "runtime/sh2_types.h"

extern const sh2_module st262_module;
extern const sh2_func_entry st262_funcs[];  // ascending, ended by an all-zero row
extern const int st262_func_count;
extern const sh2_binding st262_bindings[];  // ended by an all-zero row
