// The developer logo module VNL.BIN as host code sees it.
#pragma once
#include "guest/vnl/vnl.h"
#include "runtime/sh2_types.h"

extern const sh2_module vnl_module;
extern const sh2_func_entry vnl_funcs[];  // ascending, ended by an all-zero row
extern const int vnl_func_count;
extern const sh2_binding vnl_bindings[];  // ended by an all-zero row
