// Entries of GAME.BIN whose code is that of routines other modules hold as well (the match set-up of
// VS.BIN, the demo module, the engine's motion modes): alias rows of the one body each.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// Package part copy, actor point counters, the event-state test's tail, party queries, the six-byte
// setter, the stop, and the command-slot completion.
SH2_SAME(0x06060A2C, vs_060602F8)
SH2_SAME(0x06061CC6, vs_0606153A)
SH2_SAME(0x0606257A, vs_06061DEE)
SH2_SAME(0x06062588, vs_06061DFC)
SH2_SAME(0x060625A4, vs_06061E18)
SH2_SAME(0x060627D0, vs_06062044)
SH2_SAME(0x060627F0, vs_06062064)
SH2_SAME(0x0606285C, vs_060620D0)

// The end of the busy scan: nothing busy.
SH2_SAME(0x06062562, demo_060627D6)

// Motion mode 17, the defeat.
SH2_SAME(0x0606A770, vs_0606B868)

// Three empty routines that the effect-object handler calls for two of its behaviours: the kernel's
// empty routine at 0600440E is the same code.
SH2_SAME(0x06062CB4, m_0krnl_0600440E)
SH2_SAME(0x06062CB8, m_0krnl_0600440E)
SH2_SAME(0x06062D3A, m_0krnl_0600440E)
