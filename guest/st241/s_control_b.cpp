// Control task B of the second character kind (R4 = the task): the start states 0, 1 and 2 stand the
// actor up into the running states 16 (active: a random target for GAME.BIN's input step, then the
// choice), 17 (the choice alone) and 18 (waiting off the screen's edge until hurt: the choice, then the
// release once far left of the screen, or state 16 on damage); states 48 and 49 free the task. The
// close-range choice steers the kind's flights up or down, presses the attack bits or completes the
// kind's command slots with a selector in the changed word.
//
// Frames: the task: R14, R13, R12, PR (R14 = the task, R13 = the actor, R12 = 0). The choice: R14 to R11
// and PR (R14 = the actor, R13 = the opponent, R12 = the X distance, R11 the height distance).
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
    pop_saves(c, st241::SAVES_0609AFA8);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st241::SAVES_0609AFA8);
    GJUMP(c, to);
}

void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609B186);
    RTS(c);
}
// The first slot of a facing pair for facing 0, the second otherwise.
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rds8(a + act::FACING) == 0 ? first : first + 1;
}

}  // namespace

// 0609B4F2: the choice's last pops (R11 to R14, pushed from R14 down), return.
SH2_SAME(0x0609B4F2, option_0606285C)

// 0609AFD8: the state = R0, then the dispatch on the state (the frame step's end test enters it with R0
// = 48); 0609B03E: the start states' code; 0609B138: the state = R0, the actor's +2 = 2, return (state 18
// enters it with R0 = 48). Each in the task's frame with R14 = the task, R13 = the actor, R12 = 0, the
// registers the body holds there (no other path reaches them).
SH2_INNER(st241_task_b, 0x0609AFA8u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B138u)
void st241_task_b(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609AFD8u: goto store_state;
    case 0x0609B03Eu: goto start;
    case 0x0609B138u: goto release;
    default: break;
    }
    push_saves(c, st241::SAVES_0609AFA8, 0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        c->r[0] = 48;
    store_state:
        wr16(c->r[14] + ctl::STATE, c->r[0]);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1:
    case 2:
    start:
        if (rd16(c->r[13] + act::STATE) == 0) return leave_task(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609B05Au, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        if (rd16(c->r[14] + ctl::STATE) == 2) wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE, 16 + rd16(c->r[14] + ctl::STATE));
        return leave_task(c);
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) < 1) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609B0A2u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609B0AAu);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609B0C2u, c->r[14]);
        [[fallthrough]];
    case 17:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609B0CAu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave_task(c);
        return task_tail(c, st241::F_0609B186);
    case 18:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609B0E2u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st241::F_0609B186, 0x0609B0EEu, c->r[14]);
        if (sx(rd32(c->r[13] + act::X)) < sx(rd32(game::CAMERA + cam::EDGE_L) - 0x1000000u)) {
            c->r[0] = 48;
        release:
            wr16(c->r[14] + ctl::STATE, c->r[0]);
            wr16(c->r[13] + act::STATE, 2);
            return leave_task(c);
        }
        if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX)) {
            wr16(c->r[14] + ctl::STATE, 16);
            wr8(c->r[13] + act::BOUNDS_OFF, c->r[12]);
            wr8(c->r[13] + act::PANEL, 1);
        }
        return leave_task(c);
    case 48: wr16(c->r[14] + ctl::STATE, 49); return task_tail(c, k0::F_060093FA);
    case 49: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
}

