// The walker kinds' command routines (once per frame after the frame routine): each only runs on into the
// common button sequences (slots 1, 2, 3, 4 and 6) with R4 unchanged, through R3. The five are one code;
// it is the move-input check of the shared kind body, run under TVS.BIN's map.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060CC88A(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_060CF16C(sh2_ctx *c) {
    eng_060CC88A(c, &tvs_reloc, eng::F_060CC88A);
}
SH2_SAME(0x060CF962, tvs_060CF16C)
SH2_SAME(0x060D00B4, tvs_060CF16C)
SH2_SAME(0x060D086E, tvs_060CF16C)
SH2_SAME(0x060D0FA8, tvs_060CF16C)
