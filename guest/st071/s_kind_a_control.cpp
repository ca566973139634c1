// Kind A's control task (the pad words cleared each frame, a random target kept for a random time and
// approached by GAME.BIN's input step, the kind's move chooser against the nearest opponent, then
// GAME.BIN's guard reaction; the task frees itself once its fighter is gone) and the exit task, which
// walks an actor off the left edge of the screen by its completed command 3 and then removes it.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// Control states.
constexpr uint32_t START = 0, RUNNING = 16, GONE = 48, FREEING = 49;

enum control_entry { K_START, K_DISPATCH, K_RETARGET, K_AFTER_RETARGET };

// R14 = the control record, R13 = its fighter, R12 = 0.
void control(sh2_ctx *c, control_entry e) {
    const sh2_saves &S = st071::SAVES_0609B6BC;
    switch (e) {
    case K_START: break;
    case K_DISPATCH: goto dispatch;
    case K_RETARGET: goto retarget;
    case K_AFTER_RETARGET: goto after_retarget;
    }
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
    c->t = c->r[0] == START;
dispatch:
    if (c->t) {
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B71Au, c->r[13]);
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
    c->t = (int32_t)rds16(c->r[14] + ctl::RETARGET) > 0;
retarget:
    if (c->t) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609B758u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609B762u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    c->t = rd32(c->r[14] + ctl::TARGET) == 0;
after_retarget:
    if (!c->t) GCALL_ARGS(c, game::F_0606C70E, 0x0609B78Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609B796u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, st071::F_0609B7C8, 0x0609B7A0u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
end:
    c->pr = pop(c);
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609B7B2);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B6BC: kind A's control task, R4 = its control record.
SH2_ENTRY void st071_0609B6BC(sh2_ctx *c) {
    control(c, K_START);
}
// 0609B704: the state dispatch (R0 = the state, T = state 0).
SH2_ENTRY void st071_0609B704(sh2_ctx *c) {
    control(c, K_DISPATCH);
}
// 0609B744: the retarget timer of state 16 (T = the timer is above 0).
SH2_ENTRY void st071_0609B744(sh2_ctx *c) {
    control(c, K_RETARGET);
}
// 0609B782: state 16 after the retarget (T = no target).
SH2_ENTRY void st071_0609B782(sh2_ctx *c) {
    control(c, K_AFTER_RETARGET);
}
// 0609B7B2: the task's end past PR's pop: R12 to R14 popped, the record freed by a tail call.
SH2_ENTRY void st071_0609B7B2(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609B7B2);
    GJUMP(c, k0::F_060093FA);
}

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
