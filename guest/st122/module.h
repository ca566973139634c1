// The stage overlay ST122.BIN as host code sees it.
#pragma once
#include "guest/st122/st122.h"
#include "runtime/sh2_types.h"

extern const sh2_module st122_module;
extern const sh2_func_entry st122_funcs[];  // ascending, ended by an all-zero row
extern const int st122_func_count;
extern const sh2_binding st122_bindings[];  // ended by an all-zero row
// The module's map for the shared bodies it holds (reloc.inc).
extern const sh2_reloc st122_reloc;
