// Kind C's computer decisions against the nearest opponent: the success roll and the distances, two
// rules for an opponent on another depth plane, then by the floors four sections (both on their floors;
// the actor on its floor under an opponent in the air; the actor higher; both in the air with the
// opponent higher), each a list of rules over the distances, the gauge, the facing and draws of one in
// 16. The first rule with an output ends the frame's decision: simulated pad words (held, newly
// pressed), or a command flag (a recogniser slot's completion byte) with a button in the changed word or
// with the held word cleared. Many outputs end with the turn toward the opponent (GAME.BIN's facing
// correction), which may take the pad words back.
//
// Frame: R14 to R8 and PR pushed, then two longwords: R15 + 0 the direction toward the opponent, R15 + 4
// the direction with the stance bit. R14 = the actor, R12 = the opponent, R11 = |dX|, R9 = |dH|, R8 =
// 128.0, R13 = 1 (the flags' value), R10 = the facing correction on the near plane.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr int32_t F16 = 0x00100000, F32 = 0x00200000, F48 = 0x00300000, F56 = 0x00380000, F64 = 0x00400000,
                  F80 = 0x00500000, F96 = 0x00600000, F128 = 0x00800000, F160 = 0x00A00000, F256 = 0x01000000,
                  F384 = 0x01800000, F512 = 0x02000000;

// The completion byte of command-recogniser slot n.
constexpr uint32_t done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

enum entry_point : uint32_t {
    E_DECIDE = 0x060A15D0u,
    E_DEPTH = 0x060A1616u,
    E_FAR_NEAR_OUT = 0x060A1646u,
    E_FLOOR = 0x060A16FCu,
    E_JUMP_OUT = 0x060A172Cu,
    E_CLOSE_OUT = 0x060A175Cu,
    E_ODD_MIDDLE = 0x060A1796u,
    E_ODD_FAR_TEST = 0x060A17ECu,
    E_ODD_FAR_OUT_1 = 0x060A17FCu,
    E_ODD_GAUGE_TEST = 0x060A1830u,
    E_EVEN_CLOSE_OUT = 0x060A186Eu,
    E_EVEN_NEAR = 0x060A1874u,
    E_EVEN_MISS_OUT = 0x060A18FAu,
    E_EVEN_FAR = 0x060A1908u,
    E_EVEN_GAUGE = 0x060A193Eu,
    E_EVEN_GAUGE_DRAW = 0x060A1948u,
    E_EVEN_LAST = 0x060A1974u,
    E_UNDER_GATE = 0x060A19E6u,
    E_UNDER_TEST = 0x060A19EEu,
    E_UNDER_LAST = 0x060A1A1Eu,
    E_UNDER_OUT = 0x060A1A30u,
    E_HIGHER_OUT = 0x060A1A62u,
    E_HIGHER_MISS = 0x060A1A74u,
    E_HIGHER_NEAR = 0x060A1AD4u,
    E_HIGHER_FAR_TEST = 0x060A1B04u,
    E_AIR = 0x060A1B34u,
    E_AIR_MISS_OUT = 0x060A1B6Eu,
    E_AIR_LAST = 0x060A1B98u,
};

constexpr uint32_t FACE_RET = 0x060A1BB0u;  // the facing correction's return point

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE);
}
// The first slot of a facing pair for facing 0, the second otherwise.
uint32_t by_facing(uint32_t a, uint32_t slot) {
    return done(rd8(a + act::FACING) == 0 ? slot : slot + 1);
}

// The facing correction (R4 = the actor, R5 = the opponent), then the exit.
#define FACE_OPPONENT(c)                                                                                     \
    do {                                                                                                     \
        (c)->r[5] = (c)->r[12];                                                                              \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), (c)->r[10], FACE_RET);                                                                    \
        goto exit;                                                                                           \
    } while (0)
