// Kind B's stream attack (action 218, motion mode 40): during animation frame 2 the actor drifts on its
// X speed, one projectile every third tick of the frame, the up and down bits steer its height speed up
// to 4.0 either way, and a contact ends the frame at once; in every frame the actor stays above the
// floor, and at the animation's end it falls or lands. Frame: R14, PR; R14 = the actor. The return
// points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 0x8000;
constexpr int32_t TOP = 0x40000;

}  // namespace

SH2_INNER(st242_kind_b_stream, st242::F_0609FA18, 0x0609FAB8u, 0x0609FB2Au)
void st242_kind_b_stream(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609BE3A;
    switch (entry) {
    case 0x0609FAB8u: goto up;
    case 0x0609FB2Au: goto height;
    default: break;
    }
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(r[14] + act::FRAME) != 2) goto floor;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 3u, 0x0609FA3Au);
    if (r[0] == 0) {
        const uint32_t a = r[14], q = game::SPAWN_REQUEST;
        wr32(q + 0, a);
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(q + 48, 8);
        wr16(q + 50, rd16(a + 160) | 0x1800u);
        wr8(q + 52, rd8(a + act::ACTION));
        wr8(q + 53, rd8(a + act::FRAME));
        wr8(q + 54, 59);
        wr8(q + 55, rd8(a + act::FACING));
        GCALL_ARGS(c, game::F_060782CC, 0x0609FAA0u, q);
    }
    if ((rd16(r[14] + act::HELD) & 0x0010) == 0 || (int32_t)rd32(r[14] + act::VHEIGHT) <= -TOP) goto down;
up:
    wr32(r[14] + act::VHEIGHT, rd32(r[14] + act::VHEIGHT) - STEP);
down:
    if ((rd16(r[14] + act::HELD) & 0x0020) && (int32_t)rd32(r[14] + act::VHEIGHT) < TOP)
        wr32(r[14] + act::VHEIGHT, rd32(r[14] + act::VHEIGHT) + STEP);
    {
        const uint32_t a = r[14], v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
    }
    r[0] = act::HEIGHT, r[3] = rd32(r[14] + act::VHEIGHT);
height:
    wr32(r[14] + r[0], rd32(r[14] + r[0]) + r[3]);
    if (rd8(r[14] + act::CONTACTS) & 0x07) {
        wr16(r[14] + act::FRAME_TIMER, 0);
        wr8(r[14] + act::FRAME, rd8(r[14] + act::FRAME) + 1u);
    }
floor:
    if ((int32_t)rd32(r[14] + act::HEIGHT) >= (int32_t)rd32(r[14] + act::FLOOR))
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        if ((int32_t)rd32(r[14] + act::HEIGHT) < (int32_t)rd32(r[14] + act::FLOOR)) {
            pop_saves(c, S);
            GJUMP(c, game::F_0606AD8C);
        }
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S);
    RTS(c);
}
