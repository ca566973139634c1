// The anchored kind's control task (R4 = the task): state 0 waits for the actor's first frame and makes
// it small, standing and with its boxes inert; state 1 waits for an opponent near in X and depth (or
// releases the actor once far left of the screen); state 2 grows it back to its full scale and lets its
// boxes count; state 16 runs the choice, which presses only the two bits the kind's attack reads.
// States 48 and 49 free the task.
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
    pop_saves(c, st241::SAVES_0609977C);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st241::SAVES_0609977C);
    GJUMP(c, to);
}
void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_060998DE);
    RTS(c);
}

}  // namespace

// 060997F2: the end of state 0 past the action reset, 06099866: the end of state 1 past the X distance
// (R0 = |dx|); both in the task's frame with R14 = the task, R13 = the actor, R12 = 0, the registers the
// body holds there (no other path reaches them).
SH2_INNER(st241_anchored_task, 0x0609977Cu, 0x060997F2u, 0x06099866u)
void st241_anchored_task(sh2_ctx *c, uint32_t e) {
    if (e == 0x060997F2u) goto state_0_end;
    if (e == 0x06099866u) goto state_1_end;
    push_saves(c, st241::SAVES_0609977C, 0);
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
        GCALL_ARGS(c, game::F_0606C5F0, 0x060997F2u, c->r[13]);
    state_0_end:
        wr8(c->r[13] + act::BOX_MASK, c->r[12]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 1);
        wr16(c->r[13] + act::SCALE, 0x60);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 1);
        return leave_task(c);
    case 1:
        if (sx(rd32(c->r[13] + act::X)) < sx(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u)) {
            wr16(c->r[14] + ctl::STATE, 48);
            wr16(c->r[13] + act::STATE, 2);
            return leave_task(c);
        }
        GCALL_ARGS(c, game::F_0606EA28, 0x0609983Au, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        GABS(c, rd32(c->r[0] + act::X) - rd32(c->r[13] + act::X), 0x06099866u);
    state_1_end:
        if (sx(c->r[0]) >= 0x800000) return leave_task(c);
        GABS(c, rd32(rd32(c->r[14] + ctl::OPPONENT) + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x06099872u);
        if (sx(c->r[0]) < 0x300000) wr16(c->r[14] + ctl::STATE, 2);
        return leave_task(c);
    case 2: {
        const int32_t scale = (int16_t)(rds16(c->r[13] + act::SCALE) + 9);
        wr16(c->r[13] + act::SCALE, (uint32_t)scale);
        if (scale >= 0x180) {
            wr8(c->r[13] + act::BOX_MASK, 0xFF);
            wr16(c->r[14] + ctl::STATE, 16);
        }
        return leave_task(c);
    }
    case 16:
        GCALL_ARGS(c, game::F_0606EA28, 0x060998B4u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        return task_tail(c, st241::F_060998DE);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

SH2_ENTRY void st241_060998DE(sh2_ctx *c) {
    uint32_t pressed;
    push_saves(c, st241::SAVES_060998DE, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060998F0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave_choice(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x06099900u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609990Cu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x06099918u);
    c->r[10] = c->r[0];
    if (sx(c->r[10]) > 0x100000) return leave_choice(c);
    {
        const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]);
        const uint32_t o = c->r[14], p = c->r[13];
        if (!stage_close::stands(o)) return leave_choice(c);
        if (stage_close::stands(p)) {
            if (adx < 0x400000) {
                pressed = 1;
                goto press;
            }
            if (adx < 0x800000) {
                pressed = 4;
                goto press;
            }
            return leave_choice(c);
        }
        if (stage_close::in_air(p) && adx < 0x300000 && ady < 0x600000) {
            pressed = 1;
            goto press;
        }
        return leave_choice(c);
    }
press:
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609995Eu, c->r[14], c->r[13]);
    return leave_choice(c);
}
