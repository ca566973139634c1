// The first stage kind's input checks: the movement check (GAME.BIN's basic actions from the held
// pad), which other stages run with the same code. Its ground attack check, command recognisers,
// command-move check and second attack check are held bodies (guest/common/stage_held_kind_a_ground.cpp,
// stage_held_kind_a_commands.cpp, stage_held_kind_a_air.cpp) that stages holding the kind at a shift run
// too.
#include "runtime/sh2_unit.h"

// 0609D522: the movement check of actor R4, which another stage runs with the same code.
SH2_SAME(0x0609D522, st021_0609D522)

// 0609D6D2: the ground attack check, with its slot-3 branch 0609D718, is held through the module's map
// (guest/common/stage_held_kind_a_ground.cpp).
