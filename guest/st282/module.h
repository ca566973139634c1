// The stage overlay ST282.BIN as host code sees it.
#pragma once
#include "guest/st282/st282.h"
#include "runtime/sh2_types.h"

extern const sh2_module st282_module;
extern const sh2_func_entry st282_funcs[];  // ascending, ended by an all-zero row
extern const int st282_func_count;
extern const sh2_binding st282_bindings[];  // ended by an all-zero row
