// The first stage character's action setter of its own reaction 184, R4 = the actor: the action fields
// reset and the motion cleared, then the action, motion mode 2, the cleared byte +272, the height put on
// the floor and the carried speed cleared, in this order. R14 and PR pushed; R14 = the actor. Its calls
// return where the shared setters' do, 0x0A and 0x12 past the start. (The character's other setters are
// the shared setters it holds.)
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

SH2_ENTRY void st211_0609AC6E(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AC0E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609AC78u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609AC80u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + 272, 0);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st211::SAVES_0609AC0E);
    RTS(c);
}
