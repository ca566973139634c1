// Kind 3F4C's rush (motion mode 27, ST012.BIN's held 0x934 higher): the last fields of its spawn.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

// 0609AD0C: the rush's spawn from the opposite facing on, R4 = the description record, R14 = the actor
// (R14 and PR pushed by 0609AC48), R0 = the facing's offset: byte +55 = 1 - facing, word +46 = the actor's
// word +174, then PR and R14 popped and on to GAME.BIN's effect spawn, which returns to the caller.
SH2_ENTRY void st271_0609AD0C(sh2_ctx *c) {
    wr8(c->r[4] + 55, 1u - rd8(c->r[14] + c->r[0]));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, st271::SAVES_0609AC48);
    GJUMP(c, game::F_06077FFC);
}
