// Motion mode 41 of ST043.BIN's type B character, the free flight, written once against ST043.BIN's
// addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace stg043flight {
// The hover at the switch to 53's action store (R0 = 86, R3 = the action, R14 the actor).
constexpr uint32_t F_060A1B46 = 0x060A1B46u;
}  // namespace stg043flight

namespace {

constexpr uint32_t STEP_DOWN = 0xFFFFA000u;  // -0.375 per frame
constexpr uint32_t STEP_UP = 0x00006000u;
constexpr int32_t LIMIT = 0x00060000;         // 6.0 either way
constexpr uint32_t CEILING = 0xFE800000u;     // the highest height (-384.0)
constexpr uint32_t NEAR_DEPTH = 0xFF000000u;  // depth bounds: -256.0 ..
constexpr uint32_t FAR_DEPTH = 0x04000000u;   // .. 1024.0
constexpr uint32_t SLOT12_DONE = 338;         // completed bytes of button-sequence slots 12 and 13
constexpr uint32_t SLOT13_DONE = 342;

enum hover_from {
    H_START,
    H_PUSHED2,
    H_FORCED,
    H_FORCED_STORE,
    H_LEFT_T,
    H_LEFT_STEP,
    H_LEFT_FACING,
    H_RIGHT_T,
    H_HEIGHT,
    H_UP_T,
    H_UP_STEP,
    H_DOWN,
    H_RAMP,
    H_DEPTH,
    H_DEPTH_TEST,
    H_DEPTH_SPEED,
    H_DEPTH_SUB,
    H_DEPTH_ADD,
    H_DAMP_TEST,
    H_BRAKING,
    H_DAMP,
    H_ZERO_X,
    H_HEIGHT_POSITIVE,
    H_ZERO_HEIGHT,
    H_DAMP_DEPTH,
    H_DEPTH_POSITIVE,
    H_MOVE,
    H_NEAR_CLAMP,
    H_NEAR_SET,
    H_STILL,
    H_ACTION_STORE,
    H_SLOT12,
    H_SLOT13_CLEAR,
    H_STORE_SWITCH,  // the switch to 53's store of R3 at R14 + R0, then the test of the switch to 54
};

// One damping step of the speed at R14 + off: toward 0 by 0.375 (R4 down, R5 up); R3 = the new speed.
inline void damp(sh2_ctx *c, const sh2_reloc *, uint32_t off) {
    uint32_t v = rd32(c->r[14] + off);
    v += (int32_t)v > 0 ? c->r[4] : c->r[5];
    wr32(c->r[14] + off, v);
    c->r[3] = v;
}

// R14 the actor, R12 = 1 and R13 = 0 (the two facings), R4/R5 the steps, R6 = 0x20 then 0xFFFF0000.
void hover_body(sh2_ctx *c, const sh2_reloc *m, hover_from from) {
    uint32_t a;
    switch (from) {
    case H_START: break;
    case H_PUSHED2: push_saves(c, st043::SAVES_060A1910, 2); goto pushed;
    case H_FORCED: goto forced;
    case H_FORCED_STORE: goto forced_store;
    case H_LEFT_T: goto left_t;
    case H_LEFT_STEP: goto left_step;
    case H_LEFT_FACING: goto left_facing;
    case H_RIGHT_T: goto right_t;
    case H_HEIGHT: goto height;
    case H_UP_T: goto up_t;
    case H_UP_STEP: goto up_step;
    case H_DOWN: goto down;
    case H_RAMP: goto ramp;
    case H_DEPTH: goto depth;
    case H_DEPTH_TEST: goto depth_test;
    case H_DEPTH_SPEED: goto depth_speed;
    case H_DEPTH_SUB: a = c->r[14]; goto depth_sub;
    case H_DEPTH_ADD: goto depth_add;
    case H_DAMP_TEST: goto damp_test;
    case H_BRAKING: goto damp_test;
    case H_DAMP: goto damp_x;
    case H_ZERO_X: goto zero_x;
    case H_HEIGHT_POSITIVE:
        // The height speed's braking when it is above 0: R1 the speed, R0 = 140, R4 the step down.
        c->r[3] = c->r[1] + c->r[4];
        wr32(c->r[14] + c->r[0], c->r[3]);
        c->t = (c->r[3] & c->r[6]) == 0;
        goto zero_height;
    case H_ZERO_HEIGHT: goto zero_height;
    case H_DAMP_DEPTH: goto damp_depth;
    case H_DEPTH_POSITIVE: goto depth_positive;
    case H_MOVE: goto move;
    case H_NEAR_CLAMP: goto near_clamp;
    case H_NEAR_SET: goto near_set;
    case H_STILL: goto still;
    case H_ACTION_STORE: goto action_store;
    case H_SLOT12: goto slot12;
    case H_SLOT13_CLEAR: goto slot13_clear;
    case H_STORE_SWITCH:
        // The store, then the 53-to-54 test and all after it: a stage's copy has them in that order. An X
        // speed of 0 (its absolute value 0, as when the switch to 53 was taken) fails the test.
        wr8(c->r[14] + c->r[0], c->r[3]);
        if (rd32(c->r[14] + act::VX) == 0) goto commands;
        goto to_54;
    }
    push_saves(c, st043::SAVES_060A1910);
    c->r[14] = c->r[4];
pushed:
    c->t = rd8(k0::STORY_EVENT) == 0;
forced:
    c->r[6] = 0x0020;
    if (c->t) goto forced_done;
    c->r[0] = act::HELD;
forced_store:
    // R0 = 418, R6 = 0x20: the held word forced.
    wr16(c->r[14] + c->r[0], c->r[6]);
forced_done:
    c->r[6] = 0x0020;
    c->r[4] = STEP_DOWN;
    c->r[12] = 1;
    if ((rd16(c->r[14] + act::HELD) & 0x0040) != 0) {
        c->r[0] = act::VX;
        c->t = (int32_t)rd32(c->r[14] + c->r[0]) > -LIMIT;
        goto left_t;
    }
    goto right;
left_t:
    if (!c->t) goto right;
left_step:
    // The X speed lowered by R4 (R0 = 136 on the routine's own path).
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + c->r[4]);
left_facing:
    wr8(c->r[14] + act::FACING, c->r[12]);
right:
    c->r[5] = STEP_UP;
    c->t = (rd16(c->r[14] + act::HELD) & 0x0080) == 0;
right_t:
    c->r[13] = 0;
    a = c->r[14];
    if (!c->t && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[5]);
        wr8(a + act::FACING, c->r[13]);
    }
    c->r[0] = (uint32_t)rds16(a + act::HELD);
