// Fighter kinds 060CA0C8 and 060CB4F0: the routines TVS.BIN holds in its own form or as byte copies.
#include "guest/common/eng_c88c8.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// Fighter kinds 060CA0C8 and 060CB4F0 (one code, the second 0x1428 higher, its calls and return points
// moved with it): three routines that TVS.BIN runs in its own form of the kinds' shared code. The command
// routine keeps the sequence matcher's address in R13 (saved with R14 and PR); the check routine of bit 1
// keeps 0 in R13 and 1 in R11; the check runner's R0 is the pending reaction code, the last check's low
// byte or the last flag byte read, each sign-extended.
extern const sh2_reloc tvs_reloc_9cf0;  // kind 060CB4F0's copy of the kinds' code

SH2_ENTRY void tvs_060C94F0(sh2_ctx *c) {
    eng_c88_commands(c, &tvs_reloc, &tvs::SAVES_060C94F0);
}
SH2_ENTRY void tvs_060C96E4(sh2_ctx *c) {
    eng_c88_moves(c, &tvs_reloc, true);
}
SH2_ENTRY void tvs_060C9A24(sh2_ctx *c) {
    eng_c88_checks(c, &tvs_reloc, true);
}
SH2_ENTRY void tvs_060CA918(sh2_ctx *c) {
    eng_c88_commands(c, &tvs_reloc_9cf0, &tvs::SAVES_060C94F0);
}
SH2_ENTRY void tvs_060CAB0C(sh2_ctx *c) {
    eng_c88_moves(c, &tvs_reloc_9cf0, true);
}
SH2_ENTRY void tvs_060CAE4C(sh2_ctx *c) {
    eng_c88_checks(c, &tvs_reloc_9cf0, true);
}

// Fighter kinds 060CA0C8 and 060CB4F0 hold byte copies of two routines inside their blocks: the basic
// movement check of bit 0 (the engine's 0608629E) and the leaf that returns R0 = 0, which no translated
// code calls.

SH2_SAME(0x060C9536, tvs_0608629E)
SH2_SAME(0x060C9A20, m_0krnl_06016810)
SH2_SAME(0x060CA95E, tvs_0608629E)
SH2_SAME(0x060CAE48, m_0krnl_06016810)
