// The computer-control task of the stage's fighters: the end of the task once its actor is gone, the
// standstill while a scene runs, the actor's pad words cleared every frame, the start (standing once the
// actor runs), then steering toward a random target through GAME.BIN's input step (the target chosen
// again when its timer runs out) and the stage's action choice against the nearest opponent, followed by
// GAME.BIN's guard reaction. One guest routine: R14 = the control record, R13 = its actor, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control_task.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry_point : uint32_t {
    E_TASK = 0x0609B9C4u,
    E_BELOW_ENDING = 0x0609B9DCu,
    E_STATES = 0x0609BA12u,
    E_RETARGETED = 0x0609BA80u,
};

}  // namespace

// 0609B9C4: the task, R4 = the control record: R14, R13, R12 and PR pushed.
// 0609B9DC: a state below 48 (R4 = 48): the actor's end test, then the pads and the states.
// 0609BA12: the states, R0 = the state. 0609BA80: past the retarget's random call, R0 = the number.
SH2_INNER(st291_control_task, 0x0609B9C4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u)
void st291_control_task(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_TASK: break;
    case E_BELOW_ENDING: goto below_ending;
    case E_STATES: goto states;
    case E_RETARGETED: goto retargeted;
    }
    push_saves(c, st291::SAVES_0609B9C4);
    c->r[14] = c->r[4];
    c->r[4] = ctl_task::ENDING;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->r[12] = 0;
    if (c->r[0] >= c->r[4]) goto pads;
below_ending:
    if (stage_control_actor_gone(c->r[14], c->r[13], ctl_task::ENDING)) {
        wr16(c->r[14] + ctl::STATE, ctl_task::ENDING);
        goto read_state;
    }
pads:
    if (rds8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
read_state:
    c->r[0] = rd16(c->r[14] + ctl::STATE);
states:
    switch (c->r[0] & 0xFFFFu) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BA2Eu, c->r[13]);
        stage_control_start_fields(c->r[13], c->r[12]);
        wr16(c->r[14] + ctl::STATE, ctl_task::AGGRESSIVE);
        goto done;
    case ctl_task::AGGRESSIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609BA7Au, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609BA80u);
        retargeted:
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BA92u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BA98u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, st291::F_0609BAD0, 0x0609BAA4u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, st291::SAVES_0609B9C4);
        c->r[2] = game::F_0606CBF8;
        GJUMP(c, c->r[2]);
    case ctl_task::ENDING: wr16(c->r[14] + ctl::STATE, ctl_task::FREEING); [[fallthrough]];
    case ctl_task::FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, st291::SAVES_0609B9C4);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, st291::SAVES_0609B9C4);
    RTS(c);
}
