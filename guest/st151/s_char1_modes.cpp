// Character 1's motion modes 26 to 28: the leap of actions 216 and 217 (from animation frame 3 on, the X
// speed run down while rising, a fixed fall of 0.1875, the landing on a held frame with its landing
// effect), and the glides of actions 218 and 219 along the facing during frames 1 to 7 or 1 to 15 with
// an effect object behind the actor every fourth frame from frame 1. All end in standing once the
// animation has run out; the glides then ask for the checks again (re-run byte 1, check flags 7).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_06099814;
constexpr uint32_t Q = game::SPAWN_REQUEST;

// X along the facing by the X speed.
void glide_x(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rds8(a + act::FACING) == 0 ? x + v : x - v);
}

// The leap's landing from the facing's store on (R0 = 55, R2 = the facing, R4 = the actor, R5 = the
// request): its +55, +46 = the actor's depth bias, then the landing effect by a tail call.
void landing_end(sh2_ctx *c) {
    wr8(c->r[5] + c->r[0], c->r[2]);
    c->r[0] += 119;
    c->r[3] = rds16(c->r[4] + c->r[0]);
    c->r[0] = 46;
    wr16(c->r[5] + c->r[0], c->r[3]);
    c->r[3] = game::F_0607862C;
    c->r[4] = c->r[5];
    GJUMP(c, game::F_0607862C);
}

// The glide's effect object when the frame has just begun (R14 = the actor, the frame pushed): the
// request filled behind the actor, then the spawner by a tail call; else the pops and the return.
void glide_effect(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    wr32(Q + 4, rd32(a + act::X));
    wr32(Q + 8, rd32(a + act::HEIGHT));
    wr32(Q + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(Q + off, 0);
    wr16(Q + 42, rds16(a + act::SCALE) << 1);
    wr8(Q + 52, 0x41);
    wr8(Q + 54, 0);
    wr16(Q + 50, 0x0080);
    wr8(Q + 55, 1u - rds8(a + act::FACING));
    wr16(Q + 46, rd16(a + act::DEPTH_BIAS));
    pop_saves(c, S);
    c->r[4] = Q;
    c->r[5] = 0;
    GJUMP(c, game::F_06077FFC);
}

// Mode 28's frame test past the move (T = frame 5, R4 = the frame, R14 = the actor, the frame pushed).
void glide28_test(sh2_ctx *c) {
    c->r[0] = c->r[4];
    if (c->t || c->r[0] == 9 || c->r[0] == 13) return glide_effect(c);
    pop_saves(c, S);
    RTS(c);
}

// Modes 27 and 28 (last: the last frame of the glide; `stand_ret`: the standing call's return point).
void glide(sh2_ctx *c, uint32_t last, uint32_t stand_ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, stand_ret, a);
        wr8(a + act::RERUN, 1);
        wr8(a + act::CHECKS, 7);
        pop_saves(c, S);
        RTS(c);
    }
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame == 0 || frame > last) {
        pop_saves(c, S);
        RTS(c);
    }
    glide_x(a);
    if (frame == 1) return glide_effect(c);
    if (last == 7) {
        if (frame == 5) return glide_effect(c);
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = frame;
    c->t = frame == 5;
    glide28_test(c);
}

}  // namespace

// 06099706: mode 26, the leap, R4 = the actor (no frame).
SH2_ENTRY void st151_06099706(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) >= 3) {
        c->r[5] = 0;
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x00003000u);
        } else {
            const uint32_t v = rd32(a + act::VX);
            wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
            glide_x(a);
        }
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 255) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[5] = Q;
            wr32(Q + 4, rd32(a + act::X));
            wr32(Q + 8, rd32(a + act::HEIGHT));
            wr32(Q + 12, rd32(a + act::DEPTH));
            wr16(Q + 42, rd16(a + act::SCALE));
            c->r[0] = 55;
            c->r[2] = rds8(a + act::FACING);
            return landing_end(c);
        }
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
// 060997F2: the landing's end from the facing's store (R0 = 55, R2 = the facing, R4 = the actor, R5 =
// the request).
SH2_ENTRY void st151_060997F2(sh2_ctx *c) {
    landing_end(c);
}
// 06099814: mode 27, the glide of action 218, R4 = the actor.
SH2_ENTRY void st151_06099814(sh2_ctx *c) {
    glide(c, 7, 0x06099828u);
}
// 060998F8: mode 28, the glide of action 219, R4 = the actor.
SH2_ENTRY void st151_060998F8(sh2_ctx *c) {
    glide(c, 15, 0x0609990Cu);
}
// 0609996C: mode 28 at its frame test (T = frame 5, R4 = the frame, R14 = the actor, the frame pushed).
SH2_ENTRY void st151_0609996C(sh2_ctx *c) {
    glide28_test(c);
}
