// Kind C2, a stationary target with hit points: held at its anchor while its points are not negative, it
// throws out more effects (kinds 81 to 86) and now and then debris as it loses points; a hit that leaves
// them negative starts its destruction (action 114, motion mode 17): debris bursts every fourth tick of
// animation frame 0, one last object on frame 1's first tick, and the removal when the animation ends.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESTRUCTION = 17;                // the motion mode of the destruction
constexpr uint32_t POINTS = 242, POINTS_MAX = 244;  // s16: the hit points and their maximum
constexpr uint32_t PAIR_3 = 250, PAIR_3_MAX = 252;  // s16: the third point pair
constexpr uint32_t ANCHOR_X = 216, ANCHOR_Y = 224;  // s32: the position at set-up
constexpr uint32_t REACTION = 275;                  // u8: the pending reaction
constexpr uint32_t FX = game::EFFECT_REQUEST;       // the effect request record
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;     // the object description record
constexpr uint32_t LAST_HANDLER = 0x0607B5EAu;      // GAME.BIN's handler of frame 1's object
constexpr uint32_t W_OFFSET = 0;                    // the stack local: o = (random & 31) - 16
// The destruction's frame (a routine of its own past the starter, entered only from the motion step).
constexpr sh2_saves DESTRUCTION_SAVES{14, 13, 12, SH2_PR, SH2_MACL};

constexpr stage_setter STARTER{st122::F_060A433A, false, false, 114, DESTRUCTION, 0, 0, 0, 0, 0,
                               S_CARRY,           false};

// A return point of the k-th call after a point of the routine.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}
constexpr uint32_t DESTROY = 0x060A4400u, LAST = 0x060A4500u, EFFECTS = 0x060A4640u, DEBRIS = 0x060A4700u;

int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// The description's place for the record a: X - s x o x w x 256, Y - d x h x 256, Z.
void spawn_place(uint32_t a, int32_t o, int32_t d) {
    wr32(SPAWN + 4,
         rd32(a + act::X) - (uint32_t)(facing_sign(a) * o * (int32_t)rds16(a + act::SCALE_X) * 256));
    wr32(SPAWN + 8, rd32(a + act::HEIGHT) - (uint32_t)(d * (int32_t)rds16(a + act::SCALE_Y) * 256));
    wr32(SPAWN + 12, rd32(a + act::DEPTH));
}

}  // namespace

// 060A433A: the destruction's start, R4 = the record: the action fields and speeds reset, action 114,
// motion mode 17, stance 0, the carried speed cleared.
SH2_ENTRY void st122_060A433A(sh2_ctx *c) {
    stage_set(c, STARTER, false);
}

// o and d of a debris piece or burst (random calls): o = (random & 31) - 16 in the local, d = 48 + |random
// % 48| in R12.
#define PIECE_DRAWS(c, from)                                                                                 \
    do {                                                                                                     \
        GRANDOM((c), at((from), 0));                                                                         \
        wr32((c)->r[15] + W_OFFSET, ((c)->r[0] & 31u) - 16u);                                                \
        GRANDOM_MOD_ABS((c), 48u, at((from), 1), at((from), 2), at((from), 3));                              \
        (c)->r[12] = 48u + (c)->r[0];                                                                        \
    } while (0)

// The destruction (motion mode 17), R4 = the record (kept in R14): R14, R13, R12, PR and MACL saved, one
// local word.
static void destruction(sh2_ctx *c) {
    push_saves(c, DESTRUCTION_SAVES);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + tsk::STATE, 2);
        goto out;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, at(DESTROY, 0));
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, at(DESTROY, 1), 0x17u);
            PIECE_DRAWS(c, at(DESTROY, 2));
            const uint32_t a = c->r[14];
            spawn_place(a, (int32_t)rd32(c->r[15] + W_OFFSET), (int32_t)c->r[12]);
            wr32(SPAWN + 16, 0xC000u);
            wr32(SPAWN + 20, 0xC000u);
            wr32(SPAWN + 24, 0xC000u);
            wr16(SPAWN + 42, rd16(a + act::SCALE));
            wr16(SPAWN + 46, rd16(a + act::DEPTH_BIAS));
            wr16(SPAWN + 50, 0x1840);
            wr8(SPAWN + 52, 66);
            wr8(SPAWN + 54, 0);
            wr8(SPAWN + 55, rd8(a + act::FACING));
            GCALL_ARGS(c, game::F_060787A4, at(DESTROY, 7), SPAWN);
            GCALL_ARGS(c, game::F_060787A4, at(DESTROY, 8), SPAWN);
            GCALL_ARGS(c, game::F_060787A4, at(DESTROY, 9), SPAWN);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 0xB0u, 0x210u, LAST_HANDLER, at(LAST, 0), at(LAST, 1));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto out;
        GCALL_ARGS(c, game::F_0606CCFC, at(LAST, 2), c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, at(LAST, 3), c->r[13] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, at(LAST, 4), c->r[13] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, at(LAST, 5), c->r[13] + obj::POS);
        GCALL_ARGS(c, game::F_0606CDB8, at(LAST, 6), c->r[13] + 196);
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 44);
        wr16(o + 160, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x4800u);
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off = 136; off <= 152; off += 4) wr32(o + off, 0);
        wr32(o + 156, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 32) / 256));
        wr16(o + 182, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + 259, rd8(a + 259));
        wr8(o + 261, 254);
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, at(LAST, 7), a, o);
        c->r[15] += 4;
        pop_saves(c, DESTRUCTION_SAVES);
        c->r[4] = 0x18;
        GJUMP(c, k0::F_060082B4);
    }
