// The charge fighter's frame routines that ST112.BIN's per-kind tables call: the input checks by the
// check byte, the motion step by the motion mode (with the asked-for second run of the checks) and the
// action step (the change to action 192, then the answer to a pending reaction). Its movement check is
// the same code as another stage's.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

void st021_0609D522(sh2_ctx *c);  // the movement check (guest/common/stage_st021_checks.cpp)
SH2_SAME(0x0609F3CE, st021_0609D522)

// 0609F900: the input checks of actor R4 by its check byte, none while a reaction is pending: movement
// (its result ignored), specials and ground moves (a non-zero low byte of R0 ends the run), the airborne
// attack. The byte is read again before each test.
SH2_ENTRY void st112_0609F900(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609F900;
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    static const uint32_t CHECKS[4] = {st112::F_0609F3CE, st112::F_0609F79E, st112::F_0609F57E,
                                       st112::F_0609F6F4};
    static const uint32_t RET[4] = {0x0609F914u, 0x0609F924u, 0x0609F938u, 0x0609F94Cu};
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] == 0) {
        for (int i = 0; i < 4; ++i) {
            c->r[0] = rds8(c->r[14] + act::CHECKS);
            if ((c->r[0] & BITS[i]) == 0) continue;
            c->r[4] = c->r[14];
            GCALL(c, CHECKS[i], RET[i]);
            if (i == 0) continue;
            c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
            if (c->r[0] != 0) break;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F95A: the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others, then
// the second run of the checks when the re-run flag is exactly 1 (cleared after it).
SH2_ENTRY void st112_0609F95A(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609F900;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st112::F_0609EB04; break;
    case 27: c->r[3] = st112::F_0609EC1C; break;
    case 28: c->r[3] = st112::F_0609EC80; break;
    case 29: c->r[3] = st112::F_0609EF08; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609F9A0u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st112::F_0609F900, 0x0609F988u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F9C4: the action step: a newly pressed 0x0004 while the X acceleration is negative in actions 96
// to 98 starts action 192; then reaction 184 goes to the kind's own setter and every other one to
// GAME.BIN's answer, by a tail jump with R4 = the actor.
SH2_ENTRY void st112_0609F9C4(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609F900;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609F9EAu);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st112::F_0609E8BE : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}
