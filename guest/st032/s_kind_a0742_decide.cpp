// The decision routine of the kind at 060A0742 for its computer control: from the distances to the
// nearest opponent and random draws, the pad words and completed sequences of one frame, which the
// kind's input routines then read like a player's. It starts nothing itself.
//
// Registers: R14 = the actor O, R11 = the opponent P, R12 = dx, R9 = dy, R4 = dz (until the depth
// test), R8 = 0x800000, R13 = 1, R10 = the turn routine; [R15] = the direction toward P (0x80 or 0x40),
// [R15 + 4] = that + 0x20. Every way out is the common exit (ST021.BIN's, held in guest/common).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A17FC, st021_060A265E)

namespace {

constexpr uint32_t TURN_BACK = 0x060A1D56u;  // where every turn toward the opponent returns

bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
int32_t gauge(sh2_ctx *c) {
    return rds16(c->r[14] + act::GAUGE);
}
// The completed byte of a pair of slots: the first for facing 0, the second for any other facing.
uint32_t by_facing(sh2_ctx *c, uint32_t first) {
    return c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? first : first + 4);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

enum node {
    N_START,
    N_FRAME,
    N_DY,
    N_DEPTH_FAR,
    N_DEPTH_CHANCE,
    N_SIDE,
    N_SIDE_GREATER,
    N_SIDE_SMALLER,
    N_FLOOR_CHECK,
    N_GROUND,
    N_STEP_IN,
    N_MAIN,
    N_ODD_FAR,
    N_ODD_CHANCE,
    N_SLOT_20,
    N_EVEN_NEAR,
    N_EVEN_CHANCE,
    N_SLOT_8,
    N_SLOT_10,
    N_AIR_BELOW,
    N_AIR_CLOSE,
    N_HIGHER_CHANCE,
    N_FAR_CHANCE,
    N_BOTH_CLOSE,
    T_HELD_R1,
    T_ZERO_ONE,
    T_PRESSED_R3,
    T_DONE_4,
    T_HELD_R1_R2,
    T_SLOT_10,
    T_CHANGED_R3,
    T_HELD_80,
    T_HELD_R2_ONE,
    T_PRESSED_R2
};

}  // namespace

// The turn toward the opponent, then the exit.
#define TURN(c)                                                                                              \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[10], TURN_BACK, (c)->r[14], (c)->r[11]);                                      \
        goto leave;                                                                                          \
    } while (0)
#define PRESS_TURN(c, held, pressed)                                                                         \
    do {                                                                                                     \
        GPAD_PRESS((c), (held), (pressed));                                                                  \
        TURN(c);                                                                                             \
    } while (0)
#define COMPLETE(c, byte, changed)                                                                           \
    do {                                                                                                     \
        wr8((byte), (c)->r[13]);                                                                             \
        wr16((c)->r[14] + act::CHANGED, (changed));                                                          \
        goto leave;                                                                                          \
    } while (0)

