// ST013.BIN's second stage kind's motion mode 28, the charge and release, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST271.BIN's kind 3BCC 0x1D7C higher, ST272.BIN's
// beam-charging fighter 0x4AD4 higher), and run by ST222.BIN's kind B's own routine of the same steps
// (stage_charge_release): in animation step 4 the charge grows by a rate
// from a stat byte while sparks converge on the hand and a glow sits on it; step 5 releases it (three
// effects a frame, a release record kept at the hand, a reach the camera follows) and counts down to step
// 6; the animation's end returns to standing. One frame serves every entry: R14 to R8, PR, MACL and the
// charge increment as a local; R11 = 0x1840, R12 = 0, R13 = the spawn description (the effect request and
// the release record in step 5), R14 = the actor; R9 and R10 hold the absolute-value and random routines
// in the spark, 0x100 and the effect routine or 8 elsewhere. The routine is one function whose entries are
// labels at their instructions; the return points of its calls are chosen between them, in the order the
// entries' registers show.
#include "guest/common/records.h"
#include "guest/common/stage_charge_release.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list
constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t E = game::EFFECT_REQUEST;
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t RELEASE = 12;     // u32 of the actor: its release record, 0 = none
constexpr uint32_t STAT_RATE = 268;  // u8 stat byte that sets the charge rate
const sh2_saves &S = st013::SAVES_0609CBD8;

