// The stage overlay ST281.BIN as host code sees it.
#pragma once
#include "guest/st281/st281.h"
#include "runtime/sh2_types.h"

extern const sh2_module st281_module;
extern const sh2_func_entry st281_funcs[];  // ascending, ended by an all-zero row
extern const int st281_func_count;
extern const sh2_binding st281_bindings[];  // ended by an all-zero row
