// The second character kind's per-frame step (the squash of action 178's first step, the motion by mode:
// its own leap 27 and glide 28, the shared dive 26, GAME.BIN's step for the others; then the decisions
// again once when the re-run flag is 1) and its leap and glide. Frames: R14 and PR where a routine calls;
// the return points are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr uint32_t SQUASH_ANGLE = 178;

// X moved by the horizontal speed along the facing.
void move_x(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
}

}  // namespace

// 0609AEC4: R4 = the actor.
SH2_ENTRY void st241_0609AEC4(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, 0x0609AEE4u, c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 0x100);
        wr16(c->r[14] + act::STRETCH_Y, 0x100);
    }
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    const uint32_t to = mode == 26   ? st241::F_0609A678
                        : mode == 27 ? st241::F_0609A6F8
                        : mode == 28 ? st241::F_0609A7AC
                                     : game::F_0606943C;
    GCALL_ARGS(c, to, 0x0609AF2Au, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st241::F_0609AE5E, 0x0609AF3Eu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609A6F8: the leap, R4 = the actor: from step 3 rising by the speeds (the X speed braked, never below
// 0 once there), at the peak action 178 in GAME.BIN's fall.
SH2_ENTRY void st241_0609A6F8(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) < 3) {
        pop_saves(c, FRAME);
        RTS(c);
    }
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        if ((int32_t)rd32(a + act::VX) <= 0)
            wr32(a + act::VX, 0);
        else
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        move_x(a);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    } else {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A73Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A746u, c->r[14]);
        wr8(a + act::ACTION, 178);
        wr8(a + act::MOTION, 5);
        wr8(a + act::CROUCH, 0);
        wr32(a + act::AHEIGHT, 0x00000400u);
    }
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609A7AC: the glide, R4 = the actor: on step 5 steered up and down by the held word and moved, a
// contact moving the step on; the floor clamp; at the animation's end the fall or the landing.
SH2_ENTRY void st241_0609A7AC(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > -0x00040000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x00008000u);
        if ((held & 0x0020u) && (int32_t)rd32(a + act::VHEIGHT) < 0x00040000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x00008000u);
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) RTS(c);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, st241::F_0609A860);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}

// 0609A860: the fall, R4 = the actor.
SH2_ENTRY void st241_0609A860(sh2_ctx *c) {
    GJUMP(c, game::F_0606AD8C);
}
