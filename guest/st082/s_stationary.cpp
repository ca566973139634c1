// The stationary damageable kind (per-frame case 1020, motion case 1050): its reaction step keeps it at
// its home position and starts the destruction once it is hit below 0 life; its motion step draws
// electric lines and throws sparks the more often the lower the life has fallen, then in motion mode 17
// runs the destruction: sparks, one large object and the actor's removal.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HOME_X = 216;       // s32 the X the set-up kept
constexpr uint32_t HOME_HEIGHT = 224;  // s32 the height the set-up kept
constexpr uint32_t LINES = game::EFFECT_REQUEST, SPARKS = game::SPAWN_REQUEST;
constexpr uint32_t OBJECT_SIZE = 320, FIRST = 0xB0, END = 0x210;

// The spark's position in the spawn request R13 from the actor R14: the stack halfword W across the
// facing and `h` up, both in the actor's scaled units.
void spark_position(sh2_ctx *c, uint32_t h) {
    const uint32_t a = c->r[14];
    const uint32_t w = rds16(c->r[15]), sign = 2u * rds8(a + act::FACING) - 1u;
    wr32(c->r[13] + 4, rd32(a + act::X) - ((w * sign * rds16(a + act::SCALE_X)) << 8));
    wr32(c->r[13] + 8, rd32(a + act::HEIGHT) - ((rds16(a + act::SCALE_Y) * h) << 8));
    wr32(c->r[13] + 12, rd32(a + act::DEPTH));
}

// The spark rolls (R14 = the actor): R13 = the spawn request, the sound, W = |random & 31| - 16 into the
// stack halfword, R0 = |random % 48| + 48.
#define SPARK_ROLLS(c, sound, ret)                                                                           \
    do {                                                                                                     \
        (c)->r[13] = SPARKS;                                                                                 \
        GCALL_ARGS((c), k0::F_060082B4, (ret), (sound));                                                     \
        GRANDOM((c), (ret) + 6u);                                                                            \
        GABS((c), (c)->r[0] & 0x1Fu, (ret) + 0xEu);                                                          \
        wr16((c)->r[15], (c)->r[0] - 16);                                                                    \
        GRANDOM_MOD_ABS((c), 48u, (ret) + 0x14u, (ret) + 0x1Cu, (ret) + 0x22u);                              \
        (c)->r[0] += 48;                                                                                     \
    } while (0)

// ---- The destruction (motion mode 17), R4 = the actor, R12 = 0: its own frame and a longword.

const sh2_saves &SD = st082::SAVES_060A3A6E;

void destruction_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SD);
    RTS(c);
}

// From the sparks' position on (R13 = the spawn request, W in the stack halfword, R0 = H): three sparks
// flying off in random directions.
void destruction_sparks(sh2_ctx *c) {
    spark_position(c, c->r[0]);
    for (uint32_t o : {24u, 20u, 16u}) wr32(c->r[13] + o, 0x0000C000u);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    wr8(c->r[13] + 52, 66);
    wr8(c->r[13] + 54, c->r[12]);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060787A4, 0x060A3AAEu, c->r[13]);
    GCALL_ARGS(c, game::F_060787A4, 0x060A3AB6u, c->r[13]);
    GCALL_ARGS(c, game::F_060787A4, 0x060A3ABEu, c->r[13]);
    destruction_leave(c);
}

// From the large object's fields on (R13 = the object, R3 = its action 11); sound 24 as the tail.
void destruction_object(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr8(o + obj::ANIMATION, c->r[3]);
    wr8(o + obj::STEP, 44);
    wr16(o + obj::COLOUR, 0x1840);
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x4800u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f : {obj::VDEPTH, obj::VHEIGHT, obj::VX, obj::AHEIGHT, obj::AX}) wr32(o + f, c->r[12]);
    wr32(o + obj::ADEPTH, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 32) / 256));
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, 254);
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A3BA8u, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, SD);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

void destruction(sh2_ctx *c) {
    push_saves(c, SD);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return destruction_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x060A39FAu);
        if (c->r[0] == 0) {
            SPARK_ROLLS(c, 23u, 0x060A3A06u);
            return destruction_sparks(c);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rds16(c->r[14] + act::FRAME_TIMER) != 0)
        return destruction_leave(c);
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607B5EA, 0x060A3ACEu, 0x060A3ADCu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return destruction_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A3AE8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3AF0u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A3AF8u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3B00u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A3B08u, c->r[13] + act::STATUS_OBJ);
    wr8(c->r[13] + obj::KIND, 1);
    c->r[3] = 11;
    destruction_object(c);
}

