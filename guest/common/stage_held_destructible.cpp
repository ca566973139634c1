// The fixed object of ST032.BIN's fifth kind (its second type), written once against ST032.BIN's
// addresses for the stages that hold it at a shift (ST112.BIN's destructible actor, 0x4710 lower): its
// per-frame routine (held at its start position, its defeat on a pending reaction once beaten) and its
// motion step (bolts and sparks the more often the fewer points it has left, then in its defeat the
// debris, one shot and the removal).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_kind_e.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START_X = 216;       // s32 the start X its set-up kept
constexpr uint32_t START_HEIGHT = 224;  // s32 the start height its set-up kept
constexpr uint32_t SHOT_SIZE = 320, FIRST = 0xB0, END = 0x210;
constexpr sh2_saves SAVES_DEFEAT{14, 13, 12, SH2_PR, SH2_MACL};  // and a 4-byte local

// The spawn request's position R13 + 4 and + 8 from the actor R14: L (the local halfword) across the
// facing and H up, both in the sprite's scaled units.
void spark_position(sh2_ctx *c, uint32_t h) {
    const uint32_t l = rds16(c->r[15]);
    const uint32_t sign = 2u * rds8(c->r[14] + act::FACING) - 1u;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - ((sign * l * rds16(c->r[14] + act::SCALE_X)) << 8));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - ((h * rds16(c->r[14] + act::SCALE_Y)) << 8));
}

// A scattered object's request (R14 = the actor): R13 = the spawn request, the sound, then L = a draw
// AND 31 less 16 kept in the local halfword, H = a draw modulo 48 plus 48, the position off the body.
#define E2_SCATTER(c, sound, ret)                                                                            \
    do {                                                                                                     \
        (c)->r[13] = stg::SPAWN_REQUEST;                                                                     \
        GCALL_ARGS((c), k0::F_060082B4, (ret), (sound));                                                     \
        GRANDOM((c), (ret) + 6u);                                                                            \
        GABS((c), (c)->r[0] & 31u, (ret) + 0xEu);                                                            \
        wr16((c)->r[15], (c)->r[0] - 16);                                                                    \
        GRANDOM_MOD_ABS((c), 48u, (ret) + 0x14u, (ret) + 0x1Cu, (ret) + 0x22u);                              \
        spark_position((c), (c)->r[0] + 48);                                                                 \
        wr32((c)->r[13] + 12, rd32((c)->r[14] + act::DEPTH));                                                \
    } while (0)

void defeat_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SAVES_DEFEAT);
    RTS(c);
}

// The defeat, R4 = the actor, entered with the motion step's frame popped: the removal at the end,
// debris every fourth frame of step 0, the shot on step 1's first frame.
void defeat(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SAVES_DEFEAT);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        defeat_leave(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, img(m, 0x060A49B6u));
        if (c->r[0] != 0) {
            defeat_leave(c);
            return;
        }
        E2_SCATTER(c, 23u, img(m, 0x060A49C2u));
        wr32(c->r[13] + 24, 0xC000u);
        wr32(c->r[13] + 20, 0xC000u);
        wr32(c->r[13] + 16, 0xC000u);
        wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
        wr8(c->r[13] + 52, 66);
        wr8(c->r[13] + 54, c->r[12]);
        wr16(c->r[13] + 50, 0x1840);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, stg::F_060787A4, img(m, 0x060A4A4Au), c->r[13]);
        GCALL_ARGS(c, stg::F_060787A4, img(m, 0x060A4A52u), c->r[13]);
        GCALL_ARGS(c, stg::F_060787A4, img(m, 0x060A4A5Au), c->r[13]);
        defeat_leave(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        defeat_leave(c);
        return;
    }
    GNEW_TASK(c, SHOT_SIZE, FIRST, END, stg::F_0607B5EA, img(m, 0x060A4A72u), img(m, 0x060A4A80u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        defeat_leave(c);
        return;
    }
    STAGE_KE_CLEAR_BLOCKS(c, 13, img(m, 0x060A4A8Cu));
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + obj::ANIMATION, 11);
    wr8(c->r[13] + obj::STEP, 44);
    wr16(c->r[13] + obj::COLOUR, 0x1840);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + obj::HEIGHT,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4800u);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o : {obj::VDEPTH, obj::VHEIGHT, obj::VX, obj::AHEIGHT, obj::AX})
        wr32(c->r[13] + o, c->r[12]);
    wr32(c->r[13] + obj::ADEPTH, (uint32_t)(((int32_t)rds16(c->r[14] + act::SCALE) * 32) / 256));
    wr16(c->r[13] + obj::LIFE, 0x40);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, 0xFE);
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, stg::F_0606F434, img(m, 0x060A4B0Cu), c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, SAVES_DEFEAT);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

