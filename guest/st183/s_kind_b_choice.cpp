// Fighter kind B's close-range input choice for the computer control task R4: after a success roll and
// within 16.0 of depth, from the X and height distances, who stands on the floor and a few draws, the
// fighter's held and pressed pad words (most then turned toward the opponent) or a completed command
// sequence (slots 8, 10, 14 or 15) with its changed word.
//
// Frame: R14 to R8 and PR pushed, then the direction word (0x0040 toward smaller X, 0x0080 toward larger).
// R14 = the fighter, R13 = the opponent, R12 = the X distance, R8 = the height distance, R9 = 4, R10 =
// the turn routine, R11 = 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t sx(uint32_t v) {
    return (int32_t)v;
}

// A completed command: slot s's done byte 1 and the changed word.
void command(sh2_ctx *c, uint32_t slot, uint32_t changed) {
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, 1);
    wr16(c->r[14] + act::CHANGED, changed);
}
uint32_t slot_14_15(sh2_ctx *c) {
    return rd8(c->r[14] + act::FACING) == 0 ? 14u : 15u;
}

}  // namespace

// 0609B418: the choice, R4 = the control task. Its branch targets, each with the frame and the registers
// above: 0609B480 the direction from T (X not smaller), 0609B48E its store (R1 = 0x0040, R9 = 4),
// 0609B4C0 the jump-in chance, 0609B526 the ground choice (R0 = 86, R2 = 221), 0609B5C0 the press of 1
// (R0 = 420) and the turn, 0609B63A the far choice (R3 = 512.0), 0609B6A8 the mid choice (R1 = the
// random routine), 0609B704 the anti-air choice, 0609B744 the drop choice (R2 = 80.0), 0609B782 the air
// choice (T = the opponent not airborne, R4 and R5 the heights, R1 the opponent's floor).
SH2_INNER(st183_kind_b_choice, 0x0609B418u, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B526u, 0x0609B5C0u,
          0x0609B63Au, 0x0609B6A8u, 0x0609B704u, 0x0609B744u, 0x0609B782u)
void st183_kind_b_choice(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, changed = 0;  // a press: its words (pressed 1 or 4)
    switch (e) {
    case 0x0609B480u: goto direction;
    case 0x0609B48Eu: goto direction_store;
    case 0x0609B4C0u: goto jump_in;
    case 0x0609B526u: goto ground;
    case 0x0609B5C0u: goto press_one;
    case 0x0609B63Au: goto far;
    case 0x0609B6A8u: goto mid;
    case 0x0609B704u: goto anti_air;
    case 0x0609B744u: goto drop;
    case 0x0609B782u: goto air;
    default: break;
    }
    push_saves(c, st183::SAVES_0609B418);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B42Cu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto out;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609B43Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609B446u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609B452u);
    if (sx(c->r[0]) > 0x100000) goto out;
    c->t = sx(rd32(c->r[14] + act::X)) >= sx(rd32(c->r[13] + act::X));
direction:
    c->r[9] = 4;
    c->r[1] = c->t ? 0x0040u : 0x0080u;
direction_store:
    wr32(c->r[15], c->r[1]);
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto height;
    if (sx(c->r[12]) <= 0x800000 || sx(c->r[12]) >= 0xA00000) goto ground_regs;
jump_in:
    GRANDOM_MASK_ABS(c, 15u, 0x0609B4C8u, 0x0609B4D0u);
    if (c->r[0] != 0) goto ground_regs;
    wr16(c->r[14] + act::HELD,
         sx(rd32(c->r[14] + act::X)) >= sx(rd32(c->r[13] + act::X)) ? 0x0050u : 0x0090u);
    goto out;
ground_regs:
    c->r[0] = act::ACTION;
    c->r[2] = 221;
