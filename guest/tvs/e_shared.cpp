// Engine and object code that TVS.BIN holds with no address of its image in it, away from VS.BIN's
// copy by another distance than the module's shift: the end of motion mode 19 inside its frame
// (entered by the mode 5 stand path) and the button-sequence matcher. Alias rows of the one body each.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606B144, vs_0606AA84)
SH2_SAME(0x06069430, vs_06069058)
