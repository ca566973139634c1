// Kind B's double burst (action 162, motion mode 30): on the first tick of animation frames 2 and 5 a
// pair of effect objects 84.0 ahead (by the depth scale) and 36.0 (frame 2) or 32.0 (frame 5) up, the
// first through the plain spawner with action 17 and the depth bias one lower, the second through set
// 87's spawner with action 5; at the animation's end the standing action. Frame: R14, R13, R12, PR,
// MACL; R14 = the actor, R13 = the spawn request. The return points of the calls are chosen inside
// the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 0609E440: the double burst of actor R4.
SH2_ENTRY void st242_0609E440(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609EC58;
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    const uint8_t frame = rd8(r[14] + act::FRAME);
    if ((frame != 2 && frame != 5) || rd16(r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    r[13] = game::SPAWN_REQUEST;
    const uint32_t a = r[14], q = r[13];
    const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1, scale = rds16(a + act::SCALE);
    wr32(q + 4, rd32(a + act::X) - (uint32_t)(s * scale * 0x5400));
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)(scale * (frame == 2 ? 0x2400 : 0x2000)));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    wr16(q + 50, 0x1850);
    wr8(q + 52, 17);
    wr8(q + 54, 0);
    wr8(q + 55, rd8(a + act::FACING));
    GCALL_ARGS(c, game::F_06077FFC, frame == 2 ? 0x0609E4E0u : 0x0609E590u, r[13]);
    wr8(r[13] + 52, 5);
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
    r[4] = r[13];
    if (frame == 2) {
        GCALL(c, game::F_060780CA, 0x0609E4F0u);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    pop_saves(c, S);
    GJUMP(c, game::F_060780CA);
}
