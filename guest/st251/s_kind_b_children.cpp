// Kind B's motion modes 34 (action 170: a child made at frame 1's first step and kept ahead of and above
// the actor while frame 1 lasts, standing at the end) and 35 (action 176: the colours cycling and pairs
// of spawned objects in frame 2, sound 0x20 and two children at frame 3's first step, action 52 at the
// end). The return points of their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/s_children.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs two per-step motion routines of the actor passed in R4, each leaving through a tail jump
// once the animation has ended. The first keeps its child's address in the actor, so that later
// steps can move the child along with it. The second stores no link: its spawned objects and
// children get their positions once, at creation. Both build a child in the same order: request an
// object, test for zero, clear it, fill the fields, then pass actor and child to a registering
// call.
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t CHILD = 12;              // u32 mode 34's child, 0 = none
constexpr uint32_t E_SECOND = 0x0609EFBAu;  // mode 35's second child: R2 = the count routine, R4 = 320

// The fields every child takes from the actor a: its colour, facing, depth bias + `bias`, scale, life
// and angle, the slot bytes and the owner.
void child_fields(uint32_t o, uint32_t a, uint32_t colour, uint32_t bias, uint32_t scale, uint32_t life,
                  uint32_t angle) {
    // Position and parent are not written here, so each caller sets those itself, after the object
    // has been cleared.
    wr16(o + obj::COLOUR, colour);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + bias);
    wr16(o + obj::SCALE, scale);
    wr16(o + obj::COUNTER, life);
    wr16(o + obj::HEADING, angle);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + 261, rd8(a + 261));
}

}  // namespace

// 0609EC02: mode 34.
SH2_ENTRY void st251_0609EC02(sh2_ctx *c) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    push_saves(c, st251::SAVES_0609EC02);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        // R4 must be reloaded before the saves are popped, because the pop restores R14 and the
        // jump target takes the actor in R4.
        r[4] = r[14];
        pop_saves(c, st251::SAVES_0609EC02);
        GJUMP(c, game::F_0606AA00);
    }
    // The timer test limits creation to one child per pass through frame 1; later steps only move
    // it.
    if (rd8(r[14] + act::FRAME) == 1 && rd16(r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609EC2Au, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609EC3Au, 0xB0u, 0x210u, r[0], game::F_0607E040);
        // Stored before the zero test, so a failed request also overwrites any old link and the
        // follow code below skips it.
        wr32(r[14] + CHILD, r[0]);
        if (r[0] != 0) {
            r[13] = r[0];
            GOBJECT_CLEAR(c, r[13], 8u, 0x0609EC48u);
            a = r[14];
            // A quarter of the actor's scale: 256 gives 64. The division is signed and drops the
            // remainder.
            child_fields(r[13], a, 0x1870, 4, (uint32_t)(kind_b_s16(a, act::SCALE) / 4), 16, 0x1A0);
            wr32(r[13] + obj::PARENT, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609ECDAu, r[14], r[13]);
        }
    }
    // Also runs in the step that created the child, which is where the new object first gets its
    // position.
    if (rd8(r[14] + act::FRAME) == 1) {
        a = r[14];
        r[13] = rd32(a + CHILD);
        if (r[13] != 0) {
            // From state 2 on the link is dropped, but R13 still holds the address, so the child
            // is placed one last time in this step.
            if (rd16(r[13] + obj::STATE) >= 2) wr32(a + CHILD, 0);
            // With an X scale of 256 the offset is 256 * 0x1C00 = 0x1C0000, or 28.0 in 16.16 fixed
            // point; the height offset below becomes 98.0.
            wr32(r[13] + obj::X,
                 rd32(a + act::X) - (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x1C00));
            wr32(r[13] + obj::HEIGHT,
                 rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x6200));
            wr32(r[13] + obj::DEPTH, rd32(a + act::DEPTH));
        }
    }
    pop_saves(c, st251::SAVES_0609EC02);
    RTS(c);
}

