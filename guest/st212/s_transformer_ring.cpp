// The transforming kind's motion mode 33: the charge, the ball and the ring of sixteen. Animation frame
// 2 charges (sound 46 on its first tick, a spark drawn toward the charge point every second tick, a
// gauge point spent and the charge grown every tick, the frame left early by a button from its third
// tick on or by a gauge below zero); frames 2 and 3 show the ball sized by the charge; the first tick of
// frame 4 sets sixteen children on a ring in front of the actor (sound 24), its radius twice the charge;
// at the animation's end the actor stands, or with its gauge below zero takes GAME.BIN's exhausted action.
// The rules are written once for the stages that hold them (guest/common/stage_fighter_charge.cpp), run
// here at this stage's address; the guest code holds four copies of a child's set-up, and the entries
// inside them name the copy they lie in.
//
// Frame: R14 to R8, PR, MACL, then 16 bytes of locals: the ring's angle (halfword +0), the charge step
// (+4; in the ring the child counter, its first halfword), the sine and the cosine (+8, +12; the second
// child of each group of four swaps them). Registers: R14 = the actor, R12 = 0, R10 = 0x1840 (the draw
// word), R11 = the description record (in the ring the child), R13 = the random routine during the
// spark and 256 from the ball on; R8 and R9 the spark's spread (0x00C00000, -6.0), in the ring the
// children's action 72 and the record limit 528.
#include "guest/common/stage_fighter_charge.h"
#include "runtime/sh2_unit.h"

// 0609B5C0: the routine's last pops, R10 to R14, and the return.
SH2_SAME(0x0609B5C0, tvs_0609C618)

namespace {
constexpr uint32_t AT = 0x0609AC34u;
}  // namespace

// 0609AC34: motion mode 33, R4 = the actor.
SH2_ENTRY void st212_0609AC34(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_HEAD);
}
// 0609AC66: the charge step's store (R3 = (stat + 1) x 0x8000), then the rest.
SH2_ENTRY void st212_0609AC66(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_STEP);
}
// 0609AD0C: the delay slot of the spark test's remainder: R0 = 2 is taken as the remainder (no spark).
SH2_ENTRY void st212_0609AD0C(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_NO_PARTICLE);
}
// 0609AD60: the delay slot of the spark's second draw: R1 (the height base) pushed, then R0 is taken as
// the draw.
SH2_ENTRY void st212_0609AD60(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_PARTICLE_2);
}
// 0609B03E: a group's first child from its place (R3 = 0x1C00, R4 = the radius, R11 = the child).
SH2_ENTRY void st212_0609B03E(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_FIRST_PLACE);
}
// 0609B0E4: a group's first child past its +259 (R0 = 259, R5 = R11 = the child).
SH2_ENTRY void st212_0609B0E4(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_FIRST_SIDE);
}
// 0609B138: a group's second child past its first block set-up (R4 = R11 = the child).
SH2_ENTRY void st212_0609B138(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_SECOND_BLOCKS);
}
// A group's last child, its code from the colour word on (R11 = the child, R13 = 256, the locals in
// place), then the loop's head: 0609B480 at the colour word (R0 = 263, R3 = 6); 0609B48E at the radius
// factor (R1 = the charge's upper half, sign-extended; R3 = the division); 0609B4C0 the X division's
// delay slot, R0 = R13 taken as its quotient (R3 = the centre, R4 = the factor); 0609B526 the depth term
// (R0 = the cosine, R1 = 168); 0609B552 at its X speed (R1 = the actor's charge field).
SH2_ENTRY void st212_0609B480(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_LAST_COLOUR);
}
SH2_ENTRY void st212_0609B48E(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_LAST_RADIUS);
}
SH2_ENTRY void st212_0609B4C0(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_LAST_X);
}
SH2_ENTRY void st212_0609B526(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_LAST_DEPTH);
}
SH2_ENTRY void st212_0609B552(sh2_ctx *c) {
    stage_fighter_charge(c, AT, CHARGE_LAST_SPEEDS);
}
