// The versus start module VSTART.BIN as host code sees it.
#pragma once
#include "guest/vstart/vstart.h"
#include "runtime/sh2_types.h"

extern const sh2_module vstart_module;
extern const sh2_func_entry vstart_funcs[];  // ascending, ended by an all-zero row
extern const int vstart_func_count;
extern const sh2_binding vstart_bindings[];  // ended by an all-zero row
