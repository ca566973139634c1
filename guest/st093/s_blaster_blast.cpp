// The blaster fighter's motion mode 29, the charged blast: in animation frame 1 a charge at a point 60.0
// ahead and 44.0 above (two sparks, a cross of spark effects, a gauge point a tick, the charge counter
// up by 4 and the recoil with it) until a release button from the third tick on; in frame 2 the blast
// (a 320-byte child scaled by the charge) on the frame's first tick and the slide back under the recoil,
// which runs out at 0.25 a tick; at the animation's end standing, or exhaustion with a negative gauge.
//
// Registers: R14 = the actor, R13 = a record or the blast, R11 and R10 = the charge point's X and
// height, R9 = 256, R8 = 0; one stack word of locals.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;
constexpr uint32_t PRESSED = 420, LIFE = 182;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st093::SAVES_0609D7AC);
    RTS(c);
}
// The spark effects between two points.
#define STREAK(c, ax_, ah_, bx_, bh_, d_, ret1, ret2)                                                        \
    do {                                                                                                     \
        wr32(FX + 0, (ax_)), wr32(FX + 4, (ah_)), wr32(FX + 8, (d_));                                        \
        wr32(FX + 12, (bx_)), wr32(FX + 16, (bh_)), wr32(FX + 20, (d_));                                     \
        wr16(FX + 26, 4);                                                                                    \
        wr16(FX + 24, 0x1852);                                                                               \
        GCALL_ARGS((c), game::F_0606F9C2, (ret1), FX);                                                       \
        wr16(FX + 24, 0x1854);                                                                               \
        GCALL_ARGS((c), game::F_0606F9C2, (ret2), FX);                                                       \
    } while (0)

}  // namespace

// 0609D7AC: the charged blast, actor R4. 0609D8A0: the first spark's facing (R0 = 55, R2 = the facing,
// R13 = the description) and the rest of the charging tick. 0609DAD0: the blast's last block clear
// (R4 = 196, R13 = the blast) and its first fields. 0609DAF0: its fields from the facing (R0 = 187), its
// stats and sound, then the slide.
SH2_INNER(st093_charged_blast, 0x0609D7ACu, 0x0609D8A0u, 0x0609DAD0u, 0x0609DAF0u)
void st093_charged_blast(sh2_ctx *c, uint32_t e) {
    int32_t sc = 0, s = 0, r = 0, sn = 0, cs = 0, d = 0, v = 0;
    uint32_t hd = 0;
    switch (e) {
    case 0x0609D8A0u: goto first_spark_facing;
    case 0x0609DAD0u: goto blast_last_clear;
    case 0x0609DAF0u: goto blast_facing;
    default: break;
    }
    push_saves(c, st093::SAVES_0609D7AC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[9] = 256, c->r[8] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const uint32_t next = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st093::SAVES_0609D7AC);
        GJUMP(c, next);
    }
    if (rd8(c->r[14] + act::FRAME) == 2) goto release;
    if (rd8(c->r[14] + act::FRAME) != 1) return leave(c);

    // The charging tick.
    sc = (int32_t)rds16(c->r[14] + act::SCALE);
    s = 2 * (int32_t)rd8(c->r[14] + act::FACING) - 1;
    c->r[11] = rd32(c->r[14] + act::X) - (uint32_t)s * (uint32_t)sc * 0x3C00u;
    c->r[10] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)sc * 0x2C00u;
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD) * (uint32_t)sc, c->r[9], 0x0609D7F6u);
    c->r[13] = DESC;
    wr32(DESC + 4, c->r[11]);
    wr32(DESC + 8, c->r[10]);
    wr32(DESC + 12, rd32(c->r[14] + act::DEPTH));
    wr16(DESC + 42, c->r[0]);
    wr8(DESC + 52, 11);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    c->r[0] = 55, c->r[2] = rd8(c->r[14] + act::FACING);
first_spark_facing:
    wr8(c->r[13] + c->r[0], c->r[2]);
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609D8B0u, DESC);
    GRANDOM(c, 0x0609D8B6u);
    GABS(c, c->r[0] & 0x3FFu, 0x0609D8C0u);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009764, 0x0609D8CAu, rd32(c->r[15]));
    sn = (int32_t)c->r[0];
    GCALL_ARGS(c, k0::F_06009772, 0x0609D8D4u, rd32(c->r[15]));
    cs = (int32_t)c->r[0];
    sc = (int32_t)rds16(c->r[14] + act::SCALE);
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD) * (uint32_t)sc, c->r[9], 0x0609D8E6u);
    wr16(DESC + 42, c->r[0]);
    r = (int32_t)rds16(DESC + 42);
    hd = rd32(c->r[14] + act::DEPTH);
    wr32(DESC + 4, c->r[11] + (uint32_t)r * (uint32_t)(sn / 512) * 256u);
    wr32(DESC + 8, c->r[10] - (uint32_t)r * (uint32_t)(cs / 512) * 256u);
    wr32(DESC + 12, hd);
    wr8(DESC + 52, 9);
    wr8(DESC + 54, c->r[8]);
    wr16(DESC + 50, 0x1850);
    wr8(DESC + 55, rd8(c->r[14] + act::FACING));
    wr16(DESC + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609D95Au, DESC);
    d = (int32_t)((uint32_t)r << 12);
    STREAK(c, c->r[11] + (uint32_t)d, c->r[10], c->r[11] - (uint32_t)d, c->r[10], hd, 0x0609D99Au,
           0x0609D9A4u);
    STREAK(c, c->r[11], c->r[10] - (uint32_t)d, c->r[11], c->r[10] + (uint32_t)d, hd, 0x0609D9E4u,
           0x0609D9EEu);
    GCALL_ARGS(c, game::F_0606D428, 0x0609D9F8u, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
    wr32(c->r[14] + act::VX,
         (uint32_t) - (int32_t)(((uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16));
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + PRESSED) & 0x1005u) != 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    return leave(c);

    // The release tick: the blast on the frame's first tick, then the slide.
release:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto slide;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DA20u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DA32u, 176u, 528u, c->r[0], game::F_0607B5EA);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto slide;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609DA44u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609DA52u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609DA60u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609DA6Eu, c->r[13] + 120);
    c->r[4] = 196;
blast_last_clear:
    c->r[4] += c->r[13];
    GCALL(c, game::F_0606CDB8, 0x0609DAD6u);
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 15);
    wr8(c->r[13] + act::MOTION, 43);
    wr16(c->r[13] + act::COLOUR, 0x1850);
    c->r[0] = act::FACING;
blast_facing:
    sc = (int32_t)rds16(c->r[14] + act::SCALE);
    s = 2 * (int32_t)rd8(c->r[14] + act::FACING) - 1;
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X) - (uint32_t)s * (uint32_t)sc * 0x3C00u);
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - (uint32_t)sc * 0x2C00u);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) wr32(c->r[13] + off, 0);
    wr32(c->r[13] + act::AX, 0x00001000u);
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD) * (uint32_t)sc, 256u, 0x0609DB2Au);
    wr16(c->r[13] + act::SCALE, c->r[0]);
    wr16(c->r[13] + LIFE, 128);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609DB5Au, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609DB64u, 29u);
slide:
    v = (int32_t)rd32(c->r[14] + act::VX);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? rd32(c->r[14] + act::X) + (uint32_t)v
                                                             : rd32(c->r[14] + act::X) - (uint32_t)v);
    wr32(c->r[14] + act::VX, (uint32_t)v + 0x4000u);
    if ((rd32(c->r[14] + act::VX) >> 16) == 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    leave(c);
}

#undef STREAK