height:
    c->t = (c->r[0] & 0x0010) == 0;
up_t:
    if (c->t || (int32_t)rd32(c->r[14] + act::VHEIGHT) <= -LIMIT) goto up_done;
up_step:
    // The height speed lowered by R4.
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + c->r[4]);
up_done:
    a = c->r[14];
    c->r[2] = (uint32_t)rds16(a + act::HELD);
down:
    // R2 = the held word, R6 = 0x20: bit 0x20 held loads R3 = 6.0 for the ramp.
    if ((c->r[2] & c->r[6]) == 0) goto held;
    c->r[3] = (uint32_t)LIMIT;
ramp:
    // Bit 0x20 held: the height speed ramps down to R3 (6.0) by R5.
    a = c->r[14];
    if ((int32_t)rd32(a + act::VHEIGHT) < (int32_t)c->r[3])
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[5]);
held:
    c->r[0] = act::HELD;
depth:
    // R0 = 418: the depth steps read the held word afresh.
    c->r[2] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[3] = 0x8000;
depth_test:
    // R2 = the held word, R3 = 0x8000.
    a = c->r[14];
    if ((c->r[2] & c->r[3]) == 0) goto depth_up;
depth_speed:
    // Bit 0x8000 held: the depth speed's test against -6.0.
    a = c->r[14];
    if ((int32_t)rd32(a + act::VDEPTH) > -LIMIT) {
    depth_sub:
        // The depth speed's step down by R4.
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[4]);
    }
depth_up:
    if ((rd16(a + act::HELD) & 0x0800) != 0 && (int32_t)rd32(a + act::VDEPTH) < LIMIT) {
    depth_add:
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + c->r[5]);
    }
    c->r[6] = 0xFFFF0000u;
