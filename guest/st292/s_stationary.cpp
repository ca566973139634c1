// The stationary actor: its reaction step (held at its spawn point while it has points, the defeat once
// they are gone and a reaction is pending), the defeat action's setter, the defeat (pieces thrown on
// frame 0, an attack object and a sound on frame 1, the removal request at the end) and the motion step
// that shows the damage (sparks and pieces, the more often the fewer points are left) before the motion.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves SAVES_R14_PR{14, SH2_PR};
constexpr uint32_t SPAWN_X = 216, SPAWN_H = 224;
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;
constexpr uint32_t HEAD = 0;  // the defeat's head, which no table entry names

// The piece's position in the description record: d across (the local halfword), k above.
void piece_position(sh2_ctx *c, uint32_t k) {
    const uint32_t a = c->r[14];
    const int32_t d = (int32_t)rds16(c->r[15]);
    const int32_t dir = 2 * (int32_t)rds8(a + act::FACING) - 1;
    wr32(DESC + 4, rd32(a + act::X) - ((uint32_t)(d * dir * (int32_t)rds16(a + act::SCALE_X)) << 8));
    wr32(DESC + 8,
         rd32(a + act::HEIGHT) - ((uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (int32_t)(k + 48)) << 8));
}

}  // namespace

// 0609C4B4: the reaction step of actor R4: the third point pair at 9999, the side back to its own, the
// spawn point held while the points are 0 or more; below 0 with a reaction pending, the defeat.
SH2_ENTRY void st292_0609C4B4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + act::SAVED_SIDE, rd8(a + act::SIDE));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + SPAWN_X));
        wr32(a + act::HEIGHT, rd32(a + SPAWN_H));
        RTS(c);
        return;
    }
    if (rd8(a + act::REACTION) != 0) GJUMP(c, st292::F_0609BFB2);
    RTS(c);
}

// 0609BFB2: the defeat action: action 114 in motion mode 17, no speeds, no carried speed.
SH2_ENTRY void st292_0609BFB2(sh2_ctx *c) {
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BFBCu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BFC4u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, SAVES_R14_PR);
    RTS(c);
}

// The defeat, motion mode 17 of actor R4 (R14), R12 = 0, the lateral offset in a local halfword: the
// removal request once the animation ends; on frame 0 every fourth tick a sound and three pieces; on
// frame 1's first tick an attack object, then sound 24 as a tail call. The motion step runs its head.
// 0609BFF4: the removal request's store. 0609C058: the pieces' height from the absolute value of 48.
// 0609C24C: the return.
SH2_INNER(st292_defeat, 0x0609BFF4u, 0x0609C058u, 0x0609C24Cu)
void st292_defeat(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    switch (entry) {
    case 0x0609BFF4u: goto phase_2;
    case 0x0609C058u: goto height_48;
    case 0x0609C24Cu: goto done;
    default: break;
    }
    push_saves(c, st292::SAVES_0609BFF4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
    phase_2:
        wr16(c->r[14] + act::STATE, 2);
        goto done;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609C00Cu);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609C016u, 0x17u);
            GRANDOM_MASK_ABS(c, 31u, 0x0609C01Eu, 0x0609C026u);
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM_MOD_ABS(c, 48u, 0x0609C032u, 0x0609C03Cu, 0x0609C044u);
            c->r[4] = c->r[0];
            goto place;
        height_48:
            c->r[4] = 48;
            GABS(c, c->r[4], 0x0609C05Cu);
            c->r[4] = c->r[0];
        place:
            piece_position(c, c->r[4]);
            a = c->r[14];
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr32(DESC + 24, 0xC000);
            wr32(DESC + 20, 0xC000);
            wr32(DESC + 16, 0xC000);
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 52, 66);
            wr8(DESC + 54, c->r[12]);
            wr16(DESC + 50, 0x1840);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060787A4, 0x0609C0D2u, DESC);
            GCALL_ARGS(c, game::F_060787A4, 0x0609C0DAu, DESC);
            GCALL_ARGS(c, game::F_060787A4, 0x0609C0E2u, DESC);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609C0FCu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609C10Cu, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C118u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C122u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C12Cu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C136u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609C140u, c->r[13] + 196);
    a = c->r[14], o = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 11);
    wr8(o + act::MOTION, 44);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4800));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VDEPTH, c->r[12]);
    wr32(o + act::VHEIGHT, c->r[12]);
    wr32(o + act::VX, c->r[12]);
    wr32(o + act::AHEIGHT, c->r[12]);
    wr32(o + act::AX, c->r[12]);
    wr32(o + act::MOTION_WORD, (uint32_t)((int32_t)rds16(a + act::SCALE) * 32 / 256));
    wr16(o + 182, 64);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, 254);
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609C22Au, c->r[14], c->r[13]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609BFF4);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609BFF4);
    RTS(c);
}

