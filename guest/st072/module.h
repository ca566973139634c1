// The stage overlay ST072.BIN as host code sees it.
#pragma once
#include "guest/st072/st072.h"
#include "runtime/sh2_types.h"

extern const sh2_module st072_module;
extern const sh2_func_entry st072_funcs[];  // ascending, ended by an all-zero row
extern const int st072_func_count;
extern const sh2_binding st072_bindings[];  // ended by an all-zero row
