// The stage character's motion mode 32, action 222: on the first tick of frame 1 two objects (one just
// behind the actor with its sound, one kept at the actor's +196), on the first tick of frame 4 a third in
// front; at the animation's end action 9 when the points have gone below zero, else standing.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a word: S
constexpr uint32_t KEPT = 196;                                          // u32 the second object

// Object A or C in R13 from actor R14: placed ahead (`ahead`) or behind by the X factor `fx`, raised by
// the height factor `fh`, the scale grown by S (the stack word), +180 and +176 as given.
void place(const sh2_ctx *c, bool ahead, uint32_t fx, uint32_t fh, uint32_t w180, uint32_t w176) {
    const uint32_t o = c->r[13], a = c->r[14];
    const uint32_t d = stage_ke_facing_sign(a) * (uint32_t)rds16(a + act::SCALE_X) * fx;
    wr16(o + act::COLOUR, 0x1850);
    wr32(o + act::X, ahead ? rd32(a + act::X) - d : rd32(a + act::X) + d);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * fh);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, (uint32_t)rds16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, (uint32_t)rds16(a + act::SCALE) + rd32(c->r[15]));
    wr16(o + act::MODE_TIMER, w180);
    wr16(o + 176, w176);
    wr8(o + 259, rd8(a + 259));
    wr8(o + 261, rd8(a + 261));
    wr32(o + 8, a);
}

}  // namespace

// 0609A4CA: motion mode 32 of actor R4 (R8 to R14, PR and MACL pushed and a word, S = 16 x the stat byte
// +268; R14 = the actor, R13 = a new object).
SH2_ENTRY void st232_0609A4CA(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], 16u * rd8(c->r[14] + 268));
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = rds16(c->r[14] + act::GAUGE) & 0x8000u ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, FRAME);
        GJUMP(c, to);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 1) {
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607D306, 0x0609A51Au, 0x0609A528u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609A532u);
            place(c, false, 0x800u, 0x6A00u, 16, 0);
            GCALL_ARGS(c, game::F_0606F434, 0x0609A5D6u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609A5E0u, 0x20u);
        }
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607CBDA, 0x0609A5F0u, 0x0609A5FEu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609A608u);
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 54);
            wr8(o + 259, rd8(a + 259));
            wr8(o + 261, rd8(a + 261));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + KEPT, o);
            GCALL_ARGS(c, game::F_0606F434, 0x0609A656u, c->r[14], c->r[13]);
        }
    } else if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 4) {
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607D306, 0x0609A680u, 0x0609A68Eu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x0609A698u);
            place(c, true, 0x2000u, 0x4C00u, 32, 0x0100);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            c->r[15] += 4;
            pop_saves(c, FRAME);
            GJUMP(c, game::F_0606F434);
        }
    }
    c->r[15] += 4;
    pop_saves(c, FRAME);
    RTS(c);
}