// One bolt test (R14 = the actor, R13 = the bolt request, R12 = the divisor): one in R12.
#define E2_BOLT(c, ret)                                                                                      \
    do {                                                                                                     \
        GRANDOM((c), (ret));                                                                                 \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (c)->r[12], (ret) + 8u);                                     \
        GABS((c), (c)->r[0], (ret) + 0xEu);                                                                  \
        if ((c)->r[0] == 0) {                                                                                \
            GRANDOM_MOD_ABS((c), 6u, (ret) + 0x16u, (ret) + 0x1Eu, (ret) + 0x24u);                           \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), stg::F_0606F9C2, (ret) + 0x2Eu, (c)->r[13]);                                     \
        }                                                                                                    \
    } while (0)

// The motion step's end (R14 = the actor): its frame popped, then the defeat in mode 17 and GAME.BIN's
// step in the others.
void mode_end(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    c->r[15] += 4;
    pop_saves(c, stg::SAVES_060A4C4C);
    c->r[4] = a;
    if (rd8(a + act::MOTION) == 17) {
        defeat(c, m);
        return;
    }
    GJUMP(c, stg::F_0606943C);
}

// From the first division on (R14 = the actor, R4 = its points, R5 = their full value).
void crackle(sh2_ctx *c, const sh2_reloc *m) {
    GDIVIDE(c, c->r[4] << 8, c->r[5], img(m, 0x060A4C74u));
    c->r[12] = (int32_t)(int16_t)c->r[0] > 0 ? (uint32_t)(int16_t)c->r[0] : 1u;
    c->r[13] = stg::EFFECT_REQUEST;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2000u);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    E2_BOLT(c, img(m, 0x060A4CB0u));
    E2_BOLT(c, img(m, 0x060A4CE4u));
    GDIVIDE(c, rds16(c->r[14] + act::POINTS) << 8, rds16(c->r[14] + act::POINTS_MAX), img(m, 0x060A4D1Cu));
    c->r[12] = (int32_t)(int16_t)c->r[0] >= 9 ? (uint32_t)(int16_t)c->r[0] : 8u;
    GRANDOM(c, img(m, 0x060A4D2Au));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[12], img(m, 0x060A4D32u));
    GABS(c, c->r[0], img(m, 0x060A4D38u));
    if (c->r[0] != 0) {
        mode_end(c, m);
        return;
    }
    // A spark: sound 30, an effect object off the object's body.
    E2_SCATTER(c, 30u, img(m, 0x060A4D44u));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GRANDOM(c, img(m, 0x060A4DA6u));
    GABS(c, c->r[0] & 1u, img(m, 0x060A4DAEu));
    wr8(c->r[13] + 52, c->r[0] == 0 ? 4 : 9);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, stg::F_060780CA, img(m, 0x060A4DE0u), c->r[13]);
    mode_end(c, m);
}

void motion_step(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, stg::SAVES_060A4C4C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[4] = rds16(c->r[14] + act::POINTS);
    c->r[5] = rds16(c->r[14] + act::POINTS_MAX);
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) {
        mode_end(c, m);
        return;
    }
    crackle(c, m);
}

}  // namespace

// 060A4C4C (canonical): the motion step of the fixed object R4: bolts and sparks the more often the
// fewer points it has left, then its defeat in motion mode 17 and GAME.BIN's step in the others.
// 060A4C6E: from the first division on (its frame built, R14 = the actor, R4 = the points, R5 = their
// full value).
SH2_BODY(stg_060A4C4C, stg::F_060A4C4C, stg::F_060A4C6E)
void stg_060A4C4C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg::F_060A4C6E) return crackle(c, m);
    motion_step(c, m);
}

// 060A4E70 (canonical): the per-frame routine of the fixed object R4: its stun words at 9999, the side
// copied, held at its start position while not beaten, its defeat (action 114) on a pending reaction once
// beaten.
SH2_BODY(stg_060A4E70, stg::F_060A4E70)
void stg_060A4E70(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, img(m, stg::F_060A496E));
    RTS(c);
}
