// The fourth kind's action starters: the dash, the two pulsing-shot attacks (facing from the pad),
// the two slides and the pulling burst. Each resets the action fields through GAME.BIN first.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

// Action 23: the action fields reset, the speeds of the previous action but X and height kept.
void dash(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A2F4E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A2F58u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    pop_saves(c, st032::SAVES_060A2F4E);
    RTS(c);
}

// Actions 160 and 161 from `base`: the carried speed, the reset, (base + 0x0E) the speeds cleared,
// then the facing from the held pad word by a jump.
void shot(sh2_ctx *c, uint32_t base, uint32_t action, uint32_t mode, bool inside) {
    if (inside) goto cleared;
    push_saves(c, st032::SAVES_060A2F4E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C62E, base + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, base + 0x0Eu, c->r[14]);
cleared:
    GCALL_ARGS(c, game::F_0606C612, base + 0x16u, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A2F4E);
    GJUMP(c, game::F_0606C66E);
}

// Actions 216 and 220: the reset, the speeds cleared, no carried speed, the phase counter.
void slide(sh2_ctx *c, uint32_t base, uint32_t action, uint32_t mode, uint32_t frames) {
    push_saves(c, st032::SAVES_060A2F4E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, base + 0x0Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, base + 0x12u, c->r[14]);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    wr16(c->r[14] + act::MODE_TIMER, frames);
    pop_saves(c, st032::SAVES_060A2F4E);
    RTS(c);
}

}  // namespace

// 060A2F4E: action 23 of actor R4, forward at 4.0.
SH2_ENTRY void st032_060A2F4E(sh2_ctx *c) {
    dash(c);
}
// 060A2F7A: action 160 of actor R4 (motion mode 26).
SH2_ENTRY void st032_060A2F7A(sh2_ctx *c) {
    shot(c, 0x060A2F7Au, 160, 26, false);
}
// 060A2FAC: action 161 of actor R4 (motion mode 27).
SH2_ENTRY void st032_060A2FAC(sh2_ctx *c) {
    shot(c, 0x060A2FACu, 161, 27, false);
}
// 060A2FBA: action 161 from the speeds' clearing on (R14 = the actor, its frame pushed).
SH2_ENTRY void st032_060A2FBA(sh2_ctx *c) {
    c->r[4] = c->r[14];
    shot(c, 0x060A2FACu, 161, 27, true);
}
// 060A2FDE: action 216 of actor R4 with a 64-frame slide.
SH2_ENTRY void st032_060A2FDE(sh2_ctx *c) {
    slide(c, 0x060A2FDEu, 216, 28, 64);
}
// 060A3010: action 216 of actor R4 with a 192-frame slide.
SH2_ENTRY void st032_060A3010(sh2_ctx *c) {
    slide(c, 0x060A3010u, 216, 28, 192);
}
// 060A3042: action 220 of actor R4, a 192-frame burst after its wind-up (motion mode 29).
SH2_ENTRY void st032_060A3042(sh2_ctx *c) {
    slide(c, 0x060A3042u, 220, 29, 192);
}
