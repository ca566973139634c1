// The type A character's computer-control task: each frame the character's pad words cleared (unless
// the kernel's event byte holds all input), a random target kept for a random time and approached by
// GAME.BIN's input step, the character's reactions against its nearest opponent, then GAME.BIN's
// guard reaction; the task frees itself once its character is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

namespace {

// Control states.
constexpr uint32_t START = 0, RUNNING = 16, GONE = 48, FREEING = 49;

// R14 = the control record, R13 = its character, R12 = 0.
void control(sh2_ctx *c) {
    const sh2_saves &S = st103::SAVES_0609FD3C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < GONE &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, GONE);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto leave;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == START) {
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609FD9Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto leave;
    }
    switch (c->r[0]) {
    case RUNNING: break;
    case GONE: wr16(c->r[14] + ctl::STATE, FREEING); goto end;
    case FREEING: goto end;
    default: goto leave;
    }
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609FDD8u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609FDE2u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609FE0Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609FE16u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st103::F_0609FE48, 0x0609FE20u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
end:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609FD3C: the type A character's control task, R4 = its control record.
SH2_ENTRY void st103_0609FD3C(sh2_ctx *c) {
    control(c);
}
