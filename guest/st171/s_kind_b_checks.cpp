// Kind B's attack, air-attack and command-sequence checks: ST183.BIN's fighter kind A's checks, written
// once for the stages that hold them (guest/common/stage_fighter_attacks.h, stage_fighter_commands.cpp),
// run here 0x335C past that stage's copy, with this stage's entries inside them.
#include "guest/common/stage_fighter_attacks.h"
#include "guest/common/stage_fighter_commands.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t SHIFT = 0x335C;
}  // namespace

// 060A0D02: the attack check of actor R4 (R14 and R13 pushed, then R12, R11 and PR, then a longword);
// 060A0D06 past the first two pushes; 060A0D16 past all of them (R14 = the actor, R13 = 0, R11 = 1, R0
// = 418, R3 = 0xF0). R0 = 1 when an action started, else 0.
SH2_ENTRY void st171_060A0D02(sh2_ctx *c) {
    stage_attack_check(c, STAGE_ATTACKS_183A, SHIFT, 0);
}
SH2_ENTRY void st171_060A0D06(sh2_ctx *c) {
    stage_attack_check(c, STAGE_ATTACKS_183A, SHIFT, 2);
}
SH2_ENTRY void st171_060A0D16(sh2_ctx *c) {
    stage_attack_check(c, STAGE_ATTACKS_183A, SHIFT, 5);
}
// 060A0E2C: the attack check's rules of the direction-0x0020 group, in the frame (R0 = the direction
// group, R6 = the held word, R5 and R4 the buttons); the check jumps here.
SH2_ENTRY void st171_060A0E2C(sh2_ctx *c) {
    stage_attack_down(c, STAGE_ATTACKS_183A, SHIFT);
}
// 060A0EAA: the air-attack check of actor R4.
SH2_ENTRY void st171_060A0EAA(sh2_ctx *c) {
    stage_air_check(c, STAGE_AIR_183A, SHIFT);
}

// 060A0F30: the command-sequence check of actor R4. Inside it, the frame and its three longwords in
// place (R12 = 1, R13 = 0, R14 = the actor): 060A0FF0 the slot-14 move of button 0x0001, 060A1056 the
// slot-21 move and 060A10DE the slot-13 move of button 0x0004, each at its facing store (R0 = 187);
// 060A10EE the slot-8 test of button 0x0004 and what follows it (R4 = the slot's completed byte, R5 =
// the changed word).
SH2_ENTRY void st171_060A0F30(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT);
}
SH2_ENTRY void st171_060A0FF0(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 3);
}
SH2_ENTRY void st171_060A1056(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 7);
}
SH2_ENTRY void st171_060A10DE(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 11);
}
SH2_ENTRY void st171_060A10EE(sh2_ctx *c) {
    stage_commands_183a(c, SHIFT, 12);
}
// 060A1142: the reduced command-sequence check of actor R4 (slots 10, 11, 14 and 15 only).
SH2_ENTRY void st171_060A1142(sh2_ctx *c) {
    stage_commands_183a_reduced(c, SHIFT);
}
