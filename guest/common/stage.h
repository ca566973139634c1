// Addresses of GAME.BIN that the stage overlays' shared bodies (stage_<module>.cpp) call or read. GAME.BIN
// stays loaded under every stage overlay at its own addresses, so the bodies reach it directly, as the
// overlays' own routines do through guest/game/game.h; the shared bodies list here what they use, with
// the same names, because guest/common stands below the module folders.
#pragma once
#include <stdint.h>

namespace stg {
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // action setter: standing (16)
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // action setter: action 18

constexpr uint32_t PARAMS_0609358C = 0x0609358Cu;  // GAME.BIN data: a character kind's parameter block
}  // namespace stg
