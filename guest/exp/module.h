// The experience module EXP.BIN as host code sees it.
#pragma once
#include "guest/exp/exp.h"
#include "runtime/sh2_types.h"

extern const sh2_module exp_module;
extern const sh2_func_entry exp_funcs[];  // ascending, ended by an all-zero row
extern const int exp_func_count;
extern const sh2_binding exp_bindings[];  // ended by an all-zero row
