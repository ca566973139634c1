// Kind E's volley, motion mode 32 (action 218): on every fourth tick of animation frame 4 (ticks 0 to
// 28) one missile launched from in front of the actor at a random height, sound 29, and an object at
// the same place; standing at the animation's end. Its parts follow each other through the table.
//
// Registers: R13 = the actor, R14 = the new missile, R12 = 0.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_060A3576;
constexpr uint32_t Q = game::SPAWN_REQUEST;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The missile's height from the drawn r (R0), then its fields from +128 on.
void height(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    c->r[3] = rd32(a + act::HEIGHT) - (((c->r[0] + 8u) * (uint32_t)(int32_t)rds16(a + act::SCALE_Y)) << 8);
    c->r[0] = act::HEIGHT;
    c->r[12] = 0;
    GJUMP(c, st052::F_060A36AC);
}

}  // namespace

// 060A3576: motion mode 32, R4 = the actor.
SH2_ENTRY void st052_060A3576(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || (int32_t)rds16(c->r[13] + act::FRAME_TIMER) >= 32) return leave(c);
    GJUMP(c, st052::F_060A35FC);
}

// 060A35FC: the tick test, the missile's allocation and its first fields, the draw of its height.
SH2_ENTRY void st052_060A35FC(sh2_ctx *c) {
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::FRAME_TIMER), 4, 0x060A3608u);
    if (c->r[0] != 0) return leave(c);
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x060A3616u, 0x060A3622u);
    if (c->r[0] == 0) return leave(c);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A362Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3636u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A363Eu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3646u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A364Eu, c->r[14] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr8(b + act::KIND, 1);
        wr8(b + act::ACTION, 7);
        wr8(b + act::MOTION, 4);
        wr16(b + act::COLOUR, 64);
        const int32_t d = 2 * (int32_t)rds8(a + act::FACING) - 1;
        wr32(b + act::X, rd32(a + act::X) - ((uint32_t)(d * (int32_t)rds16(a + act::SCALE_X)) << 13));
    }
    GRANDOM(c, 0x060A368Au);
    GBINARY(c, k0::F_0601B86C, c->r[0], 48, 0x060A3696u);
    height(c);
}
SH2_ENTRY void st052_060A3696(sh2_ctx *c) {
    height(c);
}

// 060A36AC: the missile's fields from +128 on (R0 = its offset, R3 = the height), its stats, sound 29
// and the object at its place.
SH2_ENTRY void st052_060A36AC(sh2_ctx *c) {
    {
        const uint32_t a = c->r[13], b = c->r[14];
        wr32(b + c->r[0], c->r[3]);
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        wr32(b + act::VX, 0x00040000u);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            wr32(b + off, c->r[12]);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(b + act::SCALE, rd16(a + act::SCALE));
        wr16(b + 182, 48);
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(b + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x060A371Cu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A3724u, 29u);
    {
        const uint32_t b = c->r[14];
        wr32(Q + 4, rd32(b + act::X));
        wr32(Q + 8, rd32(b + act::HEIGHT));
        wr32(Q + 12, rd32(b + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(Q + off, 0);
        wr16(Q + 42, rd16(b + act::SCALE));
        wr16(Q + 46, rd16(b + act::DEPTH_BIAS));
        wr16(Q + 50, rd16(b + act::COLOUR) | 0x1800u);
        wr8(Q + 52, 16);
        wr8(Q + 54, 0);
        wr8(Q + 55, rd8(b + act::FACING));
    }
    c->r[4] = Q;
    GJUMP(c, st052::F_060A37A6);
}

// 060A37A6: the frame popped, then the object spawned from description R4.
SH2_ENTRY void st052_060A37A6(sh2_ctx *c) {
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
}