// 0609C290: the stationary actor's motion step, actor R4 (R14): below its maximum points, sparks by two
// tries of one in the point ratio and a piece with a sound by one more; then the defeat in motion mode
// 17, else GAME.BIN's motion step. R11 and R12 the absolute-value and random routines, R13 the record
// filled, the lateral offset in a local halfword.
// 0609C3CC: the piece's position, R4 = its height step k. 0609C430: the piece's description from its
// depth on, R2 = the depth, R0 = 132.
SH2_INNER(st292_damage, 0x0609C290u, 0x0609C3CCu, 0x0609C430u)
void st292_damage(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0;
    int32_t p = 0, m = 0;
    switch (entry) {
    case 0x0609C3CCu: goto place;
    case 0x0609C430u: goto from_depth;
    default: break;
    }
    push_saves(c, st292::SAVES_0609C290);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    p = (int32_t)rds16(c->r[14] + act::POINTS), m = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
    if (p >= m) goto motion;

    // The sparks: two tries of one in a = 256 x points / maximum (at least 1).
    GDIVIDE(c, (uint32_t)p << 8, (uint32_t)m, 0x0609C2AAu);
    c->r[10] = (int32_t)(int16_t)c->r[0] < 1 ? 1u : (uint32_t)(int32_t)(int16_t)c->r[0];
    a = c->r[14];
    wr32(REQ + 0, rd32(a + act::X));
    wr32(REQ + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x6000));
    wr32(REQ + 8, rd32(a + act::DEPTH));
    wr32(REQ + 12, rd32(a + act::X));
    wr32(REQ + 16, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
    wr32(REQ + 20, rd32(a + act::DEPTH));
    wr16(REQ + 26, 4);
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    c->r[13] = REQ;
    for (uint32_t t = 0; t < 2; ++t) {
        GCALL(c, c->r[12], 0x0609C2F8u + 0x30 * t);
        GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], 0x0609C300u + 0x30 * t);
        GCALL_ARGS(c, c->r[11], 0x0609C306u + 0x30 * t, c->r[0]);
        if (c->r[0] != 0) continue;
        GCALL(c, c->r[12], 0x0609C30Cu + 0x30 * t);
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, 0x0609C314u + 0x30 * t);
        GCALL_ARGS(c, c->r[11], 0x0609C31Au + 0x30 * t, c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609C322u + 0x30 * t, c->r[13]);
    }

    // The piece: one in b = 256 x points / maximum (8 below 9).
    p = (int32_t)rds16(c->r[14] + act::POINTS), m = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
    GDIVIDE(c, (uint32_t)p << 8, (uint32_t)m, 0x0609C370u);
    c->r[10] = (int32_t)(int16_t)c->r[0] < 9 ? 8u : (uint32_t)(int32_t)(int16_t)c->r[0];
    GCALL(c, c->r[12], 0x0609C37Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], c->r[10], 0x0609C384u);
    GCALL_ARGS(c, c->r[11], 0x0609C38Au, c->r[0]);
    if (c->r[0] != 0) goto motion;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609C394u, 0x1Eu);
    GCALL(c, c->r[12], 0x0609C39Au);
    GCALL_ARGS(c, c->r[11], 0x0609C3A2u, c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16);
    GCALL(c, c->r[12], 0x0609C3AEu);
    GBINARY(c, k0::F_0601B86C, c->r[0], 48u, 0x0609C3B6u);
    GCALL_ARGS(c, c->r[11], 0x0609C3BCu, c->r[0]);
    c->r[4] = c->r[0];
    c->r[13] = DESC;
place:
    piece_position(c, c->r[4]);
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    c->r[0] = act::DEPTH;
from_depth:
    wr32(c->r[13] + 12, c->r[2]);
    wr16(c->r[13] + 42, rd16(c->r[14] + c->r[0] + 32));
    GCALL(c, c->r[12], 0x0609C43Cu);
    GCALL_ARGS(c, c->r[11], 0x0609C444u, c->r[0] & 1u);
    a = c->r[14];
    wr8(c->r[13] + 52, c->r[0] != 0 ? 9u : 4u);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, 0x0609C472u, c->r[13]);

    // The motion: the defeat in mode 17 (it builds its own frame), else GAME.BIN's step.
motion:
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st292::SAVES_0609C290);
    if (rd8(c->r[4] + act::MOTION) == 17) return st292_defeat(c, HEAD);
    GJUMP(c, game::F_0606943C);
}
