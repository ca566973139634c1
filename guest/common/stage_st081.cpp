// Routines of the eighth area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609F392: mode 29's move and end of actor R4: R0 = the facing's offset (187), R5 = the X speed, R6 =
// X; X = R6 - R5 when the facing byte is non-zero, else R6 + R5; standing by a tail jump once the
// animation ends.
void st081_0609F392(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rds8(a + c->r[0]) != 0 ? c->r[6] - c->r[5] : c->r[6] + c->r[5]);
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, stg::F_0606AA00);
        return;
    }
    RTS(c);
}
