// GAME.BIN's character kinds (their shared bodies are held through bodies.inc): the check of bit 0 of the
// fourth and sixth kinds, the projectile fans of the third kind's mode 33 and the sixth kind's mode 37,
// and the routines of the kinds that GAME.BIN holds on its own.
#include "guest/common/eng.h"
#include "guest/common/eng_fans.h"
#include "guest/common/eng_radial_burst.h"
#include "guest/common/records.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// The check of bit 0 of the sixth kind is the third kind's, that of the fourth kind the second kind's.
SH2_SAME(0x0608C66E, game_06084DCE)
SH2_SAME(0x060888A2, game_06082EA2)

namespace {

// The fans' rows (the routine: guest/common/eng_fans.cpp).
const eng_fan_kind FAN_06084A8C{2,
                                3,
                                false,
                                0x4800,
                                0x3800,
                                0,
                                {0x06084AD4u, 0x06084AE6u, 0x06084AF0u, 0x06084AFEu, 0x06084B0Au, 0x06084B12u,
                                 0x06084B1Au, 0x06084B22u, 0x06084B2Au, 0x06084B62u, 0x06084B84u, 0x06084C2Eu,
                                 0x06084C36u, 0x06084C8Au}};
const eng_fan_kind FAN_0608BA14{3,
                                2,
                                true,
                                0x2C00,
                                0x4200,
                                0x5000,
                                {0x0608BAA2u, 0x0608BAAAu, 0x0608BAB2u, 0x0608BABEu, 0x0608BACEu, 0x0608BAD6u,
                                 0x0608BADEu, 0x0608BAE6u, 0x0608BAEEu, 0x0608BB30u, 0x0608BB64u, 0x0608BC26u,
                                 0x0608BC2Cu, 0x0608BC80u}};

}  // namespace

// 06084A8C: the third kind's mode 33, the paid fan of action 226 (step 2, n = stat / 8, the sine of the
// plain angle); 0608BA14: the sixth kind's mode 37, the volley of action 228 (step 3, n = stat / 4, both
// of the mirrored angle, fixed accelerations 0x5000).
SH2_ENTRY void game_06084A8C(sh2_ctx *c) {
    eng_fan(c, &game_reloc, FAN_06084A8C);
}
SH2_ENTRY void game_0608BA14(sh2_ctx *c) {
    eng_fan(c, &game_reloc, FAN_0608BA14);
}

// 060885C6: mode 41, the radial burst of action 222 (guest/common/eng_radial_burst.cpp): the stat
// byte +268 read signed, the sine in the lower stack word.
const eng_burst_kind BURST_060885C6{true, 0, 0x060885C6u};
SH2_ENTRY void game_060885C6(sh2_ctx *c) {
    eng_radial_burst(c, &game_reloc, BURST_060885C6);
}
