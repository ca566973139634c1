// ST071.BIN's kind B's reaction step and motion step, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST111.BIN's second kind, 0x70C higher). Each saves R14 and PR
// and keeps the actor in R14; every call takes R4 = the actor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st071::SAVES_0609BBAE;

// The motion step's re-run test and epilogue (R14 = the actor).
void motion_tail(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609C348), img(m, 0x0609C44Cu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609C472 (canonical): the reaction step: the hitter's score lowered by 4 while a reaction is pending in
// actions 64 to 66, the quick recovery from actions 96 to 98, then reaction 184 (the kind's own) or
// GAME.BIN's reaction service as a tail call.
SH2_BODY(stg_0609C472, st071::F_0609C472)
void stg_0609C472(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14];
        const uint32_t n = rd8(a + act::ACTION);
        if (rd8(a + act::REACTION) != 0 && n >= 64 && n <= 66) {
            const uint32_t h = rd32(a + act::HITTER);
            if (h != 0) wr16(h + act::SCORE, rd16(h + act::SCORE) - 4u);
        }
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t n = rd8(a + act::ACTION);
        if (n > 95 && n < 99 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, img(m, 0x0609C4B6u));
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[0] == 184 ? img(m, st071::F_0609BCA8) : game::F_06069540);
}

// 0609C414 (canonical): the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others;
// then the input checks again when the re-run flag is 1. 0609C430: the call of GAME.BIN's common step
// (the frame pushed, R14 = the actor).
SH2_BODY(stg_0609C414, st071::F_0609C414, st071::F_0609C430)
void stg_0609C414(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609C430) goto common;  // the selector is compared unmapped
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] == 26   ? img(m, st071::F_0609BDEC)
              : c->r[0] == 27 ? img(m, st071::F_0609BE60)
              : c->r[0] == 28 ? img(m, st071::F_0609BE96)
              : c->r[0] == 29 ? img(m, st071::F_0609BEF8)
                              : 0u;
    if (c->r[3] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, 0x0609C43Cu));
        return motion_tail(c, m);
    }
common:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, img(m, 0x0609C43Cu));
    motion_tail(c, m);
}
