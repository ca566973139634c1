// The resource load by actor kind: the kind's one-variant file, loaded and registered by the resource
// load that the shared two-variant loader runs (guest/common).
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

void eng_resource_load(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

// 06060DFE: loads actor kind R5's resource to R4 and registers it; R0 = R4 + the bytes read.
SH2_ENTRY void game_06060DFE(sh2_ctx *c) {
    eng_resource_load(c, &game_reloc, game::KIND_NAMES + 4 * c->r[5], c->r[5]);
}
