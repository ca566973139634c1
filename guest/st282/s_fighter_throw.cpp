// The fighting kind's motion mode 28, the throw: a projectile object ahead of the actor on the first
// tick of frames 4 and 6 (at the speed its setter left in the X speed), standing at the animation's end.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PROJECTILE_HANDLER = 0x0607B5EAu;  // GAME.BIN's object routine
constexpr sh2_saves SAVES_THROW{14, 13, 12, SH2_PR, SH2_MACL};

// One projectile of the actor R14 with the frame's X offset unit and its +176 word (R12 = 0); returns
// false when no run of records was free.
void throw_one(sh2_ctx *c, uint32_t unit_shift_3000, uint32_t word176, uint32_t base) {
    const uint32_t a = c->r[14];
    GCALL_ARGS(c, k0::F_060094F4, base + 0x0Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, base + 0x18u, 176u, 528u, c->r[0], PROJECTILE_HANDLER);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return;
    GCALL_ARGS(c, game::F_0606CCFC, base + 0x20u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, base + 0x28u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, base + 0x30u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, base + 0x38u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, base + 0x40u, c->r[13] + 196);
    const uint32_t o = c->r[13];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 10);
    wr8(o + act::MOTION, 35);
    wr16(o + act::COLOUR, 0x1880);
    const int32_t s = 2 * (int32_t)rds8(a + act::FACING) - 1;
    const int32_t scale = (int32_t)rds16(a + act::SCALE);
    c->macl = (uint32_t)(s * scale);
    const uint32_t dx = unit_shift_3000 ? 3u * (c->macl << 12) : c->macl << 14;
    wr32(o + act::X, rd32(a + act::X) - dx);
    c->macl = (uint32_t)(scale * 0x3800);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, rd32(a + act::VX));
    for (uint32_t off : {144u, 140u, 156u, 152u, 148u}) wr32(o + off, c->r[12]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + 176, word176);
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + act::SCALE, (uint32_t)(scale + scale / 2));
    wr16(o + 182, 0x0040);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, base + 0xB0u, a, o);
    GCALL_ARGS(c, k0::F_060082B4, base + 0xB8u, 34u);
}

}  // namespace

// 0609A8C4: R4 = the actor. R14 = the actor, R12 = 0, R13 = the projectile while it is set up.
SH2_ENTRY void st282_0609A8C4(sh2_ctx *c) {
    push_saves(c, SAVES_THROW);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        throw_one(c, 1, 0x0080, 0x0609A8D6u);
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
        throw_one(c, 0, 0x0380, 0x0609A9F0u);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, SAVES_THROW);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, SAVES_THROW);
    RTS(c);
}
