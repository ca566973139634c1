// The warping fighter's special-command check's exits, entered in its frame (R14 = the fighter; R14,
// R13, R12, R11, R9 and PR pushed, four words below them): each drops the words, pops the registers and
// returns R0.
#include "guest/common/records.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT_8_DONE = act::COMMANDS + 4 * 8 + 2;  // slot 8's completed flag

void special_exit(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, st161::SAVES_0609B990);
    RTS(c);
}

}  // namespace

// 0609B9DC: a move started: R0 = 1.
SH2_ENTRY void st161_0609B9DC(sh2_ctx *c) {
    c->r[0] = 1;
    special_exit(c);
}

// 0609BA12: a warp started: slot 8's completed flag cleared, R0 = 1.
SH2_ENTRY void st161_0609BA12(sh2_ctx *c) {
    wr8(c->r[14] + SLOT_8_DONE, 0);
    c->r[0] = 1;
    special_exit(c);
}

// 0609BB1C: the special-command check's epilogue, R0 as it is.
SH2_ENTRY void st161_0609BB1C(sh2_ctx *c) {
    special_exit(c);
}
