// Kind C's two burst moves: at the animation's end the move's ending action; otherwise the spawn
// description's common fields every frame and, on the first tick of a burst step, two objects through
// the stage's spawn service at the move's two offsets, the second as a tail call. Frame R14, R13, PR
// and MACL; R14 = the actor, R13 = the description.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

// One burst move: its burst steps, the two objects' X and height factors (X - dir x the X scale x
// the factor, height - the height scale x the factor), its ending action and the spawn call's return.
struct burst_move {
    uint8_t steps[4];
    int32_t x1, h1, x2, h2;
    uint32_t ending, ret;
};
constexpr burst_move FAN{{4, 6, 8, 10}, 0x1800, 0x3C00, 0x3000, 0x3E00, game::F_0606AA00, 0x0609EDFAu};
constexpr burst_move PAIR{{2, 4, 6, 8}, -0x400, 0x1800, 0x1800, 0x1800, game::F_0606AA36, 0x0609F146u};

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}

void place(uint32_t a, int32_t xf, int32_t hf) {
    const int32_t dir = 2 * (int32_t)(int8_t)rd8(a + act::FACING) - 1;
    wr32(D + 4, rd32(a + act::X) - (uint32_t)(dir * s16_of(a, act::SCALE_X) * xf));
    wr32(D + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * hf));
    wr16(D + 44, 255);
}

void burst(sh2_ctx *c, const sh2_saves &S, const burst_move &m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, m.ending);
    }
    const uint32_t a = c->r[14];
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(D + off, 0);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 254);
    wr16(D + 50, (uint16_t)((rd16(a + act::BASE_COLOUR) + 16) | 0x1800));
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS));
    wr32(D + 0, a);
    const uint32_t step = rd8(a + act::FRAME);
    bool at_step = false;
    for (uint8_t s : m.steps) at_step |= step == s;
    if (at_step && rd16(a + act::FRAME_TIMER) == 0) {
        place(a, m.x1, m.h1);
        GCALL_ARGS(c, st222::F_060A18BE, m.ret, D);
        place(c->r[14], m.x2, m.h2);
        c->r[4] = D;
        pop_saves(c, S);
        GJUMP(c, st222::F_060A18BE);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609ED22: R4 = the actor; bursts on steps 4 to 10, standing at the end.
SH2_ENTRY void st222_0609ED22(sh2_ctx *c) {
    burst(c, st222::SAVES_0609ED22, FAN);
}
// 0609F06E: R4 = the actor; bursts on steps 2 to 8, action 18 at the end.
SH2_ENTRY void st222_0609F06E(sh2_ctx *c) {
    burst(c, st222::SAVES_0609ED22, PAIR);
}
