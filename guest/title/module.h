// The title screen module TITLE.BIN as host code sees it.
#pragma once
#include "guest/title/title.h"
#include "runtime/sh2_types.h"

extern const sh2_module title_module;
extern const sh2_func_entry title_funcs[];  // ascending, ended by an all-zero row
extern const int title_func_count;
extern const sh2_binding title_bindings[];  // ended by an all-zero row
