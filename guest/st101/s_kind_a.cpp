// Fighter kind A: its set-up, motion modes 26, 27 and 29, the lowered turn's tail and the empty check are
// other stages' code; its action starters, motion mode 28's speed store, command recognisers, movement
// check, ground moves, air attacks, dash command and frame hooks are held bodies (bodies.inc) written at
// this stage's addresses.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609964C, st011_0609ACF4)    // the set-up: parameters 0609358C, scale 1.0
SH2_SAME(0x06099898, st011_0609AF40)    // motion mode 26
SH2_SAME(0x0609990C, st021_0609F184)    // motion mode 27
SH2_SAME(0x06099942, st021_0609F1BA)    // motion mode 28
SH2_SAME(0x060999A4, st011_0609B04C)    // motion mode 29
SH2_SAME(0x06099AF0, st031_0609BB5A)    // the lowered turn: R14 popped, action 19 by a tail jump
SH2_SAME(0x06099DD4, m_0krnl_06016810)  // R0 = 0
