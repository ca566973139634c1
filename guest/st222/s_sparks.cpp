// The spark and debris motions of kinds B (motion mode 17) and C: the removal request at the animation's
// end; while the frame is 0 two one-in-16 sparks between points above and below the actor's centre and a
// one-in-8 debris object with sound 30; on frame 1's first tick the large child object, its stat bytes,
// then sound 24 as a tail call. Frame R14 to R10, PR and MACL (kind B's with a longword below it);
// R14 = the actor, R13 = the effect request, R10 = 0. The two differ in the sparks' first kind, the
// child's +156 (the scale / 8 or / 16) and kind B's local.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::EFFECT_REQUEST, D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}

// What the two routines state differently, and the return points of their calls.
struct sparks_form {
    const sh2_saves &saves;
    uint32_t local;                            // bytes below the saves
    uint32_t first_kind;                       // the sparks' kinds are this + random % 6
    void (*child_fields)(uint32_t, uint32_t);  // the child o's fields from the actor a
    uint32_t spark;   // the first spark's first return point; the second's 0x34 higher
    uint32_t debris;  // the debris test's return point
    uint32_t child;   // the record count's return point
};

// Kind C's child: the burst object's fields but for its size, the scale / 8.
void kind_c_child(uint32_t o, uint32_t a) {
    stage_burst_object_fields(o, a);
    wr32(o + act::MOTION_WORD, (uint32_t)(s16_of(a, act::SCALE) * 32 / 256));
}

const sparks_form KIND_B{st222::SAVES_0609C1D4, 4,           81,         stage_burst_object_fields,
                         0x0609C25Au,           0x0609C2C6u, 0x0609C3A4u};
const sparks_form KIND_C{st222::SAVES_0609E2EE, 0, 97, kind_c_child, 0x0609E37Au, 0x0609E3E6u, 0x0609E4B0u};

enum sparks_from { HEAD, THIRD_FIELD, LAST_FIELD, SECOND_SPARK, CHILD_FIELDS };

void leave(sh2_ctx *c, const sparks_form &k) {
    c->r[15] += k.local;
    pop_saves(c, k.saves);
}

