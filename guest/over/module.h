// The continue-screen module OVER.BIN as host code sees it.
#pragma once
#include "guest/over/over.h"
#include "runtime/sh2_types.h"

extern const sh2_module over_module;
extern const sh2_func_entry over_funcs[];  // ascending, ended by an all-zero row
extern const int over_func_count;
extern const sh2_binding over_bindings[];  // ended by an all-zero row
