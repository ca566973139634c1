// Kind A's motion mode 29 (action 221): the charged blast. In animation frame 1 the charge: a glow and
// a spark at the hand, two crossed pairs of trails, one gauge point, the charge up by 4 and the recoil
// speed from it, until a button releases it; in frame 2 the blast (a 320-byte object of GAME.BIN's
// object handler, sized by the charge) on the first tick and the recoil on every tick; at the end of the
// animation standing, or the exhausted action with the gauge below 0. The record work is the fighter's
// as the other stages that hold it state it (guest/common/stage_leaper.h).
//
// Frame: R14 to R8, PR and MACL pushed, then one longword (the sine). R14 = the actor, R9 = 256, R8 = 0;
// in a charge R11 and R10 = the hand's X and height, R13 = the description record (then the blast),
// R12 = the angle, then the trail request.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, TRAIL = game::EFFECT_REQUEST;

enum entry_point : uint32_t {
    E_START = 0x0609AE44u,
    E_SPARK = 0x0609AFD8u,
    E_SECOND_PAIR = 0x0609B03Eu,
    E_RELEASE = 0x0609B0E4u,
    E_BLAST = 0x0609B138u,
};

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
// the description record). 0609B03E: the second pair of trails (R2 = the spread, R3 = the hand's
// height, R0 = the depth's offset, R12 = the request) and on. 0609B0E4: the release test (T = the timer
// is 2 or more). 0609B138: the blast's allocation (R0 = its record count, R5 = the end slot).
SH2_INNER(st092_kind_a_blast, 0x0609AE44u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st092_kind_a_blast(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_SPARK: goto spark;
    case E_SECOND_PAIR: goto second_pair;
    case E_RELEASE: goto release;
    case E_BLAST: goto blast;
    }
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
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609AE9Eu);
    wr16(SPAWN + 42, c->r[0]);
    wr8(SPAWN + 52, 11);
    wr8(SPAWN + 54, c->r[8]);
    wr16(SPAWN + 50, 0x1850);
    wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
    wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609AEC6u, c->r[13]);
    // The spark: size x 256 from the hand in a random direction.
    GRANDOM(c, 0x0609AECCu);
    GABS(c, c->r[0] & 0x3FFu, 0x0609AED4u);
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, 0x0609AEDCu, c->r[12]);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609AEE4u, c->r[12]);
    c->r[12] = c->r[0];
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609AEF4u);
    wr16(SPAWN + 42, c->r[0]);
    GDIVIDE(c, rds16(c->r[15] + 2), 512u, 0x0609AF08u);
    wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
    GDIVIDE(c, c->r[12], 512u, 0x0609AF24u);
    wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
    wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
    wr8(SPAWN + 52, 9);
    wr8(SPAWN + 54, c->r[8]);
    wr16(SPAWN + 50, 0x1850);
    c->r[0] = 55;
spark:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x0609AFE6u, c->r[13]);
    // Two crossed pairs of trails through the hand, size x 16.0 each way.
    c->r[12] = TRAIL;
    c->r[2] = rds16(c->r[13] + 42) * 0x1000u;
    TRAIL_PAIR(c, c->r[11] + c->r[2], c->r[10], c->r[11] - c->r[2], c->r[10], act::DEPTH, 0x0609B030u);
    c->r[2] = rds16(SPAWN + 42) * 0x1000u;
    c->r[3] = c->r[10];
    c->r[0] = act::DEPTH;
second_pair:
    TRAIL_PAIR(c, c->r[11], c->r[3] - c->r[2], c->r[11], c->r[3] + c->r[2], c->r[0], 0x0609B09Au);
    // One point paid, the charge up by 4, the recoil -(charge / 32) whole.
    GCALL_ARGS(c, game::F_0606D428, 0x0609B0AEu, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
    wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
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
        GCALL_ARGS(c, k0::F_060094F4, 0x0609B12Cu, 320u);
        c->r[5] = 0x210;
    blast:
        c->r[4] = 0xB0;
        c->r[6] = c->r[0];
        c->r[7] = game::F_0607B5EA;
        GCALL(c, k0::F_06009478, 0x0609B142u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609B150u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609B158u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609B160u, c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609B168u, c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609B170u, c->r[13] + act::STATUS_OBJ);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609B1DEu);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609B206u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609B20Eu, 29u);
        }
    }
    stage_leaper_recoil(c->r[14]);

exit:
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609AE44);
    RTS(c);
}
