// The stage overlay ST292.BIN as host code sees it.
#pragma once
#include "guest/st292/st292.h"
#include "runtime/sh2_types.h"

extern const sh2_module st292_module;
extern const sh2_func_entry st292_funcs[];  // ascending, ended by an all-zero row
extern const int st292_func_count;
extern const sh2_binding st292_bindings[];  // ended by an all-zero row
