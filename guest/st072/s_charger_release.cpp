// The charger kind's two releases of its charge (motion modes 29 and 30): on the first tick of the second
// animation frame a flash in front of the actor, six small effects thrown out at random speeds and sound
// effect 40; sixteen ticks later, in mode 30, a projectile whose start distance grows with the charge.
// Mode 29's head and its projectile lie with the charge; its burst is the one here.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;  // the effects' spawn request
constexpr uint32_t FACTOR = act::AX;           // s32 the release distance factor (the charge + 64)
constexpr uint32_t SHOT_SIZE = 320;
constexpr uint32_t BURST = 6;  // effects after the flash, laid out three to a pass

// Return points of one pass of the burst loop: per effect its two draws, the remainder and the spawn.
struct effect_rets {
    uint32_t draw1, rem, draw2, spawn;
};
struct burst_rets {
    uint32_t flash;
    effect_rets fx[3];
    uint32_t sound;
};
constexpr burst_rets MODE29{0x0609E03Au,
                            {{0x0609E048u, 0x0609E050u, 0x0609E062u, 0x0609E06Eu},
                             {0x0609E088u, 0x0609E090u, 0x0609E0A2u, 0x0609E0AEu},
                             {0x0609E0C8u, 0x0609E0D0u, 0x0609E0E2u, 0x0609E0EEu}},
                            0x0609E0FEu};
constexpr burst_rets MODE30{0x0609E31Au,
                            {{0x0609E348u, 0x0609E350u, 0x0609E362u, 0x0609E370u},
                             {0x0609E388u, 0x0609E390u, 0x0609E3A2u, 0x0609E3B0u},
                             {0x0609E3C8u, 0x0609E3D0u, 0x0609E3E2u, 0x0609E3F0u}},
                            0x0609E400u};

int32_t scale(const sh2_ctx *c) {
    return rds16(c->r[14] + act::SCALE);
}
int32_t facing_sign(const sh2_ctx *c) {
    return 2 * rds8(c->r[14] + act::FACING) - 1;
}

void release_done(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609E214);
    RTS(c);
}

// The random part of one effect: +16 = (r1 mod 384 - 192) x s, +20 = -((r2 AND 255) x s).
#define EFFECT_SPEEDS(c, rt)                                                                                 \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (rt).draw1);                                                                  \
        (c)->r[1] = (c)->r[0];                                                                               \
        (c)->r[0] = (c)->r[10];                                                                              \
        GCALL((c), k0::F_0601B86C, (rt).rem);                                                                \
        (c)->macl = ((c)->r[0] + (c)->r[11]) * (uint32_t)scale(c);                                           \
        wr32((c)->r[13] + 16, (c)->macl);                                                                    \
        GCALL((c), (c)->r[12], (rt).draw2);                                                                  \
        (c)->macl = ((c)->r[0] & (c)->r[9]) * (uint32_t)scale(c);                                            \
        wr32((c)->r[13] + 20, 0u - (c)->macl);                                                               \
    } while (0)

// The spawn of one effect with its fall speed in +32, then the counter down by one.
#define EFFECT_SPAWN(c, fall, ret)                                                                           \
    do {                                                                                                     \
        wr32((c)->r[13] + 32, (fall));                                                                       \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[8], (ret));                                                                        \
        wr32((c)->r[15], rd32((c)->r[15]) - 1u);                                                             \
    } while (0)

enum burst_from { B_REST, B_FX1_SPAWN, B_FX2_SPAWN, B_FX3_SPAWN };

// The burst from the request's +32 on (R2 = 0, R13 = the request, R14 = the actor, the frame): the
// flash, the six effects, sound effect 40; then mode 29's projectile test (0609DF96) or mode 30's.
void mode_30_shot(sh2_ctx *c);

void burst(sh2_ctx *c, bool mode_29, burst_from from) {
    const burst_rets &r = mode_29 ? MODE29 : MODE30;
    switch (from) {
    case B_REST: break;
    case B_FX1_SPAWN: goto fx1_spawn;
    case B_FX2_SPAWN: goto fx2_spawn;
    case B_FX3_SPAWN: c->r[3] <<= 2; goto fx3_spawn;
    }
    wr32(c->r[13] + 32, c->r[2]);
    wr32(c->r[13] + 28, c->r[2]);
    wr32(c->r[13] + 24, c->r[2]);
    wr32(c->r[13] + 20, c->r[2]);
    wr32(c->r[13] + 16, c->r[2]);
    wr16(c->r[13] + 42, scale(c));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr16(c->r[13] + 50, mode_29 ? 0x1850u : 0x1840u);
    wr8(c->r[13] + 52, 17);
    wr8(c->r[13] + 54, 0);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, r.flash);
    wr8(c->r[13] + 52, 22);
    wr8(c->r[13] + 54, 1);
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr32(c->r[15], BURST);
    c->r[8] = game::F_06077FFC;
    c->r[9] = 255;
    c->r[10] = 384;
    c->r[11] = 0xFFFFFF40u;  // -192
    c->r[12] = k0::F_06012336;
