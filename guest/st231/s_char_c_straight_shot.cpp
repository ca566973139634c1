// Character C's motion mode 31, the straight shot: on the first tick of animation frame 3 a GAME.BIN
// object of kind 1 (three task records) that flies level at the attacker's horizontal speed, then the
// sound 34; at the animation's end the standing action.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry : uint32_t {
    E_START = 0x0609BB74u,
    E_STAND = 0x0609BB8Au,
    E_TICK = 0x0609BBBAu,
    E_POSITION = 0x0609BC2Cu,
    E_DEPTH = 0x0609BC5Cu,
    E_REST = 0x0609BC8Eu,
    E_SOUND = 0x0609BCC0u,
};

// The last pops (PR, R13, R14; MACL popped already).
void pop_rest(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
}

}  // namespace

// 0609BB74: the straight shot step, R4 = the attacker (R14, R13, PR and MACL pushed; R13 = the attacker,
// R14 = the shot).
// 0609BB8A: the standing action by a jump, MACL popped (R4 = the attacker).
// 0609BBBA: the tick test and the allocation.
// 0609BC2C: the shot's position, R0 = 124, R2 = the direction factor, R3 = the attacker's scale.
// 0609BC5C: from the depth on, R0 = 128, R4 = 0.
// 0609BC8E: from +174 on, R3 = the attacker's +174, R5 = the shot.
// 0609BCC0: the sound R4 by a jump, MACL popped.
SH2_INNER(st231_straight_shot, 0x0609BB74u, 0x0609BB8Au, 0x0609BBBAu, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu,
          0x0609BCC0u)
void st231_straight_shot(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0;
    switch (e) {
    case E_STAND: goto stand;
    case E_TICK: goto tick;
    case E_POSITION: goto position;
    case E_DEPTH: goto depth;
    case E_REST: goto rest;
    case E_SOUND: goto sound;
    default: break;
    }
    push_saves(c, st231::SAVES_0609BB74);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->macl = pop(c);
        c->r[4] = c->r[13];
    stand:
        pop_rest(c);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) goto leave;
tick:
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0) goto leave;
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609BBC8u, 0x0609BBD4u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BBE0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BBEAu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BBF4u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BBFEu, c->r[14] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BC08u, c->r[14] + 196);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 10);
    wr8(c->r[14] + act::MOTION, 35);
    wr16(c->r[14] + obj::COLOUR, 0x1880);
    c->r[2] = 2 * (uint32_t)rds8(c->r[13] + act::FACING) - 1;
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE);
    c->r[0] = act::X;
position:
    a = c->r[13], o = c->r[14];
    wr32(o + act::X, rd32(a + act::X) - c->r[2] * c->r[3] * 0x2800u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->r[3] * 0x4400u);
    c->r[0] = act::HEIGHT;
    c->r[4] = 0;
depth:
    a = c->r[13], o = c->r[14];
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, rd32(a + act::VX));
    wr32(o + act::VDEPTH, c->r[4]);
    wr32(o + act::VHEIGHT, c->r[4]);
    wr32(o + 156, c->r[4]);
    wr32(o + act::AHEIGHT, c->r[4]);
    wr32(o + act::AX, c->r[4]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, 960);
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = rd16(a + act::DEPTH_BIAS);
    c->r[5] = o;
rest:
    a = c->r[13], o = c->r[5];
    wr16(o + act::DEPTH_BIAS, c->r[3]);
    {
        const int32_t s = rds16(a + act::SCALE);
        wr16(o + act::SCALE, (uint32_t)(s + s / 2));
    }
    wr16(o + obj::LIFE, 64);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609BCBAu, a, o);
    c->r[4] = 34;
    c->macl = pop(c);
sound:
    pop_rest(c);
    GJUMP(c, k0::F_060082B4);
leave:
    pop_saves(c, st231::SAVES_0609BB74);
    RTS(c);
}
