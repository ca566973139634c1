// The inner entries of kind 83A0's check of bit 2 (this module's own copy of the check): the window
// child when no command is served, and the last pops of its exit.
#include "guest/common/eng.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_kind4_bit2_one(sh2_ctx *, const sh2_reloc *, uint32_t);

// 0608A0FE: the frame and the four stack longwords pushed, R14 = the fighter.
SH2_ENTRY void vs_0608A0FE(sh2_ctx *c) {
    eng_kind4_bit2_one(c, &vs_reloc, vs::F_0608A0FE);
}
// 0608A170: MACL and PR popped already; R12, R13, R14 popped, R0 kept.
SH2_ENTRY void vs_0608A170(sh2_ctx *c) {
    eng_kind4_bit2_one(c, &vs_reloc, vs::F_0608A170);
}
