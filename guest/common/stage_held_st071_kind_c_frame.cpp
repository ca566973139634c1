// ST071.BIN's kind C fighter's hooks in the actor routine, written once against ST071.BIN's addresses for
// the stages that hold the kind at a shift (ST152.BIN's character B, 0x2694 lower): the reaction step
// (with the kind's action 184 setter, which only it enters) and the command recognisers once a frame, the
// input checks and the motion step once a sub-step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void vs_060A5FAE(sh2_ctx *c);  // the end of reaction 184 under the setter's frame

namespace {

const sh2_saves &S = st071::SAVES_0609CD76;

// 0609CE14: action 184 back on the floor (mode 2): the reset and the clear, then the action, the mode,
// the height = the floor, the stance 0 and the carried speed 0.
void set_184(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609CE1Eu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609CE26u));
    vs_060A5FAE(c);
}

enum reaction_from : int { RE_TOP, RE_RANGE, RE_BUTTON };

// The reaction step: the quick recovery from actions 96 to 98 (a negative +148 and a new press of
// 0x0004), then reaction 184 (the kind's own setter) or GAME.BIN's reaction service. RE_RANGE enters
// past the first range test (R14 = the actor, R4 = the action, T = it is 96 or more), RE_BUTTON at the
// recovery's button test (T = +148 is not negative).
void reaction(sh2_ctx *c, const sh2_reloc *m, reaction_from e) {
    if (e == RE_RANGE) goto range;
    if (e == RE_BUTTON) goto button;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->t = c->r[4] >= 96;
range:
    if (!c->t || (int32_t)c->r[4] >= 99) goto pending;
    c->t = (int32_t)rd32(c->r[14] + act::AX) >= 0;
button:
    if (!c->t && (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609DB30u));
    }
pending:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 184) return set_184(c, m);
    GJUMP(c, game::F_06069540);
}

// The re-run test with R0 = the re-run flag (signed byte), then the epilogue (R14 = the fighter).
void rerun_tail(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609DA3A), img(m, 0x0609DAF8u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609DB04 (canonical): the reaction step, R4 = the fighter. 0609DB14: past its first range test (the
// frame pushed, R14 = the fighter, R4 = its action, T = the action is 96 or more). 0609DB22: at the
// recovery's button test (T = +148 is not negative).
SH2_BODY(stg_0609DB04, st071::F_0609DB04, st071::F_0609DB14, st071::F_0609DB22)
void stg_0609DB04(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    reaction(c, m, entry == st071::F_0609DB14 ? RE_RANGE : entry == st071::F_0609DB22 ? RE_BUTTON : RE_TOP);
}

// 0609D592 (canonical): the command recognisers: GAME.BIN's standard slots, then slots 8 to 11.
SH2_BODY(stg_0609D592, st071::F_0609D592)
void stg_0609D592(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st071::SAVES_0609D592);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609D59Cu));
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D5A6u), c->r[14], game::CMD_A_SLOT8, 8u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D5B0u), c->r[14], game::KIND_A_SLOT8, 9u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D5BAu), c->r[14], game::KIND_A_SLOT12, 10u);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D5C0u), c->r[14], game::KIND_A_SLOT13, 11u);
    pop_saves(c, st071::SAVES_0609D592);
    RTS(c);
}

// 0609DA3A (canonical): the input checks: nothing while a reaction is pending; else the choosers the
// check flags select, the special commands before the ground attacks.
SH2_BODY(stg_0609DA3A, st071::F_0609DA3A)
void stg_0609DA3A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609D61C), img(m, 0x0609DA56u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609D936), img(m, 0x0609DA66u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609D792), img(m, 0x0609DA7Au));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st071::F_0609D8D8), img(m, 0x0609DA8Eu));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609DAA6 (canonical): the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the
// others; then the input checks again when the re-run flag is 1. 0609DAD0: after a mode's call (the
// frame pushed, R14 = the fighter); 0609DAF0: the re-run test on R0.
SH2_BODY(stg_0609DAA6, st071::F_0609DAA6, st071::F_0609DAD0, st071::F_0609DAF0)
void stg_0609DAA6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st071::F_0609DAF0) return rerun_tail(c, m);  // the selector is compared unmapped
    if (entry != st071::F_0609DAD0) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        c->r[3] = mode == 26   ? img(m, st071::F_0609CF6E)
                  : mode == 27 ? img(m, st071::F_0609D0EC)
                  : mode == 28 ? img(m, st071::F_0609D1E4)
                  : mode == 29 ? img(m, st071::F_0609D432)
                               : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], img(m, 0x0609DAD0u));
    }
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::RERUN);
    rerun_tail(c, m);
}
