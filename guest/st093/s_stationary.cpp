// The stationary actor: its reaction step (held in place while intact, the destruction once a hit has
// taken its vitality below 0), its motion step (damage effects and now and then a piece while damaged,
// then the destruction in mode 17 or GAME.BIN's motion step), the destruction step (bursts, one large
// piece, the removal) and its setter.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t VITALITY = 242, VITALITY_MAX = 244;
constexpr uint32_t HELD_X = 216, HELD_HEIGHT = 224;
constexpr uint32_t EMIT = 0x06097908u;  // GAME.BIN's effect-emission request
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t PIECE_SIZE = 320, FIRST = 0xB0, END = 0x210;

// The X of a thrown object: dx pixels along the facing (scaled by +166), from the draw & 0x1F - 16.
uint32_t thrown_x(uint32_t a, uint32_t dx) {
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    return rd32(a + act::X) - (((dx * s) * (uint32_t)(int32_t)rds16(a + act::SCALE_X)) << 8);
}

}  // namespace

// 060A35B6: the destruction's setter, R4 = the actor: the resets, action 114, motion mode 17.
SH2_ENTRY void st093_060A35B6(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A35B6);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A35C0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A35C8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A35B6);
    RTS(c);
}

namespace {

enum destruction_point { D_START, D_BURST_HEIGHT, D_BURST_SPEEDS };

// The destruction step, R4 = the actor (R14 = it, R12 = 0; R14, R13, R12, PR and MACL pushed, one stack
// word): removal at the animation's end; in step 0 a burst every fourth tick; at the start of step 1 the
// large piece. It has no entry of its own: the motion step runs it in mode 17.
void destruction(sh2_ctx *c, destruction_point from) {
    const sh2_saves &S = st093::SAVES_060A3696;
    uint32_t x = 0;
    if (from == D_BURST_HEIGHT) goto burst_height;
    if (from == D_BURST_SPEEDS) goto burst_speeds;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) != 0) goto large_piece;
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x060A3640u);
    if (c->r[0] != 0) goto leave;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A364Au, 0x17u);
    GRANDOM(c, 0x060A3650u);
    wr32(c->r[15], (c->r[0] & 0x1Fu) - 16u);
    GRANDOM(c, 0x060A365Cu);
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL(c, k0::F_0601B86C, 0x060A3666u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060A366Cu);
    c->r[5] = (uint32_t)((int32_t)rds16(c->r[14] + 168) * (int32_t)(c->r[0] + 48u));
    wr32(REQ + 4, thrown_x(c->r[14], rd32(c->r[15])));
    c->r[4] = REQ;
    c->r[3] = rd32(c->r[14] + act::HEIGHT);
    c->r[0] = 128;
burst_height:
    wr32(c->r[4] + 8, c->r[3] - (c->r[5] << 8));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[3] = 0xC000;
    c->r[0] = act::SCALE;
    c->r[13] = game::F_060787A4;
burst_speeds:
    wr32(c->r[4] + 24, c->r[3]);
    wr32(c->r[4] + 20, c->r[3]);
    wr32(c->r[4] + 16, c->r[3]);
    wr16(c->r[4] + 42, rd16(c->r[14] + c->r[0]));
    wr8(c->r[4] + 52, 66);
    wr8(c->r[4] + 54, 0);
    wr16(c->r[4] + 50, 0x1840);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, c->r[13], 0x060A36D4u, REQ);
    GCALL_ARGS(c, c->r[13], 0x060A36DAu, REQ);
    GCALL_ARGS(c, c->r[13], 0x060A36E0u, REQ);
