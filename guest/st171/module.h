// The stage overlay ST171.BIN as host code sees it.
#pragma once
#include "guest/st171/st171.h"
#include "runtime/sh2_types.h"

extern const sh2_module st171_module;
extern const sh2_func_entry st171_funcs[];  // ascending, ended by an all-zero row
extern const int st171_func_count;
extern const sh2_binding st171_bindings[];  // ended by an all-zero row
// The module's map for the shared bodies it holds (reloc.inc).
extern const sh2_reloc st171_reloc;
