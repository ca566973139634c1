// The part objects' modes and their setters: modes 0 to 4 started from rest with their steering rates,
// the throw away from a hit (toward -X or +X) that starts the flight of mode 5 with speeds from the hit's
// strength and the object's weight; mode 0 hovering over the owner and now and then starting its kind's
// attack, mode 4 the homing attack of kind 255, and mode 5 the flight after a hit.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/part_steer.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t MODE_TICKS = act::MODE_TIMER, CARRIED = 212, LOW = act::CROUCH, PHASE = act::PHASE,
                   KNOCK = act::STRENGTH;

// A mode setter: the speeds cleared, the mode's ticks and the carried speed 0, the mode, the three
// steering rates, byte +272 and (but for mode 0) the attack phase cleared.
void set_mode(sh2_ctx *c, uint32_t mode, uint32_t ret, uint32_t rate = 0x2000) {
    push_saves(c, st301::SAVES_0609D8B6);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, ret, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, 0);
    wr32(c->r[14] + CARRIED, 0);
    wr8(c->r[14] + act::MOTION, mode);
    wr32(c->r[14] + 156, rate);
    wr32(c->r[14] + act::AHEIGHT, rate);
    wr32(c->r[14] + act::AX, rate);
    wr8(c->r[14] + LOW, 0);
    if (mode != 0) wr8(c->r[14] + PHASE, 0);
    pop_saves(c, st301::SAVES_0609D8B6);
    RTS(c);
}

// R0 = the distance from the object (R14) to the body R13: |length(|length(dX, dY)|, dZ)| of the
// absolute differences; R12, R11, R10 hold dX, dY, dZ and R9 the first length.
#define PART_DISTANCE(c, ret)                                                                                \
    do {                                                                                                     \
        GABS(c, rd32((c)->r[14] + act::X) - rd32((c)->r[13] + act::X), (ret));                               \
        (c)->r[12] = (c)->r[0];                                                                              \
        GABS(c, rd32((c)->r[14] + act::HEIGHT) - rd32((c)->r[13] + act::HEIGHT), (ret) + 0x0Eu);             \
        (c)->r[11] = (c)->r[0];                                                                              \
        GABS(c, rd32((c)->r[14] + act::DEPTH) - rd32((c)->r[13] + act::DEPTH), (ret) + 0x1Cu);               \
        (c)->r[10] = (c)->r[0];                                                                              \
        GCALL_ARGS(c, k0::F_060115A6, (ret) + 0x24u, (c)->r[12], (c)->r[11]);                                \
        GABS(c, (c)->r[0], (ret) + 0x2Au);                                                                   \
        (c)->r[9] = (c)->r[0];                                                                               \
        GCALL_ARGS(c, k0::F_060115A6, (ret) + 0x32u, (c)->r[9], (c)->r[10]);                                 \
        GABS(c, (c)->r[0], (ret) + 0x38u);                                                                   \
    } while (0)

// The hover height over body b at distance d with lift k: b's height less d / 8, half b's own height
// (its parameter block's long +28) and k, each quotient truncated toward zero.
uint32_t hover_y(uint32_t b, uint32_t d, uint32_t k) {
    const int32_t h = (int32_t)rd32(rd32(b + act::PARAMS) + 28);
    return rd32(b + act::HEIGHT) - (uint32_t)((int32_t)d / 8 + h / 2) - k;
}

// A trail or attack effect of a part object (R14) with colour `colour` through the effect spawner.
void part_effect_fields(uint32_t o, uint32_t colour) {
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 12, rd32(o + act::DEPTH));
    wr16(q + 42, (uint32_t)((int32_t)rds16(o + act::SCALE) / 2));
    wr8(q + 52, 11);
    wr8(q + 54, 0);
    wr8(q + 55, rd8(o + act::FACING));
    wr16(q + 46, rd16(o + act::DEPTH_BIAS) + 1);
    wr16(q + 50, colour);
    wr32(q + 4, rd32(o + act::X));
    wr32(q + 8, rd32(o + act::HEIGHT));
}

}  // namespace

