// The stage's second computer-control task: it clears the controlled actor's pad words every frame,
// activates the actor, keeps a random target for a random time and steers toward it, lets its input
// chooser act against the nearest opponent and ends with GAME.BIN's guard reaction; it frees itself
// once the actor is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st03vs_0609BB1C(sh2_ctx *c);

namespace {

constexpr uint32_t WAITING = 0, ACTIVE = 16, ENDING = 48, ENDED = 49;

enum control_entry : uint32_t {
    // 0609B70A: the task, R4 = its control_record. 0609B782: the activation; 0609B7B2: the retarget, then the
    // rest of the active step. 0609B7E2, the tail into the guard reaction (R14 = the record), is the same
    // code
    // as ST03VS.BIN's, held in guest/common.
    C_START = 0x0609B70Au,
    C_ACTIVATE = 0x0609B782u,
    C_RETARGET = 0x0609B7B2u,
};

}  // namespace

// R14 = the record, R13 = the actor, R12 = 0.
SH2_INNER(st041_control2_control, 0x0609B70Au, 0x0609B782u, 0x0609B7B2u)
void st041_control2_control(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st041::SAVES_0609B70A;
    switch (e) {
    case C_START: break;
    case C_ACTIVATE: goto activate;
    case C_RETARGET: goto retarget;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case WAITING:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
    activate:
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609B78Cu);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, ACTIVE);
        goto done;
    case ACTIVE:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
            goto steer;
        }
    retarget:
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609B7BAu);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609B7C2u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    steer:
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x0609B7D0u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609B7D8u);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        c->r[4] = c->r[14];
        GCALL(c, st041::F_0609B834, 0x0609B7E2u);
        st03vs_0609BB1C(c);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDED); [[fallthrough]];
    case ENDED:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

SH2_SAME(0x0609B7E2, st03vs_0609BB1C)
