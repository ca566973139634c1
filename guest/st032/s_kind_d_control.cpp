// The fourth kind's computer control, the handler of its control record: the pads cleared each
// frame, the walk toward a random opponent, then the decision routine against the nearest one,
// entered by a jump (no guard reaction follows).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the control record, R13 = the actor, R12 = 0.
void control(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A42A2);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48) {
        if (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
            wr16(c->r[14] + ctl::STATE, 48);
            goto dispatch;
        }
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A42ECu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        goto leave;
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); goto free_record;
    case 49: goto free_record;
    default: goto leave;
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rds16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A4326u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x060A432Eu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A4340u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A4348u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A42A2);
    GJUMP(c, st032::F_060A4398);
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A42A2);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, st032::SAVES_060A42A2);
    RTS(c);
}

}  // namespace

// 060A42A2: the control record's handler, R4 = the record.
SH2_ENTRY void st032_060A42A2(sh2_ctx *c) {
    control(c);
}
