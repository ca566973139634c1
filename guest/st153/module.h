// The stage overlay ST153.BIN as host code sees it.
#pragma once
#include "guest/st153/st153.h"
#include "runtime/sh2_types.h"

extern const sh2_module st153_module;
extern const sh2_func_entry st153_funcs[];  // ascending, ended by an all-zero row
extern const int st153_func_count;
extern const sh2_binding st153_bindings[];  // ended by an all-zero row
extern const sh2_reloc st153_reloc;         // the address map of the bodies it holds
