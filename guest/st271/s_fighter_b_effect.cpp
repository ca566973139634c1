// The spawner of fighter B's effect object: a 212-byte task under the object's handler, its blocks set
// up by GAME.BIN, then the spawn description's fields copied in, the owner last.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT_HANDLER = 0x060A58C8u;

}  // namespace

// 060A5AB2: R4 = the spawn description record (R13); R0 = the new object (R14), or 0 when the task
// records 176 to 527 hold no run of two.
SH2_ENTRY void st271_060A5AB2(sh2_ctx *c) {
    const sh2_saves &S = st271::SAVES_060A5AB2;
    push_saves(c, S);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x060A5AC2u, 212);
    GCALL_ARGS(c, k0::F_06009478, 0x060A5AD0u, 0xB0, 0x210, c->r[0], EFFECT_HANDLER);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A5ADEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A5AE6u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A5AEEu, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A5AF6u, c->r[14] + 120);
    const uint32_t o = c->r[14], q = c->r[13];
    wr16(o + act::COLOUR, rd16(q + 50));
    wr32(o + act::X, rd32(q + 4));
    wr32(o + act::HEIGHT, rd32(q + 8));
    wr32(o + act::DEPTH, rd32(q + 12));
    wr16(o + act::SCALE, rd16(q + 42));
    wr32(o + act::VX, rd32(q + 16));
    wr32(o + act::VHEIGHT, rd32(q + 20));
    wr32(o + act::VDEPTH, rd32(q + 24));
    wr32(o + act::AX, rd32(q + 28));
    wr32(o + act::AHEIGHT, rd32(q + 32));
    wr32(o + act::MOTION_WORD, rd32(q + 36));
    wr8(o + act::ACTION, rd8(q + 52));
    wr8(o + 196, rd8(q + 54));
    wr8(o + act::FACING, rd8(q + 55));
    wr16(o + 176, rd16(q + 44));
    wr16(o + act::DEPTH_BIAS, rd16(q + 46));
    wr32(o + 8, rd32(q + 0));
    c->r[0] = c->r[14];
    pop_saves(c, S);
    RTS(c);
}
