// Fighter kind 8C20's entries that hold the code of a shared routine at their own address.
#include "runtime/sh2_unit.h"

// The movement chooser: the common one's code.
SH2_SAME(0x06097B32, vs_06085EC6)
