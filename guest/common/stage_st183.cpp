// Routines of ST183.BIN that other stage overlays hold with the same code (its fighters' leap, the end
// of a setter), under its names; every holder enters them through an SH2_SAME row.
#include "guest/common/stage_st183.h"

#include "guest/common/records.h"
#include "guest/common/stage_fighter_movement.h"
#include "guest/common/stage_fighter_setter.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

void stage_st183_landing(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + c->r[0], c->r[1]);
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, c->r[5]);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = q;
    GJUMP(c, game::F_0607862C);
}

void stage_st183_arc_from(sh2_ctx *c, uint32_t first, stage_arc_entry e) {
    const uint32_t a = c->r[4];
    if (e == ARC_X_FACING0) {
        wr32(a + act::X, c->r[6] + rd32(a + c->r[0]));
        goto fall;
    }
    if (e == ARC_TESTED ? c->t : rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) >= first) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0)
            wr32(a + act::AHEIGHT, 0x3000u);
        else
            stage_arc_rise(a);
    fall:
        c->r[5] = 0;
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            c->r[1] = rd32(a + act::FLOOR);
            c->r[0] = act::HEIGHT;
            stage_st183_landing(c);
            return;
        }
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

void stage_st183_arc(sh2_ctx *c, uint32_t first) {
    stage_st183_arc_from(c, first, ARC_START);
}

void st183_0609C78A(sh2_ctx *c) {
    stage_st183_arc(c, 5);
}

// 0609C3CC: the action 225 setter past its motion mode, the frame in place (R14, then PR; R14 = the
// actor): +272 = R3 (0), then the leap's speeds: 1.0 along the facing, -6.0 up, gravity 0.25.
void st183_0609C3CC(sh2_ctx *c) {
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    wr32(c->r[14] + act::VX, 0x00010000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFA0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    fset::tail(c);
}

// 0609D7EA: fighter kind A's movement check for actor R4 (R5 = the held word, R6 = its 0x0010 and
// later the facing, R7 = its 0x0020, R14 = the action; R14 pushed); kind A walks from actions 16 and 1.
// 0609D8A0: the standing turn on (low posture 0, action not 17), R14 pushed and those registers set, R6
// = the facing.
void st183_0609D7EA(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14};
    const uint32_t a = c->r[4];
    push_saves(c, SAVES);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & stage_moves::UP;
    c->r[7] = c->r[5] & stage_moves::DOWN;
    c->r[14] = rd8(a + act::ACTION);
    bool past = false;
    const uint32_t f = rd8(a + act::FACING);
    const uint32_t s = stage_movement(a, c->r[14], c->r[5], f, true, 1, &past);
    if (past) c->r[6] = f;
    stage_movement_leave(c, a, s);
}
void st183_0609D8A0(sh2_ctx *c) {
    stage_movement_leave(c, c->r[4], stage_movement(c->r[4], c->r[14], c->r[5], c->r[6], true, 4));
}
