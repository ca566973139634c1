// The first character kind's motion modes 27 and 28 and the end of its computer control's choice: other
// modules' code, reaching no address of this image. Its recognisers, check dispatcher, motion step,
// reaction step, control task and choice are ST183.BIN's fighter kind A's held bodies (bodies.inc),
// its motion mode 31 GAME.BIN's kind 2 hop.
#include "guest/common/stage_st183.h"
#include "runtime/sh2_unit.h"

// 0609A5D2: motion mode 27, the leap's arc from animation frame 5 on.
SH2_SAME(0x0609A5D2, st183_0609C78A)
// 0609A6D8: motion mode 28, the steered flight.
SH2_SAME(0x0609A6D8, st171_0609FBEC)
// 0609C24C: the choice's end at its changed word (R0 = 422, R3 = 0x1000): the halfword, then the
// choice's frame dropped.
SH2_SAME(0x0609C24C, st212_0609C24C)
