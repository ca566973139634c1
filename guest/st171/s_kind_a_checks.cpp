// Kind A's attack check: the type B character's command check (guest/common/
// stage_held_st043_type_b_frame.cpp) run under this stage's map, its box of action 161 ending in a zero
// word where ST043.BIN's ends in 8.
#include "guest/common/stage_type_b_frame.h"
#include "guest/st171/module.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint16_t BOX_LAST = 0;
}  // namespace

// 0609DADE: the attack check of actor R4; R0 = 1 when it called a starter. 0609DAF0 is its body past
// the five register pushes (R14 = the actor, R13 = 0, R10 = 1, R0 = 418).
SH2_ENTRY void st171_0609DADE(sh2_ctx *c) {
    stg_type_b_command_check(c, &st171_reloc, false, BOX_LAST);
}
SH2_ENTRY void st171_0609DAF0(sh2_ctx *c) {
    stg_type_b_command_check(c, &st171_reloc, true, BOX_LAST);
}
