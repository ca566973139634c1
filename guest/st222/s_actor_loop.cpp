// The actor routine's sub-step loop entered at its frame-offset step 060993B8, and the routine's pieces
// that are ST011.BIN's code at the same addresses (its start, the frame's end).
//
// Registers in the loop: R14 = the actor, R8 = the scene byte's address, R9 = 32 (the sub-step
// threshold in scenes), R10 = the sub-steps run in this frame, R11 = 1 (the facing mask), R13 = 0. The
// routine's start has saved R8 to R14, PR and MACL. The type switch's cases are read from the image's
// table and run where they lie, so they go on in the loop themselves.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

void st011_060981F8(sh2_ctx *c);
void st011_060993F0(sh2_ctx *c);
SH2_SAME(0x060981F8, st011_060981F8)
SH2_SAME(0x060993F0, st011_060993F0)

// 060993B8: the frame-offset step, R2 = the frame's X offset (already turned with the facing): the
// offsets added, then the loop's passes until the sub-step threshold ends it (the frame's end at
// 060993F0), a pass reaches the type switch, or a new flagged frame starts after a sub-step.
SH2_ENTRY void st222_060993B8(sh2_ctx *c) {
offsets:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (c->r[2] << 16));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + (rds8(c->r[14] + act::FRAME_DY) << 16));
pass:
    wr8(c->r[14] + act::REACTION, c->r[13]);
    wr16(c->r[14] + act::TICKS, (rd16(c->r[14] + act::TICKS) + 1) & 1023u);
    {
        // In a scene every actor runs one sub-step per frame; else the speed sets the threshold.
        const int32_t d =
            rd8(c->r[8]) != 0 ? (int32_t)c->r[9] : (int32_t)(rd8(c->r[14] + act::SPEED) >> 1) + 30;
        const int32_t acc = (int16_t)rd16(c->r[14] + act::SUBSTEP);
        if (acc >= d) {
            wr16(c->r[14] + act::SUBSTEP, (uint32_t)(acc - d));
            c->r[3] = game::F_0606D782;
            c->r[5] = c->r[14] + act::POS;
            c->r[6] = c->r[14] + act::ANIM;
            c->r[7] = c->r[14] + 100;
            GJUMP(c, st222::F_060993F0);
        }
        wr16(c->r[14] + act::SUBSTEP, (uint32_t)(acc + 32));
    }
    c->r[10] += 1;
    if (rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[4] = c->r[14] + act::ANIM;
        GCALL(c, game::F_0606D66E, 0x060993D8u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CF74, 0x060993DEu);
        if (rd16(c->r[14] + act::INPUT_DELAY) == 0)
            wr8(c->r[14] + act::CHECKS, rd8(c->r[14] + act::CHECKS) | rd8(c->r[14] + act::FRAME_CHECK));
        const uint32_t type = rd8(c->r[14] + act::KIND);
        if (type > 83) GJUMP(c, st222::F_06098E24);
        c->r[0] = rds16(st222::TYPE_CASES + 2 * type);
        GJUMP(c, st222::TYPE_BASE + c->r[0]);
    }
    // The loop point: the frame loaded; a flagged frame's start after a sub-step leaves the loop.
    c->r[4] = c->r[14] + act::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06098DFAu);
    if ((int32_t)c->r[10] > 0 && rd8(c->r[14] + act::FRAME_HIT) != 0 &&
        rd16(c->r[14] + act::FRAME_TIMER) == 0)
        GJUMP(c, st222::F_06099380);
    if (rd8(c->r[14] + act::FACING) & c->r[11]) {
        wr16(c->r[14] + act::FRAME_X, 0u - rd16(c->r[14] + act::FRAME_X));
        wr8(c->r[14] + act::FRAME_DX, 0u - rd8(c->r[14] + act::FRAME_DX));
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd16(c->r[14] + act::PAUSE) == 0) {
        c->r[2] = rds8(c->r[14] + act::FRAME_DX);
        goto offsets;
    }
    goto pass;
}
