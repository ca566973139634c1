// Two moves of the stage's characters that make a burst in front of the character on the first tick
// of frame 1 (an effect object one drawing order behind it and a second one at its order) and end
// with the animation.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/moves.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

// One move: the burst's offsets at unit scale (in front, up), its end action, the first spawn's
// return point.
struct burst_move {
    uint32_t ahead, up;
    uint32_t end;
    uint32_t ret;
};
constexpr burst_move M_0609B9BA{0x3800u, 0x4400u, game::F_0606AA00, 0x0609BA82u};
constexpr burst_move M_0609BD2A{0x4800u, 0x3000u, game::F_0606AA36, 0x0609BE00u};

enum burst_from { B_HEAD, B_BURST, B_AFTER_POS, B_LAST_FIELD, B_SECOND };

// R13 the actor, R14 the spawn request during the burst.
void burst_body(sh2_ctx *c, const burst_move &m, burst_from from) {
    uint32_t a;
    switch (from) {
    case B_HEAD: break;
    case B_BURST: goto burst;
    case B_AFTER_POS: goto after_pos;
    case B_LAST_FIELD: goto last_field;
    case B_SECOND: goto second;
    }
    push_saves(c, st043::SAVES_0609B9BA);
    c->r[13] = c->r[4];
    a = c->r[13];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st043::SAVES_0609B9BA);
        GJUMP(c, m.end);
    }
    if (rd8(a + act::FRAME) != 1 || rds16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, st043::SAVES_0609B9BA);
        RTS(c);
        return;
    }
burst:
    c->r[14] = game::SPAWN_REQUEST;
    move_burst_request(c->r[13], m.ahead, m.up);
    goto first;
after_pos:
    move_burst_request(c->r[13], m.ahead, m.up, 1);
    goto first;
last_field:
    move_burst_request(c->r[13], m.ahead, m.up, 2);
first:
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, m.ret);
second:
    wr8(c->r[14] + 52, 5);
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, st043::SAVES_0609B9BA);
    GJUMP(c, game::F_060780CA);
}

}  // namespace

// 0609B9BA: a burst 56.0 in front and 68.0 up, the standing action at the animation's end.
SH2_ENTRY void st043_0609B9BA(sh2_ctx *c) {
    burst_body(c, M_0609B9BA, B_HEAD);
}
// 0609BA12: its burst (the frame pushed, R13 the actor).
SH2_ENTRY void st043_0609BA12(sh2_ctx *c) {
    burst_body(c, M_0609B9BA, B_BURST);
}
// 0609BA80: its second object (R13 the actor, R14 the spawn request).
SH2_ENTRY void st043_0609BA80(sh2_ctx *c) {
    burst_body(c, M_0609B9BA, B_SECOND);
}
// 0609BD2A: a burst 72.0 in front and 48.0 up, action 18 at the animation's end.
SH2_ENTRY void st043_0609BD2A(sh2_ctx *c) {
    burst_body(c, M_0609BD2A, B_HEAD);
}
// 0609BD7C, 0609BDB4, 0609BDEA: its burst from the position, from the depth, from the first
// object's drawing order (R13 the actor, R14 the spawn request once the position is written).
SH2_ENTRY void st043_0609BD7C(sh2_ctx *c) {
    burst_body(c, M_0609BD2A, B_BURST);
}
SH2_ENTRY void st043_0609BDB4(sh2_ctx *c) {
    burst_body(c, M_0609BD2A, B_AFTER_POS);
}
SH2_ENTRY void st043_0609BDEA(sh2_ctx *c) {
    burst_body(c, M_0609BD2A, B_LAST_FIELD);
}
