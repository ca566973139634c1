// The character selection module START.BIN as host code sees it.
#pragma once
#include "guest/start/start.h"
#include "runtime/sh2_types.h"

extern const sh2_module start_module;
extern const sh2_func_entry start_funcs[];  // ascending, ended by an all-zero row
extern const int start_func_count;
extern const sh2_binding start_bindings[];  // ended by an all-zero row
