// GAME.BIN's entry into the large object's handler (a shared body in guest/common, run under GAME.BIN's
// map). GAME.BIN's copy is never entered at its display tail: only the handler itself jumps there.
#include "guest/common/eng.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

SH2_BIND(game_0607B5EA, eng_0607C6E2, &game_reloc, eng::F_0607C6E2)
SH2_ABSENT(eng_0607C6E2, &game_reloc, eng::F_0607C83A, "GAME.BIN's handler is entered only at its head")
