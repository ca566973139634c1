// Fighter A's four per-frame hooks, each keeping the actor in R14 under a frame of R14 and PR: the motion
// step (the fighter's own motion modes 17, 28, 32, 34, 35, 37 and 40, GAME.BIN's common step for any
// other, then the checks once more on the re-run request), the check routine (the movement check on
// flag 0x01, the attack check on 0x02, ending through the stage's shared check tail), the reaction step
// (the third point pair held at 9999, action 192 on a new 0x04 in actions 96 to 98 while the X
// acceleration is negative, then GAME.BIN's reaction dispatch) and the command recogniser (GAME.BIN's
// standard slots, then the fighter's slots 8 and 9).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A1338;

// The command tables (GAME.BIN data) of the fighter's two own recogniser slots.
constexpr uint32_t SLOT8_TABLE = 0x06092F4Au;
constexpr uint32_t SLOT9_TABLE = 0x06092F68u;

// The motion calls' return point: the re-run test.
constexpr uint32_t MOTION_BACK = 0x060A169Cu;

}  // namespace

// 060A1338: the command recogniser of actor R4: GAME.BIN's standard slots 1, 2, 3, 4 and 6, then slot 8
// and, by a tail jump, slot 9, each against its command table.
SH2_ENTRY void st271_060A1338(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A1342u);
    GCALL_ARGS(c, game::F_0606925C, 0x060A134Cu, c->r[14], SLOT8_TABLE, 8);
    c->r[4] = c->r[14];
    c->r[5] = SLOT9_TABLE;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 060A15C8: the check routine of actor R4: nothing while a reaction is pending; else by the check flags
// +273, read afresh before each test, the movement check (0x01, its answer ignored) and the attack
// check (0x02), which ends the routine when it started an action (the low byte of R0). The flags 0x04,
// 0x08 and 0x10 start nothing here: the shared tail gets R0 = the flags and pops the frame.
SH2_ENTRY void st271_060A15C8(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A135A, 0x060A15DAu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A1468, 0x060A15EAu);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, S);
            RTS(c);
        }
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    GJUMP(c, st271::F_060A1616);
}

// 060A163C: the motion step of actor R4 by its motion mode +263. 060A1646: the mode's call (R14 the
// actor, R0 the mode, the frame pushed). 060A169C: the return point of the motion calls, the re-run
// test: the check routine once more when +274 is exactly 1, then +274 cleared.
SH2_INNER(st271_fighter_a_motion, st271::F_060A163C, 0x060A1646u, 0x060A169Cu)
void st271_fighter_a_motion(sh2_ctx *c, uint32_t entry) {
    uint32_t routine;
    switch (entry) {
    case 0x060A1646u: goto dispatch;
    case 0x060A169Cu: goto back;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
dispatch:
    // The mode compared as the register holds it, in the routine's order.
    switch (c->r[0]) {
    case 17: routine = st271::F_0609FEC8; break;
    case 28: routine = st271::F_060A01CC; break;
    case 32: routine = st271::F_060A067C; break;
    case 34: routine = st271::F_060A098E; break;
    case 35: routine = st271::F_060A0AFC; break;
    case 37: routine = st271::F_060A03D8; break;
    case 40: routine = st271::F_060A0DFC; break;
    default: routine = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, routine, MOTION_BACK);
back:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st271::F_060A15C8, 0x060A16AAu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 060A16C6: the reaction step of actor R4 (R3 = 96 before the frame). 060A16CC: with R14 pushed and
// R14 the actor, R3 the lowest action of the range. 060A16FC: the call of step 3 (R3 the routine,
// R14 the actor, the frame pushed), R4 = the actor in its delay slot.
SH2_INNER(st271_fighter_a_reaction, st271::F_060A16C6, 0x060A16CCu, 0x060A16FCu)
void st271_fighter_a_reaction(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x060A16CCu: goto pushed;
    case 0x060A16FCu: goto call;
    default: break;
    }
    c->r[3] = 96;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
pushed:
    push_saves(c, S, 1);
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a < c->r[3] || a > 98) goto dispatch;
    }
    if ((int32_t)rd32(c->r[14] + act::AX) >= 0 || (rd16(c->r[14] + act::PRESSED) & 0x0004u) == 0)
        goto dispatch;
    c->r[3] = st271::F_0609FC46;
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A1700u);
dispatch:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_06069540);
}

SH2_SAME(0x060A1616, st251_0609BC5C)  // the check routines' tail: R4 = R14 on flag 0x08, popped
