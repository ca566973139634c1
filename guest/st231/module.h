// The stage overlay ST231.BIN as host code sees it.
#pragma once
#include "guest/st231/st231.h"
#include "runtime/sh2_types.h"

extern const sh2_module st231_module;
extern const sh2_func_entry st231_funcs[];  // ascending, ended by an all-zero row
extern const int st231_func_count;
extern const sh2_reloc st231_reloc;
extern const sh2_binding st231_bindings[];  // ended by an all-zero row
