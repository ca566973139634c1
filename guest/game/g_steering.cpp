// Actor steering toward a point, for the event scripts: turn, jump to a point on another depth plane,
// walk or run until arrival. The actor's own motion step then moves it.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The run of the walk service: started unless the actor already runs; the facing only at the start.
#define START_RUN(c, ret1, ret2)                                                                             \
    do {                                                                                                     \
        if (rd8((c)->r[14] + 263) == 0 && rd8((c)->r[14] + 86) == 23) break;                                 \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_0606C5F0, (ret1));                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL((c), game::F_060627F0, (ret2));                                                                \
        wr8((c)->r[14] + 263, 0);                                                                            \
        wr8((c)->r[14] + 86, 23);                                                                            \
        wr32((c)->r[14] + 136, 0x40000);                                                                     \
        wr8((c)->r[14] + 187, (int32_t)rd32((c)->r[14] + 124) > (int32_t)(c)->r[13] ? 1 : 0);                \
    } while (0)
#define DISTANCE(c, ret) GCALL_ARGS((c), (c)->r[10], (ret), rd32((c)->r[14] + 124) - (c)->r[13])

void walk(sh2_ctx *c, int from) {
    push_saves(c, game::SAVES_06062970, from);
    if (from <= 1) c->r[14] = c->r[4];
    if (from <= 2) c->r[13] = c->r[5];
    if (from <= 3) c->r[11] = 0;
    if (from <= 4) c->r[12] = 0;
    if (from <= 5) {
        c->r[9] = 1;
        c->r[10] = k0::F_0601BBBC;
    }
    push(c, c->r[6]);
    DISTANCE(c, 0x06062994u);
    if ((int32_t)c->r[0] >= 0x40000) c->r[11] = 1;
    DISTANCE(c, 0x060629A6u);
    if ((int32_t)c->r[0] >= 0x200000) c->r[11] = 2;
    DISTANCE(c, 0x060629B8u);
    if ((int32_t)c->r[0] >= 0x700000) c->r[11] = 3;
    DISTANCE(c, 0x060629CAu);
    if ((int32_t)c->r[0] >= 0x3000000) {
        if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)c->r[13])
            wr32(c->r[14] + act::X, c->r[13] - 0x3000000u);
        else
            wr32(c->r[14] + act::X, c->r[13] + 0x3000000u);
    }
    if (rd32(c->r[14] + act::DEPTH) == rd32(c->r[15])) {
        if (c->r[11] == 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AA00, 0x06062A04u);
        } else if (c->r[11] == 1) {
            wr8(c->r[14] + act::FACING, (int32_t)rd32(c->r[14] + act::X) > (int32_t)c->r[13] ? 1 : 0);
            wr16(c->r[14] + act::HELD, rd8(c->r[14] + act::FACING) ? 0x0040 : 0x0080);
            if (!(rd8(c->r[14] + act::MOTION) == 0 && rd8(c->r[14] + act::ACTION) == 22)) {
                c->r[4] = c->r[14];
                GCALL(c, game::F_0606C5F0, 0x06062A3Eu);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060627F0, 0x06062A46u);
                wr8(c->r[14] + act::MOTION, 0);
                wr8(c->r[14] + act::ACTION, 22);
                wr32(c->r[14] + act::VX, 0x18000);
            }
        } else {
            START_RUN(c, 0x06062A70u, 0x06062A78u);
        }
    } else if (c->r[11] < 3) {
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        c->r[6] = rd32(c->r[15]);
        c->r[7] = 0;
        GCALL(c, game::F_06062876, 0x06062AB2u);
        c->r[11] = 0;
    } else {
        START_RUN(c, 0x06062ABEu, 0x06062AC6u);
    }
    c->r[0] = c->r[11];
    c->r[15] += 4;
    pop_saves(c, game::SAVES_06062970);
    RTS(c);
}

}  // namespace

// 06062810: turns actor R4 toward X R5 (turn action, then the new facing) when it faces away.
SH2_ENTRY void game_06062810(sh2_ctx *c) {
    push_saves(c, game::SAVES_06062810);
    c->r[14] = c->r[4];
    c->r[13] = (int32_t)rd32(c->r[14] + act::X) > (int32_t)c->r[5] ? 1 : 0;
    if ((int32_t)rds8(c->r[14] + act::FACING) != (int32_t)c->r[13]) {
        GCALL(c, game::F_0606AAAC, 0x06062830u);
        wr8(c->r[14] + act::FACING, c->r[13]);
    }
    pop_saves(c, game::SAVES_06062810);
    RTS(c);
}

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
    wr32(c->r[14] + act::VHEIGHT, 0u - (c->r[11] << 12));
    c->r[4] = c->r[12];
    c->r[5] = c->r[11];
    GCALL(c, game::F_06091D06, 0x06062918u);
    wr32(c->r[14] + act::VDEPTH, c->r[0]);
    wr32(c->r[14] + act::AX, 0);
    wr32(c->r[14] + act::AHEIGHT, 0x2000);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[14] + act::FLOOR))
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::ACTION, 28);
    if ((int32_t)c->r[0] > 0) wr8(c->r[14] + act::ACTION, 50);
    if ((int32_t)c->r[0] < 0) wr8(c->r[14] + act::ACTION, 51);
    c->r[0] = c->r[11] - 1;
    pop_saves(c, game::SAVES_06062876);
    RTS(c);
}

// 06062970..0606298A: walk or run actor R4 toward X R5 on depth R6; R0 = the distance class 0-3, or 0
// when a jump to the other depth was started. A push chain: each entry saves one register.
SH2_ENTRY void game_06062970(sh2_ctx *c) {
    walk(c, 0);
}
SH2_ENTRY void game_06062974(sh2_ctx *c) {
    walk(c, 1);
}
SH2_ENTRY void game_06062978(sh2_ctx *c) {
    walk(c, 2);
}
SH2_ENTRY void game_0606297C(sh2_ctx *c) {
    walk(c, 3);
}
SH2_ENTRY void game_06062980(sh2_ctx *c) {
    walk(c, 4);
}
SH2_ENTRY void game_06062984(sh2_ctx *c) {
    walk(c, 5);
}
SH2_ENTRY void game_0606298A(sh2_ctx *c) {
    walk(c, 6);
}