namespace {

void decide(sh2_ctx *c, node n) {
    const sh2_saves &S = st032::SAVES_060A1758;
    switch (n) {
    case N_START: break;
    case N_FRAME: goto frame;
    case N_DY: goto dy;
    case N_DEPTH_FAR: goto depth_far;
    case N_DEPTH_CHANCE: goto depth_chance;
    case N_SIDE: goto side;
    case N_SIDE_GREATER: goto side_greater;
    case N_SIDE_SMALLER: goto side_smaller;
    case N_FLOOR_CHECK: goto floor_check;
    case N_GROUND: goto ground;
    case N_STEP_IN: goto step_in;
    case N_MAIN: goto main_node;
    case N_ODD_FAR: goto odd_far;
    case N_ODD_CHANCE: goto odd_chance;
    case N_SLOT_20: goto slot_20;
    case N_EVEN_NEAR: goto even_near;
    case N_EVEN_CHANCE: goto even_chance;
    case N_SLOT_8: goto slot_8;
    case N_SLOT_10: goto slot_10;
    case N_AIR_BELOW: goto air_below;
    case N_AIR_CLOSE: goto air_close;
    case N_HIGHER_CHANCE: goto higher_chance;
    case N_FAR_CHANCE: goto far_chance;
    case N_BOTH_CLOSE: goto both_close;
    case T_HELD_R1: goto t_held_r1;
    case T_ZERO_ONE: goto t_zero_one;
    case T_PRESSED_R3: goto t_pressed_r3;
    case T_DONE_4: goto t_done_4;
    case T_HELD_R1_R2: goto t_held_r1_r2;
    case T_SLOT_10: goto t_slot_10;
    case T_CHANGED_R3: goto t_changed_r3;
    case T_HELD_80: goto t_held_80;
    case T_HELD_R2_ONE: goto t_held_r2_one;
    case T_PRESSED_R2: goto t_pressed_r2;
    }
    push_saves(c, S);
    goto framed;
frame:
    push_saves(c, S, 2);
framed:
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1776u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X), 0x060A178Au);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT), 0x060A1796u);
dy:
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH), 0x060A17A2u);
    c->r[4] = c->r[0];
    c->r[8] = 0x800000;
    c->r[13] = 1;
    if (!lt(c->r[4], 0x100001)) {
        // Another depth line.
        if (lt(c->r[12], c->r[8]) && gauge(c) > 16) {
            GRANDOM_MASK_ABS(c, 15u, 0x060A17C2u, 0x060A17CAu);
            if (c->r[0] == 0) COMPLETE(c, by_facing(c, 346), 0x1000);
        }
        c->t = !lt(c->r[12], 0x1000000);
    depth_far:
        if (c->t || gauge(c) <= 128) goto leave;
        GRANDOM(c, 0x060A1806u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
    depth_chance:
        c->r[4] &= c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x060A180Eu);
        if (c->r[0] == 0) COMPLETE(c, by_facing(c, 362), 0x1000);
        goto leave;
    }
side:
    if (!lt(rd32(c->r[14] + act::X), rd32(c->r[11] + act::X))) goto side_smaller;
    c->r[3] = 0x80;
side_greater:
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, 0xA0);
    goto sided;
side_smaller:
    wr32(c->r[15], 0x40);
    wr32(c->r[15] + 4, 0x60);
sided:
    c->r[10] = game::F_0606EEFE;
    if (on_floor(c->r[14]) && on_floor(c->r[11])) {
        c->t = (int32_t)c->r[12] > (int32_t)c->r[8];
        goto ground;
    }
floor_check:
    if (!on_floor(c->r[14])) goto airborne;
    c->t = !lt(rd32(c->r[11] + act::HEIGHT), rd32(c->r[11] + act::FLOOR));
    goto air_below;

    // Both on their floors.
ground:
    if (!c->t) goto main_node;
step_in:
    if (!lt(c->r[12], 0xA00000)) goto main_node;
    GRANDOM(c, 0x060A18AEu);
    if ((c->r[0] & 15u) != 0) goto main_node;
    c->r[0] = act::HELD;
    c->r[1] = lt(rd32(c->r[14] + act::X), rd32(c->r[11] + act::X)) ? 0x90u : 0x50u;
t_held_r1:
    wr16(c->r[14] + c->r[0], c->r[1]);
    goto leave;
main_node:
    GRANDOM(c, 0x060A18D4u);
    if ((c->r[0] & c->r[13]) == 0) goto even;
    if (lt(c->r[12], 0x380000)) PRESS_TURN(c, rd32(c->r[15]), 4);
    if (c->r[12] < 0x400000u) {
        c->r[0] = act::HELD;
        goto t_zero_one;
    }
    c->r[3] = 0x500000;
    goto odd_far;
t_zero_one:
    c->r[1] = 0;
    wr16(c->r[14] + c->r[0], 0);
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[13]);
    TURN(c);
odd_far:
    if (lt(c->r[12], c->r[3])) PRESS_TURN(c, rd32(c->r[15]), c->r[13]);
    if (lt(c->r[12], 0x600000)) PRESS_TURN(c, rd32(c->r[15]), 4);
    if (lt(c->r[12], c->r[8])) {
        wr16(c->r[14] + act::HELD, 0);
        c->r[0] = act::PRESSED;
        c->r[3] = 4;
        goto t_pressed_r3;
    }
    if (c->r[12] < 0x1800000u) {
        GRANDOM(c, 0x060A1970u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
        goto odd_chance;
    }
    if (c->r[12] >= 0x2000000u) goto floor_check;
    goto far_16;
t_pressed_r3:
    wr16(c->r[14] + c->r[0], c->r[3]);
    TURN(c);
odd_chance:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060A1978u);
    if (c->r[0] == 0) COMPLETE(c, by_facing(c, 346), 4);
    if (!lt(c->r[12], 0x2000000)) goto floor_check;
