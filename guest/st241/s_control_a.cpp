// Control tasks A and D (R4 = the task), one code at two places with their own choices: it ends when its
// actor does, clears the actor's pad words each frame outside the event mode, waits for the actor's first
// frame and stands it up (state 0), then keeps a random target for GAME.BIN's input step, finds the nearest
// opponent, runs its close-range choice and ends in the guard reaction (state 16); states 48 and 49 free the
// task.
//
// Frames: the task: R14, R13, R12, PR (R14 = the task, R13 = the actor, R12 = 0). The choice: R14 to R10
// and PR (R14 = the actor, R13 = the opponent, R12 = the X distance, R11 the height distance, R10 the
// depth distance).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_close_range.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t sx(uint32_t v) {
    return (int32_t)v;
}

void leave_task(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_06099F3A);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st241::SAVES_06099F3A);
    GJUMP(c, to);
}

void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609A04E);
    RTS(c);
}

}  // namespace

namespace {

// The task's return points and its choice: control tasks A and D are the same code at two places.
struct task_code {
    uint32_t choice;
    uint32_t stand, target, draw, steer, nearest, chose;
};
constexpr task_code TASK_A{st241::F_0609A04E, 0x06099F9Au, 0x06099FC2u, 0x06099FCAu,
                           0x06099FE2u,       0x06099FEAu, 0x06099FF6u};
constexpr task_code TASK_D{st241::F_0609E140, 0x0609E096u, 0x0609E0E8u, 0x0609E0F0u,
                           0x0609E108u,       0x0609E110u, 0x0609E11Cu};

// `at_target`: entered past the random opponent's call (R0 = the opponent, R14 = the task, R13 = the
// actor, R12 = 0, the frame pushed).
void control_task(sh2_ctx *c, const task_code &k, bool at_target = false) {
    if (at_target) goto target;
    push_saves(c, st241::SAVES_06099F3A, 0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave_task(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, k.stand, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
            GCALL_ARGS(c, game::F_0606ECF2, k.target, c->r[13]);
        target:
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, k.draw);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, k.steer, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, k.nearest, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        GCALL_ARGS(c, k.choice, k.chose, c->r[14]);
        return task_tail(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

}  // namespace

SH2_ENTRY void st241_06099F3A(sh2_ctx *c) {
    control_task(c, TASK_A);
}
// 0609E036: control task D. 0609E0E8: state 16 past the random opponent's call (R0 = the opponent), in
// the task's frame with R14 = the task, R13 = the actor, R12 = 0, the registers the body holds there (no
// other path reaches it).
SH2_INNER(st241_task_d, 0x0609E036u, 0x0609E0E8u)
void st241_task_d(sh2_ctx *c, uint32_t e) {
    control_task(c, TASK_D, e == 0x0609E0E8u);
}

SH2_ENTRY void st241_0609A04E(sh2_ctx *c) {
    uint32_t held, pressed;
    push_saves(c, st241::SAVES_0609A04E, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609A062u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave_choice(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609A072u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609A07Eu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609A08Au);
    c->r[10] = c->r[0];
    if (sx(c->r[10]) > 0x100000) return leave_choice(c);
    {
        const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]);
        const uint32_t o = c->r[14], p = c->r[13];
        if (stage_close::stands(o) && stage_close::stands(p)) {
            if (adx > 0x800000 && adx < 0xA00000) {
                GRANDOM(c, 0x0609A0B2u);
                if ((c->r[0] & 15u) == 0) {
                    wr16(o + act::HELD, sx(rd32(o + act::X)) < sx(rd32(p + act::X)) ? 0x90u : 0x50u);
                    return leave_choice(c);
                }
            }
            GRANDOM(c, 0x0609A0DEu);
            held = (c->r[0] & 1u) ? 0u : 0x20u;
            if (adx < 0x300000) {
                pressed = 1;
                goto press;
            }
            if (adx < 0x600000) {
                pressed = 4;
                goto press;
            }
        }
        if (stage_close::stands(o) && stage_close::in_air(p)) {
            held = 0;
            if (adx < 0x300000 && ady < 0x600000) {
                pressed = 4;
                goto press;
            }
            if (adx < 0x600000 && ady < 0x600000) {
                pressed = 1;
                goto press;
            }
            return leave_choice(c);
        }
        if (sx(rd32(o + act::HEIGHT)) < sx(rd32(p + act::HEIGHT))) {
            if (adx < 0x300000 && ady < 0x500000) {
                held = 0, pressed = 1;
                goto press;
            }
            if (adx < 0x400000 && ady < 0x500000) {
                held = 0, pressed = 4;
                goto press;
            }
            if (adx < 0x600000 && ady < 0x600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            return leave_choice(c);
        }
        if (stage_close::in_air(o) && stage_close::in_air(p) &&
            sx(rd32(p + act::HEIGHT)) < sx(rd32(o + act::HEIGHT)) && adx < 0x600000 && ady < 0x600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
        return leave_choice(c);
    }
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609A25Eu, c->r[14], c->r[13]);
    return leave_choice(c);
}
