// The form changes of fighter kinds A (motion mode 26) and D (motion mode 26): effect pairs scattered
// at random around the actor on the early animation frames, on the first tick of the burst frame sound
// 38, the colour offsets ramped up and a 212-byte child at the actor's feet; at the animation's end the
// ramp back, the kind's sub-task in place of the actor's own, the display slots released and the new
// type. The rules once, each kind's numbers, registers and return points as a table.
//
// Frame: R14 to R9 and PR pushed. R14 = the actor, R12 = 0; in the effect phase three of R9 to R11 hold
// the absolute value, the effect emitter and the random number (by kind), R13 = the effect request.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;

struct form_kind {
    uint8_t abs_reg, emit_reg, random_reg;  // the effect phase's registers
    uint8_t first, last, burst_frame;       // the effect frames, the burst's
    bool lift;                              // frame 1 lifts the actor by 0.25
    uint32_t height_unit;                   // the effect origin: scaled height x this above
    uint32_t ramp_b;                        // the second channel's ramp
    uint32_t subtask;
    uint8_t type;
    uint32_t colour;       // GAME.BIN data: the new type's colour halfword
    uint8_t mate_type;     // 0: the companion freed and unlinked; else its new type
    uint32_t mate_colour;  // GAME.BIN data: the companion's colour halfword
    uint8_t action, mode;
    bool on_floor;  // the height back on the floor at the end
    uint32_t child_scale, child_word;
    uint32_t end_ret[10];   // ramp, ramp, free, sub-task, release, release (mate), free (mate), reset x 2
    uint32_t fx_ret[14];    // the two rolls with their pairs: random, abs, random, % 6, abs, emit x 2
    uint32_t burst_ret[9];  // sound, ramp x 2, count, allocation, the four block initialisers
};

// Kind A's return points are not given by its code: chosen inside the routine, one per call site.
constexpr form_kind KIND_A{11,
                           9,
                           10,
                           0,
                           2,
                           3,
                           true,
                           0x6000u,
                           255,
                           44,
                           72,
                           0x06094616u,
                           73,
                           0x0609461Au,
                           1,
                           1,
                           true,
                           6,
                           0x0110,
                           {0x0609C4BAu, 0x0609C4C6u, 0x0609C4DCu, 0x0609C4E4u, 0x0609C4ECu, 0x0609C516u, 0,
                            0x0609C532u, 0x0609C538u},
                           {0x0609C5A0u, 0x0609C5A6u, 0x0609C5E2u, 0x0609C5EAu, 0x0609C5EEu, 0x0609C5F6u,
                            0x0609C5FCu, 0x0609C622u, 0x0609C628u, 0x0609C666u, 0x0609C66Eu, 0x0609C672u,
                            0x0609C67Au, 0x0609C680u},
                           {0x0609C698u, 0x0609C6AAu, 0x0609C6B6u, 0x0609C6BEu, 0x0609C6CAu, 0x0609C6D6u,
                            0x0609C6DEu, 0x0609C734u, 0x0609C73Cu}};
constexpr form_kind KIND_D{9,
                           10,
                           11,
                           1,
                           33,
                           34,
                           false,
                           0x3000u,
                           0,
                           38,
                           64,
                           0x060945D0u,
                           0,
                           0,
                           71,
                           2,
                           false,
                           4,
                           0x0100,
                           {0x0609E866u, 0x0609E872u, 0x0609E888u, 0x0609E890u, 0x0609E898u, 0x0609E8C6u,
                            0x0609E8CCu, 0x0609E8D6u, 0x0609E8DCu},
                           {0x0609E942u, 0x0609E948u, 0x0609E988u, 0x0609E990u, 0x0609E994u, 0x0609E99Cu,
                            0x0609E9A2u, 0x0609E9A6u, 0x0609E9ACu, 0x0609E9ECu, 0x0609E9F4u, 0x0609E9F8u,
                            0x0609EA00u, 0x0609EA06u},
                           {0x0609EA1Eu, 0x0609EA30u, 0x0609EA3Cu, 0x0609EA44u, 0x0609EA50u, 0x0609EA5Cu,
                            0x0609EA64u, 0x0609EABAu, 0x0609EAC2u}};

void leave(sh2_ctx *c) {
    pop_saves(c, st183::SAVES_0609E83C);
    RTS(c);
}

}  // namespace

