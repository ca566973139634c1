// Kind B's motion mode 26: the actor stands while each of its steps 1 to 8, on the tick its timer is 0,
// places a row of the kind's effect objects in front of it, fanned by rotation and stepped outward (four
// in steps 1 to 4, two in steps 5 to 8, the last of steps 7 and 8 as a tail call); standing once the
// animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
constexpr uint32_t E_FOURTH = 0x0609C624u;  // step 1's fourth object

// One object of a row: X - k x dir x W, height - m x H, the rotation.
struct fan_object {
    uint32_t k, m, rotation;
};
struct fan_row {
    fan_object o[4];
    uint32_t n;
};
// By step 1 to 8; the fourth object of steps 1 to 4 keeps the third's height and rotation.
constexpr fan_row ROWS[8] = {
    {{{0, 5120, 384}, {10240, 5120, 384}, {5120, 0, 0}, {16384, 0, 0}}, 4},
    {{{0, 5120, 384}, {10240, 5120, 384}, {8192, 0, 0}, {20480, 0, 0}}, 4},
    {{{4096, 6144, 320}, {14336, 6144, 320}, {18432, 0, 0}, {28672, 0, 0}}, 4},
    {{{4096, 6144, 320}, {14336, 6144, 320}, {24576, 0, 0}, {36864, 0, 0}}, 4},
    {{{5120, 11264, 256}, {15360, 11264, 256}}, 2},
    {{{5120, 11264, 256}, {15360, 11264, 256}}, 2},
    {{{5120, 15360, 192}, {15360, 15360, 192}}, 2},
    {{{5120, 15360, 192}, {15360, 15360, 192}}, 2},
};

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}
// W x dir of actor a.
uint32_t reach(uint32_t a) {
    return (uint32_t)(s16_of(a, act::SCALE_X) * (2 * (int32_t)rds8(a + act::FACING) - 1));
}

}  // namespace

// 0609C4F0: R4 = the actor (R14), R13 = the description. 0609C624: step 1's fourth object (R2 = W x dir,
// R3 = X).
SH2_INNER(st222_kind_b_fan, st222::F_0609C4F0, 0x0609C624u)
void st222_kind_b_fan(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609C4F0;
    uint32_t step = 1, a = 0;
    const fan_row *row = &ROWS[0];
    if (e == E_FOURTH) goto fourth;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = D;
    a = c->r[14];
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 255);
    wr16(D + 50, rd16(a + act::BASE_COLOUR) | 0x1800u);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS));
    step = rd8(a + act::FRAME);
    if (step < 1 || step > 8 || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    row = &ROWS[step - 1];
    for (uint32_t n = 0; n < row->n; ++n) {
        const fan_object &o = row->o[n];
        a = c->r[14];
        if (n == 3) {
            c->r[2] = reach(a);
            c->r[3] = rd32(a + act::X);
            goto fourth;
        }
        wr32(D + 4, rd32(a + act::X) - o.k * reach(a));
        wr32(D + 8, rd32(a + act::HEIGHT) - o.m * (uint32_t)s16_of(a, act::SCALE_Y));
        wr16(D + 44, o.rotation);
        if (n + 1 == row->n && step >= 7) {
            c->r[4] = c->r[13];
            pop_saves(c, S);
            GJUMP(c, st222::F_0609DD18);
        }
        GCALL_ARGS(c, st222::F_0609DD18, 0x0609C53Au + 0x30 * (step - 1) + 0x0C * n, c->r[13]);
    }
    pop_saves(c, S);
    RTS(c);
fourth:
    wr32(D + 4, c->r[3] - row->o[3].k * c->r[2]);
    GCALL_ARGS(c, st222::F_0609DD18, 0x0609C632u + 0x30 * (step - 1), c->r[13]);
    pop_saves(c, S);
    RTS(c);
}
