// Fighter kind B's computer control: the stage kinds' control task (opening with action 12 from its
// state 1) and the fighter kinds' decision without the difficulty gate.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/common/stage_kind_control.h"
#include "guest/st021/module.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 060A09B8: the control task of record R4 (R14 = the record, R13 = its actor, R12 = 0, R11 = 16).
SH2_ENTRY void st021_060A09B8(sh2_ctx *c) {
    static const kind_control_points P{0x060A0A0Au, 0x060A0A74u, 0x060A0A7Eu,       0x060A0A90u,
                                       0x060A0A9Au, 0x060A0AAAu, st021::F_060A0B1C, game::F_0606C70E,
                                       false,       12,          0x060A0A3Cu};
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

// 060A0B1C: the decision of record R4 against its nearest opponent; the others join it inside.
SH2_ENTRY void st021_060A0B1C(sh2_ctx *c) {
    stage_fighter_decide(c, &st021_reloc, DECISION, FD_TOP);
}
SH2_ENTRY void st021_060A0B34(sh2_ctx *c) {
    stage_fighter_decide(c, &st021_reloc, DECISION, FD_ROLL);
}
SH2_ENTRY void st021_060A0C7E(sh2_ctx *c) {
    stage_fighter_decide(c, &st021_reloc, DECISION, FD_PRESSED_1);
}
SH2_ENTRY void st021_060A0D06(sh2_ctx *c) {
    stage_fighter_decide(c, &st021_reloc, DECISION, FD_PRESSED_4);
}
