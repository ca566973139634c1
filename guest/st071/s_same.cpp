// ST071.BIN's entries that are other modules' code to the byte: kind B's set-up and the stage motion
// modes 26 and 29 are ST011.BIN's, the starters' common tails VS.BIN's (entered through VS.BIN's entries
// of the same code), the register-restoring return VS.BIN's.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BB8A, vs_060A13EE)
SH2_SAME(0x0609BBA0, st011_0609ACF4)
SH2_SAME(0x0609BDEC, st011_0609AF40)
SH2_SAME(0x0609BEF8, st011_0609B04C)
SH2_SAME(0x0609CDD6, vs_0606C4EC)
SH2_SAME(0x0609CE74, vs_0606BCC8)
