// Character 3's spawning attack modes: 27 and 28 drop one burst object in front of the actor at their
// animation frame and shake the screen; 30 creates an energy object that the actor holds (its link at
// +12) and carries in front of and above itself while its animation stays on frame 2.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609C044;
constexpr uint32_t HELD_LINK = 12;  // u32 of the actor: the mode-30 object, 0 when none

uint32_t side(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
void shake(sh2_ctx *c, uint32_t strength) {
    pop_saves(c, S);
    c->r[4] = game::SHAKE;
    c->r[5] = strength;
    c->r[6] = 64;
    GJUMP(c, game::F_0606F06C);
}

// The burst's fields from +132 on (R14 = the object, R13 = the actor, R4 = 0, R5 = the +156 value), then
// the shake of `strength`.
void burst_rest(sh2_ctx *c, uint32_t strength) {
    const uint32_t o = c->r[14], a = c->r[13];
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off = 152; off >= 136; off -= 4) wr32(o + off, c->r[4]);
    wr32(o + 156, c->r[5]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    shake(c, strength);
}

// A burst object (R0 = the allocation, R13 = the actor) cleared and placed, its +156 `grow`, then the
// shake of `strength`. `ret` is the first clear's return point.
void burst(sh2_ctx *c, uint32_t grow, uint32_t strength, uint32_t ret) {
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return shake(c, strength);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, ret);
    c->r[4] = c->r[14] + 76;
    GCALL(c, game::F_0606CD04, ret + 8u);
    c->r[4] = c->r[14] + 100;
    GCALL(c, game::F_0606CD3A, ret + 16u);
    c->r[4] = c->r[14] + 120;
    GCALL(c, game::F_0606CD5C, ret + 24u);
    c->r[4] = c->r[14] + 196;
    GCALL(c, game::F_0606CDB8, ret + 32u);
    {
        const uint32_t o = c->r[14], a = c->r[13];
        wr16(o + 182, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + 108, 1);
        wr16(o + obj::COLOUR, 0x1870);
        c->macl = side(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 12));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    }
    c->r[0] = act::HEIGHT;
    c->r[4] = 0;
    c->r[5] = grow;
    burst_rest(c, strength);
}

// The allocation of a 320-byte object with handler `handler` (R0 = it or 0).
#define CHAR3_ALLOCATE(c, handler, ret)                                                                      \
    do {                                                                                                     \
        (c)->r[4] = 320;                                                                                     \
        GCALL((c), k0::F_060094F4, (ret));                                                                   \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = 176;                                                                                     \
        (c)->r[5] = 528;                                                                                     \
        (c)->r[7] = (handler);                                                                               \
        GCALL((c), k0::F_06009478, (ret) + 0x0Eu);                                                           \
    } while (0)

}  // namespace

// 0609C044: motion mode 27, action 217: at frame 4's first tick a burst (+156 = 64), then the shake of
// strength 16. 0609C058: the end's exit (the frame popped, then action 18 with R4 = the actor as found).
SH2_INNER(st151_char3_mode27, st151::F_0609C044, 0x0609C058u)
void st151_char3_mode27(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C058u) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c);
    CHAR3_ALLOCATE(c, game::F_0607C074, 0x0609C07Au);
    burst(c, 64, 16, 0x0609C08Eu);
}

// 0609C160: motion mode 28, action 216: at frame 3's first tick a burst (+156 = 32), then the shake of
// strength 8. 0609C24C: the burst's fields from +132 on (R0 = 128, R4 = 0, R5 = 32, R13 = the actor,
// R14 = the object).
SH2_INNER(st151_char3_mode28, st151::F_0609C160, 0x0609C24Cu)
void st151_char3_mode28(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C24Cu) return burst_rest(c, 8);
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 3 || rd16(c->r[13] + act::FRAME_TIMER) != 0) return leave(c);
    CHAR3_ALLOCATE(c, game::F_0607C074, 0x0609C196u);
    burst(c, 32, 8, 0x0609C1AAu);
}

namespace {

// While on frame 2: the held object (the link +12) placed in front of and above the actor, dropped once
// its state reaches 2, turned while the frame's timer is above 7; then the return (R13 = the actor).
void carry(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    if (rd8(a + act::FRAME) == 2 && rd32(a + HELD_LINK) != 0) {
        const uint32_t h = rd32(a + HELD_LINK);
        if (rd16(h + 2) >= 2) wr32(a + HELD_LINK, 0);
        c->macl = side(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(h + obj::X, rd32(a + act::X) - c->macl * 0x800u);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x5000u;
        wr32(h + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(h + obj::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(h + 176, rd16(h + 176) - 2u);
    }
    leave(c);
}

// The held object's fields past its third clear (R4 = R13 = the object, R14 = the actor, R2 = the fourth
// clear), its stats, then the carrying (R13 = the actor again).
void held_rest(sh2_ctx *c) {
    c->r[4] += 120;
    GCALL(c, c->r[2], 0x0609C436u);
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, 0x0609C43Eu);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr16(o + obj::COLOUR, 0x1870);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
        wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
        wr16(o + act::MODE_TIMER, 64);
        wr16(o + 176, 0x0180);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, game::F_0606F434, 0x0609C484u);
    c->r[13] = c->r[14];
    carry(c);
}

}  // namespace

// 0609C3A8: motion mode 30, action 222: at frame 2's first tick the held object (the link +12), carried
// while on frame 2. 0609C430: the held object's set-up at its fourth clear (R2 = that clear, R4 = R13 = the
// object, R14 = the actor).
SH2_INNER(st151_char3_mode30, st151::F_0609C3A8, 0x0609C430u)
void st151_char3_mode30(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C430u) return held_rest(c);
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) == 2 && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        CHAR3_ALLOCATE(c, game::F_0607E040, 0x0609C3D6u);
        wr32(c->r[13] + HELD_LINK, c->r[0]);
        if (c->r[0] != 0) {
            c->r[14] = c->r[13];
            c->r[13] = c->r[0];
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606CCFC, 0x0609C412u);
            c->r[4] = c->r[13] + 76;
            GCALL(c, game::F_0606CD04, 0x0609C41Au);
            c->r[4] = c->r[13] + 100;
            GCALL(c, game::F_0606CD3A, 0x0609C422u);
            c->r[2] = game::F_0606CD5C;
            c->r[4] = c->r[13];
            return held_rest(c);
        }
    }
    carry(c);
}

#undef CHAR3_ALLOCATE
