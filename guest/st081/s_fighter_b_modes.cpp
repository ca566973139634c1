// Fighter B's own motion modes: 26 (the leap with its one landing burst), 27 (the braked slide, the same
// code as another stage's), 28 (two companions at frames 4 and 6) and 29 (the charged blast: particles
// and streaks every charging call, the blast object and the backward slide of the release).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609CBC4, st013_0609AE6C)

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

}  // namespace

// 0609CAAC: motion mode 26, the leap, which other stages run with the same code.
SH2_SAME(0x0609CAAC, st081_0609CAAC)

namespace {

enum pair_entry : uint32_t {
    // 0609CC28: motion mode 28, the summoned pair.
    P_START = 0x0609CC28u,
    // 0609CCB0: the frame-4 companion's fields after its clearing.
    P_FIELDS_4 = 0x0609CCB0u,
    // 0609CDD6: the frame-6 companion's fields after its clearing.
    P_FIELDS_6 = 0x0609CDD6u,
    // 0609CE74: the companions' common end: the actor's stats copied to R13, sound 34, the end test.
    P_COMMON = 0x0609CE74u,
};

// The companion's fields from its height on (R13 = the companion, R14 = the actor, R12 = 0); `turn` is
// its +176.
void companion_rest(sh2_ctx *c, uint32_t turn) {
    stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], turn);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

}  // namespace

// Mode 28 from its entries: the frame-4 companion on the first tick of frame 4, else the frame-6 one on
// the first tick of frame 6, each a 320-byte object of GAME.BIN's large-object handler; both end in the
// common tail (the stat copy, sound 34); standing once the animation ends. The inner entries take R13 =
// the companion, R14 = the actor, R12 = 0 and the frame pushed.
SH2_INNER(st081_pair, 0x0609CC28u, 0x0609CCB0u, 0x0609CDD6u, 0x0609CE74u)
void st081_pair(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st081::SAVES_0609CC28;
    switch (e) {
    case P_START: break;
    case P_FIELDS_4: goto fields_4;
    case P_FIELDS_6: goto fields_6;
    case P_COMMON: goto common;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609CC48u, 0x0609CC52u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto end;
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609CC5Cu, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609CC64u, c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609CC6Cu, c->r[13] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609CC74u, c->r[13] + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609CC7Cu, c->r[13] + act::STATUS_OBJ);
    fields_4:
        stage_throw_head(c, c->r[14], c->r[13], 0x3000u);
        companion_rest(c, 0x0080);
        goto common;
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609CD6Au, 0x0609CD74u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto end;
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609CD7Eu, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609CD86u, c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609CD8Eu, c->r[13] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609CD96u, c->r[13] + act::POS);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609CD9Eu, c->r[13] + act::STATUS_OBJ);
    fields_6:
        stage_throw_head(c, c->r[14], c->r[13], 0x4000u);
        companion_rest(c, 0x0380);
        goto common;
    }
    goto end;
common:
    GCALL_ARGS(c, game::F_0606F434, 0x0609CE80u, c->r[14], c->r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609CE88u, 34u);
end:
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

const sh2_saves &V = st081::SAVES_0609CEB0;

void blast_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, V);
    RTS(c);
}

enum blast_entry : uint32_t {
    // 0609CEB0: motion mode 29, the charged blast.
    B_START = 0x0609CEB0u,
    // 0609D088: the charging call's streaks, the point spent, the charge and the release test.
    B_STREAKS = 0x0609D088u,
    // 0609D1E8: the blast object's clearing and fields (R13 = the object).
    B_CLEAR = 0x0609D1E8u,
    // 0609D24C: the blast object's fields after its clearing (R13 = the object).
    B_FIELDS = 0x0609D24Cu,
    // 0609D2FA: the release's slide: X by the speed, the speed up by 0.25, the next frame below 1.0.
    B_SLIDE = 0x0609D2FAu,
};

}  // namespace

// Mode 29 from its entries. Inner entries take the whole frame with its local word, R14 = the actor, R8
// = 0, R9 = 256; 0609D088 also R11, R10 = the charge point and R13 = the object description (the radius
// at its +42); 0609D1E8 and 0609D24C R13 = the new blast object.
SH2_INNER(st081_blast, 0x0609CEB0u, 0x0609D088u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st081_blast(sh2_ctx *c, uint32_t e) {
    uint32_t k = 0;
    switch (e) {
    case B_START: break;
    case B_STREAKS: goto streaks;
    case B_CLEAR: goto clear;
    case B_FIELDS: goto fields;
    case B_SLIDE: goto slide;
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
        // The first particle at the charge point, its size the radius.
        stage_leaper_spark_point(c, c->r[14]);
        c->r[13] = SPAWN;
        wr32(SPAWN + 4, c->r[11]);
        wr32(SPAWN + 8, c->r[10]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609CF38u);
        wr16(SPAWN + 42, c->r[0]);
        wr8(SPAWN + 52, 11);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x0609CF60u, c->r[13]);
        // The second one displaced by the radius in a random direction.
        GRANDOM(c, 0x0609CF66u);
        GABS(c, c->r[0] & 0x3FFu, 0x0609CF6Eu);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x0609CF76u, c->r[12]);
        wr16(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609CF7Eu, c->r[12]);
        c->r[12] = c->r[0];
        GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9], 0x0609CF8Eu);
        wr16(SPAWN + 42, c->r[0]);
        GDIVIDE(c, rds16(c->r[15]), 512u, 0x0609CFA2u);
        wr32(SPAWN + 4, c->r[11] + c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        GDIVIDE(c, c->r[12], 512u, 0x0609CFBEu);
        wr32(SPAWN + 8, c->r[10] - c->r[0] * rds16(SPAWN + 42) * c->r[9]);
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr8(SPAWN + 52, 9);
        wr8(SPAWN + 54, c->r[8]);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609D04Au, c->r[13]);
    streaks:
        // Four streaks across the point, radius x 16.0 each way.
        c->r[12] = EFFECT;
        k = rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11] + k, c->r[10], c->r[11] - k, c->r[10], 0x0609D0C0u, 0x0609D0C8u);
        k = rds16(c->r[13] + 42) * 0x1000u;
        STAGE_SPARK_PAIR(c, c->r[11], c->r[10] - k, c->r[11], c->r[10] + k, 0x0609D120u, 0x0609D128u);
        GCALL_ARGS(c, game::F_0606D428, 0x0609D134u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 4);
        wr32(c->r[14] + act::VX, (0u - (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 32)) << 16);
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
            (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
        return blast_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return blast_leave(c);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x0609D1D8u, 0x0609D1E2u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
        clear:
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609D1F0u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609D1F8u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609D200u, c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609D208u, c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609D210u, c->r[13] + act::STATUS_OBJ);
        fields:
            stage_leaper_spark_point(c, c->r[14]);
            stage_leaper_shot_head(c, c->r[14], c->r[13], c->r[8]);
            GDIVIDE(c, rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), c->r[9],
                    0x0609D2A4u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            stage_leaper_shot_tail(c->r[14], c->r[13]);
            GCALL_ARGS(c, game::F_0606F434, 0x0609D2D6u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609D2DEu, 29u);
        }
    }
slide:
    stage_leaper_recoil(c->r[14]);
    blast_leave(c);
}
