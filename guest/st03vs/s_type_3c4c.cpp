// The flying character type of parameter block 0x06093C4C: its set-up, the four roots the actor routine
// calls (the reaction step and the recogniser update once per frame, the check sequence and the motion
// step once per sub-step) and the type's own reaction 184.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

// The set-up is the same code as other stages' copies, held in guest/common.
void st03vs_0609BDA4(sh2_ctx *c);
SH2_SAME(0x0609BDA4, st03vs_0609BDA4)

// 0609CA7A: the reaction step of actor R4: from the dive-like actions 96 to 98 with a backward X
// acceleration, button 0x0004 switches to action 192; then a pending reaction 184 goes to the type's
// own reaction, any other to GAME.BIN's common reaction step (both as tail calls).
SH2_ENTRY void st03vs_0609CA7A(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609CA7A);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609CAA6u, c->r[14]);
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st03vs::F_0609BE10 : game::F_06069540;
    pop_saves(c, st03vs::SAVES_0609CA7A);
    GJUMP(c, target);
}

// 0609BE10: the type's reaction 184 for actor R4: reset, action 184 in motion mode 2, put on its floor,
// stance 0, no carried speed. The pending reaction is left as it is.
SH2_ENTRY void st03vs_0609BE10(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609BE10);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609BE1Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609BE20u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st03vs::SAVES_0609BE10);
    RTS(c);
}

namespace {

// The type's own recogniser slots and their command tables, in update order.
struct slot_table {
    uint32_t slot, table, ret;
};
constexpr slot_table OWN_SLOTS[] = {{8, st03vs::CMD_3C4C_SLOT8, 0x0609C3A6u},
                                    {10, st03vs::CMD_3C4C_SLOT10, 0x0609C3B2u},
                                    {11, st03vs::CMD_3C4C_SLOT11, 0x0609C3BEu},
                                    {12, st03vs::CMD_3C4C_SLOT12, 0x0609C3CAu},
                                    {13, st03vs::CMD_3C4C_SLOT13, 0x0609C3D6u}};

}  // namespace

// 0609C38E: the recogniser update of actor R4: GAME.BIN's common slots, then the type's slots 8 and 10
// to 13. R14 = the actor, R13 = the recogniser step.
SH2_ENTRY void st03vs_0609C38E(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C38E);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609C39Cu, c->r[14]);
    for (const slot_table &s : OWN_SLOTS) GCALL_ARGS(c, c->r[13], s.ret, c->r[14], s.table, s.slot);
    pop_saves(c, st03vs::SAVES_0609C38E);
    RTS(c);
}

namespace {

void checks_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609C982);
    RTS(c);
}

}  // namespace

// 0609C982: the check sequence of actor R4: nothing while a reaction is pending; then, by the check
// flags (read afresh before each test), the movement check, the special sequences, the flight-only
// specials, the ground attacks and the air attacks; a check that started an action ends the sequence
// (the movement check never does).
SH2_ENTRY void st03vs_0609C982(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C982);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return checks_leave(c);
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x01u;
    if (c->r[0] != 0) GCALL_ARGS(c, st03vs::F_0609C408, 0x0609C99Cu, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x04u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st03vs::F_0609C73C, 0x0609C9AEu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x10u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st03vs::F_0609C8D8, 0x0609C9C0u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x02u;
    if (c->r[0] != 0) {
        GCALL_ARGS(c, st03vs::F_0609C550, 0x0609C9D2u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS) & 0x08u;
    if (c->r[0] != 0) GCALL_ARGS(c, st03vs::F_0609C6E6, 0x0609C9E2u, c->r[14]);
    checks_leave(c);
}

namespace {

// The motion step from the float's pulse test on (R14 = the actor, R0 = the animation step in action
// 178, any other value elsewhere): the pulse or the plain scales, the mode's routine, the re-run.
void motion_rest(sh2_ctx *c, bool floating) {
    if (floating && c->r[0] == 1) {
        GCALL_ARGS(c, game::F_0606EFDA, 0x0609CA0Cu, c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 0x0100);
        wr16(c->r[14] + act::STRETCH_Y, 0x0100);
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st03vs::F_0609C19C, 0x0609CA3Eu, c->r[14]); break;
    case 27: GCALL_ARGS(c, st03vs::F_0609C21C, 0x0609CA48u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st03vs::F_0609C2D0, 0x0609CA52u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609CA5Cu, c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st03vs::F_0609C982, 0x0609CA6Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st03vs::SAVES_0609C9E8);
    RTS(c);
}

}  // namespace

// 0609C9E8: the motion step of actor R4: the float's sprite pulse, the motion mode (26 to 28 the type's
// own, any other GAME.BIN's), and the check sequence once more when the re-run flag is 1.
SH2_ENTRY void st03vs_0609C9E8(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609C9E8);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) != 178) return motion_rest(c, false);
    c->r[0] = rd8(c->r[14] + act::FRAME);
    motion_rest(c, true);
}
// 0609C9FE: the pulse test in action 178, R0 = the animation step.
SH2_ENTRY void st03vs_0609C9FE(sh2_ctx *c) {
    motion_rest(c, true);
}
