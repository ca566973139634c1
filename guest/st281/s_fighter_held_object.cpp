// The fighter kind's motion mode 30 (action 222): at the animation's end the stand; on the first tick of
// frame 2 a 320-byte child effect object (GAME.BIN's handler 0607E040) that carries the actor's side bytes,
// owner and stats, kept in the link +12; through frame 2 the child held 8.0 times the horizontal scale
// ahead and 80.0 times the vertical scale above, its +176 lowered by 2 a tick after tick 7; a child that
// has ended is dropped from the link and left alone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHILD = 12;        // u32 the child made by this mode (0: none)
constexpr uint32_t CHILD_WORD = 176;  // s16 the child's word lowered while it is held
constexpr uint32_t CHILD_COLOUR = 0x1870u;

// From the child's place on (R0 = 187, R3 = the actor's facing, R4 = the child, R14 = the actor), then
// the frame popped.
void hold(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[4];
    const uint32_t ahead = (uint32_t)(int32_t)rds16(a + act::SCALE_X) << 11;
    wr32(o + act::X, c->r[3] == 0 ? rd32(a + act::X) + ahead : rd32(a + act::X) - ahead);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x5000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(o + CHILD_WORD, rd16(o + CHILD_WORD) - 2);
    pop_saves(c, st281::SAVES_060A0EF4);
    RTS(c);
}

}  // namespace

// 060A0EF4: R4 = the actor (R14, R13, PR and MACL pushed; R14 = the actor, R13 = the new child).
// 060A0FF0: the child's place (above).
SH2_INNER(st281_fighter_held_object, 0x060A0EF4u, 0x060A0FF0u)
void st281_fighter_held_object(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A0FF0u) return hold(c);
    push_saves(c, st281::SAVES_060A0EF4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_060A0EF4);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, game::F_0607E040, 0x060A0F1Au, 0x060A0F28u);
        c->r[13] = c->r[0];
        wr32(c->r[14] + CHILD, c->r[13]);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A0F32u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A0F3Au, c->r[13] + 76u);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A0F42u, c->r[13] + 100u);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A0F4Au, c->r[13] + 120u);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A0F52u, c->r[13] + 196u);
            const uint32_t o = c->r[13], a = c->r[14];
            wr16(o + act::COLOUR, CHILD_COLOUR);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 4);
            wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + act::MODE_TIMER, 64);
            wr16(o + CHILD_WORD, 384);
            wr8(o + 259, rd8(a + 259));
            wr8(o + 261, rd8(a + 261));
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x060A0FB6u, a, o);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd32(c->r[14] + CHILD) != 0) {
        c->r[4] = rd32(c->r[14] + CHILD);
        if (rd16(c->r[4] + tsk::STATE) >= 2) {
            wr32(c->r[14] + CHILD, 0);  // the child has ended: dropped, not moved
        } else {
            c->r[0] = act::FACING;
            c->r[3] = rd8(c->r[14] + c->r[0]);
            return hold(c);
        }
    }
    pop_saves(c, st281::SAVES_060A0EF4);
    RTS(c);
}
