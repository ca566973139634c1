// The special actor kind's wave and held-shot motion cases: waves released at height 0 in front of the
// actor, owned by it and given its stat bytes, and a shot that the actor holds in front of it while
// the animation stays on frame 2. At the end of the animation the actor goes back to standing.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/special.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S_ONE = st082::SAVES_0609F1C6;  // cases 6 and 9
const sh2_saves &S_TWO = st082::SAVES_0609F6EC;  // case 7

constexpr uint32_t HELD_SHOT = 12;  // u32 of the actor: the shot it holds (0 = none)
constexpr uint32_t HEADING = 176;   // s16 of a wave or shot

// A wave 48.0 in front of actor `a` at height 0, owned (`fast`: the fast wave's speeds); `timer` its +180.
void wave(uint32_t a, uint32_t p, uint16_t timer, bool fast) {
    wr16(p + act::COLOUR, 0x1860);
    wr32(p + act::X, sp_front_x(a, 0x3000u));
    wr32(p + act::HEIGHT, 0);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    if (fast) {
        wr32(p + act::VX, 0x00080000u);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            wr32(p + off, 0);
    }
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    wr16(p + act::MODE_TIMER, timer);
    wr16(p + HEADING, 0);
    sp_marks(a, p);
    wr32(p + 8, a);
}

// Case 6 from the block services `from` on (0 = the first; R13 the actor, R14 the wave): the wave's
// fields, the stat bytes, then sound 32 by a jump.
void wave6(sh2_ctx *c, int from) {
    SP_CLEAR_FROM(c, c->r[14], from, 0x0609F636u);
    wave(c->r[13], c->r[14], 32, false);
    GCALL_ARGS(c, game::F_0606F434, 0x0609F6CAu, c->r[13], c->r[14]);
    pop_saves(c, S_ONE);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

// Case 9 after its first two pushes (R14 and R13 pushed, R4 the actor).
void held(sh2_ctx *c) {
    push_saves(c, S_ONE, 2);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        SP_END(c, S_ONE, c->r[14], game::F_0606AA00);
        return;
    }
    if (sp_at(c->r[14], 2, 0)) {
        SP_NEW_CHILD(c, game::F_0607E040, 0x0609FB58u, 0x0609FB64u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + HELD_SHOT, c->r[13]);
        if (c->r[13] != 0) {
            SP_CLEAR_FROM(c, c->r[13], 0, 0x0609FB70u);
            const uint32_t a = c->r[14], p = c->r[13];
            wr16(p + act::COLOUR, 0x1870);
            wr8(p + act::FACING, rd8(a + act::FACING));
            wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
            wr16(p + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4));
            wr16(p + act::MODE_TIMER, 16);
            wr16(p + HEADING, 288);
            sp_marks(a, p);
            wr32(p + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609FBE0u, a, p);
        }
    }
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 2 && rd32(a + HELD_SHOT) != 0) {
        const uint32_t s = rd32(a + HELD_SHOT);
        if (rd16(s + tsk::STATE) >= 2) wr32(a + HELD_SHOT, 0);
        wr32(s + act::X, sp_front_x(a, 0x2400u));
        wr32(s + act::HEIGHT, sp_above(a, 0x3200u));
        wr32(s + act::DEPTH, rd32(a + act::DEPTH));
    }
    pop_saves(c, S_ONE);
    RTS(c);
}

}  // namespace

// 0609F5DE: one wave 48.0 in front at height 0 on frame 2's first tick, owned, then sound 32.
SH2_ENTRY void st082_0609F5DE(sh2_ctx *c) {
    push_saves(c, S_ONE);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        SP_END(c, S_ONE, c->r[13], game::F_0606AA00);
        return;
    }
    if (sp_at(c->r[13], 2, 0)) {
        SP_NEW_CHILD(c, game::F_0607D306, 0x0609F60Cu, 0x0609F618u);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            wave6(c, 0);
            return;
        }
    }
    pop_saves(c, S_ONE);
    RTS(c);
}
// 0609F65A: the wave's last two block services (R13 the actor, R14 the wave), its fields and the sound.
SH2_ENTRY void st082_0609F65A(sh2_ctx *c) {
    wave6(c, 3);
}

// 0609F6EC: on frame 2 a wave at the timer's 0 (sound 32) and a fast wave moving at 8.0 at its 16
// (sound 32), both owned; R14 the actor, R13 the wave.
SH2_ENTRY void st082_0609F6EC(sh2_ctx *c) {
    push_saves(c, S_TWO);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        SP_END(c, S_TWO, c->r[14], game::F_0606AA00);
        return;
    }
    if (sp_at(c->r[14], 2, 0)) {
        SP_NEW_CHILD(c, game::F_0607D306, 0x0609F71Cu, 0x0609F728u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            SP_CLEAR_FROM(c, c->r[13], 0, 0x0609F732u);
            wave(c->r[14], c->r[13], 16, false);
            GCALL_ARGS(c, game::F_0606F434, 0x0609F7DAu, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609F7E2u, 32u);
        }
    }
    if (sp_at(c->r[14], 2, 16)) {
        SP_NEW_CHILD(c, game::F_0607DBEE, 0x0609F800u, 0x0609F80Cu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            SP_CLEAR_FROM(c, c->r[13], 0, 0x0609F816u);
            wave(c->r[14], c->r[13], 48, true);
            GCALL_ARGS(c, game::F_0606F434, 0x0609F922u, c->r[14], c->r[13]);
            pop_saves(c, S_TWO);
            c->r[4] = 32;
            GJUMP(c, k0::F_060082B4);
            return;
        }
    }
    pop_saves(c, S_TWO);
    RTS(c);
}

// 0609FB24: the held shot: created on frame 2's first tick (the actor's +12 takes the result), then,
// while frame 2 lasts, placed 36.0 in front and 50.0 up every frame until its task state reaches 2,
// when the actor lets go of it (the shot is placed that frame still).
SH2_ENTRY void st082_0609FB24(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    held(c);
}
// 0609FB2A: 0609FB24 after its pushes of R14 and R13.
SH2_ENTRY void st082_0609FB2A(sh2_ctx *c) {
    held(c);
}
