// The camera window of event scenes: two virtual camera points at the ends of a window whose centre and
// half-width ease toward targets kept in the event_record.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TARGET_X = 56, STEP_X = 60, STEP_W = 64, CUR_X = 68, CUR_W = 72, TARGET_W = 76;

void points(uint32_t r) {
    wr32(game::CAMERA + cam::POINT_X, rd32(r + CUR_X) - rd32(r + CUR_W));
    wr32(game::CAMERA + 8, rd32(r + CUR_W) + rd32(r + CUR_X));
}

}  // namespace

// 0606261A: the window from the marked actors (+260), centred on the camera's X; the marked actors'
// numbers are appended to the list at +36. R13 = min, R12 = max, R11 = the slot, R10/R9 scratch.
SH2_ENTRY void game_0606261A(sh2_ctx *c) {
    push_saves(c, game::SAVES_0606261A);
    c->r[0] = rd32(game::CAMERA + cam::X);
    wr32(c->r[4] + TARGET_X, c->r[0]);
    wr32(c->r[4] + CUR_X, c->r[0]);
    wr32(c->r[4] + STEP_X, 0x80000);
    wr32(c->r[4] + STEP_W, 0x20000);
    c->r[13] = c->r[12] = c->r[0];
    for (c->r[11] = 0; c->r[11] < 32; ++c->r[11]) {
        c->r[10] = rd32(k0::STORY_ACTORS + 4 * c->r[11]);
        if (c->r[10] == 0 || rd8(c->r[10] + 260) == 0) continue;
        c->r[9] = rd32(c->r[10] + 124);
        if ((int32_t)c->r[9] < (int32_t)c->r[13])
            c->r[13] = c->r[9];
        else if ((int32_t)c->r[9] > (int32_t)c->r[12])
            c->r[12] = c->r[9];
        c->r[1] = c->r[4] + 36;
        while (rd8(c->r[1]) != 0) ++c->r[1];
        wr8(c->r[1], c->r[11] + 1);
        wr8(c->r[10] + 260, 0);
    }
    c->r[0] = (uint32_t)((int32_t)(c->r[12] - c->r[13]) / 2);
    wr32(c->r[4] + TARGET_W, c->r[0]);
    wr32(c->r[4] + CUR_W, c->r[0]);
    points(c->r[4]);
    wr32(game::CAMERA + cam::POINT_H, 0);
    wr32(game::CAMERA + 136, 0);
    wr8(game::CAMERA, 2);
    pop_saves(c, game::SAVES_0606261A);
    RTS(c);
}

// 060626F0: the target window at once.
SH2_ENTRY void game_060626F0(sh2_ctx *c) {
    wr32(c->r[4] + CUR_X, rd32(c->r[4] + TARGET_X));
    wr32(game::CAMERA + cam::X, rd32(c->r[4] + TARGET_X));
    wr32(c->r[4] + CUR_W, rd32(c->r[4] + TARGET_W));
    points(c->r[4]);
    wr32(game::CAMERA + 136, 0);
    wr32(game::CAMERA + cam::POINT_H, 0);
    wr8(game::CAMERA, 2);
    RTS(c);
}

// 0606272A: one step of the window toward its targets (a snap and the default step once closer than
// the step). R14 = the record, R13 = the difference.
SH2_ENTRY void game_0606272A(sh2_ctx *c) {
    push_saves(c, game::SAVES_0606272A);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + TARGET_X) - rd32(c->r[14] + CUR_X);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0601BBBC, 0x0606273Cu);
    if ((int32_t)c->r[0] < (int32_t)rd32(c->r[14] + STEP_X)) {
        wr32(c->r[14] + CUR_X, rd32(c->r[14] + TARGET_X));
        wr32(c->r[14] + STEP_X, 0x80000);
    } else {
        wr32(c->r[14] + CUR_X, (int32_t)c->r[13] >= 0 ? rd32(c->r[14] + CUR_X) + rd32(c->r[14] + STEP_X)
                                                      : rd32(c->r[14] + CUR_X) - rd32(c->r[14] + STEP_X));
    }
    c->r[13] = rd32(c->r[14] + TARGET_W) - rd32(c->r[14] + CUR_W);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_0601BBBC, 0x06062774u);
    if ((int32_t)c->r[0] < (int32_t)rd32(c->r[14] + STEP_W)) {
        wr32(c->r[14] + CUR_W, rd32(c->r[14] + TARGET_W));
        wr32(c->r[14] + STEP_W, 0x20000);
    } else {
        wr32(c->r[14] + CUR_W, (int32_t)c->r[13] >= 0 ? rd32(c->r[14] + CUR_W) + rd32(c->r[14] + STEP_W)
                                                      : rd32(c->r[14] + CUR_W) - rd32(c->r[14] + STEP_W));
    }
    points(c->r[14]);
    wr8(game::CAMERA, 2);
    pop_saves(c, game::SAVES_0606272A);
    RTS(c);
}
