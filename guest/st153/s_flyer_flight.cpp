// The flyer's flight (motion mode 28) and shot stream (mode 30) entered inside their frames: the flight at
// its depth steering with the held word in R2 and its 0x8000 mask in R3, and at the dives' test with the
// changed word in R4 and slot 2's completed byte in R0; the stream at its projectile's X with the
// height's factor 0x3800 already in R2. ST153.BIN keeps other registers there than the engine's copies of
// the modes that run them from their heads, so these run on natively from the stage's own register plan.
//
// Flight frame: R14, R13, R12, PR, then one longword (the dives' test fills it with actor + 300); R14 =
// the actor, R12 = 1, R13 = 0; R4 = 0.25, R5 = -0.25, R6 = 0x20 for the steering. Stream frame: R14, R13,
// PR, MACL, then the cosine (+0) and sine (+4) halfwords in an 8-byte area; R13 the shooter, R14 the
// projectile.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LIMIT = 0x00040000u, LIMIT_NEG = 0xFFFC0000u;
constexpr uint32_t SLOT2 = act::COMMANDS + 4 * 2 + 2, SLOT3 = act::COMMANDS + 4 * 3 + 2;

// The local word released and the frame popped.
void unframe(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st153::SAVES_0609CFE8);
}

// A released axis drags back by 0.25, and to 0 below 1.0.
void drag(sh2_ctx *c, uint32_t field) {
    uint32_t v = rd32(c->r[14] + field);
    v += (int32_t)v > 0 ? c->r[5] : c->r[4];
    if ((v & 0xFFFF0000u) == 0) v = 0;
    wr32(c->r[14] + field, v);
}

enum flight_from : uint32_t {
    // 0609D088: the flight at its depth steering (R2 the held word, R3 = 0x8000; R4 = 0.25, R5 = -0.25,
    // R6 = 0x20, R12 = 1, R13 = 0, R14 the actor, the frame pushed).
    F_DEPTH = 0x0609D088u,
    // 0609D24C: the flight at its dives' test (R0 = slot 2's completed byte, R3 = actor + 288, R4 the changed
    // word, R7 = actor + 296, R12 = 1, R13 = 0, R14 the actor, the frame pushed).
    F_DIVES = 0x0609D24Cu,
};

}  // namespace

SH2_INNER(st153_flight, 0x0609D088u, 0x0609D24Cu)
void st153_flight(sh2_ctx *c, uint32_t from) {
    uint32_t a = c->r[14], v;
    if (from == F_DIVES) goto dives;
    // The depth steering: R2 the held word, R3 = 0x8000.
    if ((c->r[2] & c->r[3]) != 0 && (int32_t)rd32(a + act::VDEPTH) > (int32_t)LIMIT_NEG)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[5]);
    if ((rd16(a + act::HELD) & 0x0800u) != 0 && (int32_t)rd32(a + act::VDEPTH) < (int32_t)LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[4]);
    // The brakes of the axes not held.
    if ((rd16(a + act::HELD) & 0x00C0u) == 0) drag(c, act::VX);
    if ((rd16(a + act::HELD) & 0x0030u) == 0) drag(c, act::VHEIGHT);
    if ((rd16(a + act::HELD) & 0x8800u) == 0) drag(c, act::VDEPTH);
    // The move, X in world terms, inside the ceiling and the depth bounds.
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)0xFE800000u) wr32(a + act::HEIGHT, 0xFE800000u);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)0xFF000000u) wr32(a + act::DEPTH, 0xFF000000u);
    if ((int32_t)rd32(a + act::DEPTH) > 0x04000000) wr32(a + act::DEPTH, 0x04000000u);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        c->r[4] = a;
        unframe(c);
        GJUMP(c, game::F_0606ACC0);
        return;
    }
    // The flight action by the speeds, straight into the action byte.
    GABS(c, rd32(c->r[14] + act::VX), 0x0609D20Au);
    a = c->r[14];
    if ((int32_t)c->r[0] >= 0x00020000) {
        v = 53;
    } else {
        v = 52;
        if ((int32_t)rd32(a + act::VDEPTH) > 0x00020000)
            v = 54;
        else if ((int32_t)rd32(a + act::VDEPTH) < (int32_t)0xFFFE0000u)
            v = 55;
    }
    wr8(a + act::ACTION, v);
    c->r[4] = rd16(a + act::CHANGED);
    c->r[0] = (uint32_t)rds8(a + SLOT2);
    c->r[3] = a + act::COMMANDS;
    c->r[7] = a + act::COMMANDS + 8;
