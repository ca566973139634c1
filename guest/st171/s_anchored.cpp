// Kind C, the anchored object: its motion step (bolts over its body and now and then a spark, the more
// often the less vitality it has, then motion mode 17's defeat or GAME.BIN's step) and its defeat
// (debris on every fourth tick of frame 0, one shot on frame 1, the removal at the animation's end).
// ST032.BIN's fifth kind's second type states the same rules (guest/common/stage_held_destructible.cpp)
// with its divisors and return points laid out otherwise; the record work both write is
// guest/common/stage_destructible.h's.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_destructible.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE = game::EFFECT_REQUEST;  // the bolt's line request
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t SHOT_SIZE = 320, FIRST = 0xB0, END = 0x210;

// One arc roll (R12 the random routine, R11 the absolute value, R9 the divisor, R13 the line request):
// the draw modulo R9 through its absolute value, returning to `abs`; a colour and one line on 0.
#define ARC_ROLL(c, rnd, rem, abs)                                                                           \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (rnd));                                                                       \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (c)->r[9], (rem));                                           \
        GCALL_ARGS((c), (c)->r[11], (abs), (c)->r[0]);                                                       \
    } while (0)
#define ARC_LINE(c, ret)                                                                                     \
    do {                                                                                                     \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (ret));                                                                   \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 8u);                                         \
            GCALL_ARGS((c), (c)->r[11], (ret) + 0xEu, (c)->r[0]);                                            \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x14u, (c)->r[13]);                                    \
        }                                                                                                    \
    } while (0)

// The motion step's exit: in mode 17 the frame popped but R13 and R14, on into the defeat (0609F392);
// otherwise all popped, on to GAME.BIN's step. R4 = the actor either way.
void step_exit(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[15] += 4;
    if (rd8(a + act::MOTION) == 17) {
        c->macl = pop(c);
        c->pr = pop(c);
        c->r[9] = pop(c);
        c->r[10] = pop(c);
        c->r[11] = pop(c);
        c->r[12] = pop(c);
        c->r[4] = a;
        GJUMP(c, st171::F_0609F392);
        return;
    }
    pop_saves(c, st171::SAVES_0609F18C);
    c->r[4] = a;
    GJUMP(c, game::F_0606943C);
}

void defeat_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st171::SAVES_0609F392);
    RTS(c);
}

}  // namespace

// 0609F18C: kind C's motion step, R4 = the actor; its frame R14 .. R9, PR, MACL and a local. Inside it:
// 0609F224 past the first arc roll's absolute value (R0 = the roll); 0609F282 the spark divisor's floor
// (R13 = the ratio, R4 = 8); 0609F328 the spark's request from its height (R13 = the request, R0 = 132,
// R3 = the height). R14 = the actor, R11 and R12 the absolute value and random routines throughout.
SH2_INNER(st171_anchored_step, st171::F_0609F18C, 0x0609F224u, 0x0609F282u, 0x0609F328u)
void st171_anchored_step(sh2_ctx *c, uint32_t entry) {
    uint32_t a;
    switch (entry) {
    case 0x0609F224u: goto first_rolled;
    case 0x0609F282u: goto spark_floor;
    case 0x0609F328u: goto spark_height;
    default: break;
    }
    push_saves(c, st171::SAVES_0609F18C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if ((int32_t)rds16(a + act::POINTS) >= (int32_t)rds16(a + act::POINTS_MAX)) return step_exit(c);
    // The arc divisor from the vitality's ratio to its maximum, at least 1.
    GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::POINTS) << 8, (uint32_t)rds16(c->r[14] + act::POINTS_MAX),
            0x0609F1A6u);
    c->r[10] = c->r[0];
    if ((int32_t)(int16_t)c->r[10] <= 0) c->r[10] = 1;
    c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[10];
    a = c->r[14];
    c->r[13] = LINE;
    wr32(c->r[13] + 0, rd32(a + act::X));
    wr32(c->r[13] + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6000u);
    wr32(c->r[13] + 8, rd32(a + act::DEPTH));
    wr32(c->r[13] + 12, rd32(a + act::X));
    wr32(c->r[13] + 16, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u);
    wr32(c->r[13] + 20, rd32(a + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    ARC_ROLL(c, 0x0609F212u, 0x0609F21Cu, 0x0609F224u);
first_rolled:
    ARC_LINE(c, 0x0609F22Eu);
    ARC_ROLL(c, 0x0609F248u, 0x0609F250u, 0x0609F256u);
    ARC_LINE(c, 0x0609F25Eu);
    // The spark divisor from the ratio again, at least 8.
    GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::POINTS) << 8, (uint32_t)rds16(c->r[14] + act::POINTS_MAX),
            0x0609F27Eu);
    c->r[13] = c->r[0];
    c->r[4] = 8;
