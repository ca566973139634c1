// The row-37 kind's motion modes 27 and 28 (actions 218 and 219): the actor carried forward over a range
// of animation frames with dust raised on the first tick of fixed frames, and standing with the checks
// asked again once the animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st041_0609AD0C(sh2_ctx *c);  // the dust request's tail (guest/common/stage_st041.cpp)

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t CHECKS_AGAIN = 274;

struct mode {
    uint32_t last_frame;  // the actor moves on frames 1 to this one
    uint32_t dust_mask;   // bit n: dust on the first tick of frame n
    uint32_t stand_ret;
};
constexpr mode MODE_27{7, (1u << 1) | (1u << 5), 0x0609AB62u};
constexpr mode MODE_28{15, (1u << 1) | (1u << 5) | (1u << 9) | (1u << 13), 0x0609AC46u};

enum mode_entry { M_START, M_FRAME_TEST, M_REST };

// R14 = the actor, R14 and PR pushed.
void carried(sh2_ctx *c, const mode &m, mode_entry e) {
    const sh2_saves &S = st041::SAVES_0609AB54;
    switch (e) {
    case M_START: break;
    case M_FRAME_TEST: goto frame_test;
    case M_REST: goto rest;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, m.stand_ret);
        wr8(c->r[14] + CHECKS_AGAIN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = rd8(c->r[14] + act::FRAME);
    c->r[3] = 1;
frame_test:
    if (c->r[4] < c->r[3] || c->r[4] > m.last_frame) goto done;
    {
        const uint32_t a = c->r[14], v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || ((m.dust_mask >> c->r[4]) & 1u) == 0) goto done;
    c->r[4] = REQ;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, 0);
    c->r[2] = 65;
    c->r[5] = 0;
    c->r[0] = act::SCALE;
rest:
    wr16(c->r[4] + 42, 2 * rd16(c->r[14] + c->r[0]));
    wr16(c->r[4] + 50, 128);
    wr8(c->r[4] + 52, c->r[2]);
    wr8(c->r[4] + 54, c->r[5]);
    wr8(c->r[4] + 55, 1u - rd8(c->r[14] + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
    st041_0609AD0C(c);
    return;
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609AB54: mode 27; 0609AC00: its dust request past the position and speeds (R4 = the request, R2 = the
// object's action, R5 = 0, R0 = the scale's offset).
SH2_ENTRY void st041_0609AB54(sh2_ctx *c) {
    carried(c, MODE_27, M_START);
}
SH2_ENTRY void st041_0609AC00(sh2_ctx *c) {
    carried(c, MODE_27, M_REST);
}
// 0609AC38: mode 28; 0609AC66: its frame test (R4 = the frame, R3 = 1); 0609AD0C: the request's last field
// (R4 = the request, R0 = the offset of the handed-on word) and the spawn.
SH2_ENTRY void st041_0609AC38(sh2_ctx *c) {
    carried(c, MODE_28, M_START);
}
SH2_ENTRY void st041_0609AC66(sh2_ctx *c) {
    carried(c, MODE_28, M_FRAME_TEST);
}
SH2_SAME(0x0609AD0C, st041_0609AD0C)  // the code other stages hold
