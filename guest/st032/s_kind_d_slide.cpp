// The fourth kind's steered slide, motion mode 28: a wind-up until the animation ends, a slide whose
// X speed the held direction bits steer while the counter runs down, and a stop that brakes the
// speed until the animation ends again. Every phase keeps the actor breathing.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LIMIT = 0x60000, STEER = 0x4000;

}  // namespace

// R14 = the actor, R13 = the breathing routine.
// 060A3930: motion mode 28 of actor R4.
// 060A3A6E: the stop's end, T = the animation has ended (R14 = the actor, the frame pushed).
SH2_INNER(st032_slide, 0x060A3930u, 0x060A3A6Eu)
void st032_slide(sh2_ctx *c, uint32_t entry) {
    const bool at_end = entry == 0x060A3A6Eu;
    if (at_end) goto end;
    push_saves(c, st032::SAVES_060A3930);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606EFDA;
    if (rd8(c->r[14] + act::ACTION) == 216) {
        GCALL_ARGS(c, c->r[13], 0x060A3950u, c->r[14] + act::POS, 16, 0x40);
        if (rd8(c->r[14] + act::ANIM_END) == 1) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A395Eu, c->r[14]);
            wr8(c->r[14] + act::ACTION, 217);
        }
        goto leave;
    }
    if (rd8(c->r[14] + act::ACTION) == 217) {
        GCALL_ARGS(c, c->r[13], 0x060A3978u, c->r[14] + act::POS, 0x20, 0x40);
        if ((rd16(c->r[14] + act::HELD) & 0x40u) && (int32_t)rd32(c->r[14] + act::VX) > -(int32_t)LIMIT)
            wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) - STEER);
        if ((rd16(c->r[14] + act::HELD) & 0x80u) && (int32_t)rd32(c->r[14] + act::VX) < (int32_t)LIMIT)
            wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + STEER);
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) {
            wr16(c->r[14] + act::MODE_TIMER, rds16(c->r[14] + act::MODE_TIMER) - 1);
            goto leave;
        }
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A39E2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 218);
        goto leave;
    }
    if (rd8(c->r[14] + act::ACTION) != 218) goto leave;
    GCALL_ARGS(c, c->r[13], 0x060A3A00u, c->r[14] + act::POS, 16, 0x40);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    // the speed's whole part through the absolute value: every negative speed and every one of 1.0 or
    // more stops at once
    GABS(c, rd32(c->r[14] + act::VX) & 0xFFFF0000u, 0x060A3A16u);
    if (c->r[0] != 0) wr32(c->r[14] + act::VX, 0);
    if ((int32_t)rd32(c->r[14] + act::VX) > 0) wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) - STEER);
    if ((int32_t)rd32(c->r[14] + act::VX) < 0) wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + STEER);
    c->t = rd8(c->r[14] + act::ANIM_END) == 1;
end:
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A3930);
    if (c->t) GJUMP(c, game::F_0606AA00);
    RTS(c);
leave:
    pop_saves(c, st032::SAVES_060A3930);
    RTS(c);
}