uint32_t facing_d(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
uint32_t hand_x(uint32_t a) {
    return rd32(a + act::X) - ((facing_d(a) * (uint32_t)rds16(a + act::SCALE_X)) << 13);
}
uint32_t glow_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609CBD8: motion mode 28 of actor R4.
// 0609CBF8: the charge increment from R1 = the rate byte + 1 on (R3 = the divide routine).
// 0609CC58: the spark test (R1 = the frame timer, R3 = the remainder routine).
// 0609CC88: the spark's X (R4 = the distance draw + 32, R2 = 2f - 1, R3 = +166, R0 = 124).
// 0609CCB0: the copy of the hand height into R8 in the delay slot of the height draw (R0 = the draw).
// 0609CCC2: the spark's height (R8 = the hand height, R0 = the offset draw, R3 = -0x600000).
// 0609CD18: the spark's target height (R3 = +164 x 0x300); 0609CD28: its depth (R0 = 132);
// 0609CD36: its bytes and the spawn (R0 = 52, R3 = 17).
// 0609CD5C: the point spent (R2 = the spend routine, R5 = 1); 0609CD68: the charge stored (R0 = 156, R2).
// 0609CDCC, 0609CDCE: the release's exit (R3 = -1; R0 = 84).
// 0609CDD6: the glow (R0 = 0x57); 0609CDF4 (R0 = 124, R2 = +166, R3 = 2f - 1); 0609CDFA (R2 = X,
// R3 = (2f - 1) x +166); 0609CE26 (R0 = 132, R1 = the charge); 0609CE34 (R1 = the first quotient);
// 0609CE6A: the step test after it (R0 = the step).
// 0609CE74: the release part; 0609CEA0 (R13 = the effect request, R0 = 128, R1 = the height, R2 = R3 =
// +168); 0609CED6 (R0 = 132, MACL = the reach product, R10 = the effect routine).
// 0609CF12: a negative charge rounded (R2 = the charge); 0609CF1A: the countdown, the fade step and the
// record (R0 = 180, R2, R10 = 8); 0609CF8E and 0609CFA0: inside the record's clears (R13 = the record);
// 0609CFD0: its scale's second division (R0 = the first quotient, R9 = 0x100).
// 0609D000: the record kept at the hand (R13 = the record or 0, R10 = 8); 0609D030: its position (R0 = 124,
// R2 = X, R3 = the hand offset); 0609D060: the reach and the camera test (R5 = 0x100000).
// 0609D088: the camera tip (R2 = the right edge's address, R5 = 0x100000, R10 = 8); 0609D09A: its X
// (R0 = 187, R4 = the camera, R6 = the count); 0609D134: its clamps (R0 = the stored X, R6 = the right
// edge - 0x100000); 0609D178: its height and depth (R0 = 128, R2 = 4 x the count, R3 = the height list).
// 0609D1A4: the fade (R0 = 156, R3 = the fade step).
namespace {

// Where a routine of its own (ST222.BIN's kind B's) enters the steps: the head, the spark record's second
// half (from its three zeros), the glow and the release.
enum own_point : uint8_t { O_NONE, O_SPARK_REST, O_GLOW, O_RELEASE };

// The routine from `entry`; `rounds`: a negative charge is rounded toward zero before the countdown's
// shift (the model's), else the charge is shifted down as it is. `kept`: R9 = 0x100 and R10 = the line
// effect's routine are set with R11 to R13 and kept through every part (the random and absolute-value
// routines called directly, the fade step divided by an immediate 8); `own` the point such a routine is
// entered at (the head: O_NONE).
void charge_release(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, bool rounds, bool kept = false,
                    own_point own = O_NONE) {
    if (own == O_SPARK_REST) goto spark_rest;
    if (own == O_GLOW) {
        c->r[0] = act::FRAME;
        goto glow;
    }
    if (own == O_RELEASE) goto firing;
    if (entry == st013::F_0609CBF8) goto increment;
    if (entry == st013::F_0609CC58) goto spark_test;
    if (entry == st013::F_0609CC88) goto spark_x;
    if (entry == st013::F_0609CCB0) goto spark_hand;
    if (entry == st013::F_0609CCC2) goto spark_height;
    if (entry == st013::F_0609CD18) goto spark_target;
    if (entry == st013::F_0609CD28) goto spark_depth;
    if (entry == st013::F_0609CD36) goto spark_bytes;
    if (entry == st013::F_0609CD5C) goto spend;
    if (entry == st013::F_0609CD68) goto store_charge;
    if (entry == st013::F_0609CDCC) goto release_exit;
    if (entry == st013::F_0609CDCE) goto release_timer;
    if (entry == st013::F_0609CDD6) goto glow;
    if (entry == st013::F_0609CDF4) goto glow_x;
    if (entry == st013::F_0609CDFA) goto glow_position;
    if (entry == st013::F_0609CE26) goto glow_depth;
    if (entry == st013::F_0609CE34) goto glow_second;
    if (entry == st013::F_0609CE6A) goto glow_done;
    if (entry == st013::F_0609CE74) goto firing;
    if (entry == st013::F_0609CEA0) goto firing_height;
    if (entry == st013::F_0609CED6) goto firing_reach;
    if (entry == st013::F_0609CF12) goto negative_charge;
    if (entry == st013::F_0609CF1A) goto countdown_set;
    if (entry == st013::F_0609CF8E) goto clear_boxes;
    if (entry == st013::F_0609CFA0) goto clear_last;
    if (entry == st013::F_0609CFD0) goto record_scale;
    if (entry == st013::F_0609D000) goto record_update;
    if (entry == st013::F_0609D030) goto record_position;
    if (entry == st013::F_0609D060) goto reach;
    if (entry == st013::F_0609D088) goto tip;
    if (entry == st013::F_0609D09A) goto tip_x;
    if (entry == st013::F_0609D134) goto tip_clamps;
    if (entry == st013::F_0609D178) goto tip_lists;
    if (entry == st013::F_0609D1A4) goto fade;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = rd8(c->r[14] + STAT_RATE) + 1u;
increment:
    c->r[1] <<= 19;
    c->r[0] = 24;
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CC02u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[13] = D;
    c->r[12] = 0;
    if (kept) {
        c->r[9] = 0x100;
        c->r[10] = game::F_0606F9C2;
    }
    if (rd8(c->r[14] + act::FRAME) != 4) {
        c->r[0] = 0x57;
        c->r[9] = 0x100;
        goto glow;
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 0x2E;
        GCALL(c, k0::F_060082B4, img(m, 0x0609CC52u));
    }
    c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[3] = k0::F_0601B7A4;
spark_test:
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0609CC5Cu));
    if (c->r[0] != 0) goto spend_point;
    // The spark: a distance draw, a height and a depth draw, each a remainder made absolute.
    if (!kept) {
        c->r[9] = k0::F_0601BBBC;
        c->r[10] = k0::F_06012336;
    }
    GCALL(c, kept ? k0::F_06012336 : c->r[10], img(m, 0x0609CC68u));
    c->r[1] = c->r[0];
    c->r[0] = 96;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CC70u));
    c->r[4] = c->r[0];
    GCALL(c, kept ? k0::F_0601BBBC : c->r[9], img(m, 0x0609CC76u));
    c->r[4] = (uint32_t)(int16_t)c->r[0] + 32u;
    c->r[2] = facing_d(c->r[14]);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[0] = act::X;
