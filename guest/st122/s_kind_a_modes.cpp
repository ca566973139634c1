// Kind A's motion modes: 26 (the leap) and 27 (the lunge) are other stages' code at the stage's own
// addresses; 28 (two projectiles at animation frames 4 and 6) is held; 29 is the charged burst (the
// charge at frame 1 with its effect objects and crossed effects, the projectile at frame 2 and the slide
// back). The record work is the leaper's (guest/common/stage_leaper.h).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609E12C: mode 26, the leap and its landing.
SH2_SAME(0x0609E12C, st081_0609CAAC)
// 0609E244: mode 27, the lunge that slows down.
SH2_SAME(0x0609E244, st013_0609AE6C)

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

// A projectile's blocks cleared (R13 = the object), the calls returning from `ret` on by 8 bytes.
#define PROJECTILE_BLOCKS(c, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + act::ANIM);                               \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + act::BOXES);                             \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + act::POS);                               \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + act::STATUS_OBJ);                        \
    } while (0)

const sh2_saves &V = st122::SAVES_0609E530;

void burst_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

}  // namespace

// Mode 29 from its start, or from the release frame (the whole frame with its local word, R14 = the
// actor, R8 = 0, R9 = 256, T = the frame timer is 0).
// 0609E2A8: motion mode 28 (the twin throw), with its entries 0609E36E and 0609E3AE, is held through the
// module's map (guest/common/stage_held_kind_a_throws.cpp).
// 0609E530: motion mode 29, the charged burst.
// 0609E818: the release frame (T = the frame timer is 0): the projectile, then the slide.
SH2_INNER(st122_charged_burst, 0x0609E530u, 0x0609E818u)
void st122_charged_burst(sh2_ctx *c, uint32_t entry) {
    const bool release = entry == 0x0609E818u;
    uint32_t k = 0;
    if (release) goto release_frame;
    push_saves(c, V);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, V);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[9] = 256;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        // The first effect object at the point in front, its size the radius r.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609E5B8u);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609E5E0u, c->r[13]);
        // The second one the radius away in a random direction.
        GRANDOM(c, 0x0609E5E6u);
        GABS(c, c->r[0] & 0x3FFu, 0x0609E5EEu);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609E5F6u, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609E5FEu, c->r[12]);
        c->r[12] = c->r[0];
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609E60Eu);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609E622u);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609E63Eu);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 52, 9);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609E6CAu, c->r[13]);
        // Four effects across the point, r x 16.0 each way.
        c->r[12] = EFFECT;
        k = rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609E740u, 0x0609E748u);
        k = rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609E7A0u, 0x0609E7A8u);
        GCALL_ARGS(c, game::F_0606D428, 0x0609E7B4u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
            (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        return burst_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return burst_leave(c);
    c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
release_frame:
    if (c->t) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609E858u, 0x0609E862u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            PROJECTILE_BLOCKS(c, 0x0609E870u);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609E924u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609E956u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E95Eu, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);
    burst_leave(c);
}

#undef PROJECTILE_BLOCKS
