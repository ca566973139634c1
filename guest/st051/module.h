// The stage overlay ST051.BIN as host code sees it.
#pragma once
#include "guest/st051/st051.h"
#include "runtime/sh2_types.h"

extern const sh2_module st051_module;
extern const sh2_func_entry st051_funcs[];  // ascending, ended by an all-zero row
extern const int st051_func_count;
extern const sh2_binding st051_bindings[];  // ended by an all-zero row
extern const sh2_reloc st051_reloc;         // the address map of the bodies it holds