SH2_ENTRY void st301_0609D8B6(sh2_ctx *c) {
    set_mode(c, 0, 0x0609D8C2u);
}
SH2_ENTRY void st301_0609D8E6(sh2_ctx *c) {
    set_mode(c, 1, 0x0609D8F2u);
}
SH2_ENTRY void st301_0609D91C(sh2_ctx *c) {
    set_mode(c, 2, 0x0609D928u);
}
SH2_ENTRY void st301_0609D952(sh2_ctx *c) {
    set_mode(c, 3, 0x0609D95Eu);
}

// 0609D9DE: the knock-back toward -X, R4 = the object; R14 = the object, R13 = 0, R12 = the strength
// share S = (strength x 65536 / 6) / 256.
SH2_ENTRY void st301_0609D9DE(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609D9DE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    GCALL_ARGS(c, game::F_0606C612, 0x0609D9EAu, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, c->r[13]);
    wr32(c->r[14] + CARRIED, c->r[13]);
    GCALL_ARGS(c, game::F_0606B4B4, 0x0609D9F8u, c->r[14]);
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + KNOCK) << 16, 6u, 0x0609DA02u);
    GDIVIDE(c, c->r[0], 256u, 0x0609DA0Au);
    c->r[12] = c->r[0];
    GDIVIDE(c, rd32(c->r[14] + act::AX), 64u, 0x0609DA16u);
    wr32(c->r[14] + act::VX, 0u - c->r[0] * c->r[12]);
    GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 64u, 0x0609DA2Cu);
    wr32(c->r[14] + act::VHEIGHT, 0u - c->r[0] * c->r[12]);
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + LOW, c->r[13]);
    pop_saves(c, st301::SAVES_0609D9DE);
    RTS(c);
}

// 0609DA74: the knock-back toward +X, R4 = the object, and the X friction turned against it. 0609DAD0:
// the height speed's share (R1 = the strength x 65536, R4 = 256, R5 = 6, R6 = 64, R3 = the division);
// 0609DAF0: its store from R2 at R0 (140) and the end (R13 = 0).
SH2_INNER(st301_knock_right, st301::F_0609DA74, st301::F_0609DAD0, st301::F_0609DAF0)
void st301_knock_right(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609DAD0) goto height;
    if (entry == st301::F_0609DAF0) goto store;
    push_saves(c, st301::SAVES_0609D9DE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    GCALL_ARGS(c, game::F_0606C612, 0x0609DA80u, c->r[14]);
    wr16(c->r[14] + MODE_TICKS, c->r[13]);
    wr32(c->r[14] + CARRIED, c->r[13]);
    GCALL_ARGS(c, game::F_0606B4B4, 0x0609DA8Eu, c->r[14]);
    GDIVIDE(c, (uint32_t)rd8(c->r[14] + KNOCK) << 16, 6u, 0x0609DA98u);
    GDIVIDE(c, c->r[0], 256u, 0x0609DAA0u);
    c->r[12] = c->r[0];
    GDIVIDE(c, rd32(c->r[14] + act::AX), 64u, 0x0609DAACu);
    wr32(c->r[14] + act::VX, c->r[0] * c->r[12]);
    c->r[1] = (uint32_t)rd8(c->r[14] + KNOCK) << 16;
    c->r[4] = 256;
    c->r[5] = 6;
    c->r[6] = 64;
    c->r[3] = k0::F_0601B6A0;
height:
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], 0x0609DAD6u);
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], 0x0609DADCu);
    c->r[12] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], 0x0609DAE6u);
    c->r[2] = c->r[0] * c->r[12];
    c->r[0] = act::VHEIGHT;
store:
    wr32(c->r[14] + c->r[0], c->r[13] - c->r[2]);
    wr32(c->r[14] + act::AX, 0u - rd32(c->r[14] + act::AX));
    wr8(c->r[14] + act::MOTION, 5);
    wr8(c->r[14] + LOW, c->r[13]);
    pop_saves(c, st301::SAVES_0609D9DE);
    RTS(c);
}

