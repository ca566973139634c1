// Kind B's motion mode 30 (action 52): the gauge charge. Each call adds the maximum / 256 (at least 1)
// up to the maximum; frame 0's first tick spawns the charge effect at the actor (the stage's own
// spawner, by a jump); at the end of the animation standing, with the input checks run again.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

enum entry_point : uint32_t {
    E_START = 0x0609BC50u,
    E_STEP = 0x0609BC5Cu,
    E_CLAMP = 0x0609BC8Eu,
    E_TICK = 0x0609BCC0u,
    E_FIELDS = 0x0609BCF2u,
};

}  // namespace

// 0609BC50: mode 30, R4 = the actor. 0609BC5C: the step (R4 = the maximum, T = it is not negative).
// 0609BC8E: the clamp (R0 = the maximum's offset), then the end test. 0609BCC0: the frame-0 tick test
// (R2 = the frame timer). 0609BCF2: the description's animation byte R2 at R4 + R0 (R5 = 0) and on.
SH2_INNER(st162_kind_b_charge, 0x0609BC50u, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u)
void st162_kind_b_charge(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_STEP: goto step;
    case E_CLAMP: goto clamp;
    case E_TICK: goto tick;
    case E_FIELDS: goto fields;
    }
    push_saves(c, st162::SAVES_06099BDE);
    c->r[14] = c->r[4];
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[14] + act::GAUGE_MAX);
    c->t = (int32_t)c->r[4] >= 0;
step : {
    uint32_t s = c->r[4];
    if (!c->t) s += 255;
    s = (uint32_t)((int32_t)s >> 8);
    if ((s & 0xFFFFu) == 0) s = 1;
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE) + s);
}
    c->r[0] = act::GAUGE_MAX;
clamp:
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > (int32_t)rds16(c->r[14] + c->r[0]))
        wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + c->r[0]));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, 0x0609BCA4u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        goto exit;
    }
    if (rd8(c->r[14] + act::FRAME) != 0) goto exit;
    c->r[2] = rd16(c->r[14] + act::FRAME_TIMER);
tick:
    if ((c->r[2] & 0xFFFFu) != 0) goto exit;
    {
        const uint32_t a = c->r[14];
        wr32(SPAWN + 4, rd32(a + act::X));
        wr32(SPAWN + 8, rd32(a + act::HEIGHT));
        wr32(SPAWN + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(SPAWN + off, 0);
        wr16(SPAWN + 42, rd16(a + act::SCALE));
    }
    c->r[0] = 52;
    c->r[2] = 255;
    c->r[4] = SPAWN;
    c->r[5] = 0;
fields:
    wr8(c->r[4] + c->r[0], c->r[2]);
    wr16(c->r[4] + 50, (rd16(c->r[14] + act::COLOUR) + 16u) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 44, c->r[5]);
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    pop_saves(c, st162::SAVES_06099BDE);
    GJUMP(c, st162::F_0609FC94);
exit:
    pop_saves(c, st162::SAVES_06099BDE);
    RTS(c);
}