ground:
    if (rd8(c->r[14] + c->r[0]) == c->r[2]) {
        if (sx(c->r[12]) < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto out;
    }
    GRANDOM_MASK_ABS(c, 63u, 0x0609B540u, 0x0609B548u);
    if (c->r[0] == 0) {
        command(c, slot_14_15(c), 0x1000);
        goto out;
    }
    GRANDOM(c, 0x0609B55Cu);
    {
        const bool odd = (c->r[0] & 1u) != 0;
        const int32_t d = sx(c->r[12]);
        const uint32_t dir = rd32(c->r[15]);
        if (d < 0x300000) {
            held = odd ? dir : 0x0020u, pressed = odd ? 4 : 1;
        } else if (d < 0x400000) {
            held = odd ? 0 : 0x0020u, pressed = odd ? 1 : 4;
        } else if (d < 0x500000) {
            held = odd ? 0 : 0x0020u, pressed = 4;
        } else if (d < 0x800000) {
            if (!odd) {
                command(c, 10, 1);
                goto out;
            }
            held = dir, pressed = d < 0x600000 ? 1 : 4;
        } else if (d < 0x1000000) {
            if (!odd) goto mid_regs;
            changed = 1;
        } else {
            if (!odd) goto height;
            goto far_regs;
        }
    }
    if (changed) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609B61Cu, 0x0609B624u);
        if (c->r[0] == 0) {
            command(c, slot_14_15(c), 1);
            goto out;
        }
        goto far_regs;
    }
    goto press;
far_regs:
    c->r[3] = 0x2000000;
far:
    if (sx(c->r[12]) < sx(c->r[3])) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609B644u, 0x0609B64Cu);
        if (c->r[0] == 0) {
            command(c, slot_14_15(c), 4);
            goto out;
        }
    }
    goto height;
mid_regs:
    c->r[1] = k0::F_06012336;
mid:
    GCALL(c, c->r[1], 0x0609B6ACu);
    GABS(c, c->r[0] & 15u, 0x0609B6B4u);
    if (c->r[0] == 0) {
        command(c, 10, 4);
        goto out;
    }
height:
    if (on_floor(c->r[14]) && airborne(c->r[13])) goto anti_air;
height_higher:
    if (sx(rd32(c->r[14] + act::HEIGHT)) < sx(rd32(c->r[13] + act::HEIGHT))) {
        if (sx(c->r[12]) < 0x400000) {
            c->r[2] = 0x500000;
            goto drop;
        }
        if (sx(c->r[12]) < 0x800000 && sx(c->r[8]) < 0x600000) {
            held = 0x0020u, pressed = 4;
            goto press;
        }
    }
height_air:
    if (!airborne(c->r[14])) goto out;
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    c->r[5] = rd32(c->r[14] + act::HEIGHT);
    c->r[1] = rd32(c->r[13] + act::FLOOR);
    c->t = sx(c->r[4]) >= sx(c->r[1]);
air:
    if (c->t || sx(c->r[4]) >= sx(c->r[5])) goto out;
    if (sx(c->r[12]) < 0x400000 && sx(c->r[8]) < 0x500000) {
        held = 0, pressed = 1;
    } else if ((sx(c->r[12]) < 0x400000 && sx(c->r[8]) < 0x600000) ||
               (sx(c->r[12]) < 0x600000 && sx(c->r[8]) < 0x600000)) {
        held = 0, pressed = 4;
    } else {
        goto out;
    }
    goto press;
anti_air:
    if (sx(c->r[12]) < 0x600000 && sx(c->r[8]) < 0x600000) {
        command(c, 8, 1);
        goto out;
    }
    if (sx(c->r[12]) < 0x800000 && sx(c->r[8]) < 0x800000) {
        command(c, 8, 4);
        goto out;
    }
    goto height_higher;
drop:
    if (sx(c->r[8]) < sx(c->r[2])) {
        held = 0x0020u, pressed = 1;
        goto press;
    }
    if (sx(c->r[12]) < 0x800000 && sx(c->r[8]) < 0x600000) {
        held = 0x0020u, pressed = 4;
        goto press;
    }
    goto height_air;
press:
    wr16(c->r[14] + act::HELD, held);
    c->r[0] = act::PRESSED;
    if (pressed == 4) {
        wr16(c->r[14] + c->r[0], c->r[9]);
        goto turn;
    }
press_one:
    wr16(c->r[14] + c->r[0], c->r[11]);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609B7D6u, c->r[14], c->r[13]);
out:
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609B418);
    RTS(c);
}
