// Addresses of GAME.BIN that the stage overlays' shared bodies (stage_<module>.cpp) call. GAME.BIN stays
// loaded under every stage overlay at its own addresses, so the bodies reach it directly, as the
// overlays' own routines do through guest/game/game.h; the shared bodies list here what they use, with
// the same names, because guest/common stands below the module folders.
#pragma once
#include <stdint.h>

namespace stg {}  // namespace stg
