// Stage screen set-up: the two background layers from the stage's screen data record and the three
// parameters of the slave CPU's background job.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

// The body after the pushes: R14 = the record, R0 = the first parameter, R3 = the layer-register
// routine; `control` and the four layer descriptors by variant.
void screen_setup(sh2_ctx *c, int pushed, bool two_first) {
    push_saves(c, game::SAVES_06060E5C, pushed);
    if (!two_first) c->r[14] = c->r[4];
    c->r[15] -= 16;
    wr16(c->r[15] + 8, c->r[0]);
    wr16(c->r[15] + 4, c->r[6]);
    wr16(c->r[15] + 0, c->r[7]);
    c->r[4] = two_first ? 0x000E : 0x0E00;
    GCALL(c, c->r[3], two_first ? 0x06060E72u : 0x06060EB6u);
    c->r[4] = rd32(c->r[14] + 4);
    c->r[5] = rd32(c->r[14] + (two_first ? 8 : 4));
    c->r[6] = rd32(c->r[14] + 12);
    c->r[7] = rd32(c->r[14] + (two_first ? 12 : 16));
    GCALL(c, game::F_06063B64, two_first ? 0x06060E84u : 0x06060EC8u);
    wr16(game::SLAVE_PARAMS + 0, rd16(c->r[15] + 8));
    wr16(game::SLAVE_PARAMS + 2, rd16(c->r[15] + 4));
    wr16(game::SLAVE_PARAMS + 4, rd16(c->r[15] + 0));
    c->r[15] += 16;
    pop_saves(c, game::SAVES_06060E5C);
    RTS(c);
}

}  // namespace

// 06060E5C: the first layer from two map descriptors, the second from one: R4 = the screen data
// record, R5, R6, R7 = the slave job's parameters. 06060E64 is its body (R14 pushed and set).
SH2_ENTRY void game_06060E5C(sh2_ctx *c) {
    push(c, c->r[14]);  // the first save of SAVES_06060E5C; the body pushes the rest
    c->r[14] = c->r[4];
    c->r[0] = c->r[5];
    c->r[3] = game::F_06063BAC;
    screen_setup(c, 1, true);
}
SH2_ENTRY void game_06060E64(sh2_ctx *c) {
    screen_setup(c, 1, true);
}
// 06060EA2: the first layer from one map descriptor, the second from two; falls into 06060EA6, which
// saves R14 and runs the body 06060EA8 (R0 = the first parameter, R3 = the layer-register routine).
SH2_ENTRY void game_06060EA2(sh2_ctx *c) {
    c->r[0] = c->r[5];
    c->r[3] = game::F_06063BAC;
    screen_setup(c, 0, false);
}
SH2_ENTRY void game_06060EA6(sh2_ctx *c) {
    screen_setup(c, 0, false);
}
SH2_ENTRY void game_06060EA8(sh2_ctx *c) {
    screen_setup(c, 1, false);
}