// One effect pair at the actor: the origin (the scaled height x the kind's unit above), kind 81 + random
// % 6, two emits; `rets` = the first of its five return points.
#define EFFECT_PAIR(c, k, rets)                                                                              \
    do {                                                                                                     \
        const uint32_t a_ = (c)->r[14];                                                                      \
        wr32(EFFECT + 0, rd32(a_ + act::X));                                                                 \
        wr32(EFFECT + 4, rd32(a_ + act::HEIGHT) -                                                            \
                             (uint32_t)((int32_t)rds16(a_ + act::SCALE_Y) * (int32_t)(k).height_unit));      \
        wr32(EFFECT + 8, rd32(a_ + act::DEPTH));                                                             \
        wr32(EFFECT + 12, rd32(a_ + act::X));                                                                \
        wr32(EFFECT + 16, rd32(a_ + act::HEIGHT));                                                           \
        wr32(EFFECT + 20, rd32(a_ + act::DEPTH));                                                            \
        wr16(EFFECT + 26, 4);                                                                                \
        GCALL((c), (c)->r[(k).random_reg], (rets)[0]);                                                       \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (rets)[1]);                                              \
        GCALL_ARGS((c), (c)->r[(k).abs_reg], (rets)[2], (c)->r[0]);                                          \
        wr16(EFFECT + 24, 81 + (c)->r[0]);                                                                   \
        GCALL_ARGS((c), (c)->r[(k).emit_reg], (rets)[3], (c)->r[13]);                                        \
        GCALL_ARGS((c), (c)->r[(k).emit_reg], (rets)[4], (c)->r[13]);                                        \
    } while (0)

namespace {

// The routine from its start, or (`second_roll`) from the delay slot of the second roll's random call
// (R0 the random number, the effect phase's registers set). Only as the last statement of an entry.
void form_change(sh2_ctx *c, const form_kind &k, bool second_roll = false) {
    if (second_roll) goto roll2;
    push_saves(c, st183::SAVES_0609E83C);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, k.end_ret[0], 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, k.end_ret[1], 0u, 120u, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[4] != 0) {
            GCALL(c, k0::F_060093FA, k.end_ret[2]);
            GCALL_ARGS(c, game::F_06061C5E, k.end_ret[3], c->r[14], k.subtask);
        }
        GCALL_ARGS(c, k0::F_06005D28, k.end_ret[4], c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, k.type);
        wr16(c->r[14] + act::COLOUR, rd16(k.colour));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(k.colour));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, 0);
        // The companion: a zero link names no record, so no release or free is made through it; the
        // stores after stay.
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, k.end_ret[5], c->r[13] + act::DRAW);
        if (k.mate_type == 0) {
            if (c->r[13] != 0) GCALL_ARGS(c, k0::F_060093FA, k.end_ret[6], c->r[13]);
            wr32(c->r[14] + act::PART2, 0);
        } else {
            wr8(c->r[13] + act::KIND, k.mate_type);
            wr16(c->r[13] + act::COLOUR, rd16(k.mate_colour));
            wr16(c->r[13] + act::BASE_COLOUR, rd16(k.mate_colour));
            wr16(c->r[13] + act::STATE, 0);
        }
        GCALL_ARGS(c, game::F_0606C5F0, k.end_ret[7], c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, k.end_ret[8], c->r[14]);
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        wr8(c->r[14] + act::CROUCH, 0);
        if (k.on_floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        leave(c);
        return;
    }
    if (k.lift && rd8(c->r[14] + act::FRAME) == 1)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (rd8(c->r[14] + act::FRAME) >= k.first && rd8(c->r[14] + act::FRAME) <= k.last) {
        c->r[k.abs_reg] = k0::F_0601BBBC;
        c->r[k.emit_reg] = game::F_0606F9C2;
        c->r[k.random_reg] = k0::F_06012336;
        c->r[13] = EFFECT;
        GCALL(c, c->r[k.random_reg], k.fx_ret[0]);
        GCALL_ARGS(c, c->r[k.abs_reg], k.fx_ret[1], c->r[0] & 15u);
        if (c->r[0] == 0) EFFECT_PAIR(c, k, &k.fx_ret[2]);
        GCALL(c, c->r[k.random_reg], k.fx_ret[7]);
    roll2:
        GCALL_ARGS(c, c->r[k.abs_reg], k.fx_ret[8], c->r[0] & 15u);
        if (c->r[0] == 0) EFFECT_PAIR(c, k, &k.fx_ret[9]);
    }
    if (rd8(c->r[14] + act::FRAME) != k.burst_frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, k.burst_ret[0], 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, k.burst_ret[1], 255u, k.ramp_b, 255u);
    GCALL_ARGS(c, game::F_06063796, k.burst_ret[2], 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212, 0xB0, 0x210, game::F_06077D06, k.burst_ret[3], k.burst_ret[4]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, k.burst_ret[5], c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, k.burst_ret[6], c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, k.burst_ret[7], c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, k.burst_ret[8], c->r[13] + obj::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, rd16(a + act::SCALE) * k.child_scale);
        wr8(o + obj::FACING, c->r[12]);
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, k.child_word);
    }
    leave(c);
}

}  // namespace

// 0609C490: kind A's form change (motion mode 26) for actor R4. 0609C624: the delay slot of its second
// roll's random call (R0 the random number, the frame in place, the effect phase's registers set).
SH2_ENTRY void st183_0609C490(sh2_ctx *c) {
    form_change(c, KIND_A);
}
SH2_ENTRY void st183_0609C624(sh2_ctx *c) {
    form_change(c, KIND_A, true);
}
// 0609E83C: kind D's flash move (motion mode 26) for actor R4.
SH2_ENTRY void st183_0609E83C(sh2_ctx *c) {
    form_change(c, KIND_D);
}
