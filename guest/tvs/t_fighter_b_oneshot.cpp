// Fighter B (kind bytes 55 and 57): the effect sprite spawn, VS.BIN's routines 0x3D8 lower held in
// bodies.inc. The listed entries that lie between the held bodies' entry points resume the routine
// at the start of the step that holds them (the body's nearest entry at or before the address), with
// the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A998E(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A998E(sh2_ctx *c, uint32_t at) {
    eng_060A998E(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A9E30(sh2_ctx *c) {
    run_060A998E(c, eng::F_060A9A3A);
}
