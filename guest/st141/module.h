// The stage overlay ST141.BIN as host code sees it.
#pragma once
#include "guest/st141/st141.h"
#include "runtime/sh2_types.h"

extern const sh2_module st141_module;
extern const sh2_func_entry st141_funcs[];  // ascending, ended by an all-zero row
extern const int st141_func_count;
extern const sh2_binding st141_bindings[];  // ended by an all-zero row
