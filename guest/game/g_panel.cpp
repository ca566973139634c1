// The value box of a status panel: GAME.BIN's copy of the shared body (guest/common/eng_status_numbers.cpp),
// whose label part is a rectangle.
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

void eng_value_box(sh2_ctx *, const sh2_reloc *, bool, const sh2_saves &);

// 06064868: panel R4's value box, right end R5, Y R6.
SH2_ENTRY void game_06064868(sh2_ctx *c) {
    eng_value_box(c, &game_reloc, false, game::SAVES_06064868);
}