SH2_INNER(st251_kind_b_pair, st251::F_0609ED70, 0x0609EFBAu)
void st251_kind_b_pair(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0;
    // Entering here skips the pushes and setup, so the saves must already be on the stack and R14,
    // R11, R12, R2 and R4 loaded.
    if (entry == E_SECOND) goto second;
    push_saves(c, st251::SAVES_0609ED70);
    r[14] = r[4];
    r[11] = 0x1850;
    r[12] = 0;
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, st251::SAVES_0609ED70);
        GJUMP(c, st251::F_0609DEE6);
    }
    if (rd8(r[14] + act::FRAME) == 2) {
        // The timer's remainder by 15 picks a 32-byte colour row: timer 17 gives row 2, 64 bytes
        // in.
        r[1] = rds16(r[14] + act::FRAME_TIMER);
        r[0] = 15;
        GCALL(c, k0::F_0601B7A4, 0x0609EDA4u);
        r[4] = rd32(game::COLOUR_DATA + 12) + 32 * r[0];
        r[5] = (rd16(r[14] + act::COLOUR) & 0x3FFu) + 0x410;
        r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609EDBCu);
        r[1] = rds16(r[14] + act::FRAME_TIMER);
        r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x0609EDC8u);
        // Remainder 0 by 2, so a pair is spawned at timer 0, 2, 4 and so on.
        if (r[0] == 0) {
            a = r[14];
            wr32(DESC + 4,
                 rd32(a + act::X) + (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x5800));
            wr32(DESC + 8, rd32(a + act::HEIGHT) - (uint32_t)(kind_b_s16(a, act::SCALE_Y) * 0x8000));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 52, 11);
            wr8(DESC + 54, r[12]);
            wr16(DESC + 50, r[11]);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x0609EE2Eu, DESC);
            a = r[14];
            // Only X is rewritten for the second object; the other request fields stay as filled
            // above. At X scale 256 the two lie 88.0 and 64.0 from the actor, on opposite sides.
            wr32(DESC + 4,
                 rd32(a + act::X) - (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x4000));
            GCALL_ARGS(c, game::F_060780CA, 0x0609EE4Au, DESC);
        }
    }
    if (rd8(r[14] + act::FRAME) != 3 || rd16(r[14] + act::FRAME_TIMER) != 0) goto out;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609EE66u, 0x20u);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609EE70u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609EE80u, 0xB0u, 0x210u, r[0], game::F_0607D306);
    // A failed first request skips only this child; the second is still attempted.
    if (r[0] != 0) {
        r[13] = r[0];
        GOBJECT_CLEAR(c, r[13], 8u, 0x0609EE8Au);
        a = r[14];
        child_fields(r[13], a, r[11], 1, rd16(a + act::SCALE), 32, r[12]);
        wr32(r[13] + obj::X,
             rd32(a + act::X) - (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x4000));
        // R12 is 0, so the child starts at absolute height 0, whatever the actor's height.
        wr32(r[13] + obj::HEIGHT, r[12]);
        wr32(r[13] + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(r[13] + obj::PARENT, a);
        GCALL_ARGS(c, game::F_0606F434, 0x0609EFB0u, r[14], r[13]);
    }
    // The routine's address and argument are loaded ahead of the label because the call below goes
    // through R2, whichever way it is reached.
    r[2] = k0::F_060094F4;
    r[4] = 320;
second:
    GCALL(c, r[2], 0x0609EFBEu);
    GCALL_ARGS(c, k0::F_06009478, 0x0609EFCEu, 0xB0u, 0x210u, r[0], game::F_0607D306);
    if (r[0] == 0) goto out;
    r[13] = r[0];
    GOBJECT_CLEAR(c, r[13], 8u, 0x0609EFD8u);
    a = r[14];
    child_fields(r[13], a, r[11], 1, rd16(a + act::SCALE), 32, r[12]);
    wr32(r[13] + obj::X,
         rd32(a + act::X) + (uint32_t)(kind_b_sign(a) * kind_b_s16(a, act::SCALE_X) * 0x5800));
    wr32(r[13] + obj::HEIGHT, r[12]);
    wr32(r[13] + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(r[13] + obj::PARENT, a);
    // Both arguments are copied before the pop restores R13 and R14; the last call is then a tail
    // jump that returns straight to this routine's caller.
    r[4] = r[14];
    r[5] = r[13];
    pop_saves(c, st251::SAVES_0609ED70);
    GJUMP(c, game::F_0606F434);
out:
    pop_saves(c, st251::SAVES_0609ED70);
    RTS(c);
}
