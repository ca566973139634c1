// Control task D of the fourth character kind (R4 = the task): the states of control task A (the
// stand-up, the random target for GAME.BIN's input step, the choice and the guard reaction, the free),
// with a choice of finer distance bands that on rare draws completes the kind's command slots 8 to 13
// with a selector in the changed word.
//
// Frames: the task: R14, R13, R12, PR (R14 = the task, R13 = the actor, R12 = 0). The choice: R14 to R10
// and PR (R14 = the actor, R13 = the opponent, R12 = the X distance, R11 the height distance, R10 the
// depth distance).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t sx(uint32_t v) {
    return (int32_t)v;
}

void leave_task(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609E036);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st241::SAVES_0609E036);
    GJUMP(c, to);
}
void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609E140);
    RTS(c);
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rds8(a + act::FACING) == 0 ? first : first + 1;
}

}  // namespace

SH2_ENTRY void st241_0609E036(sh2_ctx *c) {
    push_saves(c, st241::SAVES_0609E036, 0);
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
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E096u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return leave_task(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609E0E8u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609E0F0u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609E108u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609E110u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        GCALL_ARGS(c, st241::F_0609E140, 0x0609E11Cu, c->r[14]);
        return task_tail(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

SH2_ENTRY void st241_0609E140(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    bool turn = false, with_changed = true;
    push_saves(c, st241::SAVES_0609E140, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E152u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave_choice(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609E162u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609E16Eu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609E17Au);
    c->r[10] = c->r[0];
    {
        const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]);
        const uint32_t o = c->r[14], p = c->r[13];
        const bool both_grounded = grounded(o) && grounded(p);
        if (both_grounded) {
            GRANDOM(c, 0x0609E18Eu);
            if ((c->r[0] & 0x3Fu) == 0 && adx < 0x2000000) {
                slot = 8, changed = adx < 0x1000000 ? 1u : 4u, turn = true;
                goto complete;
            }
        }
        if (sx(c->r[10]) > 0x100000) return leave_choice(c);
        const uint32_t dir = sx(rd32(o + act::X)) < sx(rd32(p + act::X)) ? 0x80u : 0x40u;
        if (both_grounded) {
            GRANDOM(c, 0x0609E1DAu);
            if (c->r[0] & 1u) {
                if (adx < 0x300000) {
                    held = dir, pressed = 4;
                    goto press;
                }
                if (adx < 0x400000) {
                    held = 0, pressed = 1;
                    goto press;
                }
                if (adx < 0x500000) {
                    held = dir, pressed = 1;
                    goto press;
                }
                if (adx < 0x600000) {
                    held = dir, pressed = 4;
                    goto press;
                }
                if (adx < 0x800000) {
                    slot = by_facing(o, 10), changed = 1;
                    goto complete;
                }
                if (adx < 0xA00000) {
                    GRANDOM(c, 0x0609E31Eu);
                    if ((c->r[0] & 0x3Fu) == 0) {
                        slot = by_facing(o, 10), changed = 1;
                        goto complete;
                    }
                }
                if (adx < 0x1400000) {
                    GRANDOM(c, 0x0609E346u);
                    if ((c->r[0] & 0x3Fu) == 0) {
                        slot = by_facing(o, 10), changed = 4;
                        goto complete;
                    }
                }
                GRANDOM(c, 0x0609E386u);
                if ((c->r[0] & 0x3Fu) == 0) {
                    slot = 9, with_changed = false, turn = true;
                    goto complete;
                }
            } else {
                if (adx < 0x300000) {
                    held = 0x20, pressed = 1;
                    goto press;
                }
                if (adx < 0x400000) {
                    held = 0x20, pressed = 4;
                    goto press;
                }
                if (adx < 0xA00000) {
                    GRANDOM(c, 0x0609E292u);
                    if ((c->r[0] & 0x3Fu) == 0) {
                        slot = by_facing(o, 12), changed = 1;
                        goto complete;
                    }
                }
                if (adx < 0x1400000) {
                    GRANDOM(c, 0x0609E2BAu);
                    if ((c->r[0] & 0x3Fu) == 0) {
                        slot = by_facing(o, 12), changed = 4;
                        goto complete;
                    }
                }
            }
        }
        if (grounded(o) && airborne(p)) {
            if (adx < 0x300000 && ady < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
            return leave_choice(c);
        }
        if (sx(rd32(o + act::HEIGHT)) < sx(rd32(p + act::HEIGHT))) {
            if (adx < 0x300000 && ady < 0x600000) {
                held = 0, pressed = 1;
                goto press;
            }
            if (adx < 0x700000 && ady < 0x800000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            return leave_choice(c);
        }
        if (airborne(o) && airborne(p) && sx(rd32(p + act::HEIGHT)) < sx(rd32(o + act::HEIGHT)) &&
            adx < 0x300000 && ady < 0x500000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        return leave_choice(c);
    }
complete:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, 1);
    if (with_changed) wr16(c->r[14] + act::CHANGED, changed);
    if (!turn) return leave_choice(c);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609E3FEu, c->r[14], c->r[13]);
    return leave_choice(c);
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609E3C8u, c->r[14], c->r[13]);
    return leave_choice(c);
}