far_16:
    if (gauge(c) <= 64) goto floor_check;
    GRANDOM_MASK_ABS(c, 15u, 0x060A19B4u, 0x060A19BCu);
    if (c->r[0] == 0) COMPLETE(c, by_facing(c, 354), 0x1000);
    goto floor_check;
even:
    if (lt(c->r[12], 0x380000)) {
        c->r[0] = act::FACING;
        goto slot_20;
    }
    if (c->r[12] < 0x400000u) PRESS_TURN(c, 0x20, 1);
    if (c->r[12] < 0x600000u) {
        c->r[0] = act::HELD, c->r[1] = 0x20, c->r[2] = 4;
        goto t_held_r1_r2;
    }
    if (lt(c->r[12], c->r[8])) {
        c->r[2] = k0::F_06012336;
        goto even_near;
    }
    if (c->r[12] >= 0x1000000u) goto even_6;
even_5:
    GRANDOM(c, 0x060A1A9Eu);
    c->r[4] = 15;
even_chance:
    c->r[4] &= c->r[0];
    if (n != N_EVEN_CHANCE) GCALL(c, k0::F_0601BBBC, 0x060A1AA6u);
    if (c->r[0] == 0) COMPLETE(c, by_facing(c, 346), c->r[13]);
even_6:
    if (lt(c->r[12], 0x1800000) && gauge(c) > 64) {
        c->r[1] = k0::F_06012336;
        goto slot_8;
    }
    if (lt(c->r[12], 0x2000000)) goto slot_10;
    goto floor_check;
slot_20:
    if (rd8(c->r[14] + c->r[0]) != 0) {
        c->r[0] = 374;
        goto t_done_4;
    }
    c->r[0] = 370;
t_done_4:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[3] = 4;
    wr16(c->r[14] + act::CHANGED, 4);
    goto leave;
t_held_r1_r2:
    wr16(c->r[14] + c->r[0], c->r[1]);
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[2]);
    TURN(c);
even_near:
    GRANDOM_MASK_ABS(c, 15u, 0x060A1A66u, 0x060A1A6Eu);
    if (c->r[0] == 0) {
        c->r[0] = 330;
        goto t_slot_10;
    }
    if (lt(c->r[12], c->r[8])) {
        c->r[3] = 4;
        PRESS_TURN(c, rd32(c->r[15] + 4), 4);
    }
    if (!lt(c->r[12], 0x1000000)) goto even_6;
    goto even_5;
t_slot_10:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] += 92;
    wr16(c->r[14] + c->r[0], c->r[13]);
    TURN(c);
slot_8:
    GRANDOM_MASK_ABS(c, 15u, 0x060A1AD8u, 0x060A1AE0u);
    if (c->r[0] == 0) {
        c->r[3] = 0x1000;
        COMPLETE(c, by_facing(c, 322), 0x1000);
    }
    if (lt(c->r[12], 0x2000000)) goto slot_10;
    goto floor_check;
slot_10:
    if (gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1B14u, 0x060A1B1Cu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 330, c->r[13]);
            c->r[3] = 0x1000;
            wr16(c->r[14] + act::CHANGED, 0x1000);
            TURN(c);
        }
    }
    goto floor_check;

    // O on its floor.
air_below:
    if (c->t) goto airborne;
    if (lt(c->r[12], 0x200000) && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1B86u, 0x060A1B8Eu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 330, c->r[13]);
            c->r[0] = 330, c->r[3] = 0x1000;
            goto t_changed_r3;
        }
    }
    if (!lt(c->r[12], 0x400000) || !lt(c->r[9], 0x600000)) goto air_close;
    COMPLETE(c, by_facing(c, 322), c->r[13]);
t_changed_r3:
    c->r[0] += 92;
    wr16(c->r[14] + c->r[0], c->r[3]);
    TURN(c);
air_close:
    if (!lt(c->r[12], c->r[8]) || !lt(c->r[9], c->r[8])) goto airborne;
    wr8(c->r[14] + 330, c->r[13]);
    c->r[3] = 4;
    wr16(c->r[14] + act::CHANGED, 4);
    TURN(c);

    // O off its floor, or after the floor check.