// The pad words held h and pressed n, then the facing correction.
#define PRESS_FACE(c, h, n)                                                                                  \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (n));                                                                           \
        FACE_OPPONENT(c);                                                                                    \
    } while (0)
// A slot's completion byte set (R13 = 1) and the button v in the changed word.
#define FLAG_R13(c, at, v)                                                                                   \
    do {                                                                                                     \
        wr8((c)->r[14] + (at), (c)->r[13]);                                                                  \
        wr16((c)->r[14] + act::CHANGED, (v));                                                                \
    } while (0)
// A one-in-16 draw, the low four bits through the absolute value; `miss` unless they are 0.
#define DRAW_OR(c, ret, ret_abs, miss)                                                                       \
    do {                                                                                                     \
        GRANDOM_MASK_ABS((c), 0xFu, (ret), (ret_abs));                                                       \
        if ((c)->r[0] != 0) goto miss;                                                                       \
    } while (0)

}  // namespace

// 060A15D0: the decisions, R4 = the control record; the other entries are points of the rule lists
// with the registers each finds (see the enumeration and the comments at their labels).
SH2_INNER(st091_kind_c_decide, 0x060A15D0u, 0x060A1616u, 0x060A1646u, 0x060A16FCu, 0x060A172Cu, 0x060A175Cu,
          0x060A1796u, 0x060A17ECu, 0x060A17FCu, 0x060A1830u, 0x060A186Eu, 0x060A1874u, 0x060A18FAu,
          0x060A1908u, 0x060A193Eu, 0x060A1948u, 0x060A1974u, 0x060A19E6u, 0x060A19EEu, 0x060A1A1Eu,
          0x060A1A30u, 0x060A1A62u, 0x060A1A74u, 0x060A1AD4u, 0x060A1B04u, 0x060A1B34u, 0x060A1B6Eu,
          0x060A1B98u)
void st091_kind_c_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_DECIDE: break;
    case E_DEPTH: goto depth;
    case E_FAR_NEAR_OUT: goto far_near_out;
    case E_FLOOR: goto floor;
    case E_JUMP_OUT: goto jump_out;
    case E_CLOSE_OUT: goto close_out;
    case E_ODD_MIDDLE: goto odd_middle;
    case E_ODD_FAR_TEST: goto odd_far_test;
    case E_ODD_FAR_OUT_1: goto odd_far_out_1;
    case E_ODD_GAUGE_TEST: goto odd_gauge_test;
    case E_EVEN_CLOSE_OUT: goto even_close_out;
    case E_EVEN_NEAR: goto even_near;
    case E_EVEN_MISS_OUT: goto even_miss_out;
    case E_EVEN_FAR: goto even_far;
    case E_EVEN_GAUGE: goto even_gauge;
    case E_EVEN_GAUGE_DRAW: goto even_gauge_draw;
    case E_EVEN_LAST: goto even_last;
    case E_UNDER_GATE: goto under_gate;
    case E_UNDER_TEST: goto under_test;
    case E_UNDER_LAST: goto under_last;
    case E_UNDER_OUT: goto under_out;
    case E_HIGHER_OUT: goto higher_out;
    case E_HIGHER_MISS: goto higher_miss;
    case E_HIGHER_NEAR: goto higher_near;
    case E_HIGHER_FAR_TEST: goto higher_far_test;
    case E_AIR: goto air;
    case E_AIR_MISS_OUT: goto air_miss_out;
    case E_AIR_LAST: goto air_last;
    }
    push_saves(c, st091::SAVES_060A180A);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A15E6u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x060A15F8u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x060A1608u);
    c->r[9] = c->r[0];
    c->r[3] = rd32(c->r[12] + act::DEPTH);
    c->r[4] = rd32(c->r[14] + act::DEPTH);
    c->r[13] = k0::F_0601BBBC;