// 0609B186: the close-range choice, R4 = the task. 0609B480: the rules for both in the air (R14 = the
// actor, R13 = the opponent, R12 = the X distance, R11 the height distance); 0609B48E: slot 12 or 13
// completed with the selector 0x0001 (R0 = the actor's facing). Both in the choice's frame with the
// registers the body holds there (no other path reaches them).
SH2_INNER(st241_choice_b, 0x0609B186u, 0x0609B480u, 0x0609B48Eu)
void st241_choice_b(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (e == 0x0609B480u) goto both_in_air;
    if (e == 0x0609B48Eu) goto slot_12_for_1;
    push_saves(c, st241::SAVES_0609B186, 0);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B198u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave_choice(c);
    GABS(c, rd32(c->r[13] + act::X) - rd32(c->r[14] + act::X), 0x0609B1A8u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT), 0x0609B1B4u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[13] + act::DEPTH) - rd32(c->r[14] + act::DEPTH), 0x0609B1C0u);
    if (sx(c->r[0]) > 0x100000) return leave_choice(c);
    {
        const int32_t adx = sx(c->r[12]), ady = sx(c->r[11]);
        const uint32_t o = c->r[14], p = c->r[13];
        const bool toward_larger = sx(rd32(o + act::X)) < sx(rd32(p + act::X));
        const uint32_t dir = toward_larger ? 0x80u : 0x40u;
        const uint32_t action = rd8(o + act::ACTION);
        if (action == 223 || action == 224) {
            wr16(o + act::HELD, sx(rd32(o + act::HEIGHT)) > sx(rd32(p + act::HEIGHT)) ? 0x10u : 0x20u);
            return leave_choice(c);
        }
        if (stage_close::stands(o) && stage_close::stands(p)) {
            if (adx > 0x800000 && adx < 0xA00000) {
                GRANDOM(c, 0x0609B21Eu);
                if ((c->r[0] & 15u) == 0) {
                    wr16(o + act::HELD, toward_larger ? 0x90u : 0x50u);
                    return leave_choice(c);
                }
            }
            GRANDOM(c, 0x0609B24Au);
            if (c->r[0] & 1u) {
                if (adx < 0x200000) {
                    held = dir, pressed = 4;
                    goto press;
                }
                if (adx < 0x300000) {
                    held = 0, pressed = 1;
                    goto press;
                }
                if (adx < 0x400000) {
                    held = dir, pressed = 1;
                    goto press;
                }
                if (adx < 0x600000) {
                    held = dir, pressed = 4;
                    goto press;
                }
                if (adx < 0xC00000) {
                    GRANDOM(c, 0x0609B2B6u);
                    if ((c->r[0] & 15u) == 0) {
                        slot = by_facing(o, 12), changed = 4;
                        goto complete;
                    }
                }
            } else {
                if (adx < 0x300000) {
                    held = 0x20, pressed = 1;
                    goto press;
                }
                if (adx < 0x400000) {
                    held = 0, pressed = 4;
                    goto press;
                }
                if (adx < 0x600000) {
                    held = 0x20, pressed = 4;
                    goto press;
                }
            }
        }
        if (stage_close::stands(o) && stage_close::in_air(p)) {
            if (adx < 0x400000 && ady < 0x600000) {
                GRANDOM(c, 0x0609B37Au);
                if (c->r[0] & 1u) {
                    slot = by_facing(o, 10), changed = 1;
                } else {
                    slot = 8, changed = rds8(o + act::FACING) == 0 ? 2u : 4u;
                }
                goto complete;
            }
            if (adx < 0x600000 && ady > 0x600000) {
                slot = by_facing(o, 10), changed = 4;
                goto complete;
            }
            return leave_choice(c);
        }
        if (sx(rd32(o + act::HEIGHT)) < sx(rd32(p + act::HEIGHT))) {
            if (adx < 0x200000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            if (adx < 0x600000 && ady < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
            return leave_choice(c);
        }
        if (stage_close::in_air(o) && stage_close::in_air(p) &&
            sx(rd32(p + act::HEIGHT)) < sx(rd32(o + act::HEIGHT)))
            goto both_in_air;
        return leave_choice(c);
    }
both_in_air:
    if (sx(c->r[12]) < 0x400000 && sx(c->r[11]) < 0x500000) {
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    slot_12_for_1:
        slot = c->r[0] == 0 ? 12 : 13, changed = 1;
        goto complete;
    }
    if (sx(c->r[12]) < 0x800000 && sx(c->r[11]) < 0x600000) {
        slot = by_facing(c->r[14], 12), changed = 4;
        goto complete;
    }
    return leave_choice(c);
complete:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, 1);
    wr16(c->r[14] + act::CHANGED, changed);
    return leave_choice(c);
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609B4E6u, c->r[14], c->r[13]);
    return leave_choice(c);
}
