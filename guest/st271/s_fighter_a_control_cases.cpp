// Pieces of fighter A's control task that the stage enters on their own: state 1's and state 2's cases
// from their starts, the guard reaction and the air test of state 16, and state 17's landing test. The
// task up to its switch on the state is VS.BIN's kind 64A0 controller, held (bodies.inc); these pieces
// run with the switch's registers: R8 = 16, R9 = 1, R10 = the speed clear, R11 = the action reset, R12 =
// 0, R13 = the control record, R14 = the fighter, the task's frame (R14 down to R8, PR) pushed. Each leaves
// as the task does: the frame popped, the return. The return points of the calls in the two start cases
// are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st271::SAVES_060A173A);
    RTS(c);
}

bool fighter_waiting(const sh2_ctx *c) {
    return rd16(c->r[14] + act::STATE) == 0;
}

// Off its floor (a height above the floor, signed), the fighter's task goes to the air state 17.
void air_test(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
        wr16(c->r[13] + ctl::STATE, 17);
    leave(c);
}

}  // namespace

// 060A17EC: state 1, the drop-in: once the fighter has started, the countdown cleared, the action fields
// reset and the speeds cleared (through R11 and R10), then action 52 in free flight (mode 37), stance 0,
// no carried speed, at height -128.0; state 17.
SH2_ENTRY void st271_060A17EC(sh2_ctx *c) {
    if (fighter_waiting(c)) return leave(c);
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    GCALL_ARGS(c, c->r[11], 0x060A17F8u, c->r[14]);
    GCALL_ARGS(c, c->r[10], 0x060A1800u, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 52);
    wr8(a + act::MOTION, 37);
    wr8(a + act::CROUCH, c->r[12]);
    wr32(a + act::CARRY, c->r[12]);
    wr32(a + act::HEIGHT, 0xFF800000u);
    wr16(c->r[13] + ctl::STATE, 17);
    leave(c);
}

// 060A183C: state 2, the leave: once the fighter has started, the countdown cleared, the resets, then
// action 101 in motion mode 1 (R9); state 18.
SH2_ENTRY void st271_060A183C(sh2_ctx *c) {
    if (fighter_waiting(c)) return leave(c);
    wr16(c->r[13] + ctl::RETARGET, c->r[12]);
    GCALL_ARGS(c, c->r[11], 0x060A1848u, c->r[14]);
    GCALL_ARGS(c, c->r[10], 0x060A1850u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr16(c->r[13] + ctl::STATE, 18);
    leave(c);
}

// 060A18A0: state 16 past the ground decision: the guard reaction with R4 = the control record (set in
// its call's delay slot, 060A18A2), then the air test.
SH2_ENTRY void st271_060A18A0(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606CBF8, 0x060A18A4u, c->r[13]);
    air_test(c);
}

// 060A18A2: that call's delay slot alone: R4 = the control record, then the air test without the call.
SH2_ENTRY void st271_060A18A2(sh2_ctx *c) {
    c->r[4] = c->r[13];
    air_test(c);
}

// 060A18CE: state 17's landing test (R0 = 128, the height's offset; R2 = the fighter's floor): at or below
// the floor the ground state 16 (R8).
SH2_ENTRY void st271_060A18CE(sh2_ctx *c) {
    if ((int32_t)rd32(c->r[14] + c->r[0]) >= (int32_t)c->r[2]) wr16(c->r[13] + ctl::STATE, c->r[8]);
    leave(c);
}

// 060A18C8: state 17's landing test 6 bytes earlier, among the loads of R0 and R2 that 060A18CE takes:
// the test from those loads (loads only, made again where the point lies past one of them).
SH2_ENTRY void st271_060A18C8(sh2_ctx *c) {
    c->r[2] = rd32(c->r[14] + act::FLOOR);
    c->r[0] = act::HEIGHT;
    st271_060A18CE(c);
}
