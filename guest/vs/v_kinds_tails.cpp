// The shared tails the fighter kinds leave through (leaves that other modules hold too).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06082E24, vs_06082E24)
SH2_SAME(0x0608562A, vs_0608562A)