airborne:
    if (!lt(rd32(c->r[14] + act::HEIGHT), rd32(c->r[11] + act::HEIGHT))) goto both_air;
    if (lt(c->r[12], 0x300000) && lt(c->r[9], 0x500000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1BF6u, 0x060A1BFEu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 338, c->r[13]);
            c->r[0] = 338, c->r[3] = 0;
            goto t_held_80;
        }
        c->r[0] = act::HELD, c->r[2] = 0x20;
        goto t_held_r2_one;
    }
    if (c->r[12] < 0x600000u && lt(c->r[9], 0x600000)) PRESS_TURN(c, 0x20, 4);
    if (lt(c->r[12], c->r[8]) && lt(c->r[9], c->r[8])) goto higher_chance;
    goto far_range;
t_held_80:
    wr16(c->r[14] + c->r[0] + 80, c->r[3]);
    goto leave;
t_held_r2_one:
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[13]);
    TURN(c);
higher_chance:
    GRANDOM_MASK_ABS(c, 15u, 0x060A1C7Eu, 0x060A1C86u);
    if (c->r[0] == 0) COMPLETE(c, c->r[14] + 306, c->r[13]);
far_range:
    if ((int32_t)c->r[12] <= (int32_t)c->r[8] || (int32_t)c->r[9] <= (int32_t)c->r[8]) goto both_air;
    GRANDOM(c, 0x060A1CA2u);
far_chance:
    c->r[2] = k0::F_0601BBBC;
    GABS(c, c->r[0] & 15u, 0x060A1CAAu);
    if (c->r[0] == 0) {
        c->r[3] = 4;
        COMPLETE(c, c->r[14] + 306, 4);
    }
both_air:
    if (!lt(rd32(c->r[14] + act::HEIGHT), rd32(c->r[14] + act::FLOOR))) goto leave;
    if (!lt(rd32(c->r[11] + act::HEIGHT), rd32(c->r[11] + act::FLOOR))) goto leave;
    if (!lt(rd32(c->r[11] + act::HEIGHT), rd32(c->r[14] + act::HEIGHT))) goto leave;
    if (lt(c->r[12], 0x300000)) goto both_close;
    if (c->r[12] >= 0x600000u || !lt(c->r[9], 0x600000)) goto leave;
    wr16(c->r[14] + act::HELD, 0);
    c->r[0] = act::HELD, c->r[2] = 4;
    goto t_pressed_r2;
both_close:
    if (lt(c->r[9], 0x500000)) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1CECu, 0x060A1CF4u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 338, c->r[13]);
            wr16(c->r[14] + act::HELD, 0);
            goto leave;
        }
    }
    if (!lt(c->r[12], 0x300000) && c->r[12] >= 0x600000u) goto leave;
    if (lt(c->r[12], 0x300000) && lt(c->r[9], 0x500000)) PRESS_TURN(c, 0, c->r[13]);
    if (!lt(c->r[9], 0x600000)) goto leave;
    wr16(c->r[14] + act::HELD, 0);
    c->r[0] = act::HELD, c->r[2] = 4;
t_pressed_r2:
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[2]);
    TURN(c);
leave:
    st021_060A265E(c);
}

}  // namespace

#undef TURN
#undef PRESS_TURN
#undef COMPLETE

