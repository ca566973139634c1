#include "runtime/sh2_types.h"

#include "funcs.inc"

extern const sh2_module tsam_module;
const sh2_module tsam_module = {"TSAM.BIN", 0x06060000, 0x40000, 0, tsam_funcs};
// The variant: its own name and hash, the table the model's folder generates for it.
extern const sh2_module tsamv_module;
const sh2_module tsamv_module = {"TSAMV.BIN", 0x06060000, 0x40000, 1, tsamv_funcs};
