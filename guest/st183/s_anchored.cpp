// The anchored kind's own rows beside its held steps: its death action (action 114 in motion mode 17,
// no carried speed) with the entry at its first call's delay slot, and the epilogue of a 28-byte frame
// that lies after its destruction routine.
#include "guest/common/stage_fighter_setter.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr fset::setter DEATH{0x0609BB52, fset::PLAIN, 0,          114,        17,         0,
                             0,          fset::NONE,  fset::NONE, fset::NONE, fset::NONE, fset::NONE,
                             fset::NONE, true,        false,      false};

}  // namespace

SH2_ENTRY void st183_0609BB52(sh2_ctx *c) {
    fset::set(c, DEATH);
}

// 0609BB5A: the first call's delay slot (the frame in place): R14 = R4, then the motion longwords'
// reset and the stores, without the action fields' reset.
SH2_ENTRY void st183_0609BB5A(sh2_ctx *c) {
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, fset::ret_of(DEATH, 1), c->r[14]);
    fset::stores(c, DEATH);
    fset::tail(c);
}

// 0609BDEA: R14 from the word at R15, two words skipped, then MACL, PR, R12, R13 and R14 popped, return.
SH2_ENTRY void st183_0609BDEA(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 12;
    pop_saves(c, st183::SAVES_0609BDEA);
    RTS(c);
}
