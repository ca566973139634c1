#include "runtime/sh2_types.h"

#include "funcs.inc"

extern const sh2_module tsam_module;
const sh2_module tsam_module = {"TSAM.BIN", 0x06060000, 0x40000, 0, tsam_funcs};
