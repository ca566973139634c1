// Routines of ST072.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609EBF0: the last rules of a movement check, entered with R0 = 0xF0 (the direction group), R4 = the
// actor, R5 = the held word, R14 = the action and the caller's R14 pushed: the walk when the facing is 1
// and the direction group holds only 0x40, else the stop of a walk (action 22) with no direction held.
// R14 is popped before the setter's tail call or the return.
void st072_0609EBF0(sh2_ctx *c) {
    uint32_t setter = 0;
    if (rds8(c->r[4] + act::FACING) == 1 && (c->r[5] & c->r[0]) == 0x0040u) {
        setter = game::F_0606AB1C;
    } else if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) {
        setter = game::F_0606AA00;
    }
    c->r[14] = pop(c);
    if (setter == 0) {
        RTS(c);
        return;
    }
    GJUMP(c, setter);
}

// 0609B526: motion mode 28's move and end of actor R4: the long at R4 + R0 (X) moved by the X speed along
// the facing, then action 18 by a tail jump at the animation's end, else the return.
void st072_0609B526(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    wr32(a + c->r[0], rd8(a + act::FACING) == 0 ? rd32(a + c->r[0]) + v : rd32(a + c->r[0]) - v);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}