// 060A1758: the decision routine, R4 = the control record.
SH2_ENTRY void st032_060A1758(sh2_ctx *c) {
    decide(c, N_START);
}
// The entries inside it, with the registers and the frame above.
SH2_ENTRY void st032_060A175C(sh2_ctx *c) {  // R14 and R13 pushed: the rest of the frame on
    decide(c, N_FRAME);
}
SH2_ENTRY void st032_060A1796(sh2_ctx *c) {  // R0 = dy: dz and the depth test on
    decide(c, N_DY);
}
SH2_ENTRY void st032_060A17EC(sh2_ctx *c) {  // another depth line, T = dx >= 0x1000000
    decide(c, N_DEPTH_FAR);
}
SH2_ENTRY void st032_060A180A(sh2_ctx *c) {  // its chance of slots 18 and 19, R0 = the draw, R4 = 15
    decide(c, N_DEPTH_CHANCE);
}
SH2_ENTRY void st032_060A1830(sh2_ctx *c) {  // the side choice
    decide(c, N_SIDE);
}
SH2_ENTRY void st032_060A183C(sh2_ctx *c) {  // the opponent at greater X, R3 = 0x80
    decide(c, N_SIDE_GREATER);
}
SH2_ENTRY void st032_060A1874(sh2_ctx *c) {  // the opponent at smaller or equal X
    decide(c, N_SIDE_SMALLER);
}
SH2_ENTRY void st032_060A19AA(sh2_ctx *c) {  // the floor check
    decide(c, N_FLOOR_CHECK);
}
SH2_ENTRY void st032_060A18A0(sh2_ctx *c) {  // both on the floor, T = dx > 0x800000
    decide(c, N_GROUND);
}
SH2_ENTRY void st032_060A18A2(sh2_ctx *c) {  // the step-in chance
    decide(c, N_STEP_IN);
}
SH2_ENTRY void st032_060A18CE(sh2_ctx *c) {  // the odd or even draw
    decide(c, N_MAIN);
}
SH2_ENTRY void st032_060A1908(sh2_ctx *c) {  // odd, beyond 0x400000, R3 = 0x500000
    decide(c, N_ODD_FAR);
}
SH2_ENTRY void st032_060A1974(sh2_ctx *c) {  // odd, far: R0 = the draw, R4 = 15
    decide(c, N_ODD_CHANCE);
}
SH2_ENTRY void st032_060A19E6(sh2_ctx *c) {  // even, close: slot 20 or 21, R0 = 187
    decide(c, N_SLOT_20);
}
SH2_ENTRY void st032_060A1A62(sh2_ctx *c) {  // even, up to 0x800000
    decide(c, N_EVEN_NEAR);
}
SH2_ENTRY void st032_060A1AA4(sh2_ctx *c) {  // even, the far chance's test of R0
    decide(c, N_EVEN_CHANCE);
}
SH2_ENTRY void st032_060A1AD4(sh2_ctx *c) {  // even: the chance of slots 8 and 9
    decide(c, N_SLOT_8);
}
SH2_ENTRY void st032_060A1B04(sh2_ctx *c) {  // even: the chance of slot 10
    decide(c, N_SLOT_10);
}
SH2_ENTRY void st032_060A1B6E(sh2_ctx *c) {  // O on its floor, T = P not in the air
    decide(c, N_AIR_BELOW);
}
SH2_ENTRY void st032_060A1BC4(sh2_ctx *c) {  // P in the air: slot 10 at close range
    decide(c, N_AIR_CLOSE);
}
SH2_ENTRY void st032_060A1C78(sh2_ctx *c) {  // O higher: the close-range chance
    decide(c, N_HIGHER_CHANCE);
}
SH2_ENTRY void st032_060A1CA0(sh2_ctx *c) {  // O higher: the far-range chance's test, R0 = the draw
    decide(c, N_FAR_CHANCE);
}
SH2_ENTRY void st032_060A1CE0(sh2_ctx *c) {  // both in the air, O lower, dx < 0x300000
    decide(c, N_BOTH_CLOSE);
}
// The action tails: R0 = an offset into O, the other registers as named.
SH2_ENTRY void st032_060A18C8(sh2_ctx *c) {  // held = R1
    decide(c, T_HELD_R1);
}
SH2_ENTRY void st032_060A18FA(sh2_ctx *c) {  // held = 0, pressed = 1, turn
    decide(c, T_ZERO_ONE);
}
SH2_ENTRY void st032_060A193E(sh2_ctx *c) {  // pressed = R3, turn
    decide(c, T_PRESSED_R3);
}
SH2_ENTRY void st032_060A19EE(sh2_ctx *c) {  // the completed byte at R0, changed = 4
    decide(c, T_DONE_4);
}
SH2_ENTRY void st032_060A1A1E(sh2_ctx *c) {  // held = R1, pressed = R2, turn
    decide(c, T_HELD_R1_R2);
}
SH2_ENTRY void st032_060A1A74(sh2_ctx *c) {  // slot 10 completed, changed = 1, turn
    decide(c, T_SLOT_10);
}
SH2_ENTRY void st032_060A1B98(sh2_ctx *c) {  // changed = R3, turn
    decide(c, T_CHANGED_R3);
}
SH2_ENTRY void st032_060A1C08(sh2_ctx *c) {  // held = R3
    decide(c, T_HELD_80);
}
SH2_ENTRY void st032_060A1C4C(sh2_ctx *c) {  // held = R2, pressed = 1, turn
    decide(c, T_HELD_R2_ONE);
}
SH2_ENTRY void st032_060A1D4C(sh2_ctx *c) {  // pressed = R2, turn
    decide(c, T_PRESSED_R2);
}
