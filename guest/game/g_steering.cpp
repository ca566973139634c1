// Actor steering toward a point, for the event scripts: the jump to a point on another depth plane (the
// turn and the walk: guest/common/eng_steering.cpp). The actor's own motion step then moves it.
#include "guest/common/eng_jump.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06062876: jump of actor R4 to X R5 on depth R6 in R7 frames (0: from the distance); R0 = frames - 1.
// R14 = the actor, R13 = |dx|, R12 = dz, R11 = the frames.
SH2_ENTRY void game_06062876(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062876);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    GCALL(c, game::F_0606C5F0, 0x06062886u);
    wr8(c->r[14] + act::MOTION, 18);
    wr32(c->r[14] + act::MOTION_WORD, c->r[12]);
    c->r[13] -= rd32(c->r[14] + act::X);
    wr8(c->r[14] + act::FACING, 0);
    if ((int32_t)c->r[13] < 0) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[13] = 0u - c->r[13];
    }
    c->r[12] -= rd32(c->r[14] + act::DEPTH);
    if (c->r[11] == 0) {
        c->r[11] = shar(c->r[13], 19);
        if ((int32_t)c->r[11] <= 31)
            c->r[11] += 16 + (c->r[12] != 0 ? 16 : 0);
        else if (c->r[11] >= 129)
            c->r[11] = 128;
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[11];
    GCALL(c, game::F_06091D06, 0x06062904u);
    wr32(c->r[14] + act::VX, c->r[0]);
    c->r[4] = c->r[12];
    c->r[5] = c->r[11];
    GCALL(c, game::F_06091D06, 0x06062918u);
    eng_jump_arc(c->r[14], c->r[11], rd32(c->r[14] + act::VX), c->r[0]);
    c->r[0] = c->r[11] - 1;
    pop_saves(c, game::SAVES_06062876);
    RTS(c);
}
