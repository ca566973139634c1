// Control task D's close-range choice (R4 = the task; the task itself is control task A's code, in
// s_control_a.cpp): finer distance bands than A's, and on rare draws the fourth character kind's command
// slots 8 to 13 with a selector in the changed word.
//
// Frame: R14 to R10 and PR (R14 = the actor, R13 = the opponent, R12 = the X distance, R11 the height
// distance, R10 the depth distance).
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

void leave_choice(sh2_ctx *c) {
    pop_saves(c, st241::SAVES_0609E140);
    RTS(c);
}
uint32_t by_facing(uint32_t a, uint32_t first) {
    return rds8(a + act::FACING) == 0 ? first : first + 1;
}

}  // namespace

// 0609E140: the choice, R4 = the task. 0609E36E: the odd draw's rules at the test of their second 1-in-64
// draw (the draw in R0, the mask 0x3F in R4), then the slot-9 draw and the rules for other heights;
// 0609E3AE: the even draw's first press (down with 0x0001) at the held word's store (R0 = 418). Both in
// the choice's frame with the registers the body holds there (R14 = the actor, R13 = the opponent, R12
// to R10 the distances; no other path reaches them).
SH2_INNER(st241_choice_d, 0x0609E140u, 0x0609E36Eu, 0x0609E3AEu)
void st241_choice_d(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    bool turn = false, with_changed = true;
    int32_t adx = 0, ady = 0;
    uint32_t o = 0, p = 0, dir = 0;
    bool both_grounded = false;
    if (e == 0x0609E3AEu) goto down_1;
    if (e == 0x0609E36Eu) {
        adx = sx(c->r[12]), ady = sx(c->r[11]), o = c->r[14], p = c->r[13];
        goto second_draw;
    }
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
        adx = sx(c->r[12]), ady = sx(c->r[11]), o = c->r[14], p = c->r[13];
        both_grounded = stage_close::stands(o) && stage_close::stands(p);
        if (both_grounded) {
            GRANDOM(c, 0x0609E18Eu);
            if ((c->r[0] & 0x3Fu) == 0 && adx < 0x2000000) {
                slot = 8, changed = adx < 0x1000000 ? 1u : 4u, turn = true;
                goto complete;
            }
        }
        if (sx(c->r[10]) > 0x100000) return leave_choice(c);
        dir = sx(rd32(o + act::X)) < sx(rd32(p + act::X)) ? 0x80u : 0x40u;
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
                    c->r[4] = 0x3Fu;
                second_draw:
                    if ((c->r[0] & c->r[4]) == 0) {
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
                    c->r[0] = act::HELD;
                down_1:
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
        if (stage_close::stands(o) && stage_close::in_air(p)) {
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
        if (stage_close::in_air(o) && stage_close::in_air(p) &&
            sx(rd32(p + act::HEIGHT)) < sx(rd32(o + act::HEIGHT)) && adx < 0x300000 && ady < 0x500000) {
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