large_piece:
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    GNEW_TASK(c, PIECE_SIZE, FIRST, END, game::F_0607B5EA, 0x060A36F4u, 0x060A36FEu);
    if (c->r[0] == 0) goto leave;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A3708u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3710u, c->r[13] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A3718u, c->r[13] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3720u, c->r[13] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A3728u, c->r[13] + 196u);
    x = c->r[13];
    wr8(x + 186, 1);
    wr8(x + 86, 11);
    wr8(x + 263, 44);
    wr16(x + 160, 0x1840);
    wr32(x + 124, rd32(c->r[14] + act::X));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 168) * 0x4800);
    wr32(x + 128, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(x + 132, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 136; off <= 152; off += 4) wr32(x + off, 0);
    wr32(x + 156, (uint32_t)(((int32_t)rds16(c->r[14] + act::SCALE) * 32) / 256));
    wr16(x + 182, 64);
    wr8(x + 187, rd8(c->r[14] + act::FACING));
    wr16(x + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr16(x + 164, rd16(c->r[14] + act::SCALE));
    wr8(x + 259, rd8(c->r[14] + 259));
    wr8(x + 261, 254);
    wr32(x + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x060A37B2u, c->r[14], c->r[13]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A3696: the destruction's burst from its request's height (R3 = the height, R5 = +168 x dy, R4 = the
// request), then the large piece. 060A36AC: from its speeds (R3 = 0xC000, R0 = 164, R13 = the burst
// routine, R4 = the request). The step's frame pushed.
SH2_INNER(st093_burst, 0x060A3696u, 0x060A36ACu)
void st093_burst(sh2_ctx *c, uint32_t entry) {
    destruction(c, entry == 0x060A36ACu ? D_BURST_SPEEDS : D_BURST_HEIGHT);
}

// 060A3894: the motion step, R4 = the actor: while damaged, the damage effects (two chances of one in r1)
// and a piece (one chance in r2), r1 and r2 the vitality's share of 256 (at least 1 and 8); then the
// destruction in mode 17, GAME.BIN's motion step otherwise. 060A3904: from the effect chances, R13 = the
// emission request, R10 = r1, R2 = the height, R3 = the vertical scale << 8. 060A3A6E: the piece's word
// +46 and its spawn, R13 = the effect request, R0 = 55. R14 = the actor; R14 to R9, PR and MACL pushed.
SH2_INNER(st093_stationary_motion, 0x060A3894u, 0x060A3904u, 0x060A3A6Eu)
void st093_stationary_motion(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st093::SAVES_060A3894;
    if (entry == 0x060A3904u) goto chances;
    if (entry == 0x060A3A6Eu) goto piece_spawn;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + VITALITY) >= (int32_t)rds16(c->r[14] + VITALITY_MAX)) goto mode_test;
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + VITALITY) * 256);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + VITALITY_MAX);
    GCALL(c, k0::F_0601B6A0, 0x060A38BAu);
    c->r[10] = (int32_t)sx16(c->r[0]) <= 0 ? 1u : c->r[0];
    c->r[13] = EMIT;
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + 168) << 8;
chances:
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, c->r[2] - c->r[3] * 0x60);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, c->r[2] - c->r[3] * 0x20);
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    for (c->r[9] = 0; c->r[9] < 2; ++c->r[9]) {
        GRANDOM(c, 0x060A392Au + 0x30u * c->r[9]);
        c->r[1] = c->r[0];
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B86C, 0x060A3932u + 0x30u * c->r[9]);
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x060A3938u + 0x30u * c->r[9]);
        if (c->r[0] != 0) continue;
        GRANDOM(c, 0x060A3940u + 0x30u * c->r[9]);
        c->r[1] = c->r[0];
        c->r[0] = 6;
        GCALL(c, k0::F_0601B86C, 0x060A3948u + 0x30u * c->r[9]);
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x060A394Eu + 0x30u * c->r[9]);
        wr16(EMIT + 24, 81 + c->r[0]);
        GCALL_ARGS(c, game::F_0606F9C2, 0x060A3956u + 0x30u * c->r[9], EMIT);
    }
    // The piece.
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + VITALITY) * 256);
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + VITALITY_MAX);
    GCALL(c, k0::F_0601B6A0, 0x060A39A0u);
    c->r[10] = (int32_t)sx16(c->r[0]) <= 8 ? 8u : c->r[0];
    GRANDOM(c, 0x060A39AEu);
    c->r[1] = c->r[0];
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B86C, 0x060A39B6u);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060A39BCu);
    if (c->r[0] != 0) goto mode_test;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A39C6u, 0x1Eu);
    GRANDOM(c, 0x060A39CCu);
    c->r[11] = (c->r[0] & 0x1Fu) - 16u;
    GRANDOM(c, 0x060A39D4u);
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL(c, k0::F_0601B86C, 0x060A39DEu);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060A39E4u);
    c->r[12] = c->r[0] + 48u;
    c->r[13] = REQ;
    wr32(REQ + 4, thrown_x(c->r[14], c->r[11]));
    wr32(REQ + 8,
         rd32(c->r[14] + act::HEIGHT) - (((uint32_t)(int32_t)rds16(c->r[14] + 168) * c->r[12]) << 8));
    wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
    wr16(REQ + 42, rd16(c->r[14] + act::SCALE));
    GRANDOM(c, 0x060A3A4Au);
    wr8(REQ + 52, (c->r[0] & 1u) ? 9 : 4);
    wr8(REQ + 54, 0);
    wr16(REQ + 50, 0x1850);
    c->r[0] = act::FACING;
    wr8(REQ + 55, rd8(c->r[14] + c->r[0]));
piece_spawn:
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    GCALL_ARGS(c, game::F_060780CA, 0x060A3A80u, REQ);
mode_test:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (rd8(c->r[4] + act::MOTION) == 17) {
        destruction(c, D_START);
        return;
    }
    GJUMP(c, game::F_0606943C);
}

// 060A3AB8: the reaction step, R4 = the actor (nothing pushed): the second gauge pair held at 9999, the
// side copied, an intact actor put back at its held X and height; a pending reaction below vitality 0
// starts the destruction.
SH2_ENTRY void st093_060A3AB8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + 261, rd8(a + 262));
    if ((int32_t)rds16(a + VITALITY) >= 0) {
        wr32(a + act::X, rd32(a + HELD_X));
        wr32(a + act::HEIGHT, rd32(a + HELD_HEIGHT));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + VITALITY) < 0) GJUMP(c, st093::F_060A35B6);
    RTS(c);
}
