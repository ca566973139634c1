// Motion mode 29 of ST071.BIN's kind A, the charged shot, written once against ST071.BIN's addresses for
// the stages that hold the kind at a shift (ST082.BIN's fighter kind, 0x2FE8 higher): while at step 1
// the charge grows, a point a sub-step drains and two sparks and four bursts mark a point in front of the
// fighter; a pressed button releases it, and at step 2 a projectile sized by the charge is fired while
// the recoil pushes the fighter back.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st071::SAVES_0609ABAC;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, BURST = game::EFFECT_REQUEST;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

enum charge_entry {
    C_START,
    C_HEIGHT,
    C_FIRST_BIAS,
    C_SECOND_HEIGHT,
    C_SECOND_HEIGHT_Q,
    C_SECOND_SPARK,
    C_BURSTS,
    C_LAST_BURST,
    C_BUTTON,
    C_STEP2,
    C_SHOT_SIZE,
    C_STATS,
    C_RECOIL
};

// R14 = the fighter, R13 = the spawn request, R12 = the burst request (from the bursts on), R11 = the
// spark point's X, R10 = its height, R9 = 0x100, R8 = 0; a halfword local (the sine).
void charged_shot(sh2_ctx *c, const sh2_reloc *m, charge_entry e) {
    switch (e) {
    case C_START: break;
    case C_HEIGHT: goto height;
    case C_FIRST_BIAS: goto first_bias;
    case C_SECOND_HEIGHT: goto second_height;
    case C_SECOND_HEIGHT_Q: goto second_height_q;
    case C_SECOND_SPARK: goto second_spark;
    case C_BURSTS: goto bursts;
    case C_LAST_BURST: goto last_burst;
    case C_BUTTON: goto button;
    case C_STEP2: goto step2;
    case C_SHOT_SIZE: goto shot_size;
    case C_STATS: goto stats;
    case C_RECOIL: goto recoil;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
    }
    c->r[9] = 0x100;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) != 1) goto step2;
    {
        // The spark point: 60 x scale in front, 44 x scale above.
        const uint32_t a = c->r[14], s = rds16(a + act::SCALE);
        c->r[13] = SPAWN;
        c->macl = (uint32_t)((int32_t)(int16_t)(2 * rds8(a + act::FACING) - 1) * (int32_t)(int16_t)s);
        c->r[11] = rd32(a + act::X) - c->macl * 0x3C00u;
        wr32(SPAWN + 4, c->r[11]);
        c->macl = s * 0x2C00u;
        c->r[10] = rd32(a + act::HEIGHT);
        c->r[0] = act::HEIGHT;
    }
height:
    c->r[10] -= c->macl;
    wr32(c->r[13] + 8, c->r[10]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
            img(m, 0x0609AC7Eu));
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    c->r[3] = (uint32_t)rds16(c->r[14] + act::DEPTH_BIAS);
    c->r[0] = 46;
first_bias:
    // R0 = 46, R3 = the actor's +174 (0609ACA8): the first spark's +46 one lower, then the spark. The call
    // and the five after it return past that point (a choice: ST103.BIN enters there, before the call).
    wr16(c->r[13] + c->r[0], c->r[3] - 1);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609ACB0u), c->r[13]);
    // The second spark on a circle of radius S around the point, at a random angle.
    GRANDOM(c, img(m, 0x0609ACB6u));
    GABS(c, c->r[0] & 0x3FFu, img(m, 0x0609ACBEu));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x0609ACC6u), c->r[12]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x0609ACCEu), c->r[12]);
    c->r[12] = c->r[0];
    GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
            img(m, 0x0609ACDEu));
    wr16(c->r[13] + 42, c->r[0]);
    GDIVIDE(c, rds16(c->r[15]), 512u, img(m, 0x0609ACF0u));
    wr32(c->r[13] + 4, c->r[11] + c->r[0] * rds16(c->r[13] + 42) * c->r[9]);
    GDIVIDE(c, c->r[12], 512u, img(m, 0x0609AD08u));
    c->r[4] = c->r[0];
second_height:
    c->r[0] = c->r[4];
    c->r[2] = c->r[13] + 42;
second_height_q:
    // R0 = the cosine / 512, R2 = the request's +42 (0609AD12).
    wr32(c->r[13] + 8, c->r[10] - c->r[0] * rds16(c->r[2]) * c->r[9]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
second_spark:
    wr8(c->r[13] + 52, 9);
    wr8(c->r[13] + 54, c->r[8]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609AD44u), c->r[13]);
    c->r[12] = BURST;
    wr32(c->r[12] + 0, c->r[11] + rds16(c->r[13] + 42) * 0x1000u);
    c->r[0] = act::DEPTH;
