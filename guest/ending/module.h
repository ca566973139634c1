// The ending module ENDING.BIN as host code sees it.
#pragma once
#include "guest/ending/ending.h"
#include "runtime/sh2_types.h"

extern const sh2_module ending_module;
extern const sh2_func_entry ending_funcs[];  // ascending, ended by an all-zero row
extern const int ending_func_count;
extern const sh2_binding ending_bindings[];  // ended by an all-zero row
