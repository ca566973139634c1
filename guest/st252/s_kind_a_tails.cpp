// Fighter kind A's code that other modules have at their own addresses: its movement check (ST013.BIN's
// first character kind's ground input) with its walk-stop rule, and five exits: the movement check's R14
// popped with a jump through R3, the ground button check's R12 to R14 popped and the return, the air button
// check's R0 = 1 and the return, the motion step's PR and R14 popped and the return, and the reaction step's
// R14 popped with GAME.BIN's reaction dispatch entered by a jump.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B2E6, st013_0609B61E)
SH2_SAME(0x0609B480, st013_0609B7B8)
SH2_SAME(0x0609B48E, vs_0609A572)
SH2_SAME(0x0609B604, demo_0606285C)
SH2_SAME(0x0609B6A8, m_0krnl_06016652)
SH2_SAME(0x0609B8CA, vs_0606BCC8)
SH2_SAME(0x0609B92A, st041_0609B704)

// Fighter kind C's set-up, movement check and reaction step: ST021.BIN's second stage kind's.
SH2_SAME(0x0609DEAC, st021_0609E050)
SH2_SAME(0x0609E45A, st021_0609E5FE)
SH2_SAME(0x0609E7B0, st021_0609E954)