depth:
    // 060A1616: R3 = the opponent's depth, R4 = the actor's, R13 = the absolute value.
    c->r[4] -= c->r[3];
    GCALL(c, c->r[13], 0x060A161Cu);
    c->r[8] = 0x800000;
    c->r[13] = 1;
    if ((int32_t)c->r[0] <= F16) goto near_plane;

    // Another depth plane: the two gauge moves.
    if (PAD_DX_R11 < F128 && gauge(c->r[14]) > 16) {
        DRAW_OR(c, 0x060A1636u, 0x060A163Eu, far_second);
        goto far_near_out;
    }
far_second:
    if (PAD_DX_R11 < F256 && gauge(c->r[14]) > 128) {
        DRAW_OR(c, 0x060A168Au, 0x060A1692u, exit);
        if (rd8(c->r[14] + act::FACING) == 0) GJUMP(c, st091::F_060A169C);
        FLAG_R13(c, done(19), 0x1000u);
    }
    goto exit;
far_near_out:
    FLAG_R13(c, by_facing(c->r[14], 14), 0x1000u);
    goto exit;

    // The near plane: the directions, then section A (both on their floors).
near_plane:
    c->r[0] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 0, c->r[0]);
    wr32(c->r[15] + 4, c->r[0] + 0x20u);
    c->r[10] = game::F_0606EEFE;
    c->r[3] = rd32(c->r[14] + act::FLOOR);
    c->r[0] = act::HEIGHT;
floor:
    // 060A16FC: R0 = the height's offset, R3 = the actor's floor.
    if (rd32(c->r[14] + c->r[0]) != c->r[3] || !on_floor(c->r[12])) goto under;
    if (PAD_DX_R11 > F128 && PAD_DX_R11 < F160) {
        GRANDOM(c, 0x060A1712u);
        if ((c->r[0] & 0xFu) == 0) {
            c->r[0] = act::X;
            goto jump_out;
        }
    }
    GRANDOM(c, 0x060A1742u);
    if ((c->r[0] & 1u) == 0) goto even;
    if (PAD_DX_R11 < F56) {
        c->r[2] = 4;
        goto close_out;
    }
    if (PAD_DX_R11 < F64) PRESS_FACE(c, 0u, 1u);
    if (PAD_DX_R11 < F80) PRESS_FACE(c, PAD_DIR_SP0, 1u);
    c->r[3] = F96;
    c->t = PAD_DX_R11 >= F96;
odd_middle:
    // 060A1796: T = |dX| >= 96.0 (R3).
    if (!c->t) PRESS_FACE(c, PAD_DIR_SP0, 4u);
    if (PAD_DX_R11 < F128) PRESS_FACE(c, 0u, 4u);
    if (PAD_DX_R11 < F384) {
        GRANDOM(c, 0x060A17E4u);
        c->r[4] = 0xF;
        c->r[3] = k0::F_0601BBBC;
    odd_far_test:
        // 060A17EC: R0 = the draw, R4 = its mask, R3 = the absolute value.
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], 0x060A17F2u);
        if (c->r[0] == 0) {
            if (rd8(c->r[14] + act::FACING) == 0) {
                wr8(c->r[14] + done(14), c->r[13]);
                c->r[0] = act::CHANGED;
                c->r[3] = 4;
                GJUMP(c, st091::F_060A180A);
            }
        odd_far_out_1:
            wr8(c->r[14] + done(15), c->r[13]);
            c->r[0] = act::CHANGED;
            c->r[3] = 4;
            GJUMP(c, st091::F_060A180A);
        }
    }
    if (PAD_DX_R11 < F512 && gauge(c->r[14]) > 64) {
        GRANDOM(c, 0x060A1828u);
        c->r[4] = 0xF;
        c->r[3] = k0::F_0601BBBC;
    odd_gauge_test:
        // 060A1830: R0 = the draw, R4 = its mask, R3 = the absolute value.
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], 0x060A1836u);
        if (c->r[0] == 0) GJUMP(c, st091::F_060A183C);
    }
    goto under;