damp_test:
    c->t = (rd16(c->r[14] + act::HELD) & 0x00C0) == 0;
damp_x:
    if (!c->t) goto damp_height;
    damp(c, m, act::VX);
zero_x:
    if ((c->r[3] & c->r[6]) == 0) wr32(c->r[14] + act::VX, c->r[13]);
damp_height:
    if ((rd16(c->r[14] + act::HELD) & 0x0030) != 0) goto damp_depth;
    damp(c, m, act::VHEIGHT);
    c->t = (c->r[3] & c->r[6]) == 0;
zero_height:
    if (c->t) wr32(c->r[14] + act::VHEIGHT, c->r[13]);
damp_depth:
    if ((rd16(c->r[14] + act::HELD) & 0x8800) == 0) {
        if ((int32_t)rd32(c->r[14] + act::VDEPTH) > 0) {
        depth_positive:
            // A depth speed above 0 braked by R4.
            c->r[3] = rd32(c->r[14] + act::VDEPTH) + c->r[4];
        } else {
            c->r[3] = rd32(c->r[14] + act::VDEPTH) + c->r[5];
        }
        wr32(c->r[14] + act::VDEPTH, c->r[3]);
        if ((c->r[3] & c->r[6]) == 0) wr32(c->r[14] + act::VDEPTH, c->r[13]);
    }
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + act::X);
    c->r[3] = rd32(c->r[14] + act::VX);
    c->r[4] = CEILING;
move:
    a = c->r[14];
    wr32(a + c->r[0], c->r[2] + c->r[3]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)c->r[4]) wr32(a + act::HEIGHT, c->r[4]);
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    c->r[4] = NEAR_DEPTH;
    c->r[3] = rd32(a + act::DEPTH);
    c->t = (int32_t)c->r[3] >= (int32_t)c->r[4];
near_clamp:
    if (c->t) goto near_done;
near_set:
    // The depth set to the near bound in R4.
    wr32(c->r[14] + act::DEPTH, c->r[4]);
near_done:
    a = c->r[14];
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR_DEPTH) wr32(a + act::DEPTH, FAR_DEPTH);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        c->r[4] = a;
        pop_saves(c, st043::SAVES_060A1910);
        GJUMP(c, game::F_0606ACC0);
    }
    c->r[4] = rd32(a + act::VX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060A1B1Cu));
    if (c->r[0] == 0) {
        c->r[0] = (uint32_t)rds8(c->r[14] + act::ACTION);
        goto still;
    }
to_54:
    if (rd8(c->r[14] + act::ACTION) == 53) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x060A1B58u));
        c->r[0] = act::ACTION;
        c->r[3] = 54;
        goto action_store;
    }
    goto commands;
still:
    if ((c->r[0] & 0xFFu) == 54) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x060A1B40u));
        c->r[0] = act::ACTION;
        c->r[3] = 53;
    action_store:
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
commands:
    if ((rd16(c->r[14] + act::CHANGED) & 0x1000) == 0) goto buttons;
    c->r[0] = (uint32_t)rds8(c->r[14] + SLOT12_DONE);
slot12:
    if (c->r[0] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A037A), img(m, 0x060A1B7Eu));
        wr8(c->r[14] + SLOT12_DONE, c->r[13]);
        pop_saves(c, st043::SAVES_060A1910);
        RTS(c);
        return;
    }
    if (rds8(c->r[14] + SLOT13_DONE) != 1) goto buttons;
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, st043::F_060A037A), img(m, 0x060A1B94u));
    c->r[0] = SLOT13_DONE;
    wr8(c->r[14] + c->r[0], c->r[13]);
    pop_saves(c, st043::SAVES_060A1910);
    RTS(c);
    return;
slot13_clear:
    // Entered at the delay slot of the slot-13 case's branch: the clear, then the button tests.
    wr8(c->r[14] + c->r[0], c->r[13]);
buttons:
    c->r[0] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[14];
    if ((c->r[0] & c->r[12]) != 0) {
        pop_saves(c, st043::SAVES_060A1910);
        GJUMP(c, img(m, st043::F_060A0166));
    }
    if ((c->r[0] & 0x0004) != 0) {
        pop_saves(c, st043::SAVES_060A1910);
        GJUMP(c, img(m, st043::F_060A012C));
    }
    pop_saves(c, st043::SAVES_060A1910);
    RTS(c);
    return;
}

}  // namespace

