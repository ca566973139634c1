// The stage overlay ST193.BIN as host code sees it.
#pragma once
#include "guest/st193/st193.h"
#include "runtime/sh2_types.h"

extern const sh2_module st193_module;
extern const sh2_func_entry st193_funcs[];  // ascending, ended by an all-zero row
extern const int st193_func_count;
extern const sh2_binding st193_bindings[];  // ended by an all-zero row
extern const sh2_reloc st193_reloc;         // the address map of the bodies it holds
