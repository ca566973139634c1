// Entries of GAME.BIN whose code is that of routines other modules hold as well (the match set-up of
// VS.BIN, the demo module, the engine's leaves and motion modes) or GAME.BIN itself holds at another
// address: alias rows of the one body each.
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

// The colour-shift ramp's reset, the view copy, the line-scroll switch-off and the layout moves.
SH2_SAME(0x060636AA, vs_06063FCE)
SH2_SAME(0x06063B4C, vs_06064470)
SH2_SAME(0x06063C20, vs_06064544)
SH2_SAME(0x06063C48, vs_0606456C)
SH2_SAME(0x06063C90, vs_060645B4)

// The end of the busy scan: nothing busy.
SH2_SAME(0x06062562, demo_060627D6)

// Motion mode 17, the defeat.
SH2_SAME(0x0606A770, vs_0606B868)

// Three empty routines that the effect-object handler calls for two of its behaviours: the kernel's
// empty routine at 0600440E is the same code.
SH2_SAME(0x06062CB4, m_0krnl_0600440E)
SH2_SAME(0x06062CB8, m_0krnl_0600440E)
SH2_SAME(0x06062D3A, m_0krnl_0600440E)

// The actor engine's small leaves: the action reset, the speed clear and the facing from the pad.
SH2_SAME(0x0606C5F0, vs_0606D6E8)
SH2_SAME(0x0606C612, vs_0606D70A)
SH2_SAME(0x0606C66E, vs_0606D766)

// The record clearers of the object blocks and the placement clear of a placed object.
SH2_SAME(0x0606CCFC, vs_0606DDF4)
SH2_SAME(0x0606CD04, vs_0606DDFC)
SH2_SAME(0x0606CD3A, vs_0606DE32)
SH2_SAME(0x0606CD5C, vs_0606DE54)
SH2_SAME(0x0606CDB8, vs_0606DEB0)
SH2_SAME(0x06070058, vs_06071150)

// The spend from points A.
SH2_SAME(0x0606D3CC, vs_0606E4C4)

// The frame advance of an animation block.
SH2_SAME(0x0606D66E, vs_0606E766)

// The status load, the stat copy and the last-frame test of the animation.
SH2_SAME(0x0606F0E8, vs_060701E0)
SH2_SAME(0x0606F434, vs_0607052C)
SH2_SAME(0x0606EFB8, vs_060700B0)

// The fifth kind's check of bit 0 is the first kind's movement check; the spell-casting kind's is the
// standing checks' code.
SH2_SAME(0x06089D6A, game_06080236)
SH2_SAME(0x0608FFC6, game_06084DCE)

// The command recogniser.
SH2_SAME(0x0606925C, vs_06069058)
