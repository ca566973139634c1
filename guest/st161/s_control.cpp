// The three-behaviour computer control: a sub-task that plays an actor in place of a player. Every
// frame it clears the actor's pad words, then by its state starts the actor (its start state picks
// the behaviour), steers toward a random opponent and hands the record to the attack decision against
// the nearest one, waits in the passive state until the actor is hurt or has walked off the left
// edge, or ends and frees the record once the actor is gone.
#include "guest/common/idioms.h"
#include "guest/common/stage_control_task.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The control record's states.
using namespace ctl_task;

}  // namespace

// 0609BD20: R4 = the control record; R14 (pushed first) = the record. 0609BD24 pushes R13 down to R9 and
// PR; then R10 = 48, R13 = the actor, R12 = 0. 0609BD7C: the rest of the pad clearing after the held
// word (R0 = 418, R12 = 0, R13 = the actor), then the state's step. 0609BDB4: the common exit (PR and
// R9 to R14 popped). 0609BDEA: the start's end, R0 = the start state: the running state 16 more, and
// for 2 the actor's bounds flag. The return points of the calls are chosen inside the routine.
SH2_INNER(st161_control, 0x0609BD20u, 0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu)
void st161_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609BD20;
    if (entry == 0x0609BD7Cu) goto pad_rest;
    if (entry == 0x0609BDB4u) goto done;
    if (entry == 0x0609BDEAu) goto started;
    if (entry == 0x0609BD24u) goto pushes;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
pushes:
    push_saves(c, S, 1);
    c->r[10] = ENDING;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (stage_control_actor_gone(c->r[14], c->r[13], c->r[10])) {
        wr16(c->r[14] + ctl::STATE, c->r[10]);
        goto states;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    c->r[0] = act::HELD;
    wr16(c->r[13] + c->r[0], c->r[12]);
pad_rest:
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1:
    case 2:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BDD2u, c->r[13]);
        stage_control_start_fields(c->r[13], c->r[12]);
        c->r[0] = rd16(c->r[14] + ctl::STATE);
    started:
        stage_control_started(c->r[14], c->r[13], c->r[0]);
        goto done;
    case AGGRESSIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609BE0Eu, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609BE16u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BE2Cu, c->r[14]);
        [[fallthrough]];
    case REACTIVE:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BE38u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, st161::F_0609BEFE);
        return;
    case PASSIVE:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BE5Au, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st161::F_0609BEFE, 0x0609BE66u, c->r[14]);
        stage_control_passive_exits(c->r[14], c->r[13], rd32(game::CAMERA + cam::EDGE_L));
        goto done;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}
