// Kind A's motion modes 26 and 27 are other stages' code: the leap (the landing dust, standing at the
// end) and the slide (its speed from frame 3, its braking from frame 11, action 18 at the end). Its
// input, motion and reaction steps are ST092.BIN's kind A's, held from guest/common.
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099ED8, st081_0609CAAC)
SH2_SAME(0x06099FF0, st013_0609AE6C)
