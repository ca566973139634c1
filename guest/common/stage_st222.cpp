// Routines of the 22nd area's second overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060A1874: an effect object's last screen test (R14 = the object; MACL, PR, R12, R13 and R14 pushed in
// that order): below screen Y 480 the frame popped and the draw record drawn by a tail jump, else the
// frame popped and the return.
void st222_060A1874(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, 13, 12, SH2_PR, SH2_MACL};
    const bool drawn = (int32_t)rds16(c->r[14] + obj::SCREEN_Y) < 480;
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, FRAME);
    if (drawn) GJUMP(c, k0::F_0600F0A8);
    RTS(c);
}

// 0609D2FA: the walk and stop tests of a move check, R14 pushed (R4 = the actor, R0 = R14 = the action,
// R5 = the held word, R6 = the facing): standing (action 16 or 1) in stance 0 with exactly the direction
// toward the facing's other side held, the walk; in the walk (22) with no direction held, standing;
// each by a tail jump with R14 popped, else R14 popped and the return.
void st222_0609D2FA(sh2_ctx *c) {
    const uint32_t dirs = c->r[5] & 0x00F0u;
    if ((c->r[0] == 16 || c->r[0] == 1) && rd8(c->r[4] + act::CROUCH) == 0 &&
        ((c->r[6] == 0 && dirs == 0x0080u) || (c->r[6] == 1 && dirs == 0x0040u))) {
        c->r[14] = pop(c);
        GJUMP(c, game::F_0606AB1C);
    }
    const bool stop = c->r[14] == 22 && dirs == 0;
    c->r[14] = pop(c);
    if (stop) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