jump_out:
    // 060A172C: R0 = the X's offset.
    wr16(c->r[14] + act::HELD,
         (int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)rd32(c->r[12] + c->r[0]) ? 0x90u : 0x50u);
    goto exit;
close_out:
    // 060A175C: R2 = the pressed button.
    PRESS_FACE(c, PAD_DIR_SP0, c->r[2]);

even:
    if (PAD_DX_R11 < F56) {
        wr8(c->r[14] + by_facing(c->r[14], 20), c->r[13]);
    even_close_out:
        wr16(c->r[14] + act::CHANGED, 4);
        goto exit;
    }
    goto even_middle;
even_near:
    // 060A1874, an instruction no branch of the routine reaches: the halfword at R14 + R0 = R3, then
    // the rules from 64.0 on.
    wr16(c->r[14] + c->r[0], c->r[3]);
even_middle:
    if (PAD_DX_R11 < F64) PRESS_FACE(c, 0x20u, 1u);
    if (PAD_DX_R11 < F96) PRESS_FACE(c, 0x20u, 4u);
    if (PAD_DX_R11 < F128) {
        DRAW_OR(c, 0x060A18E2u, 0x060A18EAu, even_miss_out);
        FLAG_R13(c, done(10), 1u);
        FACE_OPPONENT(c);
    even_miss_out:
        PRESS_FACE(c, PAD_DIR_SP4, 4u);
    }
even_far:
    if (PAD_DX_R11 < F256) {
        DRAW_OR(c, 0x060A1918u, 0x060A1920u, even_gauge_cmp);
        FLAG_R13(c, by_facing(c->r[14], 14), 1u);
        goto exit;
    }
even_gauge_cmp:
    c->r[3] = F384;
    c->t = PAD_DX_R11 >= F384;
even_gauge:
    // 060A193E: T = |dX| >= 384.0 (R3).
    if (c->t) goto even_last_gauge;
    c->r[0] = act::GAUGE;
    c->r[2] = 64;
    c->t = (int32_t)rds16(c->r[14] + c->r[0]) > (int32_t)c->r[2];
even_gauge_draw:
    // 060A1948: T = the gauge is above 64 (R0 = its offset, R2 = 64).
    if (c->t) {
        DRAW_OR(c, 0x060A1954u, 0x060A195Cu, even_last_gauge);
        FLAG_R13(c, done(8), 0x1000u);
        FACE_OPPONENT(c);
    }
even_last_gauge:
    c->r[0] = act::GAUGE;
    c->r[2] = 64;
even_last:
    // 060A1974: R0 = the gauge's offset, R2 = 64.
    if ((int32_t)rds16(c->r[14] + c->r[0]) > (int32_t)c->r[2] && PAD_DX_R11 < F512) {
        DRAW_OR(c, 0x060A1990u, 0x060A1998u, under);
        FLAG_R13(c, done(10), 0x1000u);
        FACE_OPPONENT(c);
    }

    // Section B: the actor on its floor, the opponent in the air.
under:
    if (!on_floor(c->r[14]) || !in_air(c->r[12])) goto higher;
    if (PAD_DX_R11 < F32) {
        c->r[2] = 64;
        c->t = gauge(c->r[14]) > (int32_t)c->r[2];
    under_gate:
        // 060A19E6: T = the gauge is above 64 (R2 = 64).
        if (c->t) {
            GRANDOM(c, 0x060A19EAu);
        under_test:
            // 060A19EE: R0 = the draw.
            GABS(c, c->r[0] & 0xFu, 0x060A19F4u);
            if (c->r[0] == 0) {
                FLAG_R13(c, done(10), 0x1000u);
                FACE_OPPONENT(c);
            }
        }
    }
    if (PAD_DX_R11 < F64 && PAD_DY_R9 < F96) {
        FLAG_R13(c, done(8), 1u);
        FACE_OPPONENT(c);
    }
