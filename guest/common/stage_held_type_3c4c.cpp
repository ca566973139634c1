// The flying fighter of parameter block 0x06093C4C that several stages hold at a shift (ST03VS.BIN's own
// addresses, ST261.BIN's 0x1F90 lower): the four roots the actor routine calls (the reaction step and the
// recogniser update once per frame, the check sequence and the motion step once per sub-step), the
// type's own reaction 184 and its motion mode 27, the leap. The movement check the check sequence calls
// first is each holder's own routine at the mapped address.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// 0609CA7A (canonical): the reaction step of actor R4: from the dive-like actions 96 to 98 with a
// backward X acceleration, button 0x0004 switches to action 192; then a pending reaction 184 goes to the
// type's own reaction, any other to GAME.BIN's common reaction step (both as tail calls).
SH2_BODY(stg_0609CA7A, st03vs::F_0609CA7A)
void stg_0609CA7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609CA7A);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609CAA6u), c->r[14]);
    c->r[4] = c->r[14];
    const uint32_t target =
        rd8(c->r[14] + act::REACTION) == 184 ? img(m, st03vs::F_0609BE10) : game::F_06069540;
    pop_saves(c, st03vs::SAVES_0609CA7A);
    GJUMP(c, target);
}

// 0609BE10 (canonical): the type's reaction 184 for actor R4: reset, action 184 in motion mode 2, put on
// its floor, stance 0, no carried speed. The pending reaction is left as it is.
SH2_BODY(stg_0609BE10, st03vs::F_0609BE10)
void stg_0609BE10(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609BDE4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609BE1Au), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609BE20u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st03vs::SAVES_0609BDE4);
    RTS(c);
}

namespace {

// The type's own recogniser slots and their command tables, in update order.
struct slot_table {
    uint32_t slot, table, ret;
};
constexpr slot_table OWN_SLOTS[] = {{8, game::KIND_A_SLOT8, 0x0609C3A6u},
                                    {10, game::KIND_A_SLOT10, 0x0609C3B2u},
                                    {11, game::KIND_A_SLOT11, 0x0609C3BEu},
                                    {12, game::KIND_A_SLOT12, 0x0609C3CAu},
                                    {13, game::KIND_A_SLOT13, 0x0609C3D6u}};

}  // namespace

// 0609C38E (canonical): the recogniser update of actor R4: GAME.BIN's common slots, then the type's
// slots 8 and 10 to 13. R14 = the actor, R13 = the recogniser step.
SH2_BODY(stg_0609C38E, st03vs::F_0609C38E)
void stg_0609C38E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609C38E);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, game::F_0606CE6E, img(m, 0x0609C39Cu), c->r[14]);
    for (const slot_table &t : OWN_SLOTS) GCALL_ARGS(c, c->r[13], img(m, t.ret), c->r[14], t.table, t.slot);
    pop_saves(c, st03vs::SAVES_0609C38E);
    RTS(c);
}

namespace {

void checks_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609C982);
    RTS(c);
}

}  // namespace

// 0609C982 (canonical): the check sequence of actor R4: nothing while a reaction is pending; then, by the
// check flags (read afresh before each test), the movement check, the special sequences, the flight-only
// specials, the ground attacks and the air attacks; a check that started an action ends the sequence
// (the movement check never does).
SH2_BODY(stg_0609C982, st03vs::F_0609C982)
void stg_0609C982(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st03vs::SAVES_0609C982);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return checks_leave(c);
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x01u;
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, st03vs::F_0609C408), img(m, 0x0609C99Cu), c->r[14]);
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x04u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, img(m, st03vs::F_0609C73C), img(m, 0x0609C9AEu), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x10u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, img(m, st03vs::F_0609C8D8), img(m, 0x0609C9C0u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x02u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, img(m, st03vs::F_0609C550), img(m, 0x0609C9D2u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x08u;
    if (c->r[0] != 0) GCALL_ARGS(c, img(m, st03vs::F_0609C6E6), img(m, 0x0609C9E2u), c->r[14]);
    checks_leave(c);
}

namespace {

// The motion step from the float's pulse test on (R14 = the actor, R0 = the animation step in action
// 178, any other value elsewhere): the pulse or the plain scales, the mode's routine, the re-run.
void motion_rest(sh2_ctx *c, const sh2_reloc *m, bool floating) {
    if (floating && c->r[0] == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, img(m, 0x0609CA0Cu), c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 0x0100);
        wr16(c->r[14] + act::STRETCH_Y, 0x0100);
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, img(m, st03vs::F_0609C19C), img(m, 0x0609CA3Eu), c->r[14]); break;
    case 27: GCALL_ARGS(c, img(m, st03vs::F_0609C21C), img(m, 0x0609CA48u), c->r[14]); break;
    case 28: GCALL_ARGS(c, img(m, st03vs::F_0609C2D0), img(m, 0x0609CA52u), c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, img(m, 0x0609CA5Cu), c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st03vs::F_0609C982), img(m, 0x0609CA6Cu), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st03vs::SAVES_0609C9E8);
    RTS(c);
}

}  // namespace

// 0609C9E8 (canonical): the motion step of actor R4: the float's sprite pulse, the motion mode (26 to 28
// the type's own, any other GAME.BIN's), and the check sequence once more when the re-run flag is 1.
// 0609C9FE: the pulse test in action 178, R0 = the animation step, R14 = the actor, the frame pushed.
SH2_BODY(stg_0609C9E8, st03vs::F_0609C9E8, st03vs::F_0609C9FE)
void stg_0609C9E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609C9FE) return motion_rest(c, m, true);
    push_saves(c, st03vs::SAVES_0609C9E8);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) != 178) return motion_rest(c, m, false);
    c->r[0] = rd8(c->r[14] + act::FRAME);
    motion_rest(c, m, true);
}

namespace {

// Motion mode 27 from the X speed's store on: R14 = the actor, R2 = the new X speed.
void leap_move(sh2_ctx *c) {
    wr32(c->r[14] + act::VX, c->r[2]);
    const uint32_t vx = rd32(c->r[14] + act::VX);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + (rd8(c->r[14] + act::FACING) == 0 ? vx : 0u - vx));
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    pop_saves(c, st03vs::SAVES_0609C21C);
    RTS(c);
}

}  // namespace

// 0609C21C (canonical): motion mode 27 of actor R4, the leap: still during the first three animation
// steps; rising, the X speed slowed to 0 and the height by the speed under gravity; at the top the float.
// 0609C24C: the X speed's store, R2 = the new speed, R14 = the actor, the frame pushed.
SH2_BODY(stg_0609C21C, st03vs::F_0609C21C, st03vs::F_0609C24C)
void stg_0609C21C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609C24C) return leap_move(c);
    push_saves(c, st03vs::SAVES_0609C21C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) < 3) {
        pop_saves(c, st03vs::SAVES_0609C21C);
        RTS(c);
        return;
    }
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) >= 0) {
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C28Eu), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C294u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 178);
        wr8(c->r[14] + act::MOTION, 5);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::AHEIGHT, 0x400);
        pop_saves(c, st03vs::SAVES_0609C21C);
        RTS(c);
        return;
    }
    const uint32_t vx = rd32(c->r[14] + act::VX);
    c->r[2] = (int32_t)vx <= 0 ? 0u : vx + rd32(c->r[14] + act::AX);
    leap_move(c);
}
