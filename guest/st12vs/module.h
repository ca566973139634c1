// The stage overlay ST12VS.BIN as host code sees it.
#pragma once
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_types.h"

extern const sh2_module st12vs_module;
extern const sh2_func_entry st12vs_funcs[];  // ascending, ended by an all-zero row
extern const int st12vs_func_count;
extern const sh2_binding st12vs_bindings[];  // ended by an all-zero row
