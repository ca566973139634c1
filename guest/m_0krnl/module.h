// The resident kernel module as host code sees it.
#pragma once
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_types.h"

extern const sh2_module m_0krnl_module;
extern const sh2_func_entry m_0krnl_funcs[];  // ascending, ended by an all-zero row
extern const int m_0krnl_func_count;
extern const sh2_binding m_0krnl_bindings[];  // ended by an all-zero row
