// The frame hook's end test, ST231.BIN's code at the same address (the hook itself is held through the
// map: bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060994FE, st231_060994FE)
