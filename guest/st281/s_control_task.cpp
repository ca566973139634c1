// The computer-control task of control record R4: its actor's end noticed first (the task ends and
// frees itself), nothing while the event-mode byte is set, else the pad words cleared and, by state:
// the actor's set-up awaited (0), the running frame (16: a random target re-picked after a random number
// of frames, GAME.BIN's input step toward it, the decision against the nearest opponent, the guard
// reaction), the task freed (48, 49).
//
// Registers: R14 = the record, R13 = its actor, R12 = 0. Frame: R14, R13, R12 and PR pushed.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr int32_t RUNNING = 16, ENDING = 48;

enum entry_point : uint32_t {
    E_HEAD = 0x060A1732u,
    E_NEW_STATE = 0x060A175Cu,
    E_SETUP = 0x060A1796u,
    E_TIMER = 0x060A17ECu,
    E_NEAREST = 0x060A17FCu,
    E_NEAREST_STORE = 0x060A180Au,
};

}  // namespace

// 060A1732: R4 = the control record. 060A175C: the store of the new state R0, then its dispatch.
// 060A1796: the set-up block of state 0 (R0 = 0, R3 = the reset routine). 060A17EC: the re-pick timer
// from the draw R0. 060A17FC: the nearest opponent's search onward. 060A180A: its store (R0 = it) and
// the decision.
SH2_INNER(st281_control_task, 0x060A1732u, 0x060A175Cu, 0x060A1796u, 0x060A17ECu, 0x060A17FCu, 0x060A180Au)
void st281_control_task(sh2_ctx *c, uint32_t e) {
    int32_t state = 0;
    switch (e) {
    case E_HEAD: break;
    case E_NEW_STATE: goto new_state;
    case E_SETUP: goto setup;
    case E_TIMER: goto timer;
    case E_NEAREST: goto nearest;
    case E_NEAREST_STORE: goto nearest_store;
    }
    push_saves(c, st281::SAVES_060A1732);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if ((int32_t)rds16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        c->r[0] = ENDING;
    new_state:
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        goto dispatch;
    }
    if (rds8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rds16(c->r[14] + ctl::STATE);
dispatch:
    state = (int32_t)c->r[0];
    if (state == 0) {
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        c->r[0] = 0;
        c->r[3] = game::F_0606C5F0;
    setup:
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
        GCALL_ARGS(c, c->r[3], 0x060A179Cu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    }
    if (state == RUNNING) goto running;
    if (state == ENDING) wr16(c->r[14] + ctl::STATE, ENDING + 1);
    if (state == ENDING || state == ENDING + 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_060A1732);
        GJUMP(c, k0::F_060093FA);
        return;
    }
    goto done;

running:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        goto input;
    }
    GCALL_ARGS(c, game::F_0606ECF2, 0x060A17DEu, c->r[13]);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, 0x060A17E8u);
timer:
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
input:
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A17FAu, c->r[14]);
nearest:
    GCALL_ARGS(c, game::F_0606EA28, 0x060A1804u, c->r[13]);
nearest_store:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, st281::F_060A183C, 0x060A1814u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st281::SAVES_060A1732);
    GJUMP(c, game::F_0606CBF8);
    return;
done:
    pop_saves(c, st281::SAVES_060A1732);
    RTS(c);
}
