// Routines of the stage's kinds C and the flying kind that are other modules' code at this stage's
// addresses (position-free: they reach no address of this image).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B80E, vs_06092A9C)       // kind B's control task: R14 popped, return
SH2_SAME(0x0609B9A4, st042_0609A488)    // kind B's attack choice: held 0x50, its frame popped
SH2_SAME(0x0609BE58, st021_060A0DE4)    // kind C's set-up: parameters 0609364C, scale 1.5
SH2_SAME(0x0609CBD8, m_0krnl_06016810)  // R0 = 0
SH2_SAME(0x0609D280, st03vs_0609BDA4)   // the flying kind's set-up: parameters 06093C4C, scale 1.0
SH2_SAME(0x0609D7AC, st03vs_0609C2D0)   // the flying kind's hover, motion mode 28
SH2_SAME(0x0609D8A0, vs_0609390C)       // the flying kind's recognisers' exit: PR, R13, R14 popped
SH2_SAME(0x0609D8E4, st051_0609DB6C)    // the flying kind's movement input
