// The exit task, which walks an actor off the left edge of the screen by its completed command 3 and
// then removes it. (Kind A's control task is a held body, guest/common/stage_held_st071_kind_a_control.cpp.)
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

// 0609A3FE: the exit task, R4 = its control record (+8 the actor): the actor's pads cleared and its
// command 3 completed every frame until it is 256.0 past the left edge of the screen, then its removal;
// the task frees itself once the actor is gone.
SH2_ENTRY void st071_0609A3FE(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609A3FE;
    push_saves(c, S);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    if (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    }
    if (rd8(k0::STORY_PAUSE) != 0) goto leave;
    wr16(c->r[14] + act::CHANGED, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::HELD, 0);
    switch (rd16(c->r[4] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto leave;
        wr8(c->r[14] + act::BOUNDS_OFF, 1);
        wr16(c->r[4] + ctl::RETARGET, 0);
        wr16(c->r[4] + ctl::STATE, 1);
        break;
    case 1: break;
    default: goto leave;
    }
    GCALL_ARGS(c, game::F_0606285C, 0x0609A458u, c->r[14], 3u);
    if ((int32_t)rd32(c->r[14] + act::X) <= (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x1000000u))
        wr16(c->r[14] + act::STATE, 2);
leave:
    pop_saves(c, S);
    RTS(c);
}
