// The backup-memory check module KESP_CHK.BIN as host code sees it.
#pragma once
#include "guest/kesp_chk/kesp_chk.h"
#include "runtime/sh2_types.h"

extern const sh2_module kesp_chk_module;
extern const sh2_func_entry kesp_chk_funcs[];  // ascending, ended by an all-zero row
extern const int kesp_chk_func_count;
extern const sh2_binding kesp_chk_bindings[];  // ended by an all-zero row
