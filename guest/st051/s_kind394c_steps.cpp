// The fighter kind of parameter block 0609394C: its set-up and modes, the same code as other stages'.
// Its starters, command recognisers, check step and checks, motion step and reaction step are held bodies
// that other stages hold too (guest/common/stage_held_kind394c*.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// The set-up and the pieces this kind holds with the same code as other modules.
SH2_SAME(0x06099CCC, st051_06099CCC)    // set-up: parameter block 0609394C, scale 1.0
SH2_SAME(0x06099EC8, vs_06092A9C)       // the starters' exit: pops R14 and returns
SH2_SAME(0x06099ECC, st011_0609AF40)    // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x06099F0A, st021_0609F184)    // mode 27: X moves on animation frame 1 only
SH2_SAME(0x06099F74, st021_0609F1BA)    // mode 28: the braked low slide
SH2_SAME(0x06099FD6, st011_0609B04C)    // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609A408, m_0krnl_06016810)  // R0 = 0 and return
