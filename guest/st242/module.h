// The stage overlay ST242.BIN as host code sees it.
#pragma once
#include "guest/st242/st242.h"
#include "runtime/sh2_types.h"

extern const sh2_module st242_module;
extern const sh2_func_entry st242_funcs[];  // ascending, ended by an all-zero row
extern const int st242_func_count;
extern const sh2_binding st242_bindings[];  // ended by an all-zero row
extern const sh2_reloc st242_reloc;         // the address map of the bodies it holds
