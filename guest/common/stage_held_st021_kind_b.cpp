// ST021.BIN's second stage kind's action setters and per-frame hooks, written once against ST021.BIN's
// addresses for the stages that hold the kind (ST252.BIN's fighter kind C, 0x1A4 lower): the setters of
// actions 71, 24 and 163, the command recognisers (GAME.BIN's standard ones, then the kind's slots 8 to
// 11, 16 and 17), the dispatcher of the input checks and the motion step (the kind's modes 26 and 27,
// GAME.BIN's for the others). The return points of the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 0609E05E: action 71 in motion mode 26, no carried speed.
SH2_BODY(stg_0609E05E, st021::F_0609E05E)
void stg_0609E05E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609E068u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609E070u));
    wr8(c->r[14] + act::ACTION, 71);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_0609E05E);
    RTS(c);
}

// 0609E08A: action 24 in GAME.BIN's motion mode 19, backing off at 5.0, no carried speed.
SH2_BODY(stg_0609E08A, st021::F_0609E08A)
void stg_0609E08A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609E094u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609E09Cu));
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFB0000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_0609E05E);
    RTS(c);
}

// 0609E0BC: action 163 in motion mode 27 with the X speed carried over; the facing follows the held
// direction last, through the epilogue (PR and R14 popped,
// a jump through R3).
SH2_BODY(stg_0609E0BC, st021::F_0609E0BC)
void stg_0609E0BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x0609E0C6u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609E0CEu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609E0D6u));
    wr8(c->r[14] + act::ACTION, 163);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[4] = c->r[14];
    c->r[3] = game::F_0606C66E;
    pop_saves(c, st021::SAVES_0609E05E);
    GJUMP(c, c->r[3]);
}

// 0609E5B8: the command recognisers of actor R4.
SH2_BODY(stg_0609E5B8, st021::F_0609E5B8)
void stg_0609E5B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E5B8);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609E5C2u));
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5CCu), c->r[14], game::KIND_A_SLOT10, 8);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5D6u), c->r[14], game::KIND_A_SLOT11, 9);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5E0u), c->r[14], game::KIND_A_SLOT8, 10);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5EAu), c->r[14], game::CMD_A_SLOT11, 11);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5F4u), c->r[14], game::KIND_E_SLOT8, 16);
    GCALL_ARGS(c, game::F_0606925C, img(m, 0x0609E5FAu), c->r[14], game::KIND_E_SLOT9, 17);
    pop_saves(c, st021::SAVES_0609E5B8);
    RTS(c);
}

// 0609E8B0: the input checks of actor R4 by its check flags, none while a reaction is pending.
SH2_BODY(stg_0609E8B0, st021::F_0609E8B0)
void stg_0609E8B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E5FE), img(m, 0x0609E8C8u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E858), img(m, 0x0609E8D8u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E6FA), img(m, 0x0609E8ECu));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E7E6), img(m, 0x0609E900u));
    }
done:
    pop_saves(c, st021::SAVES_0609E05E);
    RTS(c);
}

// 0609E90E: the motion step: the kind's modes 26 and 27, GAME.BIN's motion step for the others; then the
// asked-for second run of the dispatcher.
SH2_BODY(stg_0609E90E, st021::F_0609E90E)
void stg_0609E90E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609E05E);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, img(m, st021::F_0609E110), img(m, 0x0609E92Au)); break;
    case 27: GCALL(c, img(m, st021::F_0609E3DA), img(m, 0x0609E932u)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609E93Au)); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609E8B0), img(m, 0x0609E948u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st021::SAVES_0609E05E);
    RTS(c);
}
