// The versus module VS.BIN as host code sees it.
#pragma once
#include "guest/vs/vs.h"
#include "runtime/sh2_types.h"

extern const sh2_module vs_module;
extern const sh2_func_entry vs_funcs[];  // ascending, ended by an all-zero row
extern const int vs_func_count;
extern const sh2_binding vs_bindings[];  // ended by an all-zero row
// VS.BIN's address map for the shared engine bodies (reloc.inc, defined in the generated funcs.inc): the
// canonical addresses themselves.
extern const sh2_reloc vs_reloc;
