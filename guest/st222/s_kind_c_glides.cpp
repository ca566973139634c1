// Kind C's two glides: the move by the X speed with the acceleration added each frame, a pair of
// objects in front of and behind the actor on every fourth timer count and standing with a re-run of
// the checks at the animation's end (0609E8B8); sound 54 and one piece each frame and the fall at the
// animation's end (0609E99A).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}

// The spawn offsets' sign: 2 x the signed facing byte - 1.
int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)(int8_t)rd8(a + act::FACING) - 1;
}

// The glide step: X moves by the speed along the facing, then the speed takes the acceleration.
void glide(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? v : 0u - v));
    wr32(a + act::VX, v + rd32(a + act::AX));
}

}  // namespace

// 0609E8B8: R4 = the actor (R14); the pair, the glide, standing at the animation's end.
SH2_ENTRY void st222_0609E8B8(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609E8B8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[1] = (uint32_t)s16_of(c->r[14], act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609E8CCu);
    if (c->r[0] == 0) {
        uint32_t a = c->r[14];
        uint32_t off = (uint32_t)(dir_of(a) * s16_of(a, act::SCALE) * 0x1400);
        wr32(D + 4, rd32(a + act::X) + off);
        wr32(D + 8, rd32(a + act::HEIGHT));
        wr32(D + 12, rd32(a + act::DEPTH));
        wr16(D + 50, 0x1840);
        wr16(D + 42, rd16(a + act::SCALE));
        wr8(D + 55, rd8(a + act::FACING));
        wr16(D + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060783EC, 0x0609E916u, D);
        a = c->r[14];
        off = (uint32_t)(dir_of(a) * s16_of(a, act::SCALE) * 0x1400);
        wr32(D + 4, rd32(a + act::X) - off);
        GCALL_ARGS(c, game::F_060783EC, 0x0609E936u, D);
    }
    glide(c->r[14]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, 0x0609E96Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609E99A: R4 = the actor (R14); the fall at the animation's end, else sound 54, the piece, the glide.
SH2_ENTRY void st222_0609E99A(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609E99A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AD8C);
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609E9B2u, 54u);
    const uint32_t a = c->r[14];
    wr32(D + 4, rd32(a + act::X) - (uint32_t)(dir_of(a) * s16_of(a, act::SCALE_X) * 0x800));
    wr32(D + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x3400));
    wr32(D + 12, rd32(a + act::DEPTH));
    wr32(D + 24, 0x10000u);
    wr32(D + 20, 0x10000u);
    wr32(D + 16, 0x10000u);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 66);
    wr8(D + 54, 0);
    wr16(D + 50, 0x1840);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS) - 1);
    GCALL_ARGS(c, game::F_060787A4, 0x0609EA2Au, D);
    glide(c->r[14]);
    pop_saves(c, S);
    RTS(c);
}
