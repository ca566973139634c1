// The fixed object of ST032.BIN's fifth kind (its second type), written once against ST032.BIN's
// addresses for the stages that hold it at a shift (ST112.BIN's destructible actor 0x4710 lower, ST183.BIN's
// anchored kind 0x8E1C lower): its
// per-frame routine (held at its start position, its defeat on a pending reaction once beaten) and its
// motion step (bolts and sparks the more often the fewer points it has left, then in its defeat the
// debris, one shot and the removal).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_destructible.h"
#include "guest/common/stage_kind_e.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t START_X = 216;       // s32 the start X its set-up kept
constexpr uint32_t START_HEIGHT = 224;  // s32 the start height its set-up kept
constexpr uint32_t SHOT_SIZE = 320, FIRST = 0xB0, END = 0x210;
constexpr sh2_saves SAVES_DEFEAT{14, 13, 12, SH2_PR, SH2_MACL};  // and a 4-byte local

void defeat_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SAVES_DEFEAT);
    RTS(c);
}

// The defeat, R4 = the actor, entered with the motion step's frame popped: the removal at the end,
// debris every fourth frame of step 0, the shot on step 1's first frame. Its entries past the head
// (R14, R13, R12 and PR pushed) by their canonical addresses; R12 = 0 from the frame tests on, R13 the
// debris spawner, then the shot.
void defeat(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A49A6) goto pushed;
    if (entry == st032::F_060A4A02) goto step_slot;
    if (entry == st032::F_060A4A10) goto debris_mod;
    if (entry == st032::F_060A49E0) goto frame_0;
    if (entry == st032::F_060A4AA6) goto frame_1;
    if (entry == st032::F_060A4A46) goto debris_offsets;
    if (entry == st032::F_060A4A48) goto debris_height;
    if (entry == st032::F_060A4A78) goto debris_colour;
    if (entry == st032::F_060A4AAA) goto shot_timer;
    if (entry == st032::F_060A4ABC) goto shot_count;
    if (entry == st032::F_060A4ADC) goto shot_clears;
    if (entry == st032::F_060A4B0E) goto shot_colour;
    if (entry == st032::F_060A4B98) goto shot_speeds;
    if (entry == st032::F_060A4BD0) goto shot_facing;
    if (entry == st032::F_060A4A42) goto debris_x_done;
    if (entry == st032::F_060A4A74) {
        // The debris's +54 from R12 by R0 = 54 (R4 = the request, R13 = the spawner).
        wr8(c->r[4] + c->r[0], c->r[12]);
        c->r[3] = 0x1840;
        goto debris_colour;
    }
    if (entry == st032::F_060A4AD8) goto shot_reset;
    if (entry == st032::F_060A4B30) goto shot_depth;
    if (entry == st032::F_060A4B9E) goto shot_rest;
    push(c, c->r[14]);
    c->r[0] = act::ANIM_END;
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->pr);
pushed:
    push(c, c->macl);
    c->r[15] -= 4;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        defeat_leave(c);
        return;
    }
frame_0:
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, img(m, 0x060A49CAu));
        if (c->r[0] == 0) {
            // Debris: sound 23, L = a draw AND 31 less 16 in the local, H = a draw modulo 48 plus 48.
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A49F6u), 23u);
            GRANDOM(c, img(m, 0x060A49FCu));
            c->r[4] = 31;
            c->r[4] &= c->r[0];
            GCALL(c, k0::F_0601BBBC, img(m, 0x060A4A04u));
            goto step_kept;
        step_slot:
            // Entered at the absolute value's delay slot: R4 AND R0, and R0 taken as the call's result.
            c->r[4] &= c->r[0];
        step_kept:
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM(c, img(m, 0x060A4A0Au));
            c->r[1] = c->r[0];
        debris_mod:
            // The second draw in R1: modulo 48 (unsigned), its absolute value, H = that plus 48.
            GBINARY(c, k0::F_0601B86C, c->r[1], 48u, img(m, 0x060A4A16u));
            GABS(c, c->r[0], img(m, 0x060A4A1Cu));
            c->r[5] = c->r[0] + 48;
            wr32(game::SPAWN_REQUEST + 4, stage_spark_x(c->r[14], rds16(c->r[15])));
            c->r[4] = game::SPAWN_REQUEST;
        debris_x_done:
            c->r[0] = act::SCALE_Y;
            c->r[2] = rds16(c->r[14] + c->r[0]);
        debris_offsets:
            c->r[0] = act::HEIGHT;
        debris_height:
            wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]) - ((c->r[5] * c->r[2]) << 8));
            stage_debris_fields(c->r[4], c->r[14], c->r[12]);
            c->r[3] = 0x1840;
            c->r[13] = game::F_060787A4;
        debris_colour:
            wr16(c->r[4] + 50, c->r[3]);
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            GCALL(c, c->r[13], img(m, 0x060A4A86u));
            GCALL_ARGS(c, c->r[13], img(m, 0x060A4A8Eu), game::SPAWN_REQUEST);
            GCALL_ARGS(c, c->r[13], img(m, 0x060A4A96u), game::SPAWN_REQUEST);
        }
    }