dives:
    // R4 the changed word, R0 = slot 2's completed byte, R12 = 1, R13 = 0.
    a = c->r[14];
    wr32(c->r[15], a + 300);
    if ((c->r[4] & c->r[12]) != 0) {
        if (c->r[0] == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st153::F_0609C894, 0x0609D274u, c->r[14]);
            wr8(c->r[14] + SLOT2, c->r[13]);
            goto leave;
        }
        if (rds8(a + SLOT3) == 1) {
            wr8(a + act::FACING, c->r[12]);
            GCALL_ARGS(c, st153::F_0609C894, 0x0609D286u, c->r[14]);
            wr8(c->r[14] + SLOT3, c->r[13]);
            goto leave;
        }
    }
    if ((c->r[4] & 4u) != 0) {
        if (c->r[0] == 1) {
            wr8(a + act::FACING, c->r[13]);
            GCALL_ARGS(c, st153::F_0609C8DC, 0x0609D298u, c->r[14]);
            wr8(c->r[14] + SLOT2, c->r[13]);
            goto leave;
        }
        if (rds8(a + SLOT3) == 1) {
            wr8(a + act::FACING, c->r[12]);
            GCALL_ARGS(c, st153::F_0609C8DC, 0x0609D2ACu, c->r[14]);
            wr8(c->r[14] + SLOT3, c->r[13]);
            goto leave;
        }
    }
    // The shots on a newly pressed button: the single shot's starter runs here, after the jump to it.
    c->r[4] = rd16(c->r[14] + act::PRESSED);
    if ((c->r[4] & c->r[12]) != 0) {
        c->r[4] = c->r[14];
        unframe(c);
        push_saves(c, st153::SAVES_0609C7C8);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C5F0, 0x0609C7D2u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609C7D8u);
        a = c->r[14];
        wr8(a + act::ACTION, 216);
        wr8(a + act::MOTION, 29);
        wr16(a + act::MODE_TIMER, 0);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::CARRY, 0);
        pop_saves(c, st153::SAVES_0609C7C8);
        RTS(c);
        return;
    }
    if ((c->r[4] & 4u) != 0) {
        c->r[4] = c->r[14];
        unframe(c);
        GJUMP(c, st153::F_0609C7F8);
        return;
    }
leave:
    unframe(c);
    RTS(c);
}

// 0609CCB0: the shot stream past its projectile's first fields (R0 = 124, R1 the shooter's X, R2 =
// 0x3800, R3 the X offset, R4 = 1, R13 the shooter, R14 the projectile, the frame and its halfwords).
// The stream's projectile from its X on (R0 = 124, R1 the shooter's X, R2 = 0x3800, R3 the X offset):
// the rest of its fields, the stats copy, the phase, then the flight at the animation's end.
SH2_ENTRY void st153_0609CCB0(sh2_ctx *c) {
    uint32_t a = c->r[13], p = c->r[14];
    wr32(p + c->r[0], c->r[1] - c->r[3]);
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * c->r[2]);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    // The X speed: sine x 5120 (negated for facing 1) / 256.
    c->r[1] = (uint32_t)rds16(c->r[15] + 4) * 5120u;
    c->r[0] = 256;
    if (rds8(a + act::FACING) != 0) {
        c->r[1] = 0u - c->r[1];
        GCALL(c, k0::F_0601B6A0, 0x0609CCEAu);
    } else {
        GCALL(c, k0::F_0601B6A0, 0x0609CD44u);
    }
    wr32(c->r[14] + act::VX, c->r[0]);
    // The height speed: -(cosine x 5120) / 256.
    c->r[1] = 0u - (uint32_t)rds16(c->r[15]) * 5120u;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609CD64u);
    a = c->r[13], p = c->r[14];
    wr32(p + act::VHEIGHT, c->r[0]);
    wr32(p + act::VDEPTH, 0);
    wr32(p + act::MOTION_WORD, 0);
    wr32(p + act::AHEIGHT, 0);
    wr32(p + act::AX, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    // The scale x 320 / 256.
    c->r[1] = (uint32_t)rds16(a + act::SCALE) * 320u;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x0609CD92u);
    a = c->r[13], p = c->r[14];
    wr16(p + act::SCALE, c->r[0]);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609CDB0u, c->r[13], c->r[14]);
    a = c->r[13];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 32);
    c->r[15] += 8;
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st153::SAVES_0609CBC0);
        GJUMP(c, st153::F_0609C704);
        return;
    }
    pop_saves(c, st153::SAVES_0609CBC0);
    RTS(c);
}
