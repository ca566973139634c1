// Kind E's motion mode 32 (the beam: the colour cycle of step 0, then the beam from the emitter
// point beside the fighter to a target point that sweeps across the depth, with its objects).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- Mode 32

void beam_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A044);
    RTS(c);
}

// The emitter point beside the fighter in R14 into the three longwords at p.
void emitter_point(sh2_ctx *c, uint32_t p) {
    // A facing byte of 0 gives s = -1 and 1 gives +1. The product wraps in 32 bits, so the
    // unsigned subtraction still moves X the right way: at facing 0 and scale 0x100 the point lies
    // 0x100 * 0x1C00 = 28.0 toward +X.
    const uint32_t s = 2u * rds8(c->r[14] + act::FACING) - 1u;
    wr32(p + 0, rd32(c->r[14] + act::X) - s * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x1C00u);
    // Heights shrink going up, so the subtraction lifts the point, by 98.0 at scale 0x100.
    wr32(p + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6200u);
    wr32(p + 8, rd32(c->r[14] + act::DEPTH) - 0x00040000u);
}

// Takes its record from R13, which must not be 0. Both uses test it first and set their fields
// afterwards. The return addresses of the five calls lie 8 bytes apart.
#define CLEAR_OBJECT(c, ret)                                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + 76u);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + 100u);                                   \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + 120u);                                   \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + 196u);                                   \
    } while (0)

}  // namespace

// 0609A044: mode 32, R4 = the actor: standing or flight once the animation has ended; the colour cycle
// in step 0; the beam in step 1.
SH2_ENTRY void st031_0609A044(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609A044);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        // Read before the saves are popped, because R14 holds the actor only until then. At or
        // below the floor counts as landed.
        const bool landed = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A044);
        GJUMP(c, landed ? game::F_0606AA00 : st031::F_0609963A);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        // The frame timer picks one of 15 rows of 32 bytes: timer 17 leaves 2, so the source
        // starts 64 bytes in.
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, 0x0609A06Cu);
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        c->r[5] = (rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609A082u);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) {
        beam_return(c);
        return;
    }
    // R12 stays 0 to the end and is the zero written into both kinds of object, so it has to
    // survive the calls between.
    c->r[12] = 0;
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 6u, 0x0609A096u);
    // Falls on timer values 0, 6, 12 and so on, the first run included.
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A0A0u, 33u);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // Made once, on the step's first run. With no record free it is skipped and the beam goes
        // on without it.
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607C074, 0x0609A0ACu, 0x0609A0B8u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            CLEAR_OBJECT(c, 0x0609A0C2u);
            wr16(c->r[13] + 182, 16);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::MOTION, 28);
            wr8(c->r[13] + act::BOX_PAT, 4);
            wr16(c->r[13] + act::COLOUR, 0x1850);
            emitter_point(c, c->r[13] + act::X);
            for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr32(c->r[13] + act::MOTION_WORD, 16);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
        }
    }
    // The request takes the emitter point in its first three longwords and the target point in the
    // next three. In this mode the actor's VX, VHEIGHT and VDEPTH hold that target as a position,
    // not a speed, and must be set before step 1 begins.
    emitter_point(c, game::EFFECT_REQUEST);
    wr32(game::EFFECT_REQUEST + 12, rd32(c->r[14] + act::VX));
    wr32(game::EFFECT_REQUEST + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(game::EFFECT_REQUEST + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(game::EFFECT_REQUEST + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, 0x0609A1B0u, game::EFFECT_REQUEST);
    // On even timer values another object starts at the target point, if a record is free.
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609A1BAu);
    if (c->r[0] == 0) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607B5EA, 0x0609A1C6u, 0x0609A1D2u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            CLEAR_OBJECT(c, 0x0609A1DCu);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::ACTION, 71);
            wr8(c->r[13] + act::MOTION, 6);
            wr16(c->r[13] + act::MODE_TIMER, 32);
            wr16(c->r[13] + act::COLOUR, 0x1840);
            wr32(c->r[13] + act::X, rd32(c->r[14] + act::VX));
            wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::VHEIGHT));
            wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::VDEPTH));
            // The new object's own speed fields are zeroed, so the target position kept in the
            // actor's fields of the same names does not carry over as motion.
            for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
            // The division comes first and truncates: 256 gives 192, but 255 gives 63 * 3 = 189.
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4) * 3);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            GCALL_ARGS(c, game::F_0606F434, 0x0609A28Cu, c->r[14], c->r[13]);
            // Replaces the zero from the loop above, and only after the call, which therefore runs
            // with AHEIGHT still 0.
            wr32(c->r[13] + act::AHEIGHT, 23);
        }
    }
    // Moves the target 24.0 in depth for the next run. Coming last, it leaves the first run at the
    // starting depth; after ten runs the target has moved 240.0.
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - 0x00180000u);
    beam_return(c);
}
