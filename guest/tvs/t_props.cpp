// The arena's props and effects: the leaves TVS.BIN holds with the same code as VS.BIN at its own
// addresses (guest/common/eng_actor_leaf.cpp, eng_obj_steps.cpp), and the prop spawner, which runs the
// shared spawn (guest/common/eng_stage_spawn.cpp) with VS.BIN's unit, and the floor shadow in VS.BIN's
// form (guest/common/eng_stage_tasks.cpp).
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_stage_object_spawn(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_stage_object_tail(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t, uint32_t, uint32_t);
void eng_floor_shadow(sh2_ctx *, const sh2_reloc *, bool);
void eng_flight_position(sh2_ctx *);

SH2_SAME(0x06071528, vs_06071150)
SH2_SAME(0x060776CC, vs_060772F4)
SH2_SAME(0x060777F8, vs_06077420)
SH2_SAME(0x060779EC, vs_06077614)
SH2_SAME(0x06077E5C, vs_06077A84)
// The attribute set-up of a player object from its player record, and the attribute copy.
SH2_SAME(0x060705B8, vs_060701E0)
SH2_SAME(0x06070904, vs_0607052C)

// 060776F8: the position step of the accelerated flight 060776CC, entered on its own with R0 = 144.
SH2_ENTRY void tvs_060776F8(sh2_ctx *c) {
    eng_flight_position(c);
}

// 06076D48: a prop for the staged entry of placement task R4, entry number R5; a missing scale from the
// depth projection of 0x10000, as VS.BIN's.
SH2_ENTRY void tvs_06076D48(sh2_ctx *c) {
    eng_stage_object_spawn(c, &tvs_reloc, 0x10000);
}
// 06076F0C: the spawn's tail inside its frame (R12 = the task, R14 = the prop, R13 = 0, R0 = 140): the
// last two speeds cleared, the entry's fields and the kind's values.
SH2_ENTRY void tvs_06076F0C(sh2_ctx *c) {
    eng_stage_object_tail(c, &tvs_reloc, c->r[14], c->r[12], (uint32_t)rds16(c->r[12] + 20), 140);
}

// 0607743C: floor shadow task R4 of the owner +8, in VS.BIN's form: the kernel's colour gate and the
// colour offsets round the draw are left alone.
SH2_ENTRY void tvs_0607743C(sh2_ctx *c) {
    eng_floor_shadow(c, &tvs_reloc, false);
}
