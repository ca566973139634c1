// The stage overlay ST222.BIN as host code sees it.
#pragma once
#include "guest/st222/st222.h"
#include "runtime/sh2_types.h"

extern const sh2_module st222_module;
extern const sh2_func_entry st222_funcs[];  // ascending, ended by an all-zero row
extern const int st222_func_count;
extern const sh2_binding st222_bindings[];  // ended by an all-zero row
extern const sh2_reloc st222_reloc;
