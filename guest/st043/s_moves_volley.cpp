// Motion modes of the stage's characters: the airborne volley (pairs of objects every fourth tick of
// the jump's first frame, a further jump on the jump button, the landing), the jump shot (a burst in
// front at the start of frame 1, then the same flight) and the twin shot (two aimed objects every
// fourth tick while the character moves on).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/moves.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// One object of the volley from the spawn request in R13: X = the actor's X + `dx`, then the spawn.
#define VOLLEY_SPAWN(c, ret)                                                                                 \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), game::F_06077FFC, (ret));                                                                 \
    } while (0)

// The first object's place and speeds (the height by `rise`, the X offset by `shift`).
void volley_first(uint32_t a, uint32_t s, int shift, uint32_t rise, uint32_t vx) {
    const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
    wr32(s + 4, rd32(a + act::X) + (((uint32_t)rds16(a + act::SCALE_X) * dir) << shift));
    wr32(s + 8, rd32(a + act::HEIGHT) - rise);
    wr32(s + 12, rd32(a + act::DEPTH));
    wr32(s + 16, vx);
    wr32(s + 20, 0x00020000u);
    wr32(s + 24, 0);
}
// The second object: X mirrored about the actor by `shift` (none when `shift` is negative).
void volley_second(uint32_t a, uint32_t s, int shift, uint32_t vx) {
    const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
    wr32(s + 4, shift < 0 ? rd32(a + act::X)
                          : rd32(a + act::X) - (((uint32_t)rds16(a + act::SCALE_X) * dir) << shift));
    wr32(s + 16, vx);
}

// The flight of an airborne move for the actor in R14 under the frame `saves`: X along the facing,
// the height speed and its acceleration (0.25 once falling), a further jump on the jump button while
// one is left, and the landing: standing (re-run, checks 7) from actions 60 and 117, else GAME.BIN's
// landing action. `ret_jump` and `ret_stand` are the return points of the jump and of the standing.
void air_step(sh2_ctx *c, const sh2_saves &saves, uint32_t ret_jump, uint32_t ret_stand) {
    move_step_x(c->r[14]);
    if ((int32_t)move_fall(c->r[14]) > 0) wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    if ((rd16(c->r[14] + act::PRESSED) & 0x10u) != 0 && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ABD6, ret_jump);
    }
    {
        const uint32_t a = c->r[14];
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) {
            pop_saves(c, saves);
            RTS(c);
            return;
        }
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        const uint32_t action = rd8(a + act::ACTION);
        c->r[4] = a;
        if (action != 60 && action != 117) {
            pop_saves(c, saves);
            GJUMP(c, game::F_0606ACC0);
        }
    }
    GCALL(c, game::F_0606AA00, ret_stand);
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
    pop_saves(c, saves);
    RTS(c);
}

}  // namespace

// 0609B148: the volley step, R4 = the actor.
SH2_ENTRY void st043_0609B148(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609B148);
    c->r[14] = c->r[4];
    c->r[13] = game::SPAWN_REQUEST;
    if (rd8(c->r[14] + act::FRAME) != 0) goto motion;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609B15Cu);
    if (c->r[0] != 0) goto motion;
    {
        const uint32_t a = c->r[14], s = c->r[13];
        wr32(s + 36, 0);
        wr32(s + 32, 0);
        wr32(s + 28, 0);
        wr16(s + 42, rd16(a + act::SCALE));
        wr8(s + 52, 66);
        wr8(s + 54, 1);
        wr16(s + 50, 0x1840);
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1);
    }
    if (rd8(c->r[14] + act::ACTION) == 27) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609B1B0u, 54u);
        volley_first(c->r[14], c->r[13], 11, (uint32_t)rds16(c->r[14] + act::SCALE_Y) << 14, 0xFFFF0000u);
        VOLLEY_SPAWN(c, 0x0609B1E0u);
        volley_second(c->r[14], c->r[13], 11, 0x00010000u);
        VOLLEY_SPAWN(c, 0x0609B1F8u);
    }
    if (rd8(c->r[14] + act::ACTION) == 28) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609B210u, 54u);
        volley_first(c->r[14], c->r[13], 11, (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4400u, 0xFFFE0000u);
        VOLLEY_SPAWN(c, 0x0609B246u);
        volley_second(c->r[14], c->r[13], 11, 0xFFFF0000u);
        VOLLEY_SPAWN(c, 0x0609B25Eu);
    }
    if (rd8(c->r[14] + act::ACTION) == 29) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609B276u, 54u);
        volley_first(c->r[14], c->r[13], 12, (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4400u, 0);
        VOLLEY_SPAWN(c, 0x0609B2ACu);
        volley_second(c->r[14], c->r[13], -1, 0x00008000u);
        VOLLEY_SPAWN(c, 0x0609B2C4u);
    }