under_last:
    if (PAD_DX_R11 < F128 && PAD_DY_R9 < F128) {
        wr8(c->r[14] + done(10), c->r[13]);
        c->r[0] = act::CHANGED;
        c->r[3] = 4;
    under_out:
        // 060A1A30: the halfword at R14 + R0 = R3.
        wr16(c->r[14] + c->r[0], c->r[3]);
        FACE_OPPONENT(c);
    }

    // Section C: the actor higher than the opponent.
higher:
    if (!((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[12] + act::HEIGHT))) goto air_test;
    c->r[1] = F80;
    c->r[2] = F48;
    if (PAD_DX_R11 >= (int32_t)c->r[2]) goto higher_second;
    c->t = PAD_DY_R9 >= (int32_t)c->r[1];
higher_miss:
    // 060A1A74: T = |dH| >= 80.0 (R1 = 80.0, R2 = 48.0).
    if (!c->t) {
        DRAW_OR(c, 0x060A1A7Eu, 0x060A1A86u, higher_press);
        c->r[0] = done(12);
        c->r[3] = 0;
        goto higher_out;
    higher_press:
        PRESS_FACE(c, 0x20u, 1u);
    }
higher_second:
    if (PAD_DX_R11 < F96 && PAD_DY_R9 < F96) PRESS_FACE(c, 0x20u, 4u);
    c->r[3] = k0::F_06012336;
higher_near:
    // 060A1AD4: R3 = the random routine.
    if (PAD_DX_R11 < F128 && PAD_DY_R9 < F128) {
        GCALL(c, c->r[3], 0x060A1AE2u);
        GABS(c, c->r[0] & 0xFu, 0x060A1AEAu);
        if (c->r[0] != 0) goto air_test;
        FLAG_R13(c, done(4), 1u);
        goto exit;
    }
    if (!(PAD_DX_R11 > F128 && PAD_DY_R9 > F128)) goto air_test;
    GRANDOM(c, 0x060A1AFCu);
    GABS(c, c->r[0] & 0xFu, 0x060A1B02u);
higher_far_test:
    // 060A1B04: R0 = the draw's low bits through the absolute value.
    if (c->r[0] == 0) {
        FLAG_R13(c, done(4), 4u);
        goto exit;
    }
air_test:
    // Section D: both in the air, the opponent higher.
    if (!in_air(c->r[14]) || !in_air(c->r[12]) ||
        !((int32_t)rd32(c->r[12] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)))
        goto exit;
air:
    if (PAD_DX_R11 < F48 && PAD_DY_R9 < F80) {
        DRAW_OR(c, 0x060A1B46u, 0x060A1B4Eu, air_miss);
        c->r[0] = done(12);
        c->r[3] = 0;
        goto higher_out;
    air_miss:
        c->r[0] = act::HELD;
        c->r[2] = 0;
    air_miss_out:
        // 060A1B6E: R0 = the held word's offset, R2 = 0.
        wr16(c->r[14] + c->r[0], c->r[2]);
        wr16(c->r[14] + c->r[0] + 2, c->r[13]);
        FACE_OPPONENT(c);
    }
    c->r[3] = F96;
    c->t = PAD_DX_R11 >= F96;
air_last:
    // 060A1B98: T = |dX| >= 96.0 (R3).
    if (!c->t && PAD_DY_R9 < F96) PRESS_FACE(c, 0u, 4u);
    goto exit;

higher_out:
    // 060A1A62: R0 = slot 12's completion offset, R3 = 0: the flag and the held word cleared.
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + c->r[0] + 80, c->r[3]);
exit:
    c->r[15] += 8;
    pop_saves(c, st091::SAVES_060A180A);
    RTS(c);
}

#undef FACE_OPPONENT
#undef PRESS_FACE
#undef FLAG_R13
#undef DRAW_OR
