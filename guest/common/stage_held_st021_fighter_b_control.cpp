// ST021.BIN's fighter kind B's computer control, which ST081.BIN holds 0x1020 lower (its kind D's
// control): the stage kinds' control task (opening with action 12 from its state 1) and the fighter
// kinds' decision without the difficulty gate.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_decide.h"
#include "guest/common/stage_kind_control.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 060A09B8 (canonical): the control task of record R4 (R14 = the record, R13 = its actor, R12 = 0, R11 =
// 16).
SH2_BODY(stg_060A09B8, st021::F_060A09B8)
void stg_060A09B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const kind_control_points P{img(m, 0x060A0A0Au),
                                img(m, 0x060A0A74u),
                                img(m, 0x060A0A7Eu),
                                img(m, 0x060A0A90u),
                                img(m, 0x060A0A9Au),
                                img(m, 0x060A0AAAu),
                                img(m, st021::F_060A0B1C),
                                game::F_0606C70E,
                                false,
                                12,
                                img(m, 0x060A0A3Cu)};
    push_saves(c, st021::SAVES_060A09B8);
    c->r[14] = c->r[4];
    c->r[11] = 16;
    c->r[4] = 48;
    kind_control_task(c, st021::SAVES_060A09B8, P);
}

namespace {

const fighter_decision DECISION{
    &st021::SAVES_060A0B1C,
    false,
    {0x060A0B38u, 0x060A0B48u, 0x060A0B56u, 0x060A0B64u, 0x060A0BAAu, 0x060A0BD2u, 0, 0, 0, 0x060A0DC2u}};

}  // namespace

// 060A0B1C (canonical): the decision of record R4 against its nearest opponent; 060A0B34 at its roll's
// call, 060A0C7E and 060A0D06 at the newly pressed word 1 or 4 before the turn.
SH2_BODY(stg_060A0B1C, st021::F_060A0B1C, st021::F_060A0B34, st021::F_060A0C7E, st021::F_060A0D06)
void stg_060A0B1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st021::F_060A0B34) return stage_fighter_decide(c, m, DECISION, FD_ROLL);
    if (entry == st021::F_060A0C7E) return stage_fighter_decide(c, m, DECISION, FD_PRESSED_1);
    if (entry == st021::F_060A0D06) return stage_fighter_decide(c, m, DECISION, FD_PRESSED_4);
    stage_fighter_decide(c, m, DECISION, FD_TOP);
}
