// The end of motion mode 19 inside its frame, written once in guest/common/eng_modes.cpp because
// TVS.BIN holds the same code away from its shifted copy of the mode: an alias row of the one body.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606AA84, vs_0606AA84)