// 0609DB30: mode 0, R4 = the object: facing +X, the hover point 64.0 over the owner, the steering step,
// and in the battle a one-in-768 draw that starts the kind's attack while the owner has points in its
// gauge. R14 = the object, R13 = the owner.
SH2_ENTRY void st301_0609DB30(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609DB30);
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    c->r[13] = rd32(c->r[14] + obj::PARENT);
    PART_DISTANCE(c, 0x0609DB42u);
    st301_part_steer(c->r[14], rd32(c->r[13] + act::X), hover_y(c->r[13], c->r[0], 0x00400000u),
                     rd32(c->r[13] + act::DEPTH), 0x20000);
    if (rd8(k0::STORY_EVENT) == 0) {
        GRANDOM_MOD(c, 768u, 0x0609DC9Au, 0x0609DCA2u);
        if (c->r[0] == 0 && (int32_t)rds16(rd32(c->r[14] + obj::PARENT) + act::GAUGE) > 0) {
            if (rd8(c->r[14] + act::ACTION) == 252) {
                GCALL_ARGS(c, st301::F_0609D8E6, 0x0609DCBEu, c->r[14]);
            } else if (rd8(c->r[14] + act::ACTION) == 253) {
                GCALL_ARGS(c, st301::F_0609D91C, 0x0609DCCCu, c->r[14]);
            } else if (rd8(c->r[14] + act::ACTION) == 254) {
                GCALL_ARGS(c, st301::F_0609D952, 0x0609DCDAu, c->r[14]);
            } else if (rd8(c->r[14] + act::ACTION) == 255) {
                // The mode-4 setter as the routine's tail.
                c->r[4] = c->r[14];
                pop_saves(c, st301::SAVES_0609DB30);
                set_mode(c, 4, 0x0609D9B4u, 0x8000);
                return;
            }
        }
    }
    pop_saves(c, st301::SAVES_0609DB30);
    RTS(c);
}

namespace {

void homing_leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, st301::SAVES_0609E7F8);
    RTS(c);
}
void homing_end(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, st301::SAVES_0609E7F8);
    GJUMP(c, st301::F_0609D8B6);
}

}  // namespace

// 0609E7F8: mode 4, R4 = the object: the charge (65 ticks standing, a trail every second tick), then the
// flight at the nearest opponent (up to 257 ticks, speeds within +-8.0, the attack box in box lists 1
// and 2, a trail every second tick, the owner's gauge drained), and mode 0 at the end or without an
// opponent. R14 = the object, R13 = 0, R12 = the target; three longword locals (dX, dY, dZ).
// 0609E818: after the target search (T = no target).
SH2_INNER(st301_homing, st301::F_0609E7F8, st301::F_0609E818)
void st301_homing(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609E818) goto searched;
    push_saves(c, st301::SAVES_0609E7F8);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E80Eu, c->r[14]);
    c->r[12] = c->r[0];
    c->r[13] = 0;
    c->t = c->r[12] == 0;
