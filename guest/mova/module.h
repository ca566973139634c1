// The publisher logo module MOVA.BIN as host code sees it.
#pragma once
#include "guest/mova/mova.h"
#include "runtime/sh2_types.h"

extern const sh2_module mova_module;
extern const sh2_func_entry mova_funcs[];  // ascending, ended by an all-zero row
extern const int mova_func_count;
extern const sh2_binding mova_bindings[];  // ended by an all-zero row