out:
    c->r[15] += 4;
    pop_saves(c, DESTRUCTION_SAVES);
    RTS(c);
}

// 060A4618: kind C2's motion step, R4 = the record (kept in R14): R14 to R9, PR and MACL saved, one local
// word. Below full points the effects and the debris by the damage ratio q = points x 256 / maximum; then
// the destruction in mode 17, else GAME.BIN's common step by a tail jump.
SH2_ENTRY void st122_060A4618(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A4618);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + POINTS) < (int32_t)rds16(c->r[14] + POINTS_MAX)) {
        // q in R11; n (the effects' odds) in R10.
        GDIVIDE(c, rds16(c->r[14] + POINTS) * 256u, rds16(c->r[14] + POINTS_MAX), at(EFFECTS, 0));
        c->r[11] = c->r[0];
        c->r[10] = (int32_t)(int16_t)(c->r[11] & 0xFFFFu) < 1 ? 1u : c->r[11];
        {
            const uint32_t a = c->r[14];
            const uint32_t h = (uint32_t)rds16(a + act::SCALE_Y);
            wr32(FX + 0, rd32(a + act::X));
            wr32(FX + 4, rd32(a + act::HEIGHT) - h * 0x6000u);
            wr32(FX + 8, rd32(a + act::DEPTH));
            wr32(FX + 12, rd32(a + act::X));
            wr32(FX + 16, rd32(a + act::HEIGHT) - h * 0x2000u);
            wr32(FX + 20, rd32(a + act::DEPTH));
            wr16(FX + 26, 4);
        }
        for (uint32_t k = 0; k < 2; ++k) {
            GRANDOM_MOD_ABS(c, c->r[10], at(EFFECTS, 1 + 6 * k), at(EFFECTS, 2 + 6 * k),
                            at(EFFECTS, 3 + 6 * k));
            if (c->r[0] != 0) continue;
            GRANDOM_MOD_ABS(c, 6u, at(EFFECTS, 4 + 6 * k), at(EFFECTS, 5 + 6 * k), at(EFFECTS, 6 + 6 * k));
            wr16(FX + 24, 81u + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, at(EFFECTS, 7 + 6 * k), FX);
        }
        // The debris piece, one in m (m = q, at least 8 below 9).
        c->r[9] = (int32_t)c->r[11] < 9 ? 8u : c->r[11];
        GRANDOM_MOD_ABS(c, c->r[9], at(DEBRIS, 0), at(DEBRIS, 1), at(DEBRIS, 2));
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, at(DEBRIS, 3), 0x1Eu);
            PIECE_DRAWS(c, at(DEBRIS, 4));
            spawn_place(c->r[14], (int32_t)rd32(c->r[15] + W_OFFSET), (int32_t)c->r[12]);
            GRANDOM(c, at(DEBRIS, 9));
            const uint32_t a = c->r[14];
            wr16(SPAWN + 42, rd16(a + act::SCALE));
            wr16(SPAWN + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(SPAWN + 50, 0x1850);
            wr8(SPAWN + 52, (c->r[0] & 1u) ? 9 : 4);
            wr8(SPAWN + 54, 0);
            wr8(SPAWN + 55, rd8(a + act::FACING));
            GCALL_ARGS(c, game::F_060780CA, at(DEBRIS, 10), SPAWN);
        }
    }
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st122::SAVES_060A4618);
    if (rd8(c->r[4] + act::MOTION) == DESTRUCTION) return destruction(c);
    GJUMP(c, game::F_0606943C);
}

// 060A483C: kind C2's input step, R4 = the record: the third point pair at 9999, the side byte copied; held
// at its anchor while its points are not negative; a pending reaction with negative points starts the
// destruction by a tail jump.
SH2_ENTRY void st122_060A483C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + PAIR_3_MAX, 9999);
    wr16(a + PAIR_3, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + POINTS) >= 0) {
        wr32(a + act::X, rd32(a + ANCHOR_X));
        wr32(a + act::HEIGHT, rd32(a + ANCHOR_Y));
    }
    if (rd8(a + REACTION) != 0 && (int32_t)rds16(a + POINTS) < 0) GJUMP(c, st122::F_060A433A);
    RTS(c);
}

#undef PIECE_DRAWS