spark_x:
    c->macl = c->r[2] * c->r[4] * c->r[3];
    wr32(D + 4, rd32(c->r[14] + c->r[0]) - (c->macl << 8));
    c->r[1] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u;
    c->r[8] = c->r[1];  // in the delay slot of the height draw
    GCALL(c, kept ? k0::F_06012336 : c->r[10], img(m, 0x0609CCB2u));
    goto spark_height_draw;
spark_hand:
    c->r[8] = c->r[1];
spark_height_draw:
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CCBAu));
    c->r[4] = c->r[0];
    GCALL(c, kept ? k0::F_0601BBBC : c->r[9], img(m, 0x0609CCC0u));
    c->r[3] = 0xFFA00000u;
spark_height:
    wr32(D + 8, c->r[8] + c->r[0] + c->r[3]);
    GCALL(c, kept ? k0::F_06012336 : c->r[10], img(m, 0x0609CCCCu));
    c->r[1] = c->r[0];
    c->r[0] = 0xC00000;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609CCD6u));
    c->r[4] = c->r[0];
    GCALL(c, kept ? k0::F_0601BBBC : c->r[9], img(m, 0x0609CCDCu));
    wr32(D + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x600000u);
spark_rest:
    wr32(D + 16, c->r[12]);
    wr32(D + 20, c->r[12]);
    wr32(D + 24, c->r[12]);
    wr32(D + 28, hand_x(c->r[14]));
    c->r[0] = act::SCALE;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) * 0x300u;
spark_target:
    wr32(D + 32, rd32(c->r[14] + act::HEIGHT) - (c->r[3] << 4));
    c->r[0] = act::DEPTH;
spark_depth:
    wr32(D + 36, rd32(c->r[14] + c->r[0]));
    wr16(D + 42, 0x40);
    c->r[0] = 52;
    c->r[3] = 0x11;
spark_bytes:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(D + 54, 0x13);
    wr16(D + 50, c->r[11]);
    wr8(D + 55, rd8(c->r[14] + act::FACING));
    wr16(D + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(D + 0, c->r[14]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, img(m, 0x0609CD58u));
spend_point:
    c->r[2] = game::F_0606D428;
    c->r[5] = 1;
spend:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606D428, img(m, 0x0609CD60u));
    c->r[2] = rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]);
    c->r[0] = act::MOTION_WORD;
store_charge:
    wr32(c->r[14] + c->r[0], c->r[2]);
    {
        const uint32_t a = c->r[14];
        if (((int32_t)rds16(a + act::FRAME_TIMER) >= 2 && (rd16(a + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(a + act::GAUGE) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            c->r[3] = 0xFFFFFFFFu;
            goto release_exit;
        }
    }
    c->r[0] = 0x57;
    c->r[9] = 0x100;
    goto glow;
release_exit:
    c->r[0] = act::FRAME_TIMER;
release_timer:
    wr16(c->r[14] + c->r[0], c->r[3]);
    leave(c);
    return;

glow : {
    const uint32_t step = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (step != 4 && step != 5) {
        leave(c);
        return;
    }
}
    c->r[3] = facing_d(c->r[14]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[0] = act::X;
glow_x:
    c->r[3] *= c->r[2];
    c->r[2] = rd32(c->r[14] + c->r[0]);
glow_position:
    wr32(D + 4, c->r[2] - (c->r[3] << 13));
    wr32(D + 8, glow_height(c->r[14]));
    c->r[0] = act::DEPTH;
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
glow_depth:
    wr32(D + 12, rd32(c->r[14] + c->r[0]));
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CE32u));
    c->r[1] = c->r[0];
glow_second:
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CE3Au));
    wr16(D + 42, c->r[0]);
    wr8(D + 52, 0x0B);
    wr8(D + 54, c->r[12]);
    wr16(D + 50, c->r[11]);
    wr8(D + 55, rd8(c->r[14] + act::FACING));
    wr16(D + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, img(m, 0x0609CE66u));
    c->r[0] = (uint32_t)rds8(c->r[14] + act::FRAME);
