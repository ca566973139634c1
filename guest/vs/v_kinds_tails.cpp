// The shared tails the fighter kinds leave through (leaves that other modules hold too).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06082E24, vs_06082E24)
SH2_SAME(0x0608562A, vs_0608562A)
SH2_SAME(0x060955D4, vs_0608562A)  // the end of kind 8C20's line columns
