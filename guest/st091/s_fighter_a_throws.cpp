// The first fighter kind's motion modes 28 (two companions, at animation frames 4 and 6) and 29 (the
// charged shot: the charge at frame 1 with its sparks and crossed trails, the shot at frame 2, the
// recoil that runs on every call but the end and the release).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, TRAIL = game::EFFECT_REQUEST;

// One companion of the actor R14 into R13 (R12 = 0): a 320-byte object of GAME.BIN's large-object
// handler `ahead` x scale in front of the actor, its blocks cleared, its fields, the stat copy and
// sound 34. Nothing when no run is free. `ret` is the first return point; the others follow it.
#define COMPANION_TASK(c, ahead, turn, ret)                                                                  \
    do {                                                                                                     \
        GNEW_TASK((c), 320, 176, 528, game::F_0607B5EA, (ret), (ret) + 10u);                                 \
        (c)->r[13] = (c)->r[0];                                                                              \
        if ((c)->r[13] != 0) {                                                                               \
            GCALL_ARGS((c), game::F_0606CCFC, (ret) + 20u, (c)->r[13]);                                      \
            GCALL_ARGS((c), game::F_0606CD04, (ret) + 28u, (c)->r[13] + act::ANIM);                          \
            GCALL_ARGS((c), game::F_0606CD3A, (ret) + 36u, (c)->r[13] + act::BOXES);                         \
            GCALL_ARGS((c), game::F_0606CD5C, (ret) + 44u, (c)->r[13] + act::POS);                           \
            GCALL_ARGS((c), game::F_0606CDB8, (ret) + 52u, (c)->r[13] + act::STATUS_OBJ);                    \
            stage_throw_head((c), (c)->r[14], (c)->r[13], (ahead));                                          \
            stage_throw_body((c), (c)->r[14], (c)->r[13], (c)->r[12]);                                       \
            stage_throw_tail((c)->r[14], (c)->r[13], (c)->r[12], (turn));                                    \
            wr8((c)->r[13] + obj::SAVED_SIDE, rd8((c)->r[14] + act::SAVED_SIDE));                            \
            wr32((c)->r[13] + obj::PARENT, (c)->r[14]);                                                      \
            GCALL_ARGS((c), game::F_0606F434, (ret) + 0xA0u, (c)->r[14], (c)->r[13]);                        \
            GCALL_ARGS((c), k0::F_060082B4, (ret) + 0xA8u, 34u);                                             \
        }                                                                                                    \
    } while (0)

}  // namespace

// Mode 28 from its entries; 0609A860 is entered with the frame pushed and T = (the frame timer is 0).
// 0609A734: motion mode 28 of actor R4: a companion on the first tick of frame 4 (48.0 x scale ahead) or
// of frame 6 (64.0 x scale ahead); standing once the animation has ended.
// 0609A860: frame 6 of mode 28 (T = the frame timer is 0): the second companion, then the end test.
SH2_INNER(st091_pair, 0x0609A734u, 0x0609A860u)
void st091_pair(sh2_ctx *c, uint32_t entry) {
    const bool at_six = entry == 0x0609A860u;
    const sh2_saves &S = st091::SAVES_0609A734;
    if (at_six) goto six;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        COMPANION_TASK(c, 0x3000u, 0x0080u, 0x0609A754u);
    } else if (rd8(c->r[14] + act::FRAME) == 6) {
        c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
    six:
        if (c->t) COMPANION_TASK(c, 0x4000u, 0x0380u, 0x0609A86Cu);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, S);
    if (c->r[0] == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}

namespace {

enum shot_entry : uint32_t {
    // 0609A9BC: motion mode 29 of actor R4, the charged shot.
    S_START = 0x0609A9BCu,
    // 0609AC66: the release test of the charging call (R1 = the newly pressed word, R3 = 0x1005).
    S_RELEASE = 0x0609AC66u,
    // 0609AD0C: the shot's fields from its position on (R13 = the shot, R3 = scale, R2 = 2 x facing - 1).
    S_FIELDS = 0x0609AD0Cu,
    // 0609AD60: the shot's size, lifetime, bytes and owner, the stat copy, sound 29 and the recoil.
    S_SIZE = 0x0609AD60u,
};

const sh2_saves &V = st091::SAVES_0609A9BC;

void shot_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

}  // namespace

