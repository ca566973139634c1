// Kind B's travelling ground beam (action 163, motion mode 31): during animation frame 2 a beam from the
// actor's mouth to the point the setter put in +136/+140/+144, a flash at the mouth on the frame's first
// tick, a hidden riser at the point every second tick, sound 33 every sixth; the point runs 1.5 a tick
// on the facing side and the held up and down bits steer its depth, kept within -256.0 and 1024.0. At the
// animation's end the flight's setter in the air, else the standing action. Frame: R14, R13, R12, R11,
// PR, MACL; R14 = the actor, R13 = the new object, R12 = 0x10, R11 = 0. The return points of the calls
// are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUN = 0x00180000u;
constexpr int32_t NEAR_DEPTH = (int32_t)0xFF000000u, FAR_DEPTH = 0x04000000;

uint32_t mouth_x(uint32_t a) {
    const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
    return rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * 0x1400);
}
uint32_t mouth_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x7C00);
}
uint32_t mouth_depth(uint32_t a) {
    return rd32(a + act::DEPTH) - 0x40000u;
}

// The five block clears of a new 320-byte object; false when a clearer came back elsewhere.
bool clear_blocks(sh2_ctx *c, uint32_t o, uint32_t first_ret) {
    const uint32_t fn[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8};
    const uint32_t at[5] = {0, 76, 100, 120, 196};
    for (int k = 0; k < 5; ++k) {
        c->r[4] = o + at[k];
        GCALL_BOOL(c, fn[k], first_ret + 10 * k);
    }
    return true;
}

}  // namespace

SH2_INNER(st242_kind_b_ground_beam, st242::F_0609E604, 0x0609E818u)
void st242_kind_b_ground_beam(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609E604;
    if (entry == 0x0609E818u) goto riser;
    push_saves(c, S);
    r[14] = r[4], r[12] = 0x10, r[11] = 0;
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        const bool air = (int32_t)rd32(r[14] + act::HEIGHT) < (int32_t)rd32(r[14] + act::FLOOR);
        pop_saves(c, S);
        if (air) GJUMP(c, st242::F_0609CF72);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[14] + act::FRAME) != 2) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 6u, 0x0609E63Au);
    if (r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609E644u, 33u);
    if (rd16(r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607C074, 0x0609E656u, 0x0609E666u);
        r[13] = r[0];
        if (r[13] != 0) {
            if (!clear_blocks(c, r[13], 0x0609E672u)) return;
            const uint32_t o = r[13], a = r[14];
            wr16(o + obj::LIFE, 16);
            wr8(o + obj::KIND, 0);
            wr8(o + act::MOTION, 28);
            wr8(o + obj::BOX_PATTERN, 4);
            wr16(o + obj::COLOUR, 0x1850);
            wr32(o + obj::X, mouth_x(a));
            wr32(o + obj::HEIGHT, mouth_height(a));
            wr32(o + obj::DEPTH, mouth_depth(a));
            for (uint32_t f = act::VX; f <= 152; f += 4) wr32(o + f, 0);
            wr32(o + act::MOTION_WORD, 16);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::SCALE, (uint16_t)((int32_t)rds16(a + act::SCALE) / 8));
        }
    }
    {
        const uint32_t a = r[14], q = game::EFFECT_REQUEST;
        wr32(q + 0, mouth_x(a));
        wr32(q + 4, mouth_height(a));
        wr32(q + 8, mouth_depth(a));
        wr32(q + 12, rd32(a + act::VX));
        wr32(q + 16, rd32(a + act::VHEIGHT));
        wr32(q + 20, rd32(a + act::VDEPTH));
        wr16(q + 24, 0x1858);
        GCALL_ARGS(c, game::F_0606FDA0, 0x0609E77Cu, q);
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 2u, 0x0609E78Cu);
    if (r[0] != 0) goto move;
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609E7A0u, 0x0609E7B0u);
    r[13] = r[0];
    c->t = r[13] == 0;
riser:
    if (!c->t) {
        if (!clear_blocks(c, r[13], 0x0609E824u)) return;
        const uint32_t o = r[13], a = r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + act::ACTION, 71);
        wr8(o + act::MOTION, 6);
        wr16(o + act::MODE_TIMER, 32);
        wr16(o + obj::COLOUR, 0x1840);
        wr32(o + obj::X, rd32(a + act::VX));
        wr32(o + obj::HEIGHT, rd32(a + act::VHEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::VDEPTH));
        for (uint32_t f = act::VX; f <= 148; f += 4) wr32(o + f, 0);
        wr32(o + act::MOTION_WORD, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + obj::SCALE, (uint16_t)((int32_t)rds16(a + act::SCALE) / 4 * 3));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        GCALL_ARGS(c, game::F_0606F434, 0x0609E8CAu, r[14], r[13]);
        wr32(r[13] + 152, 23);
    }
move : {
    const uint32_t a = r[14];
    wr32(a + act::VX, rd32(a + act::VX) + (rd8(a + act::FACING) == 0 ? RUN : (uint32_t)-RUN));
    const uint16_t held = rd16(a + act::HELD);
    if (held & 0x0010) wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + RUN);
    if (held & 0x0020) wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) - RUN);
    const int32_t d = (int32_t)rd32(a + act::VDEPTH);
    if (d < NEAR_DEPTH) wr32(a + act::VDEPTH, (uint32_t)NEAR_DEPTH);
    if (d > FAR_DEPTH) wr32(a + act::VDEPTH, (uint32_t)FAR_DEPTH);
}
    pop_saves(c, S);
    RTS(c);
}
