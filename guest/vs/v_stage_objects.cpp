// The stage objects as VS.BIN holds them: the dispatcher, the mode handlers, the fragments and the
// polygon-model handler are shared bodies (bodies.inc); the spawn runs the shared spawn with VS.BIN's
// unit.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void eng_stage_object_spawn(sh2_ctx *, const sh2_reloc *, uint32_t);

// 06076970: a stage object for the current entry of placer R4, entry index R5; a missing scale from
// the depth projection of 0x10000.
SH2_ENTRY void vs_06076970(sh2_ctx *c) {
    eng_stage_object_spawn(c, &vs_reloc, 0x10000);
}
