// ST013.BIN's second stage kind's per-frame hooks, written once against ST013.BIN's addresses for the
// stages that hold the kind at a shift (ST272.BIN's beam-charging fighter, 0x4AD4 higher): the command
// recognisers (GAME.BIN's common ones, then the kind's slots 16 and 17), the check sequencer the check
// flags steer, the motion step that runs the kind's own modes 17 and 26 to 28, and the pre-step (the third
// point pair kept full, a held-back action cancelled into action 192, then the pending reaction). Each
// keeps the actor in R14 with R14 and PR pushed.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st013::SAVES_0609D1DC;
constexpr uint32_t PAIR = 250, PAIR_MAX = 252;  // s16 third point pair, kept full every frame

}  // namespace

// 0609D1DC: the recognisers of actor R4. 0609D1E8: slots 16 and 17 (R14 = the actor, R6 = 16, the frame
// pushed); the last one as a tail call.
SH2_BODY(stg_0609D1DC, st013::F_0609D1DC, st013::F_0609D1E8)
void stg_0609D1DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st013::F_0609D1E8) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, img(m, 0x0609D1E6u));
        c->r[6] = 16;
    }
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_E_SLOT8;
    GCALL(c, game::F_0606925C, img(m, 0x0609D1F0u));
    c->r[4] = c->r[14];
    pop_saves(c, S);
    c->r[5] = game::KIND_E_SLOT9;
    c->r[6] = 17;
    GJUMP(c, game::F_0606925C);
}

// 0609D5BC: the check sequencer of actor R4, nothing while a reaction is pending: the check of bit 0,
// then those of bits 2 and 1, each ending the run when it started a move (R0's low byte), then that of
// bit 3; the flags are read again before each test. 0609D5C0: past the push of R14 (R14 = the actor).
SH2_BODY(stg_0609D5BC, st013::F_0609D5BC, st013::F_0609D5C0)
void stg_0609D5BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st013::F_0609D5C0) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push(c, c->pr);
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, st013::F_0609D1FE), img(m, 0x0609D5DAu), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, st013::F_0609D562), img(m, 0x0609D5EAu), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, st013::F_0609D39A), img(m, 0x0609D5FEu), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u)
        GCALL_ARGS(c, img(m, st013::F_0609D4B6), img(m, 0x0609D612u), c->r[14]);
done:
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 0609D634: the motion step of actor R4: the kind's own modes 17 and 26 to 28, GAME.BIN's common step for
// the rest, then the check sequencer when the actor asks for it (the request cleared after it).
SH2_BODY(stg_0609D634, st013::F_0609D634)
void stg_0609D634(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, img(m, st013::F_0609C224), img(m, 0x0609D654u)); break;
    case 26: GCALL(c, img(m, st013::F_0609C540), img(m, 0x0609D65Cu)); break;
    case 27: GCALL(c, img(m, st013::F_0609CACE), img(m, 0x0609D664u)); break;
    case 28: GCALL(c, img(m, st013::F_0609CBD8), img(m, 0x0609D66Cu)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609D674u)); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st013::F_0609D5BC), img(m, 0x0609D686u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609D696: the pre-step of actor R4: the third point pair set to 9999, a new 0x0004 in actions 96 to 98
// with a negative +148 cancels into action 192, then the pending reaction as a tail call (184 the
// kind's own setter). 0609D6A8: from the action test on (R14 = the actor, R3 = 96, the frame pushed).
// 0609D6D2: from the reaction on (R0 = 275).
SH2_BODY(stg_0609D696, st013::F_0609D696, st013::F_0609D6A8, st013::F_0609D6D2)
void stg_0609D696(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609D6D2) goto reaction;
    if (entry == st013::F_0609D6A8) goto action_test;
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + PAIR_MAX, 9999);
    wr16(c->r[14] + PAIR, 9999);
    c->r[3] = 96;
action_test : {
    const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
    if ((int32_t)action >= (int32_t)c->r[3] && action < 99 && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609D6D0u), a);
}
    c->r[0] = act::REACTION;
reaction : {
    const uint32_t reaction = rd8(c->r[14] + c->r[0]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, reaction == 184 ? img(m, st013::F_0609C15A) : game::F_06069540);
}
}