void sparks(sh2_ctx *c, const sparks_form &k, sparks_from from) {
    uint32_t n = 0, ret = 0;
    if (from == THIRD_FIELD) goto third_field;
    if (from == LAST_FIELD) goto last_field;
    if (from == CHILD_FIELDS) goto child_fields;
    if (from == SECOND_SPARK) {
        n = 1, ret = k.spark + 0x34;
        goto second_spark;
    }
    push_saves(c, k.saves);
    c->r[15] -= k.local;
    c->r[14] = c->r[4];
    c->r[13] = REQ;
    c->r[10] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + tsk::STATE, 2);
        leave(c, k);
        RTS(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14];
            wr32(REQ + 0, rd32(a + act::X));
            wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x2000));
        }
    third_field : {
        const uint32_t a = c->r[14];
        wr32(c->r[13] + 8, rd32(a + act::DEPTH));
        wr32(c->r[13] + 12, rd32(a + act::X));
        wr32(c->r[13] + 16, rd32(a + act::HEIGHT) + (uint32_t)(s16_of(a, act::SCALE_Y) * 0x2000));
        c->r[3] = rd32(a + act::DEPTH);
    }
    last_field:
        wr32(c->r[13] + 20, c->r[3]);
        wr16(c->r[13] + 26, 4);
        for (n = 0; n < 2; n++) {
            ret = k.spark + 0x34 * n;
            GRANDOM(c, ret);
        second_spark:
            GABS(c, c->r[0] & 15u, ret + 8);
            if (c->r[0] != 0) continue;
            GRANDOM_MOD_ABS(c, 6u, ret + 14, ret + 20, ret + 26);
            wr16(REQ + 24, k.first_kind + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, ret + 34, REQ);
        }
        GRANDOM_MASK_ABS(c, 7u, k.debris, k.debris + 8);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, k.debris + 0x12, 30u);
            GRANDOM_MASK_ABS(c, 63u, k.debris + 0x1A, k.debris + 0x22);
            c->r[11] = c->r[0] - 32;
            GRANDOM_MOD_ABS(c, 24u, k.debris + 0x2C, k.debris + 0x34, k.debris + 0x3C);
            c->r[12] = c->r[0];
            const uint32_t a = c->r[14];
            const int32_t s = 2 * (int32_t)rds8(a + act::FACING) - 1;
            wr32(D + 4, rd32(a + act::X) - (uint32_t)(s * (int32_t)c->r[11] * s16_of(a, act::SCALE_X)) * 256);
            wr32(D + 8,
                 rd32(a + act::HEIGHT) - (uint32_t)((int32_t)c->r[12] * s16_of(a, act::SCALE_Y)) * 256);
            wr32(D + 12, rd32(a + act::DEPTH));
            wr16(D + 42, rd16(a + act::SCALE));
            GRANDOM_MASK_ABS(c, 1u, k.debris + 0x84, k.debris + 0x8C);
            const uint32_t b = c->r[14];
            wr8(D + 52, c->r[0] != 0 ? 9 : 4);
            wr8(D + 54, 0);
            wr16(D + 50, 0x1850);
            wr8(D + 55, rd8(b + act::FACING));
            wr16(D + 46, rd16(b + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, k.debris + 0xB6, D);
        }
    } else if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, k.child, 320u);
        GCALL_ARGS(c, k0::F_06009478, k.child + 0x12, 176u, 528u, c->r[0], game::F_0607B5EA);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, k.child + 0x1E, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, k.child + 0x28, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, k.child + 0x32, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, k.child + 0x3C, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, k.child + 0x46, c->r[13] + 196);
        child_fields:
            k.child_fields(c->r[13], c->r[14]);
            GCALL_ARGS(c, game::F_0606F434, k.child + 0xBE, c->r[14], c->r[13]);
            leave(c, k);
            c->r[4] = 24;
            GJUMP(c, k0::F_060082B4);
        }
    }
    leave(c, k);
    RTS(c);
}

}  // namespace

// 0609C1D4: kind B's motion mode 17, R4 = the actor. 0609C24C: frame 0's request from its third
// longword on, R13 = the request, R14 = the actor, R10 = 0, the frame and its longword pushed.
SH2_INNER(st222_kind_b_sparks, st222::F_0609C1D4, 0x0609C24Cu)
void st222_kind_b_sparks(sh2_ctx *c, uint32_t e) {
    sparks(c, KIND_B, e == 0x0609C24Cu ? THIRD_FIELD : HEAD);
}
// 0609C430: the rest of the child's set-up, its stat bytes and the sound, 0x64 bytes past the set-up's
// entry 0609C3CC and so past the five block clears, ahead of the stat copy: before it in the fields' step
// lie only stores of constants and of the actor's fields (and of +156 from its scale) into the child,
// and no call. The row runs the fields from their start (R13 = the child, R14 = the actor, R10 = 0, the
// frame and its longword pushed) and stores the same values again.
SH2_ENTRY void st222_0609C430(sh2_ctx *c) {
    sparks(c, KIND_B, CHILD_FIELDS);
}

// 0609E2EE: kind C's spark motion, R4 = the actor. 0609E36E: the request's last point longword, R3 =
// the actor's depth. 0609E3AE: the second spark's test past its random draw (R0 = the draw), R10 to R14
// as the routine holds them (R13 = the request, R14 = the actor, R10 = 0: the body's, no other path
// reaching it).
SH2_INNER(st222_kind_c_sparks, 0x0609E2EEu, 0x0609E36Eu, 0x0609E3AEu)
void st222_kind_c_sparks(sh2_ctx *c, uint32_t e) {
    sparks(c, KIND_C, e == 0x0609E36Eu ? LAST_FIELD : e == 0x0609E3AEu ? SECOND_SPARK : HEAD);
}
