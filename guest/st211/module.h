// The stage overlay ST211.BIN as host code sees it.
#pragma once
#include "guest/st211/st211.h"
#include "runtime/sh2_types.h"

extern const sh2_module st211_module;
extern const sh2_func_entry st211_funcs[];  // ascending, ended by an all-zero row
extern const int st211_func_count;
extern const sh2_binding st211_bindings[];  // ended by an all-zero row
