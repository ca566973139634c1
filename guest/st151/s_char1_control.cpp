// Character 1's computer control task (R4 = its control record, once per frame): it ends itself once its
// actor is gone or finishing, clears the actor's pad words unless updates are suppressed, starts the
// actor standing, then each frame keeps a random target (a new one when its timer runs out), steers
// toward it, and with a nearest opponent runs the decision routine and ends in GAME.BIN's guard reaction.
// Frame: R14 = the record, R13 = the actor, R12 = 0, pushed in that order with PR last.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609A3CA;

// PR, R12, R13, R14 popped, then the routine at `to` with R4 = the record (a tail call).
void end_in(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// State 16 from the steering decision on (T = 1 when the record has no target).
void steer(sh2_ctx *c) {
    if (!c->t) {
        c->r[3] = game::F_0606C70E;
        GCALL_ARGS(c, c->r[3], 0x0609A490u, c->r[14]);
    }
    c->r[2] = game::F_0606EA28;
    GCALL_ARGS(c, c->r[2], 0x0609A496u, c->r[13]);
    c->r[1] = c->r[0];
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st151::F_0609A4F4, 0x0609A4A2u, c->r[14]);
    c->r[2] = game::F_0606CBF8;
    end_in(c, game::F_0606CBF8);
}

}  // namespace

// 0609A3CA: the control task, R4 = the record.
SH2_ENTRY void st151_0609A3CA(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    push(c, c->r[12]);
    c->r[4] = 48;
    push(c, c->pr);
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->r[12] = 0;
    const uint32_t a = c->r[13];
    if (c->r[0] < 48 && (c->r[3] = 2, rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        c->r[0] = 48;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
    } else {
        c->r[3] = k0::STORY_EVENT;
        c->r[1] = rds8(c->r[3]);
        if (c->r[1] != 0) return leave(c);
        c->r[0] = act::HELD;
        wr16(a + c->r[0], c->r[12]);
        c->r[0] = act::PRESSED;
        wr16(a + c->r[0], c->r[12]);
        c->r[0] = act::CHANGED;
        wr16(a + c->r[0], c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(a + act::STATE) == 0) return leave(c);
        c->r[0] = 0;
        c->r[3] = game::F_0606C5F0;
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
        GCALL_ARGS(c, c->r[3], 0x0609A44Cu, c->r[13]);
        c->r[4] = 16;
        c->r[0] = act::ACTION;
        wr8(c->r[13] + c->r[0], c->r[4]);
        c->r[3] = 2;
        c->r[0] = act::MOTION;
        wr8(c->r[13] + c->r[0], c->r[3]);
        c->r[0] = act::VX;
        wr32(c->r[13] + c->r[0], c->r[12]);
        c->r[0] = act::VHEIGHT;
        wr32(c->r[13] + c->r[0], c->r[12]);
        c->r[0] = 16;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        return leave(c);
    case 16: {
        c->r[0] = rds16(c->r[14] + ctl::RETARGET);
        uint32_t timer;
        if ((int32_t)c->r[0] > 0) {
            timer = c->r[0] - 1;
        } else {
            c->r[2] = game::F_0606ECF2;
            GCALL_ARGS(c, c->r[2], 0x0609A478u, c->r[13]);
            c->r[3] = k0::F_06012336;
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, c->r[3], 0x0609A47Eu);
            c->r[2] = 0x4FF;
            timer = c->r[0] & c->r[2];
        }
        wr16(c->r[14] + ctl::RETARGET, timer);
        c->r[1] = rd32(c->r[14] + ctl::TARGET);
        c->t = c->r[1] == 0;
        return steer(c);
    }
    case 48:
        c->r[0] = rds16(c->r[14] + ctl::STATE) + 1u;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        [[fallthrough]];
    case 49: c->r[3] = k0::F_060093FA; return end_in(c, k0::F_060093FA);
    default: return leave(c);
    }
}
// 0609A488: state 16 at its steering decision (T = 1 when the record has no target; R14 = the record,
// R13 = the actor, R12 = 0, the frame pushed).
SH2_ENTRY void st151_0609A488(sh2_ctx *c) {
    steer(c);
}
