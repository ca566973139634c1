// The actor engine's services as VS.BIN holds them: the small leaves shared with the other modules'
// copies of the engine (alias rows), and the entries only VS.BIN's copy names: the facing tail and
// the two gauge formulas, and the nearest player search's inner entry.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// The action reset, the speed clear, the facing from the pad and the frame advance.
SH2_SAME(0x0606D6E8, vs_0606D6E8)
SH2_SAME(0x0606D70A, vs_0606D70A)
SH2_SAME(0x0606D766, vs_0606D766)
SH2_SAME(0x0606E766, vs_0606E766)

// Motion mode 17, the defeat (TVS.BIN and GAME.BIN run the same leaf at their own addresses).
SH2_SAME(0x0606B868, vs_0606B868)

// The set-up of a new record's header and blocks, and the placement clear of a stage object.
SH2_SAME(0x0606DDF4, vs_0606DDF4)
SH2_SAME(0x0606DDFC, vs_0606DDFC)
SH2_SAME(0x0606DE32, vs_0606DE32)
SH2_SAME(0x0606DE54, vs_0606DE54)
SH2_SAME(0x0606DEB0, vs_0606DEB0)
SH2_SAME(0x06071150, vs_06071150)

// The spend from the first gauge, the player's status load, the attribute copy and the animation-end
// test.
SH2_SAME(0x0606E4C4, vs_0606E4C4)
SH2_SAME(0x060701E0, vs_060701E0)
SH2_SAME(0x0607052C, vs_0607052C)
SH2_SAME(0x060700B0, vs_060700B0)

// 0606D782: the facing's tail: byte [R4 + R0] = 1 (R0 = 187 from the head), R3 = 1.
SH2_ENTRY void vs_0606D782(sh2_ctx *c) {
    c->r[3] = 1;
    wr8(c->r[4] + c->r[0], c->r[3]);
    RTS(c);
}

// 0606DDD0: R0 = 10 a + 20 b of the low bytes a of R4 and b of R5 (a gauge maximum from the level
// and an attribute). R3 is left at a and R4 at 10 a.
SH2_ENTRY void vs_0606DDD0(sh2_ctx *c) {
    c->r[3] = c->r[4] & 0xFFu;
    c->r[4] = (c->r[3] << 3) + (c->r[3] << 1);
    c->r[0] = c->r[5] & 0xFFu;
    c->r[0] = (c->r[0] << 4) + (c->r[0] << 2) + c->r[4];
    RTS(c);
}

// 0606DDE8: R0 = the sum of the low bytes of R4, R5 and R6 (the third gauge from two attributes and
// the level). R4 and R5 are left at their low bytes.
SH2_ENTRY void vs_0606DDE8(sh2_ctx *c) {
    c->r[4] &= 0xFFu;
    c->r[5] &= 0xFFu;
    c->r[0] = c->r[4] + c->r[5] + (c->r[6] & 0xFFu);
    RTS(c);
}

// 0606FDA0: the nearest player search inside its frame (R8..R14 and PR saved, six words below them:
// the slot as a halfword at R15, the candidate's height distance at +4, the best's depth, height and X
// distances at +8, +12, +16, the best at +20), after the candidate's depth distance R0 (its X distance
// R8, the candidate R14, the searcher R12, R13 = the absolute value): the comparison completed, then the
// slots after it (a candidate: present, not the searcher, a player slot byte not negative, a team, not
// down in an action of 96 to 159); R0 = the best, the frame released.
SH2_ENTRY void vs_0606FDA0(sh2_ctx *c) {
    for (;;) {
        c->r[1] = c->r[8] + rd32(c->r[15] + 4) + c->r[0];
        c->r[2] = rd32(c->r[15] + 16) + rd32(c->r[15] + 12) + rd32(c->r[15] + 8);
        if ((int32_t)c->r[1] < (int32_t)c->r[2]) {
            wr32(c->r[15] + 20, c->r[14]);
            wr32(c->r[15] + 16, c->r[8]);
            wr32(c->r[15] + 12, rd32(c->r[15] + 4));
            wr32(c->r[15] + 8, c->r[0]);
        }
        for (;;) {
            c->r[2] = rd16(c->r[15]) + 1;
            wr16(c->r[15], c->r[2]);
            if (c->r[2] >= 3) {
                c->r[0] = rd32(c->r[15] + 20);
                c->r[15] += 24;
                pop_saves(c, vs::SAVES_0606FB20);
                RTS(c);
            }
            c->r[9] = c->r[10] = k0::STORY_ACTORS + 4 * c->r[2];
            c->r[11] = k0::STORY_PARTY + c->r[2];
            c->r[14] = rd32(c->r[9]);
            if (c->r[14] == 0 || c->r[14] == c->r[12] || (int32_t)rds8(c->r[11]) < 0) continue;
            if (rd8(c->r[14] + act::SIDE) == 255) continue;
            c->r[3] = rd8(c->r[14] + act::ACTION);
            if ((int32_t)rds16(c->r[14] + act::POINTS) < 0 && c->r[3] >= 96 && c->r[3] <= 159) continue;
            break;
        }
        c->r[4] = rd32(c->r[12] + act::X) - rd32(c->r[14] + act::X);
        GCALL(c, c->r[13], 0x0606FD84u);
        c->r[8] = c->r[0];
        c->r[4] = rd32(c->r[12] + act::HEIGHT) - rd32(c->r[14] + act::HEIGHT);
        GCALL(c, c->r[13], 0x0606FD92u);
        wr32(c->r[15] + 4, c->r[0]);
        c->r[4] = rd32(c->r[12] + act::DEPTH) - rd32(c->r[14] + act::DEPTH);
        GCALL(c, c->r[13], 0x0606FDA0u);
    }
}