// 060A1910: the hover, once per frame (R4 = the actor).
SH2_BODY(stg_060A1910, st043::F_060A1910)
void stg_060A1910(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_START);
}
// 060A1916: R14 the actor with R14 and R13 pushed: the rest of the frame, then the event byte's test on.
// The push order is R14, R13, R12, PR with R14 set after the first, and the event byte is loaded and
// tested in the six bytes before 060A1920 (T from it): 060A1916 is the push of R12.
SH2_BODY(stg_060A1916, st043::F_060A1916)
void stg_060A1916(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_PUSHED2);
}
// The flight's entries of ST171.BIN below name only R14 (the actor) and their step; the other registers
// are the routine's own there: R4/R5 the steps, R12 = 1, R13 = 0, R6 = 0x20 up to the down step and
// 0xFFFF0000 from the braking on, the four saves pushed.
// 060A1942: the left step's change of the X speed by R4, then its facing.
SH2_BODY(stg_060A1942, st043::F_060A1942)
void stg_060A1942(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_LEFT_STEP);
}
// 060A1988: the up step's change of the height speed by R4, then the down step.
SH2_BODY(stg_060A1988, st043::F_060A1988)
void stg_060A1988(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_UP_STEP);
}
// 060A19B8: bit 0x8000 held: the depth speed's test against -6.0 and its step, then the rest.
SH2_BODY(stg_060A19B8, st043::F_060A19B8)
void stg_060A19B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH_SPEED);
}
// 060A19EA: the braking from its test of the held word (read again) on.
SH2_BODY(stg_060A19EA, st043::F_060A19EA)
void stg_060A19EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_BRAKING);
}
// 060A1A80: a depth speed above 0 braked by R4, its zeroing, then the move.
SH2_BODY(stg_060A1A80, st043::F_060A1A80)
void stg_060A1A80(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH_POSITIVE);
}
// 060A1AD8: the depth set to the near bound in R4, then the far bound and the rest.
SH2_BODY(stg_060A1AD8, st043::F_060A1AD8)
void stg_060A1AD8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_NEAR_SET);
}
// 060A1920: the forced held word from T (clear when the event byte is set), then the left step.
SH2_BODY(stg_060A1920, st043::F_060A1920)
void stg_060A1920(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_FORCED);
}
// 060A193E: the left step's outcome (T = the X speed above -6.0, R0 = 136, R4 = -0.375, R12 = 1).
// 060A1926: the forced held word's store (R0 = 418, R6 = 0x20) on.
SH2_BODY(stg_060A1926, st043::F_060A1926)
void stg_060A1926(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_FORCED_STORE);
}
SH2_BODY(stg_060A193E, st043::F_060A193E)
void stg_060A193E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_LEFT_T);
}
// 060A1948: the left step's facing (R12 = 1), then the right step.
SH2_BODY(stg_060A1948, st043::F_060A1948)
void stg_060A1948(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_LEFT_FACING);
}
// 060A1956: the right step from T (clear when right is held; R4/R5 the steps, R6 = 0x20, R12 = 1).
SH2_BODY(stg_060A1956, st043::F_060A1956)
void stg_060A1956(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_RIGHT_T);
}
// 060A1974: the height steps (R0 = the held word, R4/R5 the steps, R6 = 0x20).
SH2_BODY(stg_060A1974, st043::F_060A1974)
void stg_060A1974(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_HEIGHT);
}
// 060A1978: the up step from T (clear when up is held; R13 = 0).
SH2_BODY(stg_060A1978, st043::F_060A1978)
void stg_060A1978(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_UP_T);
}
// 060A1992: the down step on R2 (the held word) AND R6 (0x20), then the depth steps.
SH2_BODY(stg_060A1992, st043::F_060A1992)
void stg_060A1992(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DOWN);
}
// 060A1998: the height speed's ramp of bit 0x20 (R3 = 6.0, R4/R5 the steps, R6 = 0x20, R12 = 1, R13 = 0).
SH2_BODY(stg_060A1998, st043::F_060A1998)
void stg_060A1998(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_RAMP);
}
// 060A19AA: the depth steps (R0 = 418, R4/R5 the steps).
SH2_BODY(stg_060A19AA, st043::F_060A19AA)
void stg_060A19AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH);
}
// 060A19DC: R5 (0.375) added to the depth speed, then the damping.
SH2_BODY(stg_060A19DC, st043::F_060A19DC)
void stg_060A19DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH_ADD);
}
// 060A19E6: the X damping's input test (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0).
SH2_BODY(stg_060A19E6, st043::F_060A19E6)
void stg_060A19E6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DAMP_TEST);
}
// 060A19EE: the damping from T = no horizontal input.
SH2_BODY(stg_060A19EE, st043::F_060A19EE)
void stg_060A19EE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DAMP);
}
// 060A1A30: the X damping's zeroing (R3 = the damped speed, R6 = 0xFFFF0000, R13 = 0).
SH2_BODY(stg_060A1A30, st043::F_060A1A30)
void stg_060A1A30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_ZERO_X);
}
// 060A1A4E: the height speed above 0 braked: R1 the speed, R0 = 140, R6 = 0xFFFF0000.
SH2_BODY(stg_060A1A4E, st043::F_060A1A4E)
void stg_060A1A4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_HEIGHT_POSITIVE);
}
// 060A1A62: the height damping's zeroing from T (R13 = 0).
SH2_BODY(stg_060A1A62, st043::F_060A1A62)
void stg_060A1A62(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_ZERO_HEIGHT);
}
// 060A1A74: the depth damping (R4/R5 the steps, R6 = 0xFFFF0000, R13 = 0), then the move.
SH2_BODY(stg_060A1A74, st043::F_060A1A74)
void stg_060A1A74(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DAMP_DEPTH);
}
// 060A1AA4: the move from the X store (R0 = 124, R2 = X, R3 = the X speed, R4 = the ceiling).
SH2_BODY(stg_060A1AA4, st043::F_060A1AA4)
void stg_060A1AA4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_MOVE);
}
// 060A1AD4: the near depth bound from T (R4 = the bound), then the rest.
SH2_BODY(stg_060A1AD4, st043::F_060A1AD4)
void stg_060A1AD4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_NEAR_CLAMP);
}
// 060A1B34: the switch for an X speed of 0 (R0 = the action byte as loaded).
SH2_BODY(stg_060A1B34, st043::F_060A1B34)
void stg_060A1B34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_STILL);
}
// 060A1B44: the action byte from R3 at R0 (86) after the switch to 53, then the commands.
SH2_BODY(stg_060A1B44, st043::F_060A1B44)
void stg_060A1B44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_ACTION_STORE);
}
// 060A1B5C: the same store after the switch to 54 (a second copy of it in the routine).
SH2_BODY(stg_060A1B5C, st043::F_060A1B5C)
void stg_060A1B5C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_ACTION_STORE);
}
// 060A1B6E: the commands from slot 12's test (R0 = its completed byte).
SH2_BODY(stg_060A1B6E, st043::F_060A1B6E)
void stg_060A1B6E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_SLOT12);
}
// 060A1B46: the action byte from R3 at R0 (86) after the switch to 53, then the test of the switch to 54
// and the rest (the order a stage's own copy has there).
SH2_BODY(stg_060A1B46, stg043flight::F_060A1B46)
void stg_060A1B46(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_STORE_SWITCH);
}
// 060A1B98: the clear of R14 + R0 (R13 = 0), then the buttons.
SH2_BODY(stg_060A1B98, st043::F_060A1B98)
void stg_060A1B98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_SLOT13_CLEAR);
}
// 060A19AE: the depth steps from their first test (R2 = the held word, R3 = 0x8000, R4/R5 the steps).
SH2_BODY(stg_060A19AE, st043::F_060A19AE)
void stg_060A19AE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH_TEST);
}
// 060A19BE: the depth speed's step down by R4, then the rest.
SH2_BODY(stg_060A19BE, st043::F_060A19BE)
void stg_060A19BE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hover_body(c, m, H_DEPTH_SUB);
}
