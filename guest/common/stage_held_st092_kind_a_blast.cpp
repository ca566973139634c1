// Motion mode 29 of ST092.BIN's kind A (action 221), written once against ST092.BIN's addresses for the
// stages that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the charged blast. In animation
// frame 1 the charge: a glow and a spark at the hand, two crossed pairs of trails, one gauge point, the
// charge up by 4 and the recoil speed from it, until a button releases it; in frame 2 the blast (a
// 320-byte object of GAME.BIN's object handler, sized by the charge) on the first tick and the recoil on
// every tick; at the end of the animation standing, or the exhausted action with the gauge below 0. The
// record work is the fighter's as the other stages that hold it state it (guest/common/stage_leaper.h).
//
// Frame: R14 to R8, PR and MACL pushed, then one longword (the sine). R14 = the actor, R9 = 256, R8 = 0;
// in a charge R11 and R10 = the hand's X and height, R13 = the description record (then the blast),
// R12 = the angle, then the trail request.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, TRAIL = game::EFFECT_REQUEST;

// Two trails between (x1, y1) and (x2, y2) at the actor's depth (read at R14 + `depth`), colours 0x1852
// and 0x1854, through the request R12.
#define TRAIL_PAIR(c, x1, y1, x2, y2, depth, ret)                                                            \
    do {                                                                                                     \
        wr32((c)->r[12] + 0, (x1));                                                                          \
        wr32((c)->r[12] + 4, (y1));                                                                          \
        wr32((c)->r[12] + 8, rd32((c)->r[14] + (depth)));                                                    \
        wr32((c)->r[12] + 12, (x2));                                                                         \
        wr32((c)->r[12] + 16, (y2));                                                                         \
        wr32((c)->r[12] + 20, rd32((c)->r[14] + (depth)));                                                   \
        wr16((c)->r[12] + 26, 4);                                                                            \
        wr16((c)->r[12] + 24, 0x1852);                                                                       \
        GCALL_ARGS((c), game::F_0606F9C2, (ret), (c)->r[12]);                                                \
        wr16((c)->r[12] + 24, 0x1854);                                                                       \
        GCALL_ARGS((c), game::F_0606F9C2, (ret) + 8u, (c)->r[12]);                                           \
    } while (0)

}  // namespace

// 0609AE44: motion mode 29, R4 = the actor. 0609AFD8: the spark's facing byte at R13 + R0 and on (R13 =
// the description record). 0609AFF0: the lines and on (R0 = 42, R2 = the spark's size << 10, R8 = 0,
// R9 = 256, R10 and R11 = the hand's height and X, R12 = the request, R13 = the description record).
// 0609B03E: the second pair of trails (R2 = the spread, R3 = the hand's height, R0 = the depth's offset, R12
// = the request) and on. 0609B0C0: the charge's store (R0 = 156, R3 = the new charge) and on. 0609B0E4: the
// release test (T = the timer is 2 or more). 0609B138: the blast's allocation (R0 = its record count, R5 =
// the end slot).
SH2_BODY(stg_0609AE44, st092::F_0609AE44, st092::F_0609AFD8, st092::F_0609AFF0, st071::F_0609B03E,
         st092::F_0609B0C0, st092::F_0609B0E4, st092::F_0609B138)
void stg_0609AE44(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The entry is compared unmapped.
    if (entry == st092::F_0609AFD8) goto spark;
    if (entry == st092::F_0609AFF0) goto lines;
    if (entry == st071::F_0609B03E) goto second_pair;
    if (entry == st092::F_0609B0C0) goto size_store;
    if (entry == st092::F_0609B0E4) goto release;
    if (entry == st092::F_0609B138) goto blast;
    push_saves(c, st092::SAVES_0609AE44);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st092::SAVES_0609AE44);
        GJUMP(c, c->r[2]);
    }
    c->r[9] = 0x100;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) != 1) goto firing;

    // The charge: the glow at the hand, its size = scale x charge / 256.
    stage_leaper_spark_point(c, c->r[14]);
    c->r[13] = SPAWN;
    wr32(SPAWN + 4, c->r[11]);
    wr32(SPAWN + 8, c->r[10]);
    wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
            img(m, 0x0609AE9Eu));
    wr16(SPAWN + 42, c->r[0]);
    wr8(SPAWN + 52, 11);
    wr8(SPAWN + 54, c->r[8]);
    wr16(SPAWN + 50, 0x1850);
    wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
    wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609AEC6u), c->r[13]);
    // The spark: size x 256 from the hand in a random direction.
    GRANDOM(c, img(m, 0x0609AECCu));
    GABS(c, c->r[0] & 0x3FFu, img(m, 0x0609AED4u));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609AEDCu), c->r[12]);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609AEE4u), c->r[12]);
    c->r[12] = c->r[0];
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
            img(m, 0x0609AEF4u));
    wr16(SPAWN + 42, c->r[0]);
    GDIVIDE(c, rds16(c->r[15] + 2), 512u, img(m, 0x0609AF08u));
    wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
    GDIVIDE(c, c->r[12], 512u, img(m, 0x0609AF24u));
    wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
    wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
    wr8(SPAWN + 52, 9);
    wr8(SPAWN + 54, c->r[8]);
    wr16(SPAWN + 50, 0x1850);
    c->r[0] = 55;
spark:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609AFE6u), c->r[13]);
    // Two crossed pairs of trails through the hand, size x 16.0 each way.
    c->r[12] = TRAIL;
    c->r[0] = 42;
    c->r[2] = rds16(c->r[13] + c->r[0]) << 10;
lines:
    c->r[2] <<= 2;
    TRAIL_PAIR(c, c->r[11] + c->r[2], c->r[10], c->r[11] - c->r[2], c->r[10], act::DEPTH,
               img(m, 0x0609B030u));
    c->r[2] = rds16(SPAWN + 42) * 0x1000u;
    c->r[3] = c->r[10];
    c->r[0] = act::DEPTH;
second_pair:
    TRAIL_PAIR(c, c->r[11], c->r[3] - c->r[2], c->r[11], c->r[3] + c->r[2], c->r[0], img(m, 0x0609B09Au));
    // One point paid, the charge up by 4, the recoil -(charge / 32) whole.
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609B0AEu), c->r[14], 1u);
    c->r[3] = rd32(c->r[14] + act::MOTION_WORD) + 4;
    c->r[0] = act::MOTION_WORD;
size_store:
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)c->r[3] / 32)) << 16);
    c->t = (int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2;
release:
    if (c->t && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto exit;
    }

    // The firing: the blast on the first tick, the recoil on every tick.
firing:
    if (rd8(c->r[14] + act::FRAME) != 2) goto exit;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609B12Cu), 320u);
        c->r[5] = 0x210;
    blast:
        c->r[4] = 0xB0;
        c->r[6] = c->r[0];
        c->r[7] = game::F_0607B5EA;
        GCALL(c, k0::F_06009478, img(m, 0x0609B142u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B150u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B158u), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B160u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609B168u), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609B170u), c->r[13] + act::STATUS_OBJ);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    img(m, 0x0609B1DEu));
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609B206u), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609B20Eu), 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);

exit:
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609AE44);
    RTS(c);
}

#undef TRAIL_PAIR
