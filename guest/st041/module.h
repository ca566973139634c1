// The stage overlay ST041.BIN as host code sees it.
#pragma once
#include "guest/st041/st041.h"
#include "runtime/sh2_types.h"

extern const sh2_module st041_module;
extern const sh2_func_entry st041_funcs[];  // ascending, ended by an all-zero row
extern const int st041_func_count;
extern const sh2_binding st041_bindings[];  // ended by an all-zero row
