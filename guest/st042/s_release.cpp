// The row-13 kind's charged release (motion mode 29): on the first tick of frame 1 a flash in front of
// the actor with six debris objects and a sound; on the seventeenth tick the thrown object, placed
// ahead by the power the charge left, with the actor's contact bytes and stats; standing at the end.
//
// Registers: R14 = the actor, R13 = the object description (the thrown object's block in the throw);
// the debris counter in the stack long.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum release_from : uint32_t {
    // 0609B226: motion mode 29, the charged release, R4 = the actor.
    R_TOP = 0x0609B226u,
    // 0609B480: the thrown object's X (R13 = its block, R0 = 124, MACL = the distance ahead / 256).
    R_X = 0x0609B480u,
    // 0609B48E: the thrown object's height (R3 at R13 + R0) and its fields up to +259.
    R_FIELDS = 0x0609B48Eu,
    // 0609B4C0: the thrown object's byte R0, its owner, the stats, then the sound.
    R_OWNER = 0x0609B4C0u,
};

}  // namespace

SH2_INNER(st042_release, 0x0609B226u, 0x0609B480u, 0x0609B48Eu, 0x0609B4C0u)
void st042_release(sh2_ctx *c, uint32_t e) {
    uint32_t d = 0, s = 0;
    switch (e) {
    case R_TOP: break;
    case R_X: goto block_x;
    case R_FIELDS: goto block_fields;
    case R_OWNER: goto block_owner;
    }
    push_saves(c, st042::SAVES_0609B226);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st042::SAVES_0609B226);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The flash: 62.0 ahead and 70.0 up at scale 1.0.
        d = 2 * (uint32_t)rd8(c->r[14] + act::FACING) - 1;
        s = (uint32_t)rds16(c->r[14] + act::SCALE);
        c->r[13] = game::SPAWN_REQUEST;
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - d * s * 0x3E00u);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - s * 0x4600u);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[13] + off, 0);
        wr16(c->r[13] + 42, s);
        wr8(c->r[13] + 52, 17);
        wr8(c->r[13] + 54, 0);
        wr16(c->r[13] + 50, 0x1850);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        c->r[4] = c->r[13];
        GCALL(c, game::F_06077FFC, 0x0609B2A6u);
        // Six debris objects, two draws each, the X speed first.
        wr8(c->r[13] + 52, 22);
        wr8(c->r[13] + 54, 1);
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
        wr32(c->r[15], 6);
        do {
            GRANDOM_MOD(c, 384u, 0x0609B2C0u, 0x0609B2C8u);
            wr32(c->r[13] + 16, (c->r[0] - 192) * (uint32_t)rds16(c->r[14] + act::SCALE));
            GRANDOM(c, 0x0609B2D6u);
            wr32(c->r[13] + 20, 0u - (c->r[0] & 0xFFu) * (uint32_t)rds16(c->r[14] + act::SCALE));
            wr32(c->r[13] + 32, (uint32_t)rds16(c->r[14] + act::SCALE) * 16);
            c->r[4] = c->r[13];
            GCALL(c, game::F_06077FFC, 0x0609B2F2u);
            wr32(c->r[15], rd32(c->r[15]) - 1);
        } while (rd32(c->r[15]) != 0);
        c->r[4] = 40;
        GCALL(c, k0::F_060082B4, 0x0609B300u);
    }
    if (!(rd8(c->r[14] + act::FRAME) == 1 && rd16(c->r[14] + act::FRAME_TIMER) == 16)) goto done;

    // The throw.
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609B318u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609B326u, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    if (c->r[0] == 0) goto done;
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609B334u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x0609B33Cu);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609B344u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609B34Cu);
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, 0x0609B354u);
    wr16(c->r[13] + 160, 0x1850);
    d = 2 * (uint32_t)rd8(c->r[14] + act::FACING) - 1;
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_X) * rd32(c->r[14] + act::AX) * d;
    c->r[0] = 124;
block_x:
    wr32(c->r[13] + c->r[0], rd32(c->r[14] + act::X) - (c->macl << 8));
    c->r[0] = 128;
    c->r[3] = 0;
block_fields:
    wr32(c->r[13] + c->r[0], c->r[3]);
    wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + 164, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 180, 64);
    wr16(c->r[13] + 176, 0);
    wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
    c->r[0] = act::SAVED_SIDE;
block_owner:
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B4D0u, c->r[14], c->r[13]);
    c->r[4] = 32;
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609B226);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609B226);
    RTS(c);
}
