// The burst kind's motion mode 30: on one tick a burst of seven small effect objects in front of the
// actor (one, then six flying pieces at random speeds), sixteen ticks later a projectile on the ground
// line ahead of it, and standing once the animation ends.
//
// Registers: R14 = the actor, R13 = the spawn description during the burst and the projectile during
// its set-up; in the burst R12 = the random service, R8 = GAME.BIN's spawner, R9 = 0xFF, R10 = 384,
// R11 = -192; the pieces left in the stack long.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B526: the second half of the exit to the standing action: R9 to R14 popped, the jump to R2.
SH2_SAME(0x0609B526, st042_0609B526)
// 0609B4F2: the common exit's last pops, R11 to R14, and the return (OPTION.BIN's shared epilogue).
SH2_SAME(0x0609B4F2, option_0606285C)

namespace {

const sh2_saves &S = st042::SAVES_0609B4FC;
constexpr uint32_t Q = game::SPAWN_REQUEST;

int32_t side(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

enum from : uint32_t {
    // 0609B4FC: motion mode 30, R4 = the actor.
    F_TOP = 0x0609B4FCu,
    // 0609B5C0: the first object's depth (R0 = its offset), zeroed speeds (R2 = 0), look and spawn.
    F_FIRST_REST = 0x0609B5C0u,
    // 0609B604: the six pieces' set-up (R0 = the action's offset, R3 = 22) and the pieces.
    F_PIECES = 0x0609B604u,
    // 0609B63A: a piece from the store of its horizontal speed (R0) on.
    F_PIECE_SPEED = 0x0609B63Au,
    // 0609B6A8: a piece from its first random number (R1) on, R2 = the remainder routine; then the loop,
    // the burst's sound and the projectile test.
    F_PIECE_MOD = 0x0609B6A8u,
    // 0609B744: the projectile's blocks after the first (R13 = the projectile).
    F_AFTER_CLEAR = 0x0609B744u,
    // 0609B782: the projectile's place (MACL = the side times the distance times the X scale), speeds.
    F_PLACE = 0x0609B782u,
    // 0609B7B2: the projectile's fields from +144 (R0 = 144, R2 = 0).
    F_FIELDS = 0x0609B7B2u,
    // 0609B7E2: the projectile's +261 (R0 = 261, R3 = the value), owner, stats and the sound 32.
    F_LAST = 0x0609B7E2u,
};

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_INNER(st042_mode30, 0x0609B4FCu, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u, 0x0609B744u,
          0x0609B782u, 0x0609B7B2u, 0x0609B7E2u)
void st042_mode30(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14], scale = 0;
    switch (e) {
    case F_TOP: break;
    case F_FIRST_REST: goto first_rest;
    case F_PIECES: goto pieces;
    case F_PIECE_SPEED: goto piece_speed;
    case F_PIECE_MOD: goto piece_mod;
    case F_AFTER_CLEAR: goto after_clear;
    case F_PLACE: goto place;
    case F_FIELDS: goto fields;
    case F_LAST: goto last;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) goto projectile;
    c->r[13] = Q;
    scale = (uint32_t)(int32_t)rds16(a + act::SCALE);
    wr32(Q + 4, rd32(a + act::X) - (uint32_t)side(a) * scale * 0x3E00u);
    wr32(Q + 8, rd32(a + act::HEIGHT) - scale * 0x4600u);
    c->r[0] = act::DEPTH;
    c->r[2] = 0;
first_rest:
    a = c->r[14];
    wr32(c->r[13] + 12, rd32(a + c->r[0]));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[13] + off, c->r[2]);
    wr16(c->r[13] + 42, rd16(a + act::SCALE));
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) - 1);
    wr16(c->r[13] + 50, 0x1840);
    wr8(c->r[13] + 52, 17);
    wr8(c->r[13] + 54, 0);
    wr8(c->r[13] + 55, rd8(a + act::FACING));
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x0609B5FAu);
    c->r[0] = 52;
    c->r[3] = 22;
pieces:
    a = c->r[14];
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr8(c->r[13] + 54, 1);
    wr16(c->r[13] + 46, rd16(a + act::DEPTH_BIAS) + 1);
    wr32(c->r[15], 6);
    c->r[12] = k0::F_06012336;
    c->r[8] = game::F_06077FFC;
    c->r[9] = 0xFF;
    c->r[10] = 384;
    c->r[11] = (uint32_t)-192;
    for (;;) {
        GCALL(c, c->r[12], 0x0609B61Au);
        c->r[1] = c->r[0];
        c->r[2] = k0::F_0601B86C;
    piece_mod:
        c->r[0] = c->r[10];
        GCALL(c, c->r[2], 0x0609B62Au);
        c->r[0] = (c->r[0] + c->r[11]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE);
    piece_speed:
        wr32(c->r[13] + 16, c->r[0]);
        GCALL(c, c->r[12], 0x0609B640u);
        wr32(c->r[13] + 20, 0u - (c->r[0] & c->r[9]) * (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE));
        wr32(c->r[13] + 32, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 16u);
        c->r[4] = c->r[13];
        GCALL(c, c->r[8], 0x0609B660u);
        wr32(c->r[15], rd32(c->r[15]) - 1);
        if (rd32(c->r[15]) == 0) break;
    }
    c->r[4] = 40;
    GCALL(c, k0::F_060082B4, 0x0609B6E0u);
    a = c->r[14];

projectile:
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 16) return leave(c);
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607DBEE, 0x0609B71Eu, 0x0609B72Cu);
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609B73Au);
after_clear:
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B74Cu, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B754u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B75Cu, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B764u, c->r[13] + 196);
    a = c->r[14];
    wr16(c->r[13] + 160, 0x1840);
    c->macl = (uint32_t)side(a) * rd32(a + act::AX) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
place:
    a = c->r[14];
    wr32(c->r[13] + act::X, rd32(a + act::X) - (c->macl << 8));
    wr32(c->r[13] + act::HEIGHT, 0);
    wr32(c->r[13] + act::DEPTH, rd32(a + act::DEPTH));
    wr32(c->r[13] + act::VX, 0x00040000u);
    wr32(c->r[13] + 156, 0);
    wr32(c->r[13] + 152, 0);
    wr32(c->r[13] + 148, 0);
    c->r[0] = 144;
    c->r[2] = 0;
fields:
    a = c->r[14];
    wr32(c->r[13] + c->r[0], c->r[2]);
    wr32(c->r[13] + 140, c->r[2]);
    wr8(c->r[13] + act::FACING, rd8(a + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(a + act::SCALE));
    wr16(c->r[13] + 180, 32);
    wr16(c->r[13] + 176, 0);
    wr8(c->r[13] + act::BIT, rd8(a + act::BIT));
    c->r[0] = act::SAVED_SIDE;
    c->r[3] = rd8(a + act::SAVED_SIDE);
last:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0609B7FEu);
    c->r[4] = 32;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

// 0609B80E: the plain exit after MACL, PR and R8: R9 to R14 popped, return.
SH2_ENTRY void st042_0609B80E(sh2_ctx *c) {
    pop_saves(c, st042::SAVES_0609B80E);
    RTS(c);
}
