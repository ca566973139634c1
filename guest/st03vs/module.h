// The stage overlay ST03VS.BIN as host code sees it.
#pragma once
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_types.h"

extern const sh2_module st03vs_module;
extern const sh2_func_entry st03vs_funcs[];  // ascending, ended by an all-zero row
extern const int st03vs_func_count;
extern const sh2_binding st03vs_bindings[];  // ended by an all-zero row