frame_1:
    // The shot's test of frame 1 (a load and a compare: made again from the point), then its timer's.
    if (rd8(c->r[14] + act::FRAME) != 1) {
        defeat_leave(c);
        return;
    }
    c->r[0] = act::FRAME_TIMER;
shot_timer:
    if (rd16(c->r[14] + c->r[0]) != 0) {
        defeat_leave(c);
        return;
    }
    c->r[4] = SHOT_SIZE;
    GCALL(c, k0::F_060094F4, img(m, 0x060A4AB8u));
shot_count:
    // The allocation's arguments from the count in R0 (entered here past the count's call, each one a
    // move from R0 or a constant).
    c->r[6] = c->r[0];
    c->r[4] = FIRST;
    c->r[5] = END;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, img(m, 0x060A4AC6u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        defeat_leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A4AD8u), c->r[13]);
shot_reset:
    c->r[4] = c->r[13];
    c->r[2] = game::F_0606CD04;
shot_clears:
    c->r[4] += act::ANIM;
    GCALL(c, c->r[2], img(m, 0x060A4AE0u));
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A4AE8u), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A4AF0u), c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A4AF8u), c->r[13] + 196u);
    wr8(c->r[13] + obj::KIND, 1);
    wr8(c->r[13] + obj::ANIMATION, 11);
    wr8(c->r[13] + obj::STEP, 44);
    c->r[0] = obj::COLOUR;
    c->r[3] = 0x1840;
shot_colour:
    wr16(c->r[13] + c->r[0], c->r[3]);
    stage_shot_top(c->r[13], c->r[14]);
shot_depth:
    stage_shot_depth(c->r[13], c->r[14], c->r[12]);
    c->r[0] = obj::VX;
shot_speeds:
    wr32(c->r[13] + c->r[0], c->r[12]);
shot_rest:
    stage_shot_motion(c->r[13], c->r[14], c->r[12]);
    c->r[5] = c->r[13];
    c->r[0] = act::FACING;
shot_facing:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    stage_shot_owner(c->r[13], c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606F434, img(m, 0x060A4BF0u));
    c->r[15] += 4;
    pop_saves(c, SAVES_DEFEAT);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

// One bolt test (R14 = the actor, R13 = the bolt request, R10 = the divisor, R11 and R12 the absolute
// value and random routines): one in R10.
#define E2_BOLT(c, ret)                                                                                      \
    do {                                                                                                     \
        GCALL((c), (c)->r[12], (ret));                                                                       \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], (c)->r[10], (ret) + 8u);                                     \
        GCALL_ARGS((c), (c)->r[11], (ret) + 0xEu, (c)->r[0]);                                                \
        if ((c)->r[0] == 0) {                                                                                \
            GCALL((c), (c)->r[12], (ret) + 0x16u);                                                           \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 0x1Eu);                                      \
            GCALL_ARGS((c), (c)->r[11], (ret) + 0x24u, (c)->r[0]);                                           \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x2Eu, (c)->r[13]);                                    \
        }                                                                                                    \
    } while (0)

// The motion step's end (R14 = the actor): its frame popped, then the defeat in mode 17 and GAME.BIN's
// step in the others.
void mode_end(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A4C4C);
    c->r[4] = a;
    if (rd8(a + act::MOTION) == 17) {
        defeat(c, m, 0);
        return;
    }
    GJUMP(c, game::F_0606943C);
}

// From the first division on (R14 = the actor, R4 = its points, R5 = their full value); `entry` the
// bolt's points (060A4CA0: R0 = 128, R3 = the upper point's offset, R10 the divisor, R13 the bolt
// request; 060A4C9A one step before, R0 = 168, R3 = +168 x 0xC00) or the spark's last fields (060A4E10: R13 =
// the spawn request, R11 and R12 the absolute value and random routines, +52 written).
void crackle(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A4E10) goto spark_fields;
    if (entry == st032::F_060A4DA8) goto spark_position;
    if (entry == st032::F_060A4E0C) goto spark_action;
    if (entry == st032::F_060A4CA0) goto bolt_points;
    if (entry == st032::F_060A4C9A) goto ratio_done;
    GDIVIDE(c, c->r[4] << 8, c->r[5], img(m, 0x060A4C74u));
    c->r[10] = (int32_t)(int16_t)c->r[0] > 0 ? (uint32_t)(int16_t)c->r[0] : 1u;
    c->r[13] = game::EFFECT_REQUEST;
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]) * 0xC00u;
ratio_done:
    // R0 = 168, R3 = +168 x 0xC00, R10 the divisor, R13 the bolt request.
    c->r[3] <<= 3;
    c->r[0] = act::HEIGHT;
