// Routines of the eighth area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st081/st081.h"
#include "runtime/sh2_unit.h"

// 0609F392: mode 29's move and end of actor R4: R0 = the facing's offset (187), R5 = the X speed, R6 =
// X; X = R6 - R5 when the facing byte is non-zero, else R6 + R5; standing by a tail jump once the
// animation ends.
void st081_0609F392(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, rds8(a + c->r[0]) != 0 ? c->r[6] - c->r[5] : c->r[6] + c->r[5]);
    if (rds8(a + act::ANIM_END) == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}

// 0609BC5C: the end of a movement check (R14 pushed; R14 = the action byte, R5 = the held word): the walk
// when T = 1, else the stand from action 22 with no direction held, else nothing; R14 popped first.
void st081_0609BC5C(sh2_ctx *c) {
    uint32_t to = 0;
    if (c->t)
        to = game::F_0606AB1C;
    else if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0)
        to = game::F_0606AA00;
    pop_saves(c, st081::SAVES_0609BC5C);
    if (to == 0) {
        RTS(c);
        return;
    }
    GJUMP(c, to);
}

namespace {

// The attack choice's frame: R14 to R8 and PR pushed, then the direction word below them.
constexpr sh2_saves CHOICE_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};

}  // namespace

// 0609DD10: the attack choice's request of slot 14 (the completed byte +346 = the low byte of R11), the
// changed pad word = the low half of R9; the direction word dropped, PR and R8 to R14 popped, return.
// The choice enters it with R14 = the actor, R11 = 1, R9 = 4.
void st081_0609DD10(sh2_ctx *c) {
    wr8(c->r[14] + act::COMMANDS + 4 * 14 + 2, c->r[11]);
    wr16(c->r[14] + act::CHANGED, c->r[9]);
    c->r[15] += 4;
    pop_saves(c, CHOICE_FRAME);
    RTS(c);
}