// ---- The motion step: R14 = the actor, R13 = the line request, R10 = the life ratio; a longword whose
// halfword keeps the spark's sideways offset.

const sh2_saves &SM = st082::SAVES_060A3C7C;

// The step's end: its frame popped, then the destruction in mode 17 and GAME.BIN's step in the others.
void motion_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[15] += 4;
    pop_saves(c, SM);
    c->r[4] = a;
    if (rd8(a + act::MOTION) == 17) return destruction(c);
    GJUMP(c, game::F_0606943C);
}

// One lightning roll (one in R10): a line of a random colour 81 to 86.
#define LIGHTNING(c, ret)                                                                                    \
    do {                                                                                                     \
        GRANDOM((c), (ret));                                                                                 \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (c)->r[10], (ret) + 8u);                                     \
        GABS((c), (c)->r[0], (ret) + 0xEu);                                                                  \
        if ((c)->r[0] == 0) {                                                                                \
            GRANDOM_MOD_ABS((c), 6u, (ret) + 0x16u, (ret) + 0x1Eu, (ret) + 0x24u);                           \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x2Eu, (c)->r[13]);                                    \
        }                                                                                                    \
    } while (0)

// From the line's start depth on (R3 = the depth, R0 = the X's offset, +0 and +4 written).
void damage_effects(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(c->r[13] + 8, c->r[3]);
    wr32(c->r[13] + 12, rd32(a + c->r[0]));
    wr32(c->r[13] + 16, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u);
    wr32(c->r[13] + 20, rd32(a + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    LIGHTNING(c, 0x060A3CF0u);
    LIGHTNING(c, 0x060A3D24u);
    // The spark chance: one in the ratio, but at least one in 8.
    GDIVIDE(c, rds16(c->r[14] + act::POINTS) << 8, rds16(c->r[14] + act::POINTS_MAX), 0x060A3D5Cu);
    c->r[9] = (int32_t)(int16_t)c->r[0] > 8 ? (uint32_t)(int16_t)c->r[0] : 8u;
    GRANDOM(c, 0x060A3D6Au);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[9], 0x060A3D72u);
    GABS(c, c->r[0], 0x060A3D78u);
    if (c->r[0] != 0) return motion_end(c);
    SPARK_ROLLS(c, 30u, 0x060A3D84u);
    spark_position(c, c->r[0]);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GRANDOM(c, 0x060A3DE6u);
    wr8(c->r[13] + 52, (c->r[0] & 1u) != 0 ? 9 : 4);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, 0x060A3E20u, c->r[13]);
    motion_end(c);
}

}  // namespace

// 060A3EA0: the reaction step, R4 = the actor: the second value pair held, the side copied, the actor put
// back at its home while its life is not negative; hit below 0 life, it starts the destruction.
SH2_ENTRY void st082_060A3EA0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + HOME_X));
        wr32(a + act::HEIGHT, rd32(a + HOME_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st082::F_060A399E);
    RTS(c);
}
// 060A3A6E: the destruction's sparks from their position on (frame built, R14 = the actor, R13 = the
// spawn request, R12 = 0, the sideways offset in the stack halfword, R0 = the height offset).
SH2_ENTRY void st082_060A3A6E(sh2_ctx *c) {
    destruction_sparks(c);
}
// 060A3B30: the destruction's large object from its fields on (frame built, R14 = the actor, R13 = the
// object, R12 = 0, R3 = 11).
SH2_ENTRY void st082_060A3B30(sh2_ctx *c) {
    destruction_object(c);
}
// 060A3C7C: the motion step, R4 = the actor.
SH2_ENTRY void st082_060A3C7C(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + act::POINTS) >= (int32_t)rds16(c->r[14] + act::POINTS_MAX))
        return motion_end(c);
    GDIVIDE(c, rds16(c->r[14] + act::POINTS) << 8, rds16(c->r[14] + act::POINTS_MAX), 0x060A3C9Cu);
    c->r[10] = (int32_t)(int16_t)c->r[0] > 0 ? (uint32_t)(int16_t)c->r[0] : 1u;
    // The line runs up through the actor from 0.125 to 0.375 of its height above its feet.
    c->r[13] = LINES;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000u);
    c->r[3] = rd32(c->r[14] + act::DEPTH);
    c->r[0] = act::X;
    damage_effects(c);
}
// 060A3CDC: the motion step's damage effects from the line's start depth on (frame built, R14 = the
// actor, R13 = the line request with +0 and +4 written, R10 = the life ratio, R3 = the depth, R0 = 124).
SH2_ENTRY void st082_060A3CDC(sh2_ctx *c) {
    damage_effects(c);
}

#undef SPARK_ROLLS
#undef LIGHTNING
