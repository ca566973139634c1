// Character B's computer control: a control record's handler with three running modes (16 hunting a
// random target with GAME.BIN's approach step, 17 fighting in place, 18 outside the camera's keeping
// until hurt or left behind), and the decision against the nearest opponent that writes the pad words or
// completes the character's command flags by distance bands.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_cpu_hunt.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NEAREST = 16, TIMER = 24;  // control record fields
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342;
constexpr uint32_t PANEL_MARK = 286;  // u8 set to 1 when a camera-free actor turns to hunting

enum control_entry : uint32_t {
    C_START = 0x0609ABE0u,
    C_ACTOR_TEST = 0x0609AC00u,
    C_REMOVAL = 0x0609AC66u,
    C_HUNT_END = 0x0609AD0Cu,
    C_FREE_END = 0x0609AD60u,
};
enum decision_entry : uint32_t {
    D_START = 0x0609ADBEu,
    D_RULE_6A = 0x0609AFD8u,
    D_RULE_6B = 0x0609B03Eu,
    D_RULE_8_END = 0x0609B0E4u,
};

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}
// The flags of the leap and of the dash by the facing.
uint32_t leap_flag(uint32_t a) {
    return rd8(a + act::FACING) == 0 ? SLOT10 : SLOT11;
}
uint32_t dash_flag(uint32_t a) {
    return rd8(a + act::FACING) == 0 ? SLOT12 : SLOT13;
}

}  // namespace

// 0609ABE0: the control record's handler (R4): R14 = the record, R13 = the actor, R12 = 0, R10 = 48.
// 0609AC00: the actor's end test of a record below state 48 (R3 = 2).
// 0609AC66: the removal states, R0 = the state, T = state 48.
// 0609AD0C: the end of the hunting path: the frame popped, the decision by a jump (R4 = the record).
// 0609AD60: the end of the camera-free path past its decision: left behind or hurt (R11 = 16).
SH2_INNER(st231_char_b_cpu, 0x0609ABE0u, 0x0609AC00u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st231_char_b_cpu(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case C_ACTOR_TEST: goto actor_test;
    case C_REMOVAL:
        if (c->t) goto state_48;
        goto state_49;
    case C_HUNT_END: goto hunt_end;
    case C_FREE_END: goto free_end;
    default: break;
    }
    push_saves(c, st231::SAVES_0609ABE0);
    c->r[10] = 48;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (rd16(c->r[14] + tsk::STATE) >= c->r[10]) goto suspend;
    c->r[3] = 2;
actor_test:
    if (rd16(c->r[13] + act::STATE) >= c->r[3] || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + tsk::STATE, c->r[10]);
        goto dispatch;
    }
suspend:
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
    case 1:
    case 2: {
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609AC9Cu);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        const uint32_t s = rd16(c->r[14] + tsk::STATE);
        wr16(c->r[14] + tsk::STATE, 16 + s);
        if (s == 2) wr8(c->r[13] + act::BOUNDS_OFF, 1);
        goto leave;
    }
    case 16:
        if (!stage_cpu_retarget(c, {0x0609ACDEu, 0x0609ACE6u, 0x0609ACF8u})) return;
        [[fallthrough]];
    case 17:
        if (!stage_cpu_nearest(c, 0x0609AD04u)) return;
        if (c->r[0] == 0) goto leave;
    hunt_end:
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609ABE0);
        GJUMP(c, st231::F_0609ADBE);
    case 18:
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0609AD2Eu);
        wr32(c->r[14] + NEAREST, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st231::F_0609ADBE, 0x0609AD3Eu);
        }
        c->r[0] = act::X;
        c->r[11] = 16;
    free_end:
        if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x01000000u)) {
            wr16(c->r[14] + tsk::STATE, c->r[10]);
            wr16(c->r[13] + act::STATE, 2);
        } else if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX)) {
            wr16(c->r[14] + tsk::STATE, c->r[11]);
            wr8(c->r[13] + act::BOUNDS_OFF, c->r[12]);
            wr8(c->r[13] + PANEL_MARK, 1);
        }
        goto leave;
    case 48:
    state_48:
        wr16(c->r[14] + tsk::STATE, 49);
        [[fallthrough]];
    case 49:
    state_49:
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609ABE0);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
leave:
    pop_saves(c, st231::SAVES_0609ABE0);
    RTS(c);
}

