// The second kind's motion mode 29, the charged shot of action 221: at animation frame 1 the charge (two
// glow objects, the second a random point on a circle growing with the charge, four sparks across the
// charge point, a point spent, the charge up by 4 and the push-back from it, the release by a button once
// the frame has been shown twice); at frame 2's first update the shot sized by the charge; every other
// update that does not end the action the slide step (the push-back dying out, the frame stepped by hand
// while the speed lies in 0 to 1.0); at the animation's end standing, or action 9 with the points below
// zero. The record work is the leaper's (guest/common/stage_leaper.h).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

enum shot_entry : uint32_t {
    // 0609CCD0: motion mode 29, R4 = the actor.
    S_START = 0x0609CCD0u,
    // 0609CDD6: past the first glow object (R13 = the description record, R11/R10 = the charge point).
    S_FIRST_GLOW = 0x0609CDD6u,
    // 0609CE74: past the second glow object (the same registers, R0 = 42): the sparks on.
    S_SECOND_GLOW = 0x0609CE74u,
    // 0609D088: the shot's size stored from R0 at R1 (R5 = R13 = the shot), then the rest of the shot.
    S_SIZED = 0x0609D088u,
};

// The frame's longword released and the saves popped, the return.
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st212::SAVES_0609CCD0);
    RTS(c);
}
// The slide step, then the return.
void slide(sh2_ctx *c) {
    stage_leaper_recoil(c->r[14]);
    leave(c);
}

// The charge x the scale, the numerator of the size (charge x scale / 256).
uint32_t size_num(uint32_t a) {
    return (uint32_t)((int32_t)rds16(a + act::SCALE) * (int32_t)rd32(a + act::MOTION_WORD));
}

}  // namespace

// From its entries: R14 = the actor, R13 = the description record or the shot, R11/R10 = the charge
// point, R9 = 256, R8 = 0, the whole frame and its longword (the sine) on the stack.
SH2_INNER(st212_charged_shot, 0x0609CCD0u, 0x0609CDD6u, 0x0609CE74u, 0x0609D088u)
void st212_charged_shot(sh2_ctx *c, uint32_t e) {
    uint32_t k = 0;
    switch (e) {
    case S_START: break;
    case S_FIRST_GLOW: goto first_glow;
    case S_SECOND_GLOW: goto second_glow;
    case S_SIZED: goto sized;
    }
    push_saves(c, st212::SAVES_0609CCD0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st212::SAVES_0609CCD0);
        GJUMP(c, c->r[2]);
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The first glow object at the charge point, sized by the charge.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = DESC;
        wr32(DESC + 4, c->r[11]);
        wr32(DESC + 8, c->r[10]);
        wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, size_num(c->r[14]), c->r[9], 0x0609CDA6u);
        wr16(DESC + 42, c->r[0]);
        wr8(DESC + 52, 11);
        wr8(DESC + 54, c->r[8]);
        wr16(DESC + 50, 0x1850);
        wr8(DESC + 55, rd8(c->r[14] + act::FACING));
        wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_060780CA, st212::F_0609CDD6, c->r[13]);
    first_glow:
        // The second one at a random point of the circle of radius size around it.
        GRANDOM(c, 0x0609CDDEu);
        GABS(c, c->r[0] & 0x3FFu, 0x0609CDE6u);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609CDEEu, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609CDF6u, c->r[12]);
        c->r[12] = c->r[0];
        GDIVIDE(c, size_num(c->r[14]), c->r[9], 0x0609CE06u);
        wr16(DESC + 42, c->r[0]);
        GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[15]), 512u, 0x0609CE1Au);
        wr32(DESC + 4, c->r[11] + c->r[0] * (uint32_t)(int32_t)rds16(DESC + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609CE36u);
        wr32(DESC + 8, c->r[10] - c->r[0] * (uint32_t)(int32_t)rds16(DESC + 42) * c->r[9]);
        wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
        wr8(DESC + 52, 9);
        wr8(DESC + 54, c->r[8]);
        wr16(DESC + 50, 0x1850);
        wr8(DESC + 55, rd8(c->r[14] + act::FACING));
        wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        c->r[0] = 42;
        GCALL_ARGS(c, game::F_060780CA, st212::F_0609CE74, c->r[13]);
    second_glow:
        // Four sparks across the charge point, size x 16.0 each way: along X, then along the height.
        c->r[12] = EFFECT;
        k = (uint32_t)(int32_t)rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609CEB0u, 0x0609CEB8u);
        k = (uint32_t)(int32_t)rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609CF10u, 0x0609CF18u);
        GCALL_ARGS(c, game::F_0606D428, 0x0609CF24u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4u);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
            (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            return leave(c);
        }
        return slide(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 2 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return slide(c);
    // The shot: a 320-byte object of GAME.BIN's large-object handler, none when no run is free.
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609CFA2u, 0x0609CFACu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return slide(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609CFB6u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609CFBEu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609CFC6u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609CFCEu, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609CFD6u, c->r[13] + act::STATUS_OBJ);
    stage_leaper_spark_point(c, c->r[14]);
    stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
    c->r[5] = c->r[13];
    GDIVIDE(c, size_num(c->r[14]), c->r[9], st212::F_0609D088);
    c->r[1] = c->r[13] + obj::SCALE;
sized:
    wr16(c->r[1], c->r[0]);
    stage_leaper_shot_tail(c->r[14], c->r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609D0BAu, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609D0C2u, 29u);
    slide(c);
}
