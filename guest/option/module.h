// The options module OPTION.BIN as host code sees it.
#pragma once
#include "guest/option/option.h"
#include "runtime/sh2_types.h"

extern const sh2_module option_module;
extern const sh2_func_entry option_funcs[];  // ascending, ended by an all-zero row
extern const int option_func_count;
extern const sh2_binding option_bindings[];  // ended by an all-zero row
