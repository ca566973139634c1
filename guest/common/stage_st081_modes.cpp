// Motion mode 26 of ST081.BIN's fighter B, which other stages run at their own addresses with the same
// code.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609CAAC: motion mode 26, the leap: from animation frame 2 on, forward only while rising (the X speed
// run down by the X acceleration, 0 once not positive), straight down with gravity 0.1875 once falling;
// one landing on a waiting frame at or below the floor (the burst by a tail jump); standing at the end.
void st081_0609CAAC(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) > 1) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
            wr32(a + act::AHEIGHT, 0x3000u);
        else
            stage_arc_rise(a);
        if (stage_arc_fall(a)) {
            c->r[4] = game::SPAWN_REQUEST;
            GJUMP(c, game::F_0607862C);
            return;
        }
    }
    if (rd8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}
