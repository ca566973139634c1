// The fighters' routines that are other modules' code, entered through alias rows: motion modes, the
// common move chooser, the command recognisers' tail, the shared returns and tails of their checks.
#include "runtime/sh2_unit.h"

// The dash fighter: motion modes 26 (X moves on frames 4 to 7, standing at the animation's end), 27 (X
// moves on frame 1, action 18 at the end), each also from its move, 28 (the slide, the stance flag from
// frame 4 on) and 29 (X moves on frames 1 and 2), the common move chooser, and a routine that answers
// R0 = 0.
SH2_SAME(0x060997E0, st011_0609AF40)
SH2_SAME(0x060997F2, st011_0609AF52)
SH2_SAME(0x06099854, st021_0609F184)
SH2_SAME(0x06099866, st021_0609F196)
SH2_SAME(0x0609988A, st021_0609F1BA)
SH2_SAME(0x060998EC, st011_0609B04C)
SH2_SAME(0x0609994C, st052_0609F078)
SH2_SAME(0x06099D1C, m_0krnl_06016810)

// The thrust fighter: the command recognisers (GAME.BIN's standard slots by a tail jump) and the shared
// return of its special-command moves (R0 = 0, PR and R14 popped).
SH2_SAME(0x0609A802, st031_0609BA6A)
SH2_SAME(0x0609ABC6, vs_060A0BFA)

// The warping fighter: motion mode 26 (the straight dive), the ground-movement check's turn toward
// smaller X (R14 popped) and its walk or stop for facing 1 (R0 = 0xF0, R14 popped), and the motion
// step's re-run tail (the re-run byte cleared, PR and R14 popped).
SH2_SAME(0x0609B3F0, st03vs_0609C19C)
SH2_SAME(0x0609B6A8, st031_0609BB1C)
SH2_SAME(0x0609B782, st072_0609EBF0)
SH2_SAME(0x0609BCC0, vs_060A0CF8)

// The shockwave fighter: an epilogue (R13 and R14 popped) and a routine that answers R0 = 0.
SH2_SAME(0x0609C430, vs_0609A4E8)
SH2_SAME(0x0609D2B8, m_0krnl_06016810)

// The warping fighter's ground-movement check (also from its crouch test and from its rise test), its
// flying dash (motion mode 28, also from its frame read and from its sink test) and the dash's end
// test: ST051.BIN's kind A's (they reach only GAME.BIN's setters).
SH2_SAME(0x0609B524, st051_0609DA34)
SH2_SAME(0x0609B526, st051_0609DA36)
SH2_SAME(0x0609B552, st051_0609DA62)
SH2_SAME(0x0609B5C0, st051_0609DAD0)
SH2_SAME(0x0609B65C, st051_0609DB6C)
SH2_SAME(0x0609B704, st051_0609DC14)
SH2_SAME(0x0609B744, st051_0609DC54)
