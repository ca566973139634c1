// Actor kind A's per-frame hooks and action entries: its set-up and reaction step (the same code as
// another stage's kind), the recognisers (GAME.BIN's common ones, then the kind's slots 8 to 11, 16 and
// 17), the check routine (one reaction per check-flag bit while no reaction is pending), the motion step
// (its own modes 26 and 27, GAME.BIN's for the others) and the entries that start its own actions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/s_kind_ab.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 0609C808: the set-up; 0609D10C: the reaction step (GAME.BIN's switch on the pending reaction);
// 0609D04C: R0 = 0 and return.
SH2_SAME(0x0609C808, st021_0609E050)
SH2_SAME(0x0609D04C, m_0krnl_06016810)
SH2_SAME(0x0609D10C, st021_0609E954)

namespace {

constexpr uint32_t KEEP = STAGE_KEEP;

// Actions 71 (mode 26) and 24 (mode 19, backing off at 5.0), nothing carried; 163 (mode 27) with the
// speed carried and the facing from the held pad.
constexpr stage_leaper_setter SET_71{0x0609C816u, false, 71,   26,    KEEP,  KEEP,
                                     KEEP,        KEEP,  true, false, false, false};
constexpr stage_leaper_setter SET_24{0x0609C842u, false, 24,   19,    0xFFFB0000u, KEEP,
                                     KEEP,        KEEP,  true, false, false,       false};
constexpr stage_leaper_setter SET_163{0x0609C874u, true, 163,   27,    KEEP,  KEEP,
                                      KEEP,        KEEP, false, false, false, true};

// The check routine from its bit-2 test: T = bit 2 clear; R14 = the actor, R14 and PR pushed.
void checks_rest(sh2_ctx *c) {
    if (!c->t) {
        GCALL_ARGS(c, st052::F_0609D010, 0x0609D08Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st052::F_0609CEB2, 0x0609D0A0u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st052::F_0609CF9E, 0x0609D0B4u, c->r[14]);
done:
    pop_saves(c, st052::SAVES_0609C816);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st052_0609C816(sh2_ctx *c) {
    kind_ab_set(c, SET_71, 0x0609C820u);
}
SH2_ENTRY void st052_0609C842(sh2_ctx *c) {
    kind_ab_set(c, SET_24, 0x0609C84Cu);
}
SH2_ENTRY void st052_0609C874(sh2_ctx *c) {
    kind_ab_set(c, SET_163, 0x0609C87Eu);
}

// 0609CD70: the command recognisers of actor R4.
SH2_ENTRY void st052_0609CD70(sh2_ctx *c) {
    static const kind_ab_slot SLOTS[] = {
        {game::KIND_A_SLOT10, 8, 0x0609CD84u}, {game::KIND_A_SLOT11, 9, 0x0609CD8Eu},
        {game::KIND_A_SLOT8, 10, 0x0609CD98u}, {game::CMD_A_SLOT11, 11, 0x0609CDA2u},
        {game::KIND_E_SLOT8, 16, 0x0609CDACu}, {game::KIND_E_SLOT9, 17, 0x0609CDB2u}};
    kind_ab_recognisers(c, 0x0609CD7Au, SLOTS, 6);
}

// 0609D068: the reactions that the check flags of actor R4 select, none while a reaction is pending.
SH2_ENTRY void st052_0609D068(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, st052::SAVES_0609C816);
        RTS(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st052::F_0609CDB6, 0x0609D080u, c->r[14]);
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x04u) == 0;
    checks_rest(c);
}
SH2_ENTRY void st052_0609D088(sh2_ctx *c) {
    checks_rest(c);
}

// 0609D0C6: the motion step: the kind's modes 26 and 27, GAME.BIN's for the others; then the asked-for
// second run of the check routine.
SH2_ENTRY void st052_0609D0C6(sh2_ctx *c) {
    static const kind_ab_mode MODES[] = {{26, st052::F_0609C8C8, 0x0609D0E2u},
                                         {27, st052::F_0609CB92, 0x0609D0EAu}};
    kind_ab_motion(c, {MODES, 2, 0x0609D0F2u, st052::F_0609D068, 0x0609D0FEu});
}
