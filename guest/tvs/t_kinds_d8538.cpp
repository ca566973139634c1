// Entries inside the blocks of the fighter kinds of records 060D8538 and 060D8BB8 that hold the code of
// another entry: the first kind's movement check (the guard form of the basic movement at 060BA418) and
// the end of its slot-1/slot-11 check (R0 = 0, PR and R14 popped, VS.BIN's 060A0BFA); the second kind's
// two leaves that return R0 = 0, and its reactions, which only jump to the common reaction dispatch
// 0606AA10 with R4 kept (VS.BIN's 060A0D10, run here under TVS.BIN's map).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

SH2_SAME(0x060CCC68, tvs_060BA418)
SH2_SAME(0x060CD026, vs_060A0BFA)
SH2_SAME(0x060CD71A, m_0krnl_06016810)
SH2_SAME(0x060CD71E, m_0krnl_06016810)

// 060CD722: R4 = the fighter; the dispatch's address into R3 and on at once in it (R0 as found).
SH2_ENTRY void tvs_060CD722(sh2_ctx *c) {
    eng_060A0D06(c, &tvs_reloc, vs::F_060A0D10);
}