bolt_points:
    // The bolt's two points (R0 = 128, R3 the upper point's offset, R10 the divisor, R13 the request).
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + c->r[0]) - c->r[3]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2000u);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    E2_BOLT(c, img(m, 0x060A4CB0u));
    E2_BOLT(c, img(m, 0x060A4CE4u));
    GDIVIDE(c, rds16(c->r[14] + act::POINTS) << 8, rds16(c->r[14] + act::POINTS_MAX), img(m, 0x060A4D1Cu));
    c->r[10] = (int32_t)(int16_t)c->r[0] >= 9 ? (uint32_t)(int16_t)c->r[0] : 8u;
    GCALL(c, c->r[12], img(m, 0x060A4D2Au));
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], img(m, 0x060A4D32u));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A4D38u), c->r[0]);
    if (c->r[0] != 0) {
        mode_end(c, m);
        return;
    }
    // A spark: sound 30, L = a draw AND 31 less 16 in the local, H = a draw modulo 48 plus 48, an effect
    // object off the object's body.
    c->r[13] = game::SPAWN_REQUEST;
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A4D44u), 30u);
    GCALL(c, c->r[12], img(m, 0x060A4D4Au));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A4D52u), c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16);
    GCALL(c, c->r[12], img(m, 0x060A4D58u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 48u, img(m, 0x060A4D60u));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A4D66u), c->r[0]);
    // The position from R3 = its X and R4 = H (R0 = 124, the X's offset, at 060A4DA8).
    c->r[3] = stage_spark_x(c->r[14], rds16(c->r[15]));
    c->r[4] = c->r[0] + 48;
    c->r[0] = act::X;
spark_position:
    wr32(c->r[13] + 4, c->r[3]);
    wr32(c->r[13] + 8, stage_spark_height(c->r[14], c->r[4]));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GCALL(c, c->r[12], img(m, 0x060A4DCEu));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A4DD6u), c->r[0] & 1u);
    c->r[1] = c->r[0] == 0 ? 4 : 9;
spark_action:
    // R1 = the action (060A4E0C).
    wr8(c->r[13] + 52, c->r[1]);
spark_fields:
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x060A4E1Eu), c->r[13]);
    mode_end(c, m);
}

void motion_step(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st032::SAVES_060A4C4C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[4] = rds16(c->r[14] + act::POINTS);
    c->r[5] = rds16(c->r[14] + act::POINTS_MAX);
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) {
        mode_end(c, m);
        return;
    }
    crackle(c, m, 0);
}

}  // namespace

