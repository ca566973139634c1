// Fighter type AE278: the frames of its routines that keep more than eng.h's lists give.
#pragma once
#include "runtime/sh2_types.h"

namespace ae278 {

// Motion mode 29: R14 .. R8, PR and MACL pushed in this order, then a local long (the sine).
constexpr sh2_saves SAVES_060AE984{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};

}  // namespace ae278
