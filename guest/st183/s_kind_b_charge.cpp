// Fighter kind B's motion mode 29, charge and release: on frame 1 each tick two charge objects and four
// effect bursts in front of the actor, a point spent, the power up by 4 and the recoil speed from it,
// and a newly pressed 0x1005 once the frame's timer has passed 1 releases; on frame 2 the released
// object on the first tick (sound 29) and the slide back with the recoil decaying by 0.25; at the
// animation's end action 9 when the points went negative, else standing.
//
// Frame: R14 to R8, PR and MACL pushed, then one longword (the sine between its call and the cosine's).
// R14 = the actor, R13 = the object description record or the released object, R12 = the angle, then
// the effect request, R5 = the cosine, R11/R10 = the charge point's X and height, R9 = 256, R8 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t EFFECT = game::EFFECT_REQUEST;

// The ordinary exit: the longword dropped, MACL, PR and R8 popped, R9 to R14 by the shared tail.
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    GJUMP(c, st183::F_0609AC66);
}

}  // namespace

// 0609A7FC: motion mode 29 of actor R4.
SH2_ENTRY void st183_0609A7FC(sh2_ctx *c) {
    uint32_t k = 0;
    push_saves(c, st183::SAVES_0609A7FC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st183::SAVES_0609A7FC);
        GJUMP(c, to);
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The first charge object at the point.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609A8D4u);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609A902u, c->r[13]);
        // The second displaced in a random direction by the size.
        GRANDOM(c, 0x0609A908u);
        GABS(c, c->r[0] & 0x3FFu, 0x0609A910u);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609A918u, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609A920u, c->r[12]);
        c->r[5] = c->r[0];
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609A934u);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609A944u);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[5], 512u, 0x0609A95Eu);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 52, 9);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609A99Eu, c->r[13]);
        // Four bursts around the point, the size x 16.0 apart.
        c->r[12] = EFFECT;
        k = rds16(SPAWN + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609A9DCu, 0x0609A9E6u);
        k = rds16(SPAWN + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609AA60u, 0x0609AA6Au);
        GCALL_ARGS(c, game::F_0606D428, 0x0609AA72u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
            (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        leave(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 2) {
        leave(c);
        return;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609AAEEu, 0x0609AAFAu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609AB06u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609AB0Eu, c->r[13] + obj::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609AB16u, c->r[13] + obj::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609AB1Eu, c->r[13] + obj::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609AB26u, c->r[13] + 196);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609ABAEu);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609ABD2u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609ABD8u, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);
    leave(c);
}
