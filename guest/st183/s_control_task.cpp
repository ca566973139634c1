// The programmed control task: the fight states' way out after the close-range input choice.
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

// What is left of the task's frame once PR is back: R8 to R14 (R8 at the lowest address).
constexpr sh2_saves FIGHT_TAIL{14, 13, 12, 11, 10, 9, 8};

}  // namespace

// 060A0104: R4 = the control record; R8 to R14 popped, then on to GAME.BIN's 0606CBF8 with R4.
SH2_ENTRY void st183_060A0104(sh2_ctx *c) {
    pop_saves(c, FIGHT_TAIL);
    GJUMP(c, game::F_0606CBF8);
}
