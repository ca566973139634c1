// Fighter kind B's motion modes 26 (the arc from frame 2 on and its one landing with the dust) and 28
// (the double throw on the first ticks of frames 4 and 6), each back to standing once the animation
// ends; kind A's motion mode 27 (the same arc from frame 5 on).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/common/stage_st183.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

// 0609A3F8: kind B's motion mode 26, the arc from animation frame 2 on.
SH2_ENTRY void st183_0609A3F8(sh2_ctx *c) {
    stage_st183_arc(c, 2);
}
// 0609A488: the landing (R4 = the actor, R0 = 128, R1 = the floor, R5 = 0).
SH2_ENTRY void st183_0609A488(sh2_ctx *c) {
    stage_st183_landing(c);
}
// 0609C78A: kind A's motion mode 27, the same arc from animation frame 5 on.
SH2_SAME(0x0609C78A, st183_0609C78A)

namespace {

// One throw of actor R14 (R12 = 0): a 320-byte object D x scale ahead and 14.0 x scale up, with the
// actor's X speed, heading `turn`; its return points `ret`, one per call in order.
struct throw_at {
    uint32_t ahead, turn, ret[9];
};
constexpr throw_at FIRST{0x3000u,
                         0x0080u,
                         {0x0609A5A0u, 0x0609A5ACu, 0x0609A5B8u, 0x0609A5C0u, 0x0609A5C8u, 0x0609A5D0u,
                          0x0609A5D8u, 0x0609A686u, 0x0609A68Cu}};
constexpr throw_at SECOND{0x4000u,
                          0x0380u,
                          {0x0609A6AEu, 0x0609A6BAu, 0x0609A6CAu, 0x0609A6D2u, 0x0609A6DAu, 0x0609A6E2u,
                           0x0609A728u, 0x0609A7D2u, 0x0609A7D8u}};

bool throw_now(uint32_t a, uint32_t frame) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == 0;
}

}  // namespace

// 0609A574: motion mode 28 of actor R4 (R14 the actor, R13 the object, R12 = 0): the throws, each with
// sound 34 (none when no run of blocks is free), then standing once the animation ends.
SH2_ENTRY void st183_0609A574(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609A574);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    for (int k = 0; k < 2; ++k) {
        const throw_at &t = k == 0 ? FIRST : SECOND;
        if (!throw_now(c->r[14], k == 0 ? 4 : 6)) continue;
        GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, t.ret[0], t.ret[1]);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) continue;
        GCALL_ARGS(c, game::F_0606CCFC, t.ret[2], c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, t.ret[3], c->r[13] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, t.ret[4], c->r[13] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, t.ret[5], c->r[13] + obj::POS);
        GCALL_ARGS(c, game::F_0606CDB8, t.ret[6], c->r[13] + 196);
        stage_throw_head(c, c->r[14], c->r[13], t.ahead);
        stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
        stage_throw_tail(c->r[14], c->r[13], c->r[12], t.turn);
        wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
        wr32(c->r[13] + obj::PARENT, c->r[14]);
        GCALL_ARGS(c, game::F_0606F434, t.ret[7], c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, t.ret[8], 34u);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, st183::SAVES_0609A574);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
