// The ending test module TEST.BIN as host code sees it.
#pragma once
#include "guest/test/test.h"
#include "runtime/sh2_types.h"

extern const sh2_module test_module;
extern const sh2_func_entry test_funcs[];  // ascending, ended by an all-zero row
extern const int test_func_count;
extern const sh2_binding test_bindings[];  // ended by an all-zero row