spark_floor:
    if ((int32_t)(int16_t)c->r[13] <= (int32_t)c->r[4]) c->r[13] = c->r[4];
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[13];
    GCALL(c, c->r[12], 0x0609F28Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[13], 0x0609F294u);
    GCALL_ARGS(c, c->r[11], 0x0609F29Au, c->r[0]);
    if (c->r[0] != 0) return step_exit(c);
    // A spark: sound 30, dx = a draw AND 31 less 16 (the local), dy = a draw modulo 48 plus 48.
    GCALL_ARGS(c, k0::F_060082B4, 0x0609F2A4u, 30u);
    GCALL(c, c->r[12], 0x0609F2AAu);
    GCALL_ARGS(c, c->r[11], 0x0609F2B2u, c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16);
    GCALL(c, c->r[12], 0x0609F2BAu);
    GBINARY(c, k0::F_0601B86C, c->r[0], 48u, 0x0609F2C2u);
    GCALL_ARGS(c, c->r[11], 0x0609F2C8u, c->r[0]);
    c->r[13] = DESC;
    wr32(c->r[13] + 4, stage_spark_x(c->r[14], rds16(c->r[15])));
    c->r[3] = stage_spark_height(c->r[14], c->r[0] + 48);
    c->r[0] = act::DEPTH;
spark_height:
    wr32(c->r[13] + 8, c->r[3]);
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GCALL(c, c->r[12], 0x0609F33Cu);
    GCALL_ARGS(c, c->r[11], 0x0609F344u, c->r[0] & 1u);
    a = c->r[14];
    wr8(c->r[13] + 52, c->r[0] != 0 ? 9 : 4);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rds16(a + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609F384u, c->r[13]);
    step_exit(c);
}

// 0609F392: the motion step's exit into motion mode 17 (R13 and R14 of the step still pushed, R4 = the
// actor): they are popped, then the defeat from its start, whose frame is R14, R13, R12, PR, MACL and a
// local. Inside it: 0609EF50 the debris height draw's remainder (R1 = the draw, R12 = 0, the local the
// X offset); 0609EFBA the debris request's colour word (R4 = the request, R0 = 50, R3 = 0x1840, R13 the
// debris spawner).
SH2_INNER(st171_anchored_defeat, 0x0609EF50u, 0x0609EFBAu, st171::F_0609F392)
void st171_anchored_defeat(sh2_ctx *c, uint32_t entry) {
    uint32_t a;
    switch (entry) {
    case 0x0609EF50u: goto debris_height;
    case 0x0609EFBAu: goto debris_colour;
    case st171::F_0609F392: break;
    default: break;
    }
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    push_saves(c, st171::SAVES_0609F392);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        wr16(a + act::STATE, 2);
        return defeat_leave(c);
    }
    c->r[12] = 0;
    if (rd8(a + act::FRAME) == 0) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609EF0Au);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609EF36u, 23u);
            GRANDOM(c, 0x0609EF3Cu);
            GABS(c, c->r[0] & 31u, 0x0609EF44u);
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM(c, 0x0609EF4Eu);
            c->r[1] = c->r[0];
        debris_height:
            c->r[0] = 48;
            GCALL(c, k0::F_0601B86C, 0x0609EF56u);
            GABS(c, c->r[0], 0x0609EF5Cu);
            a = c->r[14];
            c->r[4] = DESC;
            wr32(c->r[4] + 4, stage_spark_x(a, rds16(c->r[15])));
            wr32(c->r[4] + 8, stage_spark_height(a, c->r[0] + 48));
            stage_debris_fields(c->r[4], a, c->r[12]);
            c->r[0] = 50;
            c->r[3] = 0x1840;
            c->r[13] = game::F_060787A4;
        debris_colour:
            a = c->r[14];
            wr16(c->r[4] + c->r[0], c->r[3]);
            wr8(c->r[4] + 55, rd8(a + act::FACING));
            wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS));
            GCALL(c, c->r[13], 0x0609EFC6u);
            GCALL_ARGS(c, c->r[13], 0x0609EFCEu, DESC);
            GCALL_ARGS(c, c->r[13], 0x0609EFD6u, DESC);
        }
    }
    a = c->r[14];
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) return defeat_leave(c);
    // The shot: a 320-byte object at the actor's place, then sound 24 as the tail.
    GNEW_TASK(c, SHOT_SIZE, FIRST, END, game::F_0607B5EA, 0x0609EFF8u, 0x0609F006u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return defeat_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F014u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F020u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F028u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F030u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F038u, c->r[13] + 196u);
    {
        const uint32_t s = c->r[13];
        a = c->r[14];
        wr8(s + obj::KIND, 1);
        wr8(s + obj::ANIMATION, 11);
        wr8(s + obj::STEP, 44);
        wr16(s + obj::COLOUR, 0x1840);
        stage_shot_place(s, a, c->r[12]);
        wr32(s + obj::VX, c->r[12]);
        stage_shot_motion(s, a, c->r[12]);
        wr8(s + obj::FACING, rd8(a + act::FACING));
        stage_shot_owner(s, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0609F130u);
    c->r[15] += 4;
    pop_saves(c, st171::SAVES_0609F392);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

#undef ARC_ROLL
#undef ARC_LINE
