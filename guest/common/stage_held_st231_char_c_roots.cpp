// ST231.BIN's character C's three roots that stages hold at a shift (ST231.BIN's own addresses; ST261.BIN
// holds them 0xA4 lower for its third fighter): the command recognisers (GAME.BIN's standard slots, then
// its own slots 8 to 11), the check routine, which runs the input routines the check flags allow, and the
// motion routine by the motion mode. The movement input the check routine calls first is each holder's
// own routine at the mapped address.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

// 0609C09C (canonical): the command recognisers of actor R4 (R14, R13 and PR pushed; R13 = the
// recogniser): GAME.BIN's standard slots, then slots 8, 9, 10 and 11 on their tables.
SH2_BODY(stg_0609C09C, st231::F_0609C09C)
void stg_0609C09C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st231::SAVES_0609C09C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609C0A8u));
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], img(m, 0x0609C0B6u), c->r[14], game::CMD_SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609C0C0u), c->r[14], game::CMD_A_SLOT8, 9u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609C0CAu), c->r[14], game::KIND_A_SLOT12, 10u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609C0D0u), c->r[14], game::KIND_A_SLOT13, 11u);
    pop_saves(c, st231::SAVES_0609C09C);
    RTS(c);
}

// 0609C558 (canonical): the check routine of actor R4: nothing while a reaction is pending, else the
// movement input (bit 0x01 of the check flags), the ground special input (0x04), the slot 8/9 special
// input (0x10), the ground attack input (0x02), each of these three ending the routine when it started
// an action, and the air attack input (0x08). Each bit is read afresh.
SH2_BODY(stg_0609C558, st231::F_0609C558)
void stg_0609C558(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st231::SAVES_0609B406);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C0D2), img(m, 0x0609C56Au));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C448), img(m, 0x0609C578u));
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C4FC), img(m, 0x0609C588u));
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C2B8), img(m, 0x0609C598u));
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C3A0), img(m, 0x0609C5A8u));
    }
leave:
    pop_saves(c, st231::SAVES_0609B406);
    RTS(c);
}

// 0609C5BE (canonical): the motion routine of actor R4 (R14 and PR pushed): the motion step of its mode
// (26 to 32 its own, compared in that order, others GAME.BIN's), then the check routine again once when
// the re-run flag is 1. 0609C624: the re-run test (R14 = the actor, the frame pushed).
SH2_BODY(stg_0609C5BE, st231::F_0609C5BE, st231::F_0609C624)
void stg_0609C5BE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609C624) goto rerun;
    push_saves(c, st231::SAVES_0609B406);
    c->r[14] = c->r[4];
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        const uint32_t to = mode == 26   ? img(m, st231::F_0609B6EC)
                            : mode == 27 ? img(m, st231::F_0609B714)
                            : mode == 28 ? img(m, st231::F_0609BD80)
                            : mode == 29 ? img(m, st231::F_0609B736)
                            : mode == 30 ? img(m, st231::F_0609B958)
                            : mode == 31 ? img(m, st231::F_0609BB74)
                            : mode == 32 ? img(m, st231::F_0609BCD4)
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, img(m, 0x0609C622u));
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609C558), img(m, 0x0609C632u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609B406);
    RTS(c);
}