motion:
    air_step(c, st043::SAVES_0609B148, 0x0609B330u, 0x0609B35Au);
}

// 0609BE2C: the jump shot, R4 = the actor: a burst 48.0 in front and 60.0 up on the first tick of
// frame 1, then the flight.
SH2_ENTRY void st043_0609BE2C(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609B9BA);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 1 && rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        move_burst_request(c->r[14], 0x3000u, 0x3C00u);
        c->r[13] = game::SPAWN_REQUEST;
        c->r[4] = c->r[13];
        GCALL(c, game::F_06077FFC, 0x0609BEA4u);
        wr8(c->r[13] + 52, 5);
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        c->r[4] = c->r[13];
        GCALL(c, game::F_060780CA, 0x0609BEB4u);
    }
    air_step(c, st043::SAVES_0609B9BA, 0x0609BF20u, 0x0609BF4Au);
}

#undef VOLLEY_SPAWN

namespace {

enum twin_from : uint32_t {
    // 0609B410: the twin-shot step, R4 = the actor.
    T_HEAD = 0x0609B410u,
    // 0609B480: the second object's X (R2 = the facing byte, R13 = the spawn request, R14 = the actor).
    T_DIR = 0x0609B480u,
    // 0609B48E: the second object (MACL = the scale by the direction, R1 = the X), then the motion.
    T_SECOND = 0x0609B48Eu,
};

}  // namespace

// The twin-shot step: R14 the actor, R13 the spawn request.
SH2_INNER(st043_twin_body, 0x0609B410u, 0x0609B480u, 0x0609B48Eu)
void st043_twin_body(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case T_HEAD: break;
    case T_DIR: goto dir;
    case T_SECOND: goto second;
    }
    push_saves(c, st043::SAVES_0609B410);
    c->r[14] = c->r[4];
    c->r[13] = game::SPAWN_REQUEST;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609B41Eu);
    if (c->r[0] != 0) goto motion;
    {
        const uint32_t a = c->r[14], s = c->r[13];
        const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
        wr32(s + 4, rd32(a + act::X) + (uint32_t)rds16(a + act::SCALE) * dir * 5120u);
        wr32(s + 8, rd32(a + act::HEIGHT));
        wr32(s + 12, rd32(a + act::DEPTH));
        wr16(s + 50, 0x1840);
        wr16(s + 42, rd16(a + act::SCALE));
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = s;
    }
    GCALL(c, game::F_060783EC, 0x0609B47Au);
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FACING);
dir:
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * (2u * c->r[2] - 1u);
    c->r[1] = rd32(c->r[14] + act::X);
second:
    wr32(c->r[13] + 4, c->r[1] - c->macl * 5120u);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060783EC, 0x0609B49Eu);
motion : {
    const uint32_t a = c->r[14];
    const uint32_t vx = rd32(a + act::VX), x = rd32(a + act::X);
    if (rd8(a + act::FACING) != 0) {
        c->r[0] = act::X;
        c->r[2] = x - vx;
        GJUMP(c, st043::F_0609B4C0);
    }
    wr32(a + act::X, x + vx);
    wr32(a + act::VX, vx + rd32(a + act::AX));
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        GCALL(c, game::F_0606AA00, 0x0609B4B4u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
}
    pop_saves(c, st043::SAVES_0609B410);
    RTS(c);
}
