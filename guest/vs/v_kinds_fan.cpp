// The third kind's mode 33 in VS.BIN: the paid fan of action 226 on the shared fan routine (step 2,
// n = stat / 8, the sine and the cosine both of the angle mirrored by the facing), and the tail that
// ends it at the animation end.
#include "guest/common/eng.h"
#include "guest/common/eng_fans.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const eng_fan_kind FAN_06085B84{2,
                                3,
                                true,
                                0x4800,
                                0x3800,
                                0,
                                {0x06085BCCu, 0x06085BDEu, 0x06085BE8u, 0x06085BF6u, 0x06085C02u, 0x06085C0Au,
                                 0x06085C12u, 0x06085C1Au, 0x06085C22u, 0x06085C5Au, 0x06085C7Cu, 0x06085D26u,
                                 0x06085D2Eu, 0x06085D82u}};

}  // namespace

// 06085B84: motion mode 33 of a third-kind fighter R4.
SH2_ENTRY void vs_06085B84(sh2_ctx *c) {
    eng_fan(c, &vs_reloc, FAN_06085B84);
}
// 06085E10: the end of the animation with the locals released: T = (gauge >= 0), R12 = the fighter,
// the saves on the stack; standing, or the exhausted state for a negative gauge.
SH2_ENTRY void vs_06085E10(sh2_ctx *c) {
    c->r[4] = c->r[12];
    pop_saves(c, vs::SAVES_06085B84);
    if (c->t) GJUMP(c, vs::F_0606BAF8);
    GJUMP(c, vs::F_0606D5E4);
}
