// The first stage kind's swoop (motion mode 30): a companion object at the animation's start, a straight
// flight in frame 2 with a burst of four trails every third tick, and on reaching the floor the snap, a
// sound and six sparks. R14 = the actor; R14 to R11, PR and MACL pushed. In the flight R12 = 0 and R13 =
// the spawn request; for the sparks R11 = the spark spawner.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t COMPANION_BYTES = 320, COMPANION_LO = 0xB0, COMPANION_HI = 0x210, COMPANION_TIMER = 88;
constexpr uint32_t SPARK_SPEED = 0x0000C000u;  // 0.75 for the sparks' X and vertical speeds

enum entry_point : uint32_t {
    E_SWOOP = 0x0609AD58u,
    E_BODY = 0x0609AD60u,
    E_SPARKS = 0x0609AFD8u,
    E_SPARKS_REST = 0x0609B03Eu,
};

// (2 x facing - 1) x the X size word: the side the effects lie on.
uint32_t side_x(uint32_t a) {
    return (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
}

}  // namespace

// 0609AD58: the swoop, R4 = the actor.
// 0609AD60: its body, R0 = 88 (the end flag's offset), R14 = the actor, R14 and R13 pushed.
// 0609AFD8: the landing's request past its word +52, R0 = 54, R12 = 0, R13 = the request, R14 = the
// actor, the six saves pushed; the first spark.
// 0609B03E: the first spark's return point, R11 = the spark spawner, R12 = 0, R13 = the request, R14 =
// the actor: the other five sparks.
SH2_INNER(st111_swoop, 0x0609AD58u, 0x0609AD60u, 0x0609AFD8u, 0x0609B03Eu)
void st111_swoop(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_SWOOP: break;
    case E_BODY: goto body;
    case E_SPARKS: goto sparks;
    case E_SPARKS_REST: goto sparks_rest;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
body:
    push_saves(c, st111::SAVES_0609AD58, 2);
    if (rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st111::SAVES_0609AD58);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 0 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, COMPANION_BYTES, COMPANION_LO, COMPANION_HI, game::F_0607C83A, 0x0609ADA2u, 0x0609ADAEu);
        c->r[11] = c->r[0];
        if (c->r[11] != 0) {
            c->r[4] = c->r[11];
            GCALL(c, game::F_0606CCFC, 0x0609ADBAu);
            c->r[4] = c->r[11] + 76;
            GCALL(c, game::F_0606CD04, 0x0609ADC2u);
            c->r[4] = c->r[11] + 100;
            GCALL(c, game::F_0606CD3A, 0x0609ADCAu);
            c->r[4] = c->r[11] + 120;
            GCALL(c, game::F_0606CD5C, 0x0609ADD2u);
            c->r[4] = c->r[11] + 196;
            GCALL(c, game::F_0606CDB8, 0x0609ADDAu);
            {
                const uint32_t o = c->r[11], a = c->r[14];
                wr32(o + obj::PARENT, a);
                wr16(o + act::FRAME_TIMER, COMPANION_TIMER);
                wr8(o + act::BIT, rd8(a + act::BIT));
                wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                wr16(o + act::SCALE, rd16(a + act::SCALE));
                wr8(o + act::FACING, rd8(a + act::FACING));
                wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                wr32(a + act::STATUS_OBJ, o);
            }
            GCALL_ARGS(c, game::F_0606F434, 0x0609AE06u, c->r[14], c->r[11]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 2) goto exit;
    c->r[12] = 0;
    c->r[13] = REQ;
    if (rd8(c->r[14] + act::FACING) == 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 3, 0x0609AE40u);
    if (c->r[0] == 0) {
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 42, 2u * rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 8);
        wr8(c->r[13] + 54, c->r[12]);
        wr16(c->r[13] + 50, 0x1840);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 0x4800u * side_x(c->r[14]));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
        GCALL_ARGS(c, game::F_060780CA, 0x0609AEA4u, c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 0x1800u * side_x(c->r[14]));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - 0x4000u * (uint32_t)rds16(c->r[14] + act::SCALE_Y));
        GCALL_ARGS(c, game::F_060780CA, 0x0609AED4u, c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - 0x4000u * (uint32_t)rds16(c->r[14] + act::SCALE_Y));
        GCALL_ARGS(c, game::F_060780CA, 0x0609AEF4u, c->r[13]);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + 0x800u * side_x(c->r[14]));
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - 0x2800u * (uint32_t)rds16(c->r[14] + act::SCALE_Y));
        GCALL_ARGS(c, game::F_060780CA, 0x0609AF24u, c->r[13]);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto exit;
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AF48u, 23);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 24, SPARK_SPEED);
    wr32(c->r[13] + 20, SPARK_SPEED);
    wr32(c->r[13] + 16, SPARK_SPEED);
    wr16(c->r[13] + 42, 2u * rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + 52, 66);
    c->r[0] = 54;
sparks:
    wr8(c->r[13] + c->r[0], c->r[12]);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 0x800u * side_x(c->r[14]));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    c->r[11] = game::F_060787A4;
    GCALL_ARGS(c, c->r[11], 0x0609B03Eu, c->r[13]);
sparks_rest:
    GCALL_ARGS(c, c->r[11], 0x0609B044u, c->r[13]);
    GCALL_ARGS(c, c->r[11], 0x0609B04Au, c->r[13]);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - 0x4000u * side_x(c->r[14]));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    GCALL_ARGS(c, c->r[11], 0x0609B076u, c->r[13]);
    GCALL_ARGS(c, c->r[11], 0x0609B07Cu, c->r[13]);
    GCALL_ARGS(c, c->r[11], 0x0609B082u, c->r[13]);
exit:
    pop_saves(c, st111::SAVES_0609AD58);
    RTS(c);
}
