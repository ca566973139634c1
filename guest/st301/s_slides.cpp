// The two slide moves of the stage's own kind with their sparks: the first throws a pair behind and in
// front every fourth tick and stands the actor with an immediate re-choice at the end; the second throws
// one in front with sound 54 every tick and drops the actor into the fall at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

// The slide: X by the speed along the facing (R3 = the facing, R4 = the speed), then the acceleration.
void slide(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (c->r[3] == 0)
        wr32(a + act::X, rd32(a + act::X) + c->r[4]);
    else
        wr32(a + act::X, rd32(a + act::X) - c->r[4]);
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
}

}  // namespace

// 0609A7C4: R4 = the actor; R14 = the actor, R13 = the spawn request.
// 0609A860: the slide and the end (R3 = the facing, sign-extended, R4 = the speed).
SH2_INNER(st301_spark_slide, st301::F_0609A7C4, st301::F_0609A860)
void st301_spark_slide(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609A860) goto slide_step;
    push_saves(c, st301::SAVES_0609A7C4);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609A7D8u);
    if (c->r[0] == 0) {
        const uint32_t side = (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                         (int32_t)rds16(c->r[14] + act::SCALE)) *
                                  5u
                              << 10;
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + side);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 50, 0x1840);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060783EC, 0x0609A82Eu, c->r[13]);
        {
            const uint32_t s2 = (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                           (int32_t)rds16(c->r[14] + act::SCALE)) *
                                    5u
                                << 10;
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - s2);
        }
        GCALL_ARGS(c, game::F_060783EC, 0x0609A852u, c->r[13]);
    }
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[4] = rd32(c->r[14] + act::VX);
slide_step:
    slide(c);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, 0x0609A88Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, st301::SAVES_0609A7C4);
    RTS(c);
}

// 0609A8A6: R4 = the actor: the fall at the end; else sound 54, a spark in front and the slide.
SH2_ENTRY void st301_0609A8A6(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609A8A6);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609A8A6);
        GJUMP(c, game::F_0606AD8C);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609A8BEu, 54u);
    {
        const uint32_t side = (uint32_t)((2 * (int32_t)rd8(c->r[14] + act::FACING) - 1) *
                                         (int32_t)rds16(c->r[14] + act::SCALE_X));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (side << 11));
        wr32(c->r[13] + 8,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3400));
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        wr32(c->r[13] + 16, 0x00010000u);
        wr32(c->r[13] + 20, 0x00010000u);
        wr32(c->r[13] + 24, 0x00010000u);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 66);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, 0x1840);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    }
    GCALL_ARGS(c, game::F_060787A4, 0x0609A93Cu, c->r[13]);
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[4] = rd32(c->r[14] + act::VX);
    slide(c);
    pop_saves(c, st301::SAVES_0609A8A6);
    RTS(c);
}