bursts : {
    const uint32_t k = rds16(c->r[13] + 42) * 0x1000u;
    wr32(c->r[12] + 4, c->r[10]);
    wr32(c->r[12] + 8, rd32(c->r[14] + c->r[0]));
    wr32(c->r[12] + 12, c->r[11] - k);
    wr32(c->r[12] + 16, c->r[10]);
    wr32(c->r[12] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[12] + 26, 4);
    wr16(c->r[12] + 24, 0x1852);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609AD8Au), c->r[12]);
    wr16(c->r[12] + 24, 0x1854);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609AD92u), c->r[12]);
}
    {
        const uint32_t k = rds16(c->r[13] + 42) * 0x1000u;
        wr32(BURST + 0, c->r[11]);
        wr32(BURST + 4, c->r[10] - k);
        wr32(BURST + 8, rd32(c->r[14] + act::DEPTH));
        wr32(BURST + 12, c->r[11]);
        wr32(BURST + 16, c->r[10] + k);
        wr32(BURST + 20, rd32(c->r[14] + act::DEPTH));
        wr16(BURST + 26, 4);
        wr16(BURST + 24, 0x1852);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609ADCEu), c->r[12]);
    }
last_burst:
    // The last burst of the step, the same points as the one before (R12 = the burst request).
    wr16(BURST + 24, 0x1854);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609ADD6u), c->r[12]);
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609ADE0u), c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
    wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) <= 1) goto step2;
button:
    // The step's early end (its timer past 1): a newly pressed button starts the next step.
    if ((rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        return leave(c);
    }
step2:
    if (rd8(c->r[14] + act::FRAME) != 2) return leave(c);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609AE30u), img(m, 0x0609AE3Au));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609AE44u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609AE4Cu), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609AE54u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609AE5Cu), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609AE64u), c->r[13] + act::STATUS_OBJ);
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
        shot_size:
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    img(m, 0x0609AED4u));
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            c->r[5] = c->r[13];
        stats:
            // R5 = R13 = the shot (0609AF7C): the stat copy and the sound, which return past that point (a
            // choice: ST103.BIN enters there).
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609AF82u), c->r[14], c->r[5]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609AF8Au), 29u);
        }
    }
recoil:
    stage_leaper_recoil(c->r[14]);
    leave(c);
}

}  // namespace

// 0609ABAC (canonical): motion mode 29, the charged shot of actor R4. Its inner entries continue with the
// routine's registers and frame: 0609AC66 the charge branch from the spark point's height on (MACL =
// scale x 0x2C00, R10 = height), 0609AD0C at the second spark's height (R4 = the cosine / 512), 0609AD28
// the second spark from its animation byte on (its position and size in the request R13), 0609AD60 from
// the first pair of bursts on (R12 = the burst request), 0609AEC0 the shot's set-up after its position
// and motion blocks (R13 = the shot), 0609AFEE the recoil update of step 2. 0609AE10 runs step 1 from its
// last burst on (R12 = the burst request), 0609AE50 its early end from the pad word's test on (R0 = 420)
// and 0609AE82 step 2 (R8 = 0, R9 = 0x100). 0609ACA8 is the first spark's +46 store (R0 = 46, R3 = the
// actor's +174), 0609AD12 the second spark's height (R0 = the cosine / 512, R2 = the request's +42) and
// 0609AF7C the shot's stat copy (R5 = R13 = the shot).
SH2_BODY(stg_0609ABAC, st071::F_0609ABAC, st071::F_0609AC66, st071::F_0609ACA8, st071::F_0609AD0C,
         st071::F_0609AD12, st071::F_0609AD28, st071::F_0609AD60, st071::F_0609AE10, st071::F_0609AE50,
         st071::F_0609AE82, st071::F_0609AEC0, st071::F_0609AF7C, st071::F_0609AFEE)
void stg_0609ABAC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    charge_entry e = C_START;
    if (entry == st071::F_0609AC66) e = C_HEIGHT;
    if (entry == st071::F_0609ACA8) e = C_FIRST_BIAS;
    if (entry == st071::F_0609AD0C) e = C_SECOND_HEIGHT;
    if (entry == st071::F_0609AD12) e = C_SECOND_HEIGHT_Q;
    if (entry == st071::F_0609AD28) e = C_SECOND_SPARK;
    if (entry == st071::F_0609AD60) e = C_BURSTS;
    if (entry == st071::F_0609AE10) e = C_LAST_BURST;
    if (entry == st071::F_0609AE50) e = C_BUTTON;
    if (entry == st071::F_0609AE82) e = C_STEP2;
    if (entry == st071::F_0609AEC0) e = C_SHOT_SIZE;
    if (entry == st071::F_0609AF7C) e = C_STATS;
    if (entry == st071::F_0609AFEE) e = C_RECOIL;
    charged_shot(c, m, e);
}
