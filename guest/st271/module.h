// The stage overlay ST271.BIN as host code sees it.
#pragma once
#include "guest/st271/st271.h"
#include "runtime/sh2_types.h"

extern const sh2_module st271_module;
extern const sh2_func_entry st271_funcs[];  // ascending, ended by an all-zero row
extern const int st271_func_count;
extern const sh2_binding st271_bindings[];  // ended by an all-zero row
// ST271.BIN's address map for the shared bodies written in VS.BIN's addresses (reloc.inc, defined in the
// generated funcs.inc).
extern const sh2_reloc st271_reloc;
