// Kind A's action setters: each restarts the actor's action (the carrying ones first keep the X speed
// in +212) and gives the action byte, the motion mode, a check flag of 0 and the first speeds; some end
// by taking the facing from the held pad. The charged blast first spends 64 gauge points.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter's starters as the other stages that hold it state them: row n at this module's entry.
void start(sh2_ctx *c, int n, uint32_t entry) {
    stage_leaper_start(c, stage_leaper_starter(n, entry), st092::SAVES_0609A746);
}

}  // namespace

SH2_ENTRY void st092_0609A746(sh2_ctx *c) {
    start(c, 0, 0x0609A746u);
}
SH2_ENTRY void st092_0609A778(sh2_ctx *c) {
    start(c, 1, 0x0609A778u);
}
SH2_ENTRY void st092_0609A7B2(sh2_ctx *c) {
    start(c, 2, 0x0609A7B2u);
}
SH2_ENTRY void st092_0609A7FA(sh2_ctx *c) {
    start(c, 3, 0x0609A7FAu);
}

// 0609A82E: action 216 in mode 26, the leap; 0609A860 its rest (R0 = the X speed's offset, R2 = the
// vertical speed, R4 = R14): the vertical speed, the accelerations, the facing from the pad.
SH2_INNER(st092_kind_a_216, 0x0609A82Eu, 0x0609A860u)
void st092_kind_a_216(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609A860u) goto rest;
    push_saves(c, st092::SAVES_0609A746);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609A838u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A840u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609A848u);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], 0x00040000u);
    c->r[2] = 0xFFFB0000u;
    c->r[4] = c->r[14];
rest:
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 8;
    wr32(c->r[14] + c->r[0], 0xFFFFC000u);
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], 0x00004000u);
    c->r[4] = c->r[14];
    pop_saves(c, st092::SAVES_0609A746);
    GJUMP(c, game::F_0606C66E);
}

SH2_ENTRY void st092_0609A8C0(sh2_ctx *c) {
    start(c, 5, 0x0609A8C0u);
}
SH2_ENTRY void st092_0609A90A(sh2_ctx *c) {
    start(c, 6, 0x0609A90Au);
}
SH2_ENTRY void st092_0609A93E(sh2_ctx *c) {
    start(c, 7, 0x0609A93Eu);
}
SH2_ENTRY void st092_0609A972(sh2_ctx *c) {
    start(c, 8, 0x0609A972u);
}
SH2_ENTRY void st092_0609A9A0(sh2_ctx *c) {
    start(c, 9, 0x0609A9A0u);
}

// 0609AA04: the charged blast for 64 gauge points (its charge 64 in +156), or nothing without them.
SH2_ENTRY void st092_0609AA04(sh2_ctx *c) {
    push_saves(c, st092::SAVES_0609A746);
    c->r[14] = c->r[4];
    c->r[5] = 0x40;
    GCALL(c, game::F_0606D428, 0x0609AA0Eu);
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609AA18u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609AA20u);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    wr8(c->r[14] + act::CROUCH, 0);
exit:
    pop_saves(c, st092::SAVES_0609A746);
    RTS(c);
}
