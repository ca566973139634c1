// Character 3's motion routine: the screen shakes of two attacks at their animation tick, the
// character's own motion modes 26 to 30 (the shared bodies it holds) or GAME.BIN's motion step, and the
// re-run of the check routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609CAC4;

}  // namespace

// 0609CAC4: the motion routine: the shakes of actions 161 and 168 at their tick, the mode's routine or
// GAME.BIN's motion step, then the check routine again when the re-run flag is 1.
SH2_ENTRY void st151_0609CAC4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION), frame = rd8(a + act::FRAME);
        const uint32_t timer = rd16(a + act::FRAME_TIMER);
        if (action == 161 && frame == 4 && timer == 3)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609CAE8u, game::SHAKE, 8u, 16u);
    }
    {
        const uint32_t a = c->r[14];
        if (rd8(a + act::ACTION) == 168 && rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 7)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609CB0Au, game::SHAKE, 8u, 16u);
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st151::F_0609BF62; break;
    case 27: c->r[3] = st151::F_0609C044; break;
    case 28: c->r[3] = st151::F_0609C160; break;
    case 29: c->r[3] = st151::F_0609C292; break;
    case 30: c->r[3] = st151::F_0609C3A8; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609CB46u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609CA60, 0x0609CB58u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
