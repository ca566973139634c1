// Fighter kind C's recognisers.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

// Kind A's recognisers (0609D784), check dispatcher (0609DEFC), motion step (0609DF62, with its branches
// 0609DF96 and 0609DFD6) and reaction step (0609E008) are held bodies (guest/common/
// stage_held_fighter_steps.cpp), bound through this stage's map.

// 0609F986: kind C's recognisers for actor R4: the standard slots, slot 8, then slot 9 by a tail jump.
SH2_ENTRY void st183_0609F986(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609F990u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F99Au, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092E42u;
    c->r[6] = 9;
    pop_saves(c, st183::SAVES_0609B1F4);
    GJUMP(c, game::F_0606925C);
}
