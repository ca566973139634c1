// Two moves of the stage's characters that fire a pair of the stage's own effect objects on tick 0
// of several animation frames and end with the animation.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 0609BD24: R13 and R14 popped, return.
SH2_SAME(0x0609BD24, vs_0609A4E8)

namespace {

// One move: its firing frames, the two objects' offsets at unit scale (X behind the actor when
// positive, in front when negative; height up), its end action and whether its plain return goes
// through the shared tail.
struct repeat_move {
    uint8_t frames[4];
    int32_t x1, up1, x2, up2;
    uint32_t end;
    bool shared_tail;
};
constexpr repeat_move M_0609B87A{{4, 6, 8, 10}, -0x1800, 0x3C00, -0x3000, 0x3E00, game::F_0606AA00, false};
constexpr repeat_move M_0609BBC6{{2, 4, 6, 8}, 0x400, 0x1800, -0x1800, 0x1800, game::F_0606AA36, true};

enum repeat_from {
    R_HEAD,
    R_CHAIN,
    R_BASE,
    R_ZEROS,
    R_COLOUR,
    R_BASE_END,
    R_FRAME,
    R_TIMER,
    R_FIRST_X,
    R_FIRST_H,
    R_SECOND_H,
    R_TAIL
};

// The X of an object `k` behind the actor in R14 (by its horizontal scale), into the request R13.
void object_x(sh2_ctx *c, int32_t k) {
    const uint32_t a = c->r[14];
    const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
    wr32(c->r[13] + 4, rd32(a + act::X) + dir * (uint32_t)rds16(a + act::SCALE_X) * (uint32_t)k);
}
void object_h(sh2_ctx *c, int32_t up) {
    const uint32_t a = c->r[14];
    wr32(c->r[13] + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * (uint32_t)up);
    wr16(c->r[13] + 44, 255);
}

// R14 the actor, R13 the spawn request.
void repeat_body(sh2_ctx *c, const repeat_move &m, repeat_from from) {
    uint32_t a, s;
    switch (from) {
    case R_HEAD:
    case R_CHAIN: break;
    case R_BASE: goto base;
    case R_ZEROS: goto zeros;
    case R_COLOUR: goto colour;
    case R_BASE_END: goto base_end;
    case R_FRAME: goto frame;
    case R_TIMER: goto timer;
    case R_FIRST_X: goto first_x;
    case R_FIRST_H: goto first_h;
    case R_SECOND_H: goto second_h;
    case R_TAIL: goto tail;
    }
    push_saves(c, st043::SAVES_0609B87A, from == R_CHAIN ? 3 : 0);  // 0609B884 pushes MACL only
    c->r[14] = c->r[4];
    c->r[13] = game::SPAWN_REQUEST;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609B87A);
        GJUMP(c, m.end);
    }
base:
    a = c->r[14], s = c->r[13];
    wr32(s + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u}) wr32(s + off, 0);
zeros:
    a = c->r[14], s = c->r[13];
    for (uint32_t off : {24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, rd16(a + act::SCALE));
    wr8(s + 52, 254);
colour:
    a = c->r[14], s = c->r[13];
    wr16(s + 50, ((uint32_t)rds16(a + act::BASE_COLOUR) + 16u) | 0x1800u);
base_end:
    a = c->r[14], s = c->r[13];
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS));
    wr32(s + 0, a);
frame : {
    const uint32_t f = rd8(c->r[14] + act::FRAME);
    if (f != m.frames[0] && f != m.frames[1] && f != m.frames[2] && f != m.frames[3]) goto done;
}
timer:
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
first_x:
    object_x(c, m.x1);
first_h:
    object_h(c, m.up1);
    c->r[4] = c->r[13];
    GCALL(c, st043::F_0609E416, m.shared_tail ? 0x0609BCE0u : 0x0609B970u);
    object_x(c, m.x2);
second_h:
    object_h(c, m.up2);
tail:
    c->r[4] = c->r[13];
    pop_saves(c, st043::SAVES_0609B87A);
    GJUMP(c, st043::F_0609E416);
done:
    if (m.shared_tail) {
        c->macl = pop(c);
        c->pr = pop(c);
        GJUMP(c, st043::F_0609BD24);
    }
    pop_saves(c, st043::SAVES_0609B87A);
    RTS(c);
}

}  // namespace

// 0609B87A: pairs 24.0 and 48.0 in front on the frames 4, 6, 8 and 10; the standing action at the end.
SH2_ENTRY void st043_0609B87A(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_HEAD);
}
// 0609B884: the same after R14, R13 and PR were pushed.
SH2_ENTRY void st043_0609B884(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_CHAIN);
}
// Its inner entries under the frame (R14 the actor, R13 the spawn request): the last zero fields and
// on, the drawing word and on, the frame test, the timer test, the first object's X, its height, the second
// object's height, the tail jump to the spawner.
SH2_ENTRY void st043_0609B8CA(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_ZEROS);
}
SH2_ENTRY void st043_0609B8E8(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_COLOUR);
}
SH2_ENTRY void st043_0609B8FE(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_FRAME);
}
SH2_ENTRY void st043_0609B91A(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_TIMER);
}
SH2_ENTRY void st043_0609B92A(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_FIRST_X);
}
SH2_ENTRY void st043_0609B94C(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_FIRST_H);
}
SH2_ENTRY void st043_0609B998(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_SECOND_H);
}
SH2_ENTRY void st043_0609B9A4(sh2_ctx *c) {
    repeat_body(c, M_0609B87A, R_TAIL);
}

// 0609BBC6: pairs 4.0 behind and 24.0 in front on the frames 2, 4, 6 and 8; action 18 at the end.
SH2_ENTRY void st043_0609BBC6(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_HEAD);
}
// Its inner entries under the frame (R14 the actor, R13 the spawn request): the base fields from their
// start and the frame test; the base fields' end and
// the frame test, the first object's X, its height and the second X, the second object's height.
SH2_ENTRY void st043_0609BC2C(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_BASE);
}
SH2_ENTRY void st043_0609BC5C(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_BASE_END);
}
SH2_ENTRY void st043_0609BC8E(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_FIRST_X);
}
SH2_ENTRY void st043_0609BCC0(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_FIRST_H);
}
SH2_ENTRY void st043_0609BCF2(sh2_ctx *c) {
    repeat_body(c, M_0609BBC6, R_SECOND_H);
}