glow_done:
    if (c->r[0] != 5) {
        leave(c);
        return;
    }

firing:
    c->r[13] = E;
    wr32(E + 0, hand_x(c->r[14]));
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
firing_height:
    wr32(c->r[13] + 4, c->r[1] - ((c->r[2] + c->r[2] + c->r[3]) << 12));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    c->macl = (uint32_t)(shar(rd32(c->r[14] + act::MOTION_WORD), 18) * facing_d(c->r[14])) *
              (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[0] = act::DEPTH;
    c->r[10] = game::F_0606F9C2;
firing_reach:
    wr32(c->r[13] + 12, rd32(c->r[13] + 0) + (c->macl << 8));
    wr32(c->r[13] + 16, rd32(c->r[13] + 4));
    wr32(c->r[13] + 20, rd32(c->r[14] + c->r[0]));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x1842);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609CEEEu));
    wr16(c->r[13] + 24, 0x1844);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609CEF8u));
    wr16(c->r[13] + 24, 0x1846);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x0609CF02u));
    if (!kept) c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto record_next;
    c->r[2] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = act::MODE_TIMER;
    if ((int32_t)c->r[2] >= 0 || !rounds) goto countdown_set;
negative_charge:
    c->r[2] += 3;
    c->r[0] = act::MODE_TIMER;
countdown_set:
    // The countdown: the charge / 4 in whole pixels, at most 0xFE; the fade step: the charge / 8.
    wr16(c->r[14] + c->r[0], shar(c->r[2], 18));
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0xFE) wr16(c->r[14] + act::MODE_TIMER, 0xFE);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = kept ? 8u : c->r[10];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CF40u));
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    c->r[4] = 0x140;
    GCALL(c, k0::F_060094F4, img(m, 0x0609CF54u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607E040;
    GCALL(c, k0::F_06009478, img(m, 0x0609CF6Eu));
    c->r[13] = c->r[0];
    wr32(c->r[14] + RELEASE, c->r[13]);
    if (c->r[13] == 0) goto record_update;
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, img(m, 0x0609CF86u));
    c->r[4] = c->r[13] + obj::ANIM;
    GCALL(c, game::F_0606CD04, img(m, 0x0609CF8Eu));
clear_boxes:
    c->r[4] = c->r[13] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, img(m, 0x0609CF96u));
    c->r[4] = c->r[13] + obj::POS;
    GCALL(c, game::F_0606CD5C, img(m, 0x0609CFA0u));
clear_last:
    c->r[4] = c->r[13] + obj::STATE_BLOCK;
    GCALL(c, game::F_0606CDB8, img(m, 0x0609CFA8u));
    wr16(c->r[13] + obj::COLOUR, c->r[11]);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CFD0u));
