// Effect object steps whose code is VS.BIN's (guest/common/eng_obj_steps.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060761FC, vs_060772F4)
SH2_SAME(0x0607651C, vs_06077614)
SH2_SAME(0x0607698C, vs_06077A84)
