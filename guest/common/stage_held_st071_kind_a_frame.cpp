// The frame steps of ST071.BIN's kind A, written once against ST071.BIN's addresses for the stages that
// hold the kind at a shift (ST082.BIN's fighter kind, 0x2FE8 higher): the reaction step (the
// pad-triggered action 192, then the pending reaction: 184 to the kind's own starter, the rest to
// GAME.BIN's), the input checks its check flags select (bit 0, then 2, 1 and 3, none while a reaction is
// pending) and the motion step (its own modes 26 to 29, GAME.BIN's common step for the others, then the
// asked-for re-run of the checks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHECKS_OFFSET = act::CHECKS;

void leave(sh2_ctx *c) {
    pop_saves(c, st071::SAVES_0609B5A4);
    RTS(c);
}

}  // namespace

// 0609B5A4 (canonical): the input checks of actor R4 by its check flags: bit 0 (its result unused), then
// bits 2 and 1 (either ends the sequence when it started an action) and bit 3, each bit read afresh.
// 0609B5C0 continues from the flags' second reading (R0 = 273, R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B5A4, st071::F_0609B5A4, st071::F_0609B5C0)
void stg_0609B5A4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609B5C0) goto bit2;
    push_saves(c, st071::SAVES_0609B5A4);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609B072), img(m, 0x0609B5B8u));
    }
    c->r[0] = CHECKS_OFFSET;
bit2:
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[3] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609B442), img(m, 0x0609B5C8u));
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609B222), img(m, 0x0609B5DCu));
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609B398), img(m, 0x0609B5F0u));
    }
    leave(c);
}

// 0609B5FE (canonical): the motion step of actor R4: modes 26 to 29 its own, GAME.BIN's common step for
// the others, every mode's routine returning to the re-run test at 0609B63A; then the checks again when
// the re-run flag is 1, and the flag cleared. 0609B604 is the mode dispatch past the pushes and 0609B63A
// the re-run test (R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B5FE, st071::F_0609B5FE, st071::F_0609B604, st071::F_0609B63A)
void stg_0609B5FE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609B63A) goto rerun;
    if (entry == st071::F_0609B5FE) {
        push_saves(c, st071::SAVES_0609B5A4);
        c->r[14] = c->r[4];
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = img(m, st071::F_0609A7A8); break;
    case 27: c->r[3] = img(m, st071::F_0609A8C0); break;
    case 28: c->r[3] = img(m, st071::F_0609A924); break;
    case 29: c->r[3] = img(m, st071::F_0609ABAC); break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609B63Au));
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609B5A4), img(m, 0x0609B646u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 0609B668 (canonical): the reaction step of actor R4: action 192 from actions 96 to 98 on a new 0x0004
// while the X acceleration is negative, then the pending reaction (184 to the kind's own starter) by a
// tail jump. 0609B6A8 is the hand-over to that starter (R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B668, st071::F_0609B668, st071::F_0609B6A8)
void stg_0609B668(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609B6A8) goto own;
    push_saves(c, st071::SAVES_0609B5A4);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, img(m, 0x0609B68Eu));
        }
    }
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) != 184) {
        pop_saves(c, st071::SAVES_0609B5A4);
        GJUMP(c, game::F_06069540);
    }
own:
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609B5A4);
    GJUMP(c, img(m, st071::F_0609A562));
}
