// The intro module DEMO.BIN as host code sees it.
#pragma once
#include "guest/demo/demo.h"
#include "runtime/sh2_types.h"

extern const sh2_module demo_module;
extern const sh2_func_entry demo_funcs[];  // ascending, ended by an all-zero row
extern const int demo_func_count;
extern const sh2_binding demo_bindings[];  // ended by an all-zero row
