// The fighter kind's motion modes 26 (the jump attack's arc, ST081.BIN's code), 27 (the dash attack's
// slide, ST013.BIN's code) and 28 (two thrown shots at animation steps 4 and 6).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

void st081_0609CAAC(sh2_ctx *c);
void st013_0609AE6C(sh2_ctx *c);
SH2_SAME(0x0609D790, st081_0609CAAC)
SH2_SAME(0x0609D8A8, st013_0609AE6C)

namespace {

// The projectile's fields from its height on (R13 = the projectile, R14 = the thrower, R12 = 0); `turn`
// is +176.
void throw_rest(sh2_ctx *c, uint32_t turn, bool from_tail = false) {
    if (!from_tail) stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], turn);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
}

// One projectile at `ahead` x scale in front of the thrower; rets: the return points of the two
// allocation calls, the five block clears, the stat copy and the sound.
struct throw_points {
    uint32_t ahead, turn, ret[9];
};
constexpr throw_points FIRST{0x3000u,
                             0x0080u,
                             {0x0609D92Cu, 0x0609D936u, 0x0609D940u, 0x0609D948u, 0x0609D950u, 0x0609D958u,
                              0x0609D960u, 0x0609DA24u, 0x0609DA2Cu}};
constexpr throw_points SECOND{0x4000u,
                              0x0380u,
                              {0x0609DA4Eu, 0x0609DA58u, 0x0609DA62u, 0x0609DA6Au, 0x0609DA72u, 0x0609DA7Au,
                               0x0609DA82u, 0x0609DB64u, 0x0609DB6Cu}};

// False when a callee ended elsewhere.
bool throw_one(sh2_ctx *c, const throw_points &p) {
    c->r[4] = 320;
    GCALL_BOOL(c, k0::F_060094F4, p.ret[0]);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, p.ret[1]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return true;
    const uint32_t clears[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                game::F_0606CDB8};
    const uint32_t blocks[5] = {0, act::ANIM, act::BOXES, act::POS, act::STATUS_OBJ};
    for (int i = 0; i < 5; ++i) {
        c->r[4] = c->r[13] + blocks[i];
        GCALL_BOOL(c, clears[i], p.ret[2 + i]);
    }
    stage_throw_head(c, c->r[14], c->r[13], p.ahead);
    throw_rest(c, p.turn);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL_BOOL(c, game::F_0606F434, p.ret[7]);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, p.ret[8]);
    return true;
}

// The second shot's fields from its height on (or from its accelerations on: `from_tail`), its stat copy
// and its sound; R12 = 0, R13 = the shot, R14 = the thrower. False when a callee ended elsewhere.
bool second_rest(sh2_ctx *c, bool from_tail) {
    throw_rest(c, SECOND.turn, from_tail);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL_BOOL(c, game::F_0606F434, SECOND.ret[7]);
    c->r[4] = 34;
    GCALL_BOOL(c, k0::F_060082B4, SECOND.ret[8]);
    return true;
}

enum throw_entry { T_START, T_SECOND_HEIGHT, T_SECOND_TAIL };

// Mode 28: a shot on the first sub-step of steps 4 and 6, standing at the end of the animation.
void throws(sh2_ctx *c, throw_entry e) {
    const sh2_saves &S = st082::SAVES_0609D90C;
    if (e != T_START) {
        if (!second_rest(c, e == T_SECOND_TAIL)) return;
        goto end;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, FIRST))
        return;
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0 && !throw_one(c, SECOND))
        return;
end:
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, S);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609D90C: motion mode 28, the throw: the shots 48.0 and 64.0 (times the scale) ahead of actor R4.
SH2_ENTRY void st082_0609D90C(sh2_ctx *c) {
    throws(c, T_START);
}
// 0609DAD0: the second shot's fields from its height on, its stat copy, its sound and the end test
// (R12 = 0, R13 = the shot, R14 = the thrower; the frame pushed).
SH2_ENTRY void st082_0609DAD0(sh2_ctx *c) {
    throws(c, T_SECOND_HEIGHT);
}
// 0609DAF0: the same from the shot's accelerations on (its height, depth and speeds written).
SH2_ENTRY void st082_0609DAF0(sh2_ctx *c) {
    throws(c, T_SECOND_TAIL);
}
