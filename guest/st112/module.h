// The stage overlay ST112.BIN as host code sees it.
#pragma once
#include "guest/st112/st112.h"
#include "runtime/sh2_types.h"

extern const sh2_module st112_module;
extern const sh2_func_entry st112_funcs[];  // ascending, ended by an all-zero row
extern const int st112_func_count;
extern const sh2_binding st112_bindings[];  // ended by an all-zero row
// The module's map for the shared bodies it holds (reloc.inc).
extern const sh2_reloc st112_reloc;
