// The stage's animated effect sprite: a 212-byte object made from the spawn description that plays one
// animation of GAME.BIN's effect set once at its place, scaled and mirrored, then frees itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SP = st042::SAVES_0609E278;
const sh2_saves &H = st042::SAVES_0609E098;
constexpr uint32_t DRAWN = 16;  // the drawn kernel record inside the object

}  // namespace

// 0609E278: the spawner: the object from the spawn description in R4; R0 = it, or 0 when no task
// records were free.
SH2_ENTRY void st042_0609E278(sh2_ctx *c) {
    push_saves(c, SP);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212, 0xB0, 0x210, st042::F_0609E098, 0x0609E28Au, 0x0609E298u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E2A6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E2AEu, c->r[14] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E2B6u, c->r[14] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E2BEu, c->r[14] + 120);
        const uint32_t o = c->r[14], q = c->r[13];
        wr16(o + 160, rd16(q + 50));
        wr32(o + act::X, rd32(q + 4));
        wr32(o + act::HEIGHT, rd32(q + 8));
        wr32(o + act::DEPTH, rd32(q + 12));
        wr16(o + act::SCALE, rd16(q + 42));
        for (uint32_t n = 0; n < 6; ++n) wr32(o + act::VX + 4 * n, rd32(q + 16 + 4 * n));
        wr8(o + act::ACTION, rd8(q + 52));
        wr8(o + 196, rd8(q + 54));
        wr8(o + act::FACING, rd8(q + 55));
        wr16(o + 176, rd16(q + 44));
        wr16(o + act::DEPTH_BIAS, rd16(q + 46));
        wr32(o + 8, rd32(q + 0));
    }
    c->r[0] = c->r[14];
    pop_saves(c, SP);
    RTS(c);
}

namespace {

enum from : int { S_TOP, S_SETUP };

void sprite(sh2_ctx *c, from e) {
    uint32_t o = c->r[4];
    if (e == S_SETUP) goto setup;
    push_saves(c, H);
    c->r[14] = o;
    switch (rd16(o + tsk::STATE)) {
    case 0:
        if (rd8(game::OBJECT_HOLD) != 0) goto done;
        c->r[2] = k0::F_06005C04;
        goto setup;
    case 1: goto playing;
    case 2: wr16(o + tsk::STATE, rd16(o + tsk::STATE) + 1); goto done;
    case 3:
        wr16(o + 24, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609E0D6u, c->r[14] + DRAWN);
        c->r[4] = c->r[14];
        pop_saves(c, H);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }

setup:
    c->r[14] = o;
    GCALL_ARGS(c, c->r[2], 0x0609E0F0u, c->r[14] + DRAWN);
    o = c->r[14];
    wr16(o + 18, 1);
    wr32(o + 56, rd32(st042::EFFECT_SET_WORD));
    wr16(o + 24, 0);
    wr32(o + 76, rd32(st042::EFFECT_SET_ANIMS));
    wr32(o + 100, rd32(st042::EFFECT_SET_BASE));
    wr16(o + act::FRAME_TIMER, 0xFFFF);
    wr8(o + 92, 8);
    wr8(o + act::FRAME, 0);
    wr8(o + act::ANIM_END, 0);
    wr8(o + act::LAST_FRAME, 0);
    wr8(o + 188, 0);
    wr8(o + 189, 0);
    wr16(o + 170, 256);
    wr16(o + 172, 256);
    wr32(o + 120, 0);
    wr16(o + tsk::STATE, 1);

playing:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 170) * (int32_t)rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609E13Eu);
    wr16(c->r[14] + act::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 172) * (int32_t)rds16(c->r[14] + act::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609E152u);
    wr16(c->r[14] + act::SCALE_Y, c->r[0]);
    if (rd8(game::OBJECT_HOLD) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609E164u, c->r[14] + 76);
        if (rds8(c->r[14] + act::ANIM_END) == 1) {
            wr16(c->r[14] + tsk::STATE, 3);
            goto done;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609E178u, c->r[14] + 76);
    o = c->r[14];
    {
        const uint32_t facing = rd8(o + act::FACING);
        if (facing & 1u) wr16(o + 80, 0u - rd16(o + 80));
        wr16(o + 36, (facing ^ rd8(o + 93)) * 16u);
        wr16(o + 24, rd8(o + 91));
    }
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609E1A8u, c->r[14] + DRAWN, c->r[14] + 120, c->r[14] + 76);
    o = c->r[14];
    wr16(o + 50, rd16(o + 160));
    wr16(o + 38, rd8(o + act::FACING) != 0 ? 1024u - rd16(o + 176) : rd16(o + 176));
    {
        const int32_t x = rds16(o + 28), y = rds16(o + 30), lo = -64 - sh2_wide_x;
        if (lo < x && x < 384 + sh2_wide_x && lo < y && y < 480) {
            c->r[4] = o + DRAWN;
            pop_saves(c, H);
            GJUMP(c, k0::F_0600F0A8);
        }
    }
done:
    pop_saves(c, H);
    RTS(c);
}

}  // namespace

// 0609E098: the handler, R4 = the object: set-up, playing, ending.
SH2_ENTRY void st042_0609E098(sh2_ctx *c) {
    sprite(c, S_TOP);
}
// 0609E0E8: the set-up (R4 = the object, R2 = the kernel's record set-up, the frame pushed), then the
// first playing frame.
SH2_ENTRY void st042_0609E0E8(sh2_ctx *c) {
    sprite(c, S_SETUP);
}
