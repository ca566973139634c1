// The module's entry stub at 06060000: the versus modules' shared one (guest/common/mode_entry.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)
