// The charge-beam kind's burst-and-vanish sequence (motion mode 17): random effect bursts along the
// actor and one-shot objects with a sound while cel 0 plays, a child object in motion mode 44 and a
// sound at the first tick of cel 1, and the task state 2 (the actor's removal) at the animation end.
#include "guest/common/idioms.h"
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st043/typeb.h"
#include "runtime/sh2_unit.h"

namespace {

// Shared exit for the paths that return directly. It undoes the push made at entry, so it may run
// only once, after push_saves; the last path pops for itself because it leaves by a jump.
void burst_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A4980);
    RTS(c);
}

// One chance of a burst of effect sprites along the segment (1 in 16): kinds 81-86.
#define BURST_SPARKS(c, r1, r2, r3, r4, r5, r6)                                                              \
    do {                                                                                                     \
        GRANDOM((c), (r1));                                                                                  \
        GABS((c), (c)->r[0] & 0x0Fu, (r2));                                                                  \
        if ((c)->r[0] == 0) {                                                                                \
            GRANDOM_MOD_ABS((c), 6u, (r3), (r4), (r5));                                                      \
            wr16(game::EFFECT_REQUEST + 24, 81u + (c)->r[0]);                                                \
            (c)->r[4] = game::EFFECT_REQUEST;                                                                \
            GCALL((c), game::F_0606F9C2, (r6));                                                              \
        }                                                                                                    \
    } while (0)

}  // namespace

// 060A4980: motion mode 17.
SH2_ENTRY void st043_060A4980(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A4980);
    // R14 keeps the actor for the whole routine, since R4 is reloaded as the argument of later
    // calls.
    c->r[14] = c->r[4];
    // Tested before the cels, so the tick that sets the state starts no burst and makes no child.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return burst_return(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        // Height grows downward, so the segment runs from 32.0 above the reference point to 32.0
        // below it at scale 1.0: 256 * 0x2000 = 0x200000 in 16.16.
        const uint32_t a = c->r[14], e = game::EFFECT_REQUEST;
        wr32(e + 0, rd32(a + act::X));
        wr32(e + 4, tb_above(a, 0x2000));
        wr32(e + 8, rd32(a + act::DEPTH));
        wr32(e + 12, rd32(a + act::X));
        wr32(e + 16, rd32(a + act::HEIGHT) + (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u);
        wr32(e + 20, rd32(a + act::DEPTH));
        wr16(e + 26, 4);
        BURST_SPARKS(c, 0x060A4A06u, 0x060A4A0Eu, 0x060A4A16u, 0x060A4A1Eu, 0x060A4A26u, 0x060A4A34u);
        // A second independent roll, so one tick can give no burst, one or two. It rewrites only
        // the kind at +24 and relies on the end points stored above.
        BURST_SPARKS(c, 0x060A4A3Cu, 0x060A4A44u, 0x060A4A4Cu, 0x060A4A54u, 0x060A4A5Cu, 0x060A4A6Au);
        // One chance in 8 of a one-shot object with sound 30, at a random point along the actor.
        GRANDOM(c, 0x060A4A72u);
        GABS(c, c->r[0] & 0x07u, 0x060A4A7Au);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x060A4A84u, 0x1Eu);
            GRANDOM(c, 0x060A4A8Cu);
            GABS(c, c->r[0] & 0x3Fu, 0x060A4A94u);
            // R12 becomes -32 to 31 along the facing and R11 0 to 23 upward. Both are parked in
            // registers because the next random calls overwrite R0.
            c->r[12] = c->r[0] - 32u;
            GRANDOM_MOD_ABS(c, 24u, 0x060A4A9Cu, 0x060A4AA4u, 0x060A4AACu);
            c->r[11] = c->r[0];
            GRANDOM(c, 0x060A4AB4u);
            GABS(c, c->r[0] & 1u, 0x060A4ABCu);
            const uint32_t b = c->r[14], r = game::SPAWN_REQUEST;
            const uint32_t f = 2u * rd8(b + act::FACING) - 1u;
            // The product wraps as unsigned but acts as signed. With facing 0, f is -1, so at
            // scale 256 an R12 of 16 gives X + 0x100000, 16.0 in front; a negative R12 lands
            // behind.
            wr32(r + 4, rd32(b + act::X) - f * (uint32_t)rds16(b + act::SCALE_X) * c->r[12] * 256u);
            wr32(r + 8, rd32(b + act::HEIGHT) - (uint32_t)rds16(b + act::SCALE_Y) * c->r[11] * 256u);
            wr32(r + 12, rd32(b + act::DEPTH));
            wr16(r + 42, rd16(b + act::SCALE));
            // R0 still holds the 0 or 1 of the last roll, so no call may come between that roll
            // and this line.
            wr8(r + 52, c->r[0] == 1 ? 9 : 4);
            wr8(r + 54, 0);
            wr16(r + 50, 0x1850);
            wr8(r + 55, rd8(b + act::FACING));
            wr16(r + 46, rd16(b + act::DEPTH_BIAS) + 1u);
            c->r[4] = r;
            GCALL(c, game::F_060780CA, 0x060A4B3Au);
        }
    }
    // Passes on a single tick of cel 1; without the timer test a new child would be made on every
    // tick of the cel.
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return burst_return(c);
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x060A4B5Au, 0x060A4B68u);
    c->r[13] = c->r[0];
    // With no object made, the closing sound is skipped too.
    if (c->r[13] == 0) return burst_return(c);
    TB_CLEAR(c, c->r[13], 0x060A4B76u, 0x060A4B7Eu, 0x060A4B86u, 0x060A4B8Eu, 0x060A4B96u);
    {
        const uint32_t a = c->r[14], p = c->r[13];
        wr8(p + obj::KIND, 1);
        wr8(p + obj::ANIMATION, 12);
        wr8(p + obj::STEP, 44);
        wr16(p + obj::COLOUR, 0x1840);
        wr32(p + obj::X, rd32(a + act::X));
        wr32(p + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(p + obj::DEPTH, rd32(a + act::DEPTH));
        // Every speed and acceleration is zeroed except the depth acceleration, which the next
        // line sets.
        for (uint32_t off : {obj::VDEPTH, obj::VHEIGHT, obj::VX, obj::AHEIGHT, obj::AX}) wr32(p + off, 0);
        // Signed division truncating toward zero: scale 256 gives 16, 384 gives 24, and anything
        // below 16 gives 0.
        wr32(p + obj::ADEPTH, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 16) / 256));
        wr16(p + obj::LIFE, 64);
        wr8(p + obj::FACING, rd8(a + act::FACING));
        wr16(p + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(p + obj::SCALE, rd16(a + act::SCALE));
        wr8(p + obj::BIT, rd8(a + act::BIT));
        wr8(p + obj::SAVED_SIDE, 0xFE);
        wr32(p + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x060A4C5Cu, c->r[14], c->r[13]);
    // The frame is popped before the jump, so the sound routine returns straight to this routine's
    // caller, with R4 still carrying the sound number.
    c->r[4] = 24;
    pop_saves(c, st043::SAVES_060A4980);
    GJUMP(c, k0::F_060082B4);
}

#undef BURST_SPARKS