searched:
    if (c->t) return homing_end(c);
    if (rd8(c->r[14] + PHASE) == 1) {
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x0609E830u);
        wr32(c->r[15] + 0, c->r[0]);
        GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x0609E840u);
        wr32(c->r[15] + 4, c->r[0]);
        GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x0609E850u);
        wr32(c->r[15] + 8, c->r[0]);
        GCALL_ARGS(c, k0::F_060115A6, 0x0609E85Au, rd32(c->r[15] + 0), rd32(c->r[15] + 4));
        GABS(c, c->r[0], 0x0609E860u);
        GCALL_ARGS(c, k0::F_060115A6, 0x0609E86Au, c->r[0], rd32(c->r[15] + 8));
        GABS(c, c->r[0], 0x0609E870u);
        GDIVIDE(c, c->r[0], 8u, 0x0609E878u);
        {
            const int32_t h2 = (int32_t)rd32(rd32(c->r[12] + act::PARAMS) + 28) / 2;
            st301_part_steer(c->r[14], rd32(c->r[12] + act::X),
                             rd32(c->r[12] + act::HEIGHT) - (uint32_t)h2 - c->r[0],
                             rd32(c->r[12] + act::DEPTH), 0x80000);
        }
    }
    if (rd8(c->r[14] + PHASE) == 0) {
        GREMAINDER(c, rds16(c->r[14] + MODE_TICKS), 2u, 0x0609E946u);
        if (c->r[0] == 0) {
            part_effect_fields(c->r[14], 0x1890);
            GCALL_ARGS(c, game::F_060780CA, 0x0609E97Au, game::SPAWN_REQUEST);
        }
        if ((int32_t)rds16(c->r[14] + MODE_TICKS) > 64) {
            wr8(c->r[14] + PHASE, rd8(c->r[14] + PHASE) + 1);
            wr16(c->r[14] + MODE_TICKS, c->r[13]);
        } else {
            wr16(c->r[14] + MODE_TICKS, rd16(c->r[14] + MODE_TICKS) + 1);
        }
        return homing_leave(c);
    }
    if (rd8(c->r[14] + PHASE) != 1) return homing_leave(c);
    GREMAINDER(c, rds16(c->r[14] + MODE_TICKS), 2u, 0x0609E9A2u);
    if (c->r[0] == 0) {
        part_effect_fields(c->r[14], 0x1890);
        GCALL_ARGS(c, game::F_060780CA, 0x0609E9D6u, game::SPAWN_REQUEST);
    }
    GREMAINDER(c, rds16(c->r[14] + MODE_TICKS), 4u, 0x0609E9E2u);
    if (c->r[0] == 0) wr32(c->r[14] + act::CONTACT, 0xFFFFFFFFu);
    {
        const uint32_t o = c->r[14];
        wr8(o + 109, 12);
        wr8(o + 114, 1);
        wr8(o + 113, 16);
        wr8(o + 110, 1);
        wr16(o + 104, 8);
        wr16(o + 106, 4);
        wr8(o + 111, 8);
        wr8(o + 112, 1);
        wr8(o + 115, 0);
        const uint32_t b = game::SINGLE_BOX;
        wr8(b + 4, 0);
        wr16(b + 6, 0);
        wr16(b + 8, 0);
        wr16(b + 10, 0);
        wr16(b + 12, 8);
        wr16(b + 14, 8);
        wr16(b + 16, 8);
    }
    GCALL_ARGS(c, game::F_0606E4F8, 0x0609EA3Eu, c->r[14], game::SINGLE_BOX);
    GCALL_ARGS(c, game::F_0606E338, 0x0609EA48u, c->r[14], game::SINGLE_BOX);
    {
        const uint32_t owner = rd32(c->r[14] + obj::PARENT);
        if ((int32_t)rds16(owner + act::GAUGE) > 0) wr16(owner + act::GAUGE, rd16(owner + act::GAUGE) - 1);
    }
    if ((int32_t)rds16(c->r[14] + MODE_TICKS) > 256) return homing_end(c);
    wr16(c->r[14] + MODE_TICKS, rd16(c->r[14] + MODE_TICKS) + 1);
    homing_leave(c);
}

// 0609EB58: mode 5, R4 = the object: the flight under gravity 0x3000 (a stronger lift kept), the X
// friction dropped below 1.0, and mode 0 on the floor.
SH2_ENTRY void st301_0609EB58(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609EB58);
    c->r[14] = c->r[4];
    GABS(c, rd32(c->r[14] + act::VX), 0x0609EB66u);
    if ((int32_t)c->r[0] < 0x10000) wr32(c->r[14] + act::AX, 0);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    if ((int32_t)rd32(c->r[14] + act::AHEIGHT) > -0x10000) wr32(c->r[14] + act::AHEIGHT, 0x3000);
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609EB58);
        GJUMP(c, st301::F_0609D8B6);
        return;
    }
    pop_saves(c, st301::SAVES_0609EB58);
    RTS(c);
}

#undef PART_DISTANCE
