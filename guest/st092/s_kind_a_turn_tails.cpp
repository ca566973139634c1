// Kind A's attack chooser (held from guest/common) ends several of its choices in the turn toward the
// opponent, a short tail of which ST092.BIN has two copies of the same code, each entered on its own.
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The turn: GAME.BIN's facing check through R10 with R4 = the actor (R14) and R5 = the opponent (R13),
// then the chooser's word dropped and its frame (PR, R8 to R14) popped, return.
void turn_and_return(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], ret);
    c->r[15] += 4;
    pop_saves(c, st092::SAVES_0609BA60);
    RTS(c);
}

}  // namespace

// 0609BCC0 and 0609BDB4: the turn and the return (R14 = the actor, R13 = the opponent, R10 = GAME.BIN's
// facing check, the chooser's frame and word pushed).
SH2_ENTRY void st092_0609BCC0(sh2_ctx *c) {
    turn_and_return(c, 0x0609BCC6u);
}
SH2_ENTRY void st092_0609BDB4(sh2_ctx *c) {
    turn_and_return(c, 0x0609BDBAu);
}
