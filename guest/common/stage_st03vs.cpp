// Routines of ST03VS.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

// X moved by the X speed against the facing.
void move_x(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? vx : 0u - vx));
}

}  // namespace

// 0609BB1C: the working state's ending of a control task (R14 = its record): R4 = R14, PR, R12, R13 and
// R14 popped, then GAME.BIN's guard reaction as a tail call.
void st03vs_0609BB1C(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609BA5E);
    GJUMP(c, game::F_0606CBF8);
}

// 0609BB5A: the end states' ending of a control task (R14 = its record): R4 = R14, PR, R12, R13 and R14
// popped, then the record's run freed as a tail call.
void st03vs_0609BB5A(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609BA5E);
    GJUMP(c, k0::F_060093FA);
}

// 0609B9DC: the run's settings for actor R14 (action 23, motion mode 20, 4.0 forward), then PR and R14
// popped.
void st03vs_0609B9DC(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 23);
    wr8(a + act::MOTION, 20);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st03vs::SAVES_0609B9CC);
    RTS(c);
}

// 0609BDA4: the set-up of the flying character type for actor R4: its parameter block and the scale 1.0
// (R0 = 164, R2 = the scale, R3 = the block left as the guest leaves them).
void st03vs_0609BDA4(sh2_ctx *c) {
    c->r[3] = game::PARAMS_06093C4C;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609C19C: motion mode 26 of actor R4, a straight dive: still during the first three animation steps,
// then X and height by the speeds (the height speed under its acceleration) until the floor is reached,
// where the actor is put on it and lands (a tail call).
void st03vs_0609C19C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) < 3) RTS(c);
    move_x(a);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}

// 0609C2D0: motion mode 28 of actor R4, a flight: in animation step 5 the held 0x10 climbs and 0x20
// descends by 0.5 within +-4.0, X and height move, and a contact ends the step; in every step the actor
// is held on its floor, and at the animation's end it falls or lands (tail calls).
void st03vs_0609C2D0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rds8(a + act::ANIM_END) != 1) RTS(c);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606AD8C);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}

// 06099486: the actor routine's common exit: MACL, PR, R8 and R9 popped, then R10 to R14, and the return.
void st03vs_06099486(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_06099486);
    pop_saves(c, st03vs::SAVES_0609948E);
    RTS(c);
}

// 0609941C: the actor's next task state, then the common exit.
void st03vs_0609941C(sh2_ctx *c) {
    c->r[0] = (rd16(c->r[14] + act::STATE) + 1) & 0xFFFFu;
    wr16(c->r[14] + act::STATE, c->r[0]);
    st03vs_06099486(c);
}

// 06098582: the end of the actor's set-up (R14 = the actor, R13 = 0, the routine's frame): the response
// word from the parameter block, the stats (from the player's character record in a player slot, else
// from the parameter block), then the next task state.
void st03vs_06098582(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + act::PARAMS);
    wr16(c->r[14] + act::RESPONSE, rd32(c->r[3] + 60));
    c->r[3] = rd8(c->r[14] + act::SLOT);
    c->r[2] = rds8(k0::STORY_PARTY + c->r[3]);
    c->r[4] = c->r[14];
    if ((int32_t)c->r[2] < 0)
        GCALL(c, game::F_0606F474, 0x06098630u);
    else
        GCALL(c, game::F_0606F0E8, 0x0609863Au);
    st03vs_0609941C(c);
}

// 06098524: a set-up case's call of the kind's routine in R3 (R4 = the actor), then the set-up's end.
void st03vs_06098524(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06098528u);
    st03vs_06098582(c);
}

// 0609B744: a movement check's stop (R5 = the held word, T = the action is 22, R14 pushed): standing by
// a tail jump when T and no direction bit is held, else the return; R14 popped either way.
void st03vs_0609B744(sh2_ctx *c) {
    const bool stand = c->t;
    c->r[14] = pop(c);
    if (stand && (c->r[5] & 0xF0u) == 0) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
