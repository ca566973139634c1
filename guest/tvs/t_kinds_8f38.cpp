// Kind 8F38's routines that TVS.BIN keeps at addresses of its own: the thrown-object fan of motion mode
// 33 on the shared fan routine (the sine and the cosine both of the angle mirrored by the facing, as
// VS.BIN's copy takes them; GAME.BIN's copy takes the sine of the plain angle), and the copy of the
// jump of motion mode 26 at 060B3168, whose code (tail jumps only, no return point) is the held one's.
#include "guest/common/eng.h"
#include "guest/common/eng_fans.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060B3168, tvs_06085900)

namespace {

// Step 2, n = attribute +268 / 8 (at most 6), 72.0 ahead and 56.0 up, accelerations 0x4000 + 512 x
// the attribute; the return points of its calls.
const eng_fan_kind FAN_06085F5C{2,
                                3,
                                true,
                                0x4800,
                                0x3800,
                                0,
                                {0x06085FA4u, 0x06085FB6u, 0x06085FC0u, 0x06085FCEu, 0x06085FDAu, 0x06085FE2u,
                                 0x06085FEAu, 0x06085FF2u, 0x06085FFAu, 0x06086032u, 0x06086054u, 0x060860FEu,
                                 0x06086106u, 0x0608615Au}};

}  // namespace

// 06085F5C: motion mode 33 of a kind-8F38 fighter R4, the fan of action 226.
SH2_ENTRY void tvs_06085F5C(sh2_ctx *c) {
    eng_fan(c, &tvs_reloc, FAN_06085F5C);
}
