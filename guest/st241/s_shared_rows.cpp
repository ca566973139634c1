// ST241.BIN's rows that are other modules' code: the kernel's return of 0, a character kind's set-up
// and command update, the set-up and a motion routine of another kind, a shared exit, the common
// reaction's entry, two more kinds' set-ups and a reaction step.
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

// 0609973C, 06099740, 06099744, 0609DEAC: R0 = 0, return.
SH2_SAME(0x0609973C, m_0krnl_06016810)
SH2_SAME(0x06099740, m_0krnl_06016810)
SH2_SAME(0x06099744, m_0krnl_06016810)
// 06099694: the anchored kind's turn check: a held direction against the facing turns it.
SH2_SAME(0x06099694, st031_0609D104)
// 06099770: the byte in R0 zero-extended, then GAME.BIN's reaction dispatcher with R4 unchanged.
SH2_SAME(0x06099770, st12vs_0609E3AE)
// 060999E4: the first character kind's set-up: its parameter block, scale 1.0.
SH2_SAME(0x060999E4, st031_0609B9C4)
// 06099A8A: the first character kind's command update: GAME.BIN's standard recognisers.
SH2_SAME(0x06099A8A, st031_0609BA6A)
// 06099E4E: R0 = 0, PR and R14 popped, return.
SH2_SAME(0x06099E4E, vs_060A0BFA)
// 0609A280: the second character kind's set-up: its parameter block, scale 1.0.
SH2_SAME(0x0609A280, st03vs_0609BDA4)
// 0609A678: a motion routine: from frame 3 the carried speeds and the fall, the landing on the floor.
SH2_SAME(0x0609A678, st03vs_0609C19C)
SH2_SAME(0x0609DEAC, m_0krnl_06016810)
// 0609B7C0: the third character kind's set-up: GAME.BIN's parameter block 060939CC, scale 1.0.
SH2_SAME(0x0609B7C0, st153_0609C660)
// 0609CA0E: the third kind's reaction step: R0 = the pending reaction, GAME.BIN's dispatcher.
SH2_SAME(0x0609CA0E, st021_0609E954)
// 0609D12C: the fourth kind's set-up: GAME.BIN's parameter block 0609364C, scale 1.5.
SH2_SAME(0x0609D12C, st021_060A0DE4)

// 0609B526: a shared exit (the code of VS.BIN's 0609CE54, the common exit of a held routine there): MACL,
// PR, R12, R13 and R14 popped in this order, return.
SH2_ENTRY void st241_0609B526(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609B526);
    RTS(c);
}