record_scale:
    c->r[1] = c->r[0];
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0609CFD6u));
    {
        const uint32_t n = c->r[13], a = c->r[14];
        wr16(n + obj::SCALE, c->r[0]);
        wr16(n + obj::COUNTER, c->r[9]);
        wr16(n + obj::HEADING, 0xFF);
        wr8(n + obj::BIT, rd8(a + act::BIT));
        wr8(n + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(n + obj::PARENT, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, img(m, 0x0609CFF8u));
record_next:
    c->r[13] = rd32(c->r[14] + RELEASE);
record_update:
    if (c->r[13] == 0) goto countdown;
    if (rd16(c->r[13] + obj::STATE) >= 2) wr32(c->r[14] + RELEASE, 0);
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[3] = (facing_d(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X)) << 13;
record_position:
    wr32(c->r[13] + obj::X, c->r[2] - c->r[3]);
    wr32(c->r[13] + obj::HEIGHT, glow_height(c->r[14]));
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    if (rds16(c->r[14] + act::MODE_TIMER) == 8) wr16(c->r[13] + obj::COUNTER, 8);
    c->r[5] = 0x100000;
reach:
    wr32(c->r[14] + act::AX, rd32(c->r[14] + act::AX) + c->r[5]);
    if (rd8(k0::STORY_EVENT) != 0 || (int32_t)rd32(c->r[14] + act::X) <= (int32_t)rd32(CAM + cam::EDGE_L))
        goto countdown;
    c->r[0] = 0x7C;
    c->r[2] = CAM + cam::EDGE_R;
tip:
    if ((int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[2])) goto countdown;
    c->r[4] = CAM;
    c->r[6] = (uint32_t)rds8(CAM + cam::COUNT);
    c->r[0] = act::FACING;
tip_x:
    // The point lists hold 32 points: a full list takes no more (the guest appends past the end, or
    // before the lists for a count above 127).
    if (c->r[6] >= CAMERA_POINTS) goto countdown;
    {
        const uint32_t x = rd32(c->r[14] + act::X), reach = rd32(c->r[14] + act::AX);
        c->r[0] = rd8(c->r[14] + c->r[0]) != 0 ? x - reach : x + reach;
        wr32(c->r[4] + cam::POINT_X + 4 * c->r[6], c->r[0]);
    }
    c->r[5] = 0x100000;
    c->r[6] = rd32(CAM + cam::EDGE_R) - c->r[5];
    c->r[4] = CAM;
tip_clamps : {
    const uint32_t i = rd8(c->r[4] + cam::COUNT);
    if (i >= CAMERA_POINTS) goto countdown;
    const uint32_t at = c->r[4] + cam::POINT_X + 4 * i;
    if ((int32_t)c->r[0] >= (int32_t)c->r[6]) wr32(at, c->r[6]);
    const uint32_t low = rd32(c->r[4] + cam::EDGE_L) + c->r[5];
    if ((int32_t)low >= (int32_t)rd32(at)) wr32(at, low);
    c->r[2] = 4 * i;
}
    c->r[0] = act::HEIGHT;
    c->r[3] = CAM + cam::POINT_H;
    c->r[4] = CAM;
tip_lists:
    if (c->r[2] >= 4 * CAMERA_POINTS) goto countdown;
    wr32(c->r[3] + c->r[2], rd32(c->r[14] + c->r[0]));
    wr32(c->r[4] + cam::POINT_Z + c->r[2], rd32(c->r[14] + act::DEPTH));
    wr8(c->r[4] + cam::COUNT, rd8(c->r[4] + cam::COUNT) + 1u);

countdown:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 8) goto count;
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[14] + act::AHEIGHT);
fade:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) - c->r[3]);
count:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
    leave(c);
}

}  // namespace

SH2_BODY(stg_0609CBD8, st013::F_0609CBD8, st013::F_0609CBF8, st013::F_0609CC58, st013::F_0609CC88,
         st013::F_0609CCB0, st013::F_0609CCC2, st013::F_0609CD18, st013::F_0609CD28, st013::F_0609CD36,
         st013::F_0609CD5C, st013::F_0609CD68, st013::F_0609CDCC, st013::F_0609CDCE, st013::F_0609CDD6,
         st013::F_0609CDF4, st013::F_0609CDFA, st013::F_0609CE26, st013::F_0609CE34, st013::F_0609CE6A,
         st013::F_0609CE74, st013::F_0609CEA0, st013::F_0609CED6, st013::F_0609CF12, st013::F_0609CF1A,
         st013::F_0609CF8E, st013::F_0609CFA0, st013::F_0609CFD0, st013::F_0609D000, st013::F_0609D030,
         st013::F_0609D060, st013::F_0609D088, st013::F_0609D09A, st013::F_0609D134, st013::F_0609D178,
         st013::F_0609D1A4)
void stg_0609CBD8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    charge_release(c, m, entry, true);
}

void stage_charge_release(sh2_ctx *c, const sh2_reloc *m, stage_charge_point at) {
    static constexpr own_point POINT[] = {O_NONE, O_SPARK_REST, O_GLOW, O_RELEASE};
    charge_release(c, m, st013::F_0609CBD8, true, true, POINT[at]);
}

// ST271.BIN's kind 3BCC holds the routine from its head and its release part (0609CBD8, 0609CE74) but
// takes the countdown as the charge shifted down by 18 bits, a negative charge not rounded first.
SH2_BODY(stg3bcc_0609CBD8, st013::F_0609CBD8, st013::F_0609CE74)
void stg3bcc_0609CBD8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    charge_release(c, m, entry, false);
}
