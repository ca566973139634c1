// Placed scenery of GAME.BIN: the frames of the placed objects, the debris pieces and their spawner and
// the breakable kind routines are shared bodies (bodies.inc). The spawner of the placed objects runs the
// shared spawn with GAME.BIN's unit: it derives a missing scale from the perspective of 0x100, where
// VS.BIN's copy projects 0x10000.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

void eng_stage_object_spawn(sh2_ctx *, const sh2_reloc *, uint32_t);

// 06075878: a placed object for the current entry of placement task R4, identifier R5: the shared
// spawn, a missing scale from the perspective of 0x100.
SH2_ENTRY void game_06075878(sh2_ctx *c) {
    eng_stage_object_spawn(c, &game_reloc, 0x100);
}
