// The set-ups of the second half's kinds and the small routines their dispatch tables name: the
// empty routine, the routines that return 0, and the kinds whose action step is GAME.BIN's reaction
// step alone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A0734, st012_06099FD0)
SH2_SAME(0x060A150C, m_0krnl_06016810)
SH2_SAME(0x060A2500, m_0krnl_06016810)
SH2_SAME(0x060A3FEA, m_0krnl_06016810)
SH2_SAME(0x060A40C8, m_0krnl_06016810)
SH2_SAME(0x060A460C, st032_060A460C)
SH2_SAME(0x060A461A, st032_060A461A)
SH2_SAME(0x060A495C, m_0krnl_0600440E)
SH2_SAME(0x060A4960, st032_060A4960)
SH2_SAME(0x060A4C16, st032_060A4C16)
SH2_SAME(0x060A5192, m_0krnl_06016810)
SH2_SAME(0x060A5196, m_0krnl_06016810)
SH2_SAME(0x060A5EA6, m_0krnl_06016810)
// 060A5664, the last kind's set-up, is GAME.BIN's fifth kind's parameter block, held through the
// module's map (reloc.inc).

// The routines ST031.BIN's kinds and TVS.BIN hold as well: a scale store, a reaction step that hands
// over to GAME.BIN, a set-up.
SH2_SAME(0x060A1D82, tvs_0609FE9A)
SH2_SAME(0x060A40CC, st031_0609C52A)
SH2_SAME(0x060A4ED0, st031_0609C260)
SH2_SAME(0x060A519A, st031_0609C52A)

// 060A1D78: the set-up of the third kind for actor R4: its parameter block, then (060A1D82, the
// halfword R2 at R4 + R0) the scale 1.0.
SH2_ENTRY void st032_060A1D78(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609358C);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060A2F40: the set-up of the fourth kind for actor R4: its parameter block and a scale of 2.0.
SH2_ENTRY void st032_060A2F40(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_D);
    wr16(c->r[4] + act::SCALE, 0x0200);
    RTS(c);
}