// Mode 29 from its entries. The inner entries take the whole frame with its local word and R14 = the
// actor, R8 = 0, R9 = 256; 0609AC66 also R1 = the newly pressed word and R3 = 0x1005; 0609AD0C and
// 0609AD60 R13 = the shot, R3 = the actor's scale, R2 = 2 x facing - 1 and R0 = 124.
SH2_INNER(st091_charged_shot, 0x0609A9BCu, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD60u)
void st091_charged_shot(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_START: break;
    case S_RELEASE: goto release;
    case S_FIELDS: goto fields;
    case S_SIZE: goto size;
    }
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
        // The first spark at the point in front, its size q = charge x scale / 256.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609AA2Eu);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609AA56u, c->r[13]);
        // The second one q x 256 away from it in a random direction.
        GRANDOM(c, 0x0609AA5Cu);
        GABS(c, c->r[0] & 0x3FFu, 0x0609AA64u);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609AA6Cu, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609AA74u, c->r[12]);
        c->r[12] = c->r[0];
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609AA84u);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609AA98u);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609AAB4u);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr8(SPAWN + 52, 9);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609AB14u, c->r[13]);
        // Two crossed trails through the point, q x 16.0 each way, each drawn twice.
        c->r[12] = TRAIL;
        {
            const uint32_t k = rds16(c->r[13] + 42) * 0x1000u;
            STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609AB6Au, 0x0609AB72u);
        }
        {
            const uint32_t k = rds16(c->r[13] + 42) * 0x1000u;
            STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609ABCAu, 0x0609ABD2u);
        }
        // One point paid, the charge up by 4, the push-back -(charge / 32) whole.
        GCALL_ARGS(c, game::F_0606D428, 0x0609ABDEu, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1) {
            c->r[1] = rd16(c->r[14] + act::PRESSED);
            c->r[3] = 0x1005;
        release:
            if ((c->r[1] & c->r[3]) != 0) {
                wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
                wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
                return shot_leave(c);
            }
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609AC8Au, 0x0609AC94u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609AC9Eu, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609ACA6u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609ACAEu, c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609ACB6u, c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609ACBEu, c->r[13] + act::STATUS_OBJ);
            wr8(c->r[13] + obj::KIND, 1);
            wr8(c->r[13] + obj::ANIMATION, 15);
            wr8(c->r[13] + obj::STEP, 43);
            wr16(c->r[13] + obj::COLOUR, 0x1850);
            c->r[3] = rds16(c->r[14] + act::SCALE);
            c->r[2] = 2u * rds8(c->r[14] + act::FACING) - 1u;
            c->r[0] = act::X;
        fields:
            // The shot at the point in front (recomputed from R2 and R3), still, but its X acceleration.
            c->macl = (uint32_t)((int32_t)(int16_t)c->r[2] * (int32_t)(int16_t)c->r[3]);
            c->r[11] = rd32(c->r[14] + c->r[0]) - c->macl * 0x3C00u;
            c->macl = c->r[3] * 0x2C00u;
            c->r[10] = rd32(c->r[14] + act::HEIGHT) - c->macl;
            wr32(c->r[13] + obj::X, c->r[11]);
            wr32(c->r[13] + obj::HEIGHT, c->r[10]);
            wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + obj::VDEPTH, c->r[8]);
            wr32(c->r[13] + obj::VHEIGHT, c->r[8]);
            wr32(c->r[13] + obj::VX, c->r[8]);
            wr32(c->r[13] + obj::AX, 0x00001000u);
            wr32(c->r[13] + obj::ADEPTH, c->r[8]);
            wr32(c->r[13] + obj::AHEIGHT, c->r[8]);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        size:
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609AD70u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609ADA2u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609ADAAu, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);
    shot_leave(c);
}

#undef COMPANION_TASK
