// The simple form of the computer control task R4, one per fighter kind with its own close-range input
// choice: the task ends when its actor does; the pad words cleared each frame outside the event mode;
// state 0 waits for the actor and stands it up; state 16 keeps a random target for GAME.BIN's input
// step, finds the nearest opponent, runs the kind's choice and ends in the guard reaction; states 48 and
// 49 free the task. The three handlers are laid out apart, so each names its own return points.
//
// Frame: R14, R13, R12, PR. R14 = the task, R13 = the actor, R12 = 0, R4 = 48 until the dispatch.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

struct handler {
    uint32_t choice;  // the kind's close-range input choice
    uint32_t stand, target, draw, steer, nearest, chose;
};
constexpr handler KIND_B{st183::F_0609B418, 0x0609B376u, 0x0609B3C2u, 0x0609B3C8u,
                         0x0609B3DAu,       0x0609B3E0u, 0x0609B3ECu};
constexpr handler KIND_A{st183::F_0609E194, 0x0609E0ECu, 0x0609E118u, 0x0609E11Eu,
                         0x0609E130u,       0x0609E136u, 0x0609E142u};
constexpr handler SLOTS{st183::F_0609F1B4, 0x0609F10Au, 0x0609F136u, 0x0609F13Cu,
                        0x0609F14Eu,       0x0609F154u, 0x0609F160u};

enum from { PUSH_R14, PUSH_R13, PUSH_R12, PUSH_PR, STAND_CALL };

void leave(sh2_ctx *c) {
    pop_saves(c, st183::SAVES_0609B30C);
    RTS(c);
}
void tail_to(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st183::SAVES_0609B30C);
    GJUMP(c, to);
}

// The task from one of its entries: the pushes of R14 (then R14 = R4), R13 (then R4 = 48), R12 and PR
// run on into each other; STAND_CALL is the stand-up's call (R3 = it, R12 = 0, R13 = the actor).
void control(sh2_ctx *c, const handler &h, from at) {
    switch (at) {
    case PUSH_R13: goto push_r13;
    case PUSH_R12: goto push_r12;
    case PUSH_PR: goto push_pr;
    case STAND_CALL: goto stand_call;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
push_r13:
    push(c, c->r[13]);
    c->r[4] = 48;
push_r12:
    push(c, c->r[12]);
push_pr:
    push(c, c->pr);
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[3] = game::F_0606C5F0;
    stand_call:
        c->r[4] = c->r[13];
        GCALL(c, c->r[3], h.stand);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, h.target, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, h.draw);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, h.steer, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, h.nearest, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        GCALL_ARGS(c, h.choice, h.chose, c->r[14]);
        return tail_to(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return tail_to(c, k0::F_060093FA);
    case 49: return tail_to(c, k0::F_060093FA);
    default: return leave(c);
    }
}

}  // namespace

SH2_ENTRY void st183_0609B30C(sh2_ctx *c) {
    control(c, KIND_B, PUSH_R14);
}
SH2_ENTRY void st183_0609E05C(sh2_ctx *c) {
    control(c, KIND_A, PUSH_R14);
}
SH2_ENTRY void st183_0609E060(sh2_ctx *c) {
    control(c, KIND_A, PUSH_R13);
}
SH2_ENTRY void st183_0609E064(sh2_ctx *c) {
    control(c, KIND_A, PUSH_R12);
}
SH2_ENTRY void st183_0609E066(sh2_ctx *c) {
    control(c, KIND_A, PUSH_PR);
}
SH2_ENTRY void st183_0609E0E8(sh2_ctx *c) {
    control(c, KIND_A, STAND_CALL);
}
SH2_ENTRY void st183_0609F0A0(sh2_ctx *c) {
    control(c, SLOTS, PUSH_R14);
}
SH2_ENTRY void st183_0609F0A4(sh2_ctx *c) {
    control(c, SLOTS, PUSH_R13);
}
SH2_ENTRY void st183_0609F0A8(sh2_ctx *c) {
    control(c, SLOTS, PUSH_R12);
}
SH2_ENTRY void st183_0609F0AA(sh2_ctx *c) {
    control(c, SLOTS, PUSH_PR);
}
