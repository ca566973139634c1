// The team-versus module TVS.BIN as host code sees it.
#pragma once
#include "guest/tvs/tvs.h"
#include "runtime/sh2_types.h"

extern const sh2_module tvs_module;
extern const sh2_func_entry tvs_funcs[];  // ascending, ended by an all-zero row
extern const int tvs_func_count;
extern const sh2_binding tvs_bindings[];  // ended by an all-zero row
// TVS.BIN's address map for the shared engine bodies written in canonical (VS.BIN) addresses (reloc.inc,
// defined in the generated funcs.inc).
extern const sh2_reloc tvs_reloc;
