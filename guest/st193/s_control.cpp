// The caster fighter's computer-control task (a control record, R4 = it): every frame its actor's pad
// words are cleared and written again, toward a random target through GAME.BIN's input step, then the
// caster's close-range decisions against the nearest opponent and GAME.BIN's guard reaction; the task
// frees itself once its actor is gone. Frame R14, R13, R12, PR; R14 = the record, R13 = its actor. Its
// states are the leaping fighter's task's (guest/common/stage_held_st193_control.cpp), with the caster's
// decisions; the return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st193_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ENDING = 48;

// The caster's task from its ending test's outcome on (R14 = the record, R13 = its actor, R12 = 0, the
// frame R14, R13, R12, PR built): `ending` when its actor is gone. Only as the last statement of an
// entry.
void caster_states(sh2_ctx *c, bool ending) {
    stage_st193_control_frame(c, &st193_reloc, ending, st193::F_0609E1FC, 0x0609E0C4u, 0x0609E17Au);
}

}  // namespace

// 0609E0C4: the caster fighter's task, a push chain: 0609E0C4 pushes R14 (R14 = the record), 0609E0C8
// R13 (R4 = 48 from here on), 0609E0CC R12, 0609E0CE PR (R13 = its actor, R12 = 0); 0609E0E8 is the
// ending test's last part, R1 = the actor's run length (the state below 48 and the actor's state below
// 2 already found).
SH2_INNER(st193_caster_control, 0x0609E0C4u, 0x0609E0C8u, 0x0609E0CCu, 0x0609E0CEu, 0x0609E0E8u)
void st193_caster_control(sh2_ctx *c, uint32_t e) {
    int k = 0;
    switch (e) {
    case 0x0609E0C8u: k = 1; break;
    case 0x0609E0CCu: k = 2; break;
    case 0x0609E0CEu: k = 3; break;
    case 0x0609E0E8u: return caster_states(c, (int16_t)c->r[1] == 0);
    default: break;
    }
    push_saves(c, st193::SAVES_0609B374, k);
    if (k == 0) c->r[14] = c->r[4];
    if (k <= 1) c->r[4] = ENDING;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] && rd16(c->r[13] + act::STATE) >= 2)
        return caster_states(c, true);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[13] + act::RUN);
    caster_states(c, rd16(c->r[14] + ctl::STATE) < c->r[4] && (int16_t)c->r[1] == 0);
}
