// Kind A's motion modes: 26 (the leap) and 27 (the lunge) are other stages' code at the stage's own
// addresses; 28 throws two projectiles (animation frames 4 and 6) and 29 is the charged burst (the
// charge at frame 1 with its effect objects and crossed effects, the projectile at frame 2 and the slide
// back). The record work is the leaper's (guest/common/stage_leaper.h).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

void st013_0609AE6C(sh2_ctx *c);
void st081_0609CAAC(sh2_ctx *c);

// 0609E12C: mode 26, the leap and its landing.
SH2_SAME(0x0609E12C, st081_0609CAAC)
// 0609E244: mode 27, the lunge that slows down.
SH2_SAME(0x0609E244, st013_0609AE6C)

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

enum pair_entry { P_START, P_FIRST_REST, P_FIRST_OWNER };

// A projectile's blocks cleared (R13 = the object), the calls returning from `ret` on by 8 bytes.
#define PROJECTILE_BLOCKS(c, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + act::ANIM);                               \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + act::BOXES);                             \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + act::POS);                               \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + act::STATUS_OBJ);                        \
    } while (0)

// Mode 28 from its entries (R14 = the actor, R13 = the object, R12 = 0 under the frame inside): the first
// projectile on the first tick of frame 4, 48.0 x scale ahead; the second on the first tick of frame 6,
// 64.0 x scale ahead; each with the stat copy and sound 34, none when no run is free; standing once the
// animation ends.
void twin_throw(sh2_ctx *c, pair_entry e) {
    const sh2_saves &S = st122::SAVES_0609E2A8;
    switch (e) {
    case P_START: break;
    case P_FIRST_REST: goto first_rest;
    case P_FIRST_OWNER: goto first_owner;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609E2C8u, 0x0609E2D2u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            PROJECTILE_BLOCKS(c, 0x0609E2DCu);
            stage_throw_head(c, c->r[14], c->r[13], 0x3000u);
            c->macl = rds16(c->r[14] + act::SCALE) * 0x3800u;
            wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
            wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr32(c->r[13] + obj::VX, rd32(c->r[14] + act::VX));
            wr32(c->r[13] + obj::VDEPTH, c->r[12]);
            c->r[0] = obj::VHEIGHT;
            c->r[1] = 0x0080u;
        first_rest:
            wr32(c->r[13] + c->r[0], c->r[12]);
            {
                const uint32_t s = rds16(c->r[14] + act::SCALE);
                wr32(c->r[13] + obj::ADEPTH, c->r[12]);
                wr32(c->r[13] + obj::AHEIGHT, c->r[12]);
                wr32(c->r[13] + obj::AX, c->r[12]);
                wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
                wr16(c->r[13] + obj::HEADING, c->r[1]);
                wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
                wr16(c->r[13] + obj::SCALE, s + (uint32_t)((int32_t)s / 2));
                wr16(c->r[13] + obj::LIFE, 64);
            }
            c->r[0] = obj::BIT;
            wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
            c->r[3] = game::F_0606F434;
            c->r[5] = c->r[13];
        first_owner:
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, c->r[3], 0x0609E3BCu);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E3C4u, 34u);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609E3EAu, 0x0609E3F4u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            PROJECTILE_BLOCKS(c, 0x0609E3FEu);
            stage_throw_head(c, c->r[14], c->r[13], 0x4000u);
            stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
            stage_throw_tail(c->r[14], c->r[13], c->r[12], 0x0380u);
            wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609E500u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609E508u, 34u);
        }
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

const sh2_saves &V = st122::SAVES_0609E530;

void burst_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

// Mode 29 from its start, or from the release frame (the whole frame with its local word, R14 = the
// actor, R8 = 0, R9 = 256, T = the frame timer is 0).
void charged_burst(sh2_ctx *c, bool release) {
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

}  // namespace

// 0609E2A8: motion mode 28, the twin throw.
SH2_ENTRY void st122_0609E2A8(sh2_ctx *c) {
    twin_throw(c, P_START);
}
// 0609E36E: the first projectile's fields from its vertical speed on (R0 = 140, R1 = its heading 128).
SH2_ENTRY void st122_0609E36E(sh2_ctx *c) {
    twin_throw(c, P_FIRST_REST);
}
// 0609E3AE: the first projectile from its side byte on (R3 = the stat copy, R5 = the object): the owner,
// the stat copy, sound 34, then the rest of the frame.
SH2_ENTRY void st122_0609E3AE(sh2_ctx *c) {
    twin_throw(c, P_FIRST_OWNER);
}
// 0609E530: motion mode 29, the charged burst.
SH2_ENTRY void st122_0609E530(sh2_ctx *c) {
    charged_burst(c, false);
}
// 0609E818: the release frame (T = the frame timer is 0): the projectile, then the slide.
SH2_ENTRY void st122_0609E818(sh2_ctx *c) {
    charged_burst(c, true);
}
