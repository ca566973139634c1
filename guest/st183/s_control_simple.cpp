// The simple form of the computer control task R4 for fighter kind B and for the fighter of slots 8 to 11
// and 14 to 17, each with its own close-range input choice: the task ends when its actor does; the pad
// words cleared each frame outside the event mode; state 0 waits for the actor and stands it up; state 16
// keeps a random target for GAME.BIN's input step, finds the nearest opponent, runs the kind's choice and
// ends in the guard reaction; states 48 and 49 free the task. The handlers are laid out apart, so each
// names its own return points; kind A's copy, with its choice, is a held body
// (guest/common/stage_held_st183_kind_a_control.cpp), and these run its task's code.
//
// Frame: R14, R13, R12, PR. R14 = the task, R13 = the actor, R12 = 0, R4 = 48 until the dispatch.
#include "guest/common/stage_st183_control.h"
#include "guest/st183/module.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_st183_control_calls KIND_B{st183::F_0609B418, 0x0609B376u, 0x0609B3C2u, 0x0609B3C8u,
                                           0x0609B3DAu,       0x0609B3E0u, 0x0609B3ECu};
constexpr stage_st183_control_calls SLOTS{st183::F_0609F1B4, 0x0609F10Au, 0x0609F136u, 0x0609F13Cu,
                                          0x0609F14Eu,       0x0609F154u, 0x0609F160u};

}  // namespace

SH2_ENTRY void st183_0609B30C(sh2_ctx *c) {
    stage_st183_control(c, &st183_reloc, KIND_B, ST183_PUSH_R14);
}
SH2_ENTRY void st183_0609F0A0(sh2_ctx *c) {
    stage_st183_control(c, &st183_reloc, SLOTS, ST183_PUSH_R14);
}
SH2_ENTRY void st183_0609F0A4(sh2_ctx *c) {
    stage_st183_control(c, &st183_reloc, SLOTS, ST183_PUSH_R13);
}
SH2_ENTRY void st183_0609F0A8(sh2_ctx *c) {
    stage_st183_control(c, &st183_reloc, SLOTS, ST183_PUSH_R12);
}
SH2_ENTRY void st183_0609F0AA(sh2_ctx *c) {
    stage_st183_control(c, &st183_reloc, SLOTS, ST183_PUSH_PR);
}