pass:
    EFFECT_SPEEDS(c, r.fx[0]);
    c->r[2] = (uint32_t)scale(c) << 4;
fx1_spawn:
    EFFECT_SPAWN(c, c->r[2], r.fx[0].spawn);
    EFFECT_SPEEDS(c, r.fx[1]);
    c->r[3] = (uint32_t)scale(c) << 4;
fx2_spawn:
    EFFECT_SPAWN(c, c->r[3], r.fx[1].spawn);
    EFFECT_SPEEDS(c, r.fx[2]);
    c->r[3] = (uint32_t)scale(c) << 4;
fx3_spawn:
    EFFECT_SPAWN(c, c->r[3], r.fx[2].spawn);
    if (rd32(c->r[15]) != 0) goto pass;
    GCALL_ARGS(c, k0::F_060082B4, r.sound, 40);
    if (mode_29) {
        GJUMP(c, st072::F_0609DF96);
        return;
    }
    mode_30_shot(c);
}

// Mode 30's projectile test: on the sixteenth tick of frame 1 a projectile with handler 0607DBEE, its
// distance in front of the actor from the release factor, then sound effect 32.
void mode_30_shot(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 16) return release_done(c);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609E41Cu, SHOT_SIZE);
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, 0x0609E42Cu, 0xB0u, 0x210u, c->r[6], game::F_0607DBEE);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return release_done(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E43Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E442u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E44Au, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E452u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609E45Au, c->r[13] + 196);
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + act::COLOUR, 0x1840);
    c->macl = (uint32_t)facing_sign(c) * rd32(a + FACTOR) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
    wr32(o + act::X, rd32(a + act::X) - (c->macl << 8));
    wr32(o + act::HEIGHT, 0);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, 0x00040000u);
    wr32(o + act::MOTION_WORD, 0);
    wr32(o + act::AHEIGHT, 0);
    wr32(o + act::AX, 0);
    wr32(o + act::VDEPTH, 0);
    wr32(o + act::VHEIGHT, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr16(o + act::MODE_TIMER, 32);
    wr16(o + 176, 0);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + 261, rd8(a + 261));
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609E4CEu, c->r[14], c->r[13]);
    c->r[4] = 32;
    c->r[15] += 4;
    pop_saves(c, st072::SAVES_0609E214);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 0609E214: motion mode 30 of actor R4.
// Mode 30, one frame: standing at the animation's end; the burst on the first tick of frame 1, the
// projectile on its sixteenth.
SH2_ENTRY void st072_0609E214(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609E214);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {  // R4 is still the actor
        c->r[15] += 4;
        pop_saves(c, st072::SAVES_0609E214);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return mode_30_shot(c);
    c->r[13] = REQ;
    const int32_t s = scale(c);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (uint32_t)facing_sign(c) * (uint32_t)s * 0x3E00u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)s * 0x4600u);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[2] = 0;
    wr32(c->r[13] + 36, c->r[2]);
    burst(c, false, B_REST);
}
// 0609E36E: mode 30's burst loop at the first effect of a pass: its fall speed R2 = s x 16 stored and
// the effect spawned (R4 = R13 = the request, R8 = the spawn, R9 = 255, R10 = 384, R11 = -192, R12 = the
// random service, R14 = the actor, the counter at SP and the frame in place).
SH2_ENTRY void st072_0609E36E(sh2_ctx *c) {
    burst(c, false, B_FX1_SPAWN);
}
// 0609E3AE: the same at the second effect of a pass (R3 = s x 16).
SH2_ENTRY void st072_0609E3AE(sh2_ctx *c) {
    burst(c, false, B_FX2_SPAWN);
}
// 0609DFD6: mode 29's burst from the request's +32 on (R0 = 132, R2 = 0, R13 = the request, R14 = the
// actor, the frame of mode 29 with its counter word in place; +4, +8, +12 and +36 written); it ends in
// mode 29's projectile test.
SH2_ENTRY void st072_0609DFD6(sh2_ctx *c) {
    burst(c, true, B_REST);
}
// 0609E0E8: mode 29's burst loop at the third effect of a pass: R3 = s x 4 made the fall speed s x 16,
// stored and the effect spawned (registers as for 0609E36E).
SH2_ENTRY void st072_0609E0E8(sh2_ctx *c) {
    burst(c, true, B_FX3_SPAWN);
}

#undef EFFECT_SPEEDS
#undef EFFECT_SPAWN