// 060A4C4C (canonical): the motion step of the fixed object R4: bolts and sparks the more often the
// fewer points it has left, then its defeat in motion mode 17 and GAME.BIN's step in the others; its
// frame R14 .. R9, PR, MACL and a local. 060A4C6E: from the first division on (R14 = the actor, R4 =
// the points, R5 = their full value). 060A4CA0: the bolt's points (R0 = 128, R3 = +168 x 0x6000, R10 the
// divisor, R13 the bolt request). 060A4E10: the spark's last fields and its spawn (R13 = the spawn
// request, R11 and R12 the absolute value and random routines, +52 written). The defeat's entries, its
// frame R14, R13, R12, PR (then MACL and a local) with R14 = the actor: 060A49A6 past its first pushes
// (R0 = 88), 060A4A02 the debris step's absolute value's delay slot (R4 AND R0, R0 the result),
// 060A4A46 past the debris offsets (R4 = the request, R5 = H, R2 = +168, R0 = 168, R12 = 0), 060A4A48 the
// debris height (R4 = the spawn request, R0 = 128, R2 = +168, R5 = H, R12 = 0), 060A4A78
// its colour (R3 = 0x1840, R13 = the debris spawner), 060A4AAA the shot's timer test (R0 = 84),
// 060A4ABC the allocation's arguments past the count's call (R0 = the count, R12 = 0), 060A4ADC its
// second clear (R13 = R4 = the shot, R2 = the clear), 060A4B0E its colour (R0 = 160, R3 =
// 0x1840), 060A4B98 its X speed cleared (R0 = 136), 060A4BD0 its facing (R5 = the shot, R0 = 187).
// Further entries: 060A499A the defeat's head (R4 = the actor); with the defeat's frame, R14 = the actor
// and R12 = 0, 060A4A42 the debris past its X (R4 = the request, R5 = H, R0 = 124 left from the X),
// 060A4A74 the debris's +54 (R0 = 54, R13 = the spawner), 060A4AD8 past the shot's first block reset
// (R13 = the shot), 060A4B30 its depth on (R0 = 128, left from the height) and 060A4B9E its last fields
// (R0 = 148, left from the +148 store): every field stored from there is a zero, the actor's or a
// constant, so any of them the guest stored before is stored again with its value; 060A4A10 the debris
// height's draw modulo 48 (R1 = the second draw, R12 = 0, the local = L: that remainder is called from
// there, so the draw's call returns before it and the remainder's after) and 060A4AA6 the shot's frame-1
// test (R14 = the actor, R12 = 0, its load and compare made again), 060A49E0 the frame-0 branch (R14 =
// the actor, the frame pushed: R12 = 0 and the frame's test made again, both changing nothing, then
// the remainder's call of the burst); in the motion step's
// frame, 060A4DA8 the spark's position (R3 = its X, R4 = H, R0 = 124) and 060A4E0C its action from R1.
// The shot's first block reset returns at 060A4AD8, the spark's action draw past its position stores.
SH2_BODY(stg_060A4C4C, st032::F_060A4C4C, st032::F_060A49A6, st032::F_060A4A02, st032::F_060A4A46,
         st032::F_060A4A48, st032::F_060A4A78, st032::F_060A4AAA, st032::F_060A4ABC, st032::F_060A4ADC,
         st032::F_060A4B0E, st032::F_060A4B98, st032::F_060A4BD0, st032::F_060A4C6E, st032::F_060A4C9A,
         st032::F_060A4CA0, st032::F_060A4E10, st032::F_060A499A, st032::F_060A4A42, st032::F_060A4A74,
         st032::F_060A4AD8, st032::F_060A4B30, st032::F_060A4B9E, st032::F_060A4DA8, st032::F_060A4E0C,
         st032::F_060A4A10, st032::F_060A4AA6, st032::F_060A49E0)
void stg_060A4C4C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A4C6E) return crackle(c, m, 0);
    if (entry == st032::F_060A4E10 || entry == st032::F_060A4CA0 || entry == st032::F_060A4C9A ||
        entry == st032::F_060A4DA8 || entry == st032::F_060A4E0C)
        return crackle(c, m, entry);
    if (entry == st032::F_060A499A) return defeat(c, m, 0);
    if (entry == st032::F_060A49A6 || entry == st032::F_060A4A02 || entry == st032::F_060A4A46 ||
        entry == st032::F_060A4A48 || entry == st032::F_060A4A78 || entry == st032::F_060A4AAA ||
        entry == st032::F_060A4ABC || entry == st032::F_060A4ADC || entry == st032::F_060A4B0E ||
        entry == st032::F_060A4B98 || entry == st032::F_060A4BD0 || entry == st032::F_060A4A42 ||
        entry == st032::F_060A4A74 || entry == st032::F_060A4AD8 || entry == st032::F_060A4B30 ||
        entry == st032::F_060A4B9E || entry == st032::F_060A4A10 || entry == st032::F_060A4AA6 ||
        entry == st032::F_060A49E0)
        return defeat(c, m, entry);
    motion_step(c, m);
}

// 060A4E70 (canonical): the per-frame routine of the fixed object R4: its stun words at 9999, the side
// copied, held at its start position while not beaten, its defeat (action 114) on a pending reaction once
// beaten. 060A4E74: past the first two loads (R5 = 9999, R0 = 252).
SH2_BODY(stg_060A4E70, st032::F_060A4E70, st032::F_060A4E74)
void stg_060A4E70(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st032::F_060A4E74) {
        c->r[5] = 9999;
        c->r[0] = act::STUN_MAX;
    }
    const uint32_t a = c->r[4];
    wr16(a + c->r[0], c->r[5]);
    wr16(a + act::STUN, c->r[5]);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + START_X));
        wr32(a + act::HEIGHT, rd32(a + START_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0)
        GJUMP(c, img(m, st032::F_060A496E));
    RTS(c);
}

// 060A496E: the defeat starter of actor R4: its action fields reset and its motion cleared, action 114 in
// motion mode 17, stance 0 and no carried speed.
SH2_BODY(stg_060A496E, st032::F_060A496E)
void stg_060A496E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st032::SAVES_060A496E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x060A4984u), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x060A498Au), c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    c->r[3] = 17;
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st032::SAVES_060A496E);
    RTS(c);
}

#undef E2_BOLT
