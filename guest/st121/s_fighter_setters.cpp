// The stage fighter kind's action setters: reaction 184, the sweep (161, mode 26), the airborne attack
// (176, mode 27) and the charged beam (216, mode 28, 64 points). Each pushes R14 and PR and keeps the
// actor in R14; the sweep ends through the shared tail 0609996C (guest/common/leaf.cpp) into GAME.BIN's
// facing routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

void tvs_060A64D4(sh2_ctx *c);

// 0609990E: reaction 184 (mode 2), on the floor at once, nothing carried.
SH2_ENTRY void st121_0609990E(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609990E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609991Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x06099922u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st121::SAVES_0609990E);
    RTS(c);
}

// 06099942: the sweep 161 (mode 26), the running speed carried first; ends in the shared tail.
SH2_ENTRY void st121_06099942(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609990E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609994Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099954u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609995Cu);
    wr8(c->r[14] + act::ACTION, 161);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    c->r[3] = game::F_0606C66E;
    c->r[4] = c->r[14];
    tvs_060A64D4(c);
}

// 0609996C: a setter's tail, R0 = the stance field, R2 its value, R3 the routine to end in, R14 the
// actor: the store, then PR and R14 popped and a jump to R3.
SH2_SAME(0x0609996C, tvs_060A64D4)

// 06099974: the airborne attack 176 (mode 27): the speeds kept.
SH2_ENTRY void st121_06099974(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609990E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609997Eu);
    wr8(c->r[14] + act::ACTION, 176);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st121::SAVES_0609990E);
    RTS(c);
}

// 06099996: the charged beam 216 (mode 28) for 64 points, its size 128.0; nothing changes when the
// points are refused (R0's low byte non-zero).
SH2_ENTRY void st121_06099996(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609990E);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x060999A2u);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060999AAu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x060999B2u);
        wr8(c->r[14] + act::ACTION, 216);
        wr8(c->r[14] + act::MOTION, 28);
        wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
        wr8(c->r[14] + act::CROUCH, 1);
        wr32(c->r[14] + act::CARRY, 0);
    }
    pop_saves(c, st121::SAVES_0609990E);
    RTS(c);
}