// 0609ADBE: the decision of control record R4 against its nearest opponent, after a success roll: the
// dashes steered, then by the floors and the distance bands the walk, the buttons, the jump, the leap, the
// teleport and the dash flags (R14 = the actor, R13 = the opponent, R12 = dx, R8 = dy, R11 = 1, R10 = 4,
// R9 = the turn check, the direction bit in the stack word).
// 0609AFD8: rule 6a (close to an opponent in the air): the leap or the teleport by a draw.
// 0609B03E: rule 6b, R3 = 0x600000: the long leap when dy is above it.
// 0609B0E4: the end of the low rule, T = dy is 0x600000 or more: the fast dash otherwise.
SH2_INNER(st231_char_b_decide, 0x0609ADBEu, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u)
void st231_char_b_decide(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0, dx = 0, dy = 0;
    switch (e) {
    case D_RULE_6A: goto rule_6a;
    case D_RULE_6B: goto rule_6b;
    case D_RULE_8_END: goto rule_8_end;
    default: break;
    }
    push_saves(c, st231::SAVES_0609ADBE);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609ADD2u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = 1;
    c->r[10] = 4;
    c->r[9] = game::F_0606EEFE;
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609ADEAu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609ADF6u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[8] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609AE02u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    dx = c->r[12], dy = c->r[8];

    // Rule 4: a dash steered toward the opponent's height.
    if (rd8(c->r[14] + act::ACTION) == 223 || rd8(c->r[14] + act::ACTION) == 224) {
        wr16(c->r[14] + act::HELD,
             (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT) ? 0x0010u
                                                                                           : 0x0020u);
        goto leave;
    }
    // Rule 5: both on their floors.
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if ((int32_t)dx > 0x00800000 && dx < 0x00A00000u) {
            GRANDOM(c, 0x0609AE5Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15]) == 0x40u ? 0x0050u : 0x0090u);
                goto leave;
            }
        }
        GRANDOM(c, 0x0609AE82u);
        dx = c->r[12];
        if (c->r[0] & 1) {
            if (lt(dx, 0x00200000u)) {
                held = rd32(c->r[15]), pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00300000u)) {
                held = 0, pressed = 0x0001u;
                goto press;
            }
            if (lt(dx, 0x00400000u)) {
                held = rd32(c->r[15]), pressed = 0x0001u;
                goto press;
            }
            if (lt(dx, 0x00600000u)) {
                held = rd32(c->r[15]), pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00C00000u)) {
                GRANDOM(c, 0x0609AF0Eu);
                if ((c->r[0] & 0x0Fu) == 0) {
                    wr8(c->r[14] + dash_flag(c->r[14]), 1);
                    wr16(c->r[14] + act::CHANGED, 0x0004);
                    goto leave;
                }
            }
        } else {
            if (lt(dx, 0x00300000u)) {
                held = 0x0020u, pressed = 0x0001u;
                goto press;
            }
            if (lt(dx, 0x00400000u)) {
                held = 0, pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00600000u)) {
                held = 0x0020u, pressed = 0x0004u;
                goto press;
            }
        }
    }
    // Rule 6: on the floor against an opponent in the air.
    if (on_floor(c->r[14]) && in_air(c->r[13])) {
        if (lt(c->r[12], 0x00400000u) && lt(c->r[8], 0x00600000u)) {
        rule_6a:
            GRANDOM(c, 0x0609AFDEu);
            if (c->r[0] & 1) {
                wr8(c->r[14] + leap_flag(c->r[14]), 1);
                wr16(c->r[14] + act::CHANGED, 0x0001);
            } else {
                wr8(c->r[14] + SLOT8, 1);
                wr16(c->r[14] + act::CHANGED, rd8(c->r[14] + act::FACING) == 0 ? 0x0002u : 0x0004u);
            }
            goto leave;
        }
        if (lt(c->r[12], 0x00600000u)) {
            c->r[3] = 0x00600000u;
        rule_6b:
            if ((int32_t)c->r[8] > (int32_t)c->r[3]) {
                wr8(c->r[14] + leap_flag(c->r[14]), 1);
                wr16(c->r[14] + act::CHANGED, 0x0004);
                goto leave;
            }
        }
    }
    // Rule 7: from above.
    dx = c->r[12], dy = c->r[8];
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (lt(dx, 0x00200000u)) {
            held = 0x0020u, pressed = 0x0004u;
            goto press;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0, pressed = 0x0004u;
            goto press;
        }
    }
    // Rule 8: from below, both in the air: the dashes.
    if (in_air(c->r[14]) && in_air(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (lt(dx, 0x00400000u)) {
            if (lt(dy, 0x00500000u)) {
                wr8(c->r[14] + dash_flag(c->r[14]), 1);
                wr16(c->r[14] + act::CHANGED, 0x0001);
                goto leave;
            }
            c->t = (int32_t)dy >= 0x00600000;
            goto rule_8_end;
        }
        if (lt(dx, 0x00800000u)) {
            c->t = (int32_t)dy >= 0x00600000;
        rule_8_end:
            if (!c->t) {
                wr8(c->r[14] + dash_flag(c->r[14]), 1);
                wr16(c->r[14] + act::CHANGED, 0x0004);
            }
        }
    }
    goto leave;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[9], 0x0609B11Au, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_0609ADBE);
    RTS(c);
}
