// The command-sequence checks of fighter kind A (check flag bits 2 and 4) and kind C (bit 2): the first
// pending recogniser slot of the check's list whose changed-pad condition holds starts its action (the
// facing written first where the row says), its slot cleared; R0 = 1, or 0 when none was served.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_commands.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_command_row KIND_C_BIT2[] = {
    {0, 8, 0, st183::F_0609F806, 0x0609FD4Cu},
    {0, 9, 1, st183::F_0609F806, 0x0609FD66u},
};

}  // namespace

// 0609DBD4, 0609DDE6: kind A's first and second sequence checks for actor R4 (the kind's checks are
// written once for the stages that hold them, guest/common/stage_fighter_commands.cpp).
SH2_ENTRY void st183_0609DBD4(sh2_ctx *c) {
    stage_commands_183a(c, 0);
}
SH2_ENTRY void st183_0609DDE6(sh2_ctx *c) {
    stage_commands_183a_reduced(c, 0);
}
// 0609DD10: the first check's slot-14 move of button 0x0004 (action 219 facing 0), entered by a jump with
// its frame and three longwords in place (R14 the actor, R13 = 0, R12 = 1). The facing is stored at its
// offset as the checks' own path does.
SH2_ENTRY void st183_0609DD10(sh2_ctx *c) {
    c->r[0] = act::FACING;
    stage_commands_183a(c, 0, 8);
}
// 0609FD32: kind C's sequence check for actor R4.
SH2_ENTRY void st183_0609FD32(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609FD32);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    stage_commands_serve(c, st183::SAVES_0609FD32, 0, KIND_C_BIT2);
}
