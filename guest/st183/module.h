// The stage overlay ST183.BIN as host code sees it.
#pragma once
#include "guest/st183/st183.h"
#include "runtime/sh2_types.h"

extern const sh2_module st183_module;
extern const sh2_func_entry st183_funcs[];  // ascending, ended by an all-zero row
extern const int st183_func_count;
extern const sh2_binding st183_bindings[];  // ended by an all-zero row
extern const sh2_reloc st183_reloc;         // the address map of the bodies it holds
