// The stage overlay ST021.BIN as host code sees it.
#pragma once
#include "guest/st021/st021.h"
#include "runtime/sh2_types.h"

extern const sh2_module st021_module;
extern const sh2_func_entry st021_funcs[];  // ascending, ended by an all-zero row
extern const int st021_func_count;
extern const sh2_binding st021_bindings[];  // ended by an all-zero row
// The module's map for the shared bodies it holds (reloc.inc).
extern const sh2_reloc st021_reloc;
