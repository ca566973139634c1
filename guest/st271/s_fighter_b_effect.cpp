// Fighter B's effect object's handler: VS.BIN's one-shot animation object 0x3EDC higher, run under the
// map with its screen test widened at the top as at the sides (y > -64 - w), which VS.BIN's copy does
// not do; so the module enters the shared routine with that choice instead of holding the body.
#include "guest/common/eng.h"
#include "guest/st271/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_oneshot_handler(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

SH2_ENTRY void st271_060A58C8(sh2_ctx *c) {
    eng_oneshot_handler(c, &st271_reloc, vs::F_060A97A4, true);
}
