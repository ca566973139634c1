// The stage's computer-control task (a control record, R4 = it): every frame its actor's pad words are
// cleared and written again, toward a random target through GAME.BIN's input step, then the close-range
// decisions against the nearest opponent and GAME.BIN's guard reaction; the task frees itself once its
// actor is gone. Frame R14, R13, R12, PR; R14 = the record, R13 = its actor. The return points of the
// calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48;

void done(sh2_ctx *c) {
    pop_saves(c, st193::SAVES_0609B374);
    RTS(c);
}

// The task from its ending test's outcome on (R14 = the record, R13 = its actor, R12 = 0, the frame R14,
// R13, R12, PR built): `ending` when its actor is gone. `close` is the kind's close-range decision
// routine; `at` the base of the chosen return points. Only as the last statement of an entry.
void control_states(sh2_ctx *c, bool ending, uint32_t close, uint32_t at) {
    if (ending) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) return done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        // Once the actor's own routine has started it: standing in motion mode 2, still, state 16.
        if (rd16(c->r[13] + act::STATE) == 0) return done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, at + 0x4Eu);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        return done(c);
    case RUNNING:
        // A random target every 0 to 255 or 1,024 to 1,279 frames, the input step toward it, then the
        // close-range decisions and the guard reaction against the nearest opponent.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, at + 0x7Au);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, at + 0x84u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, at + 0xA0u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, at + 0xA8u);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return done(c);
        c->r[4] = c->r[14];
        GCALL(c, close, at + 0xB6u);
        c->r[4] = c->r[14];
        pop_saves(c, st193::SAVES_0609B374);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1:
        c->r[4] = c->r[14];
        pop_saves(c, st193::SAVES_0609B374);
        GJUMP(c, k0::F_060093FA);
    default: return done(c);
    }
}

}  // namespace

// 0609B374: the leaping fighter's task.
SH2_ENTRY void st193_0609B374(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609B374);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    control_states(c,
                   rd16(c->r[14] + ctl::STATE) < ENDING &&
                       (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0),
                   st193::F_0609B480, 0x0609B374u);
}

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
    case 0x0609E0E8u: return control_states(c, (int16_t)c->r[1] == 0, st193::F_0609E1FC, 0x0609E0C4u);
    default: break;
    }
    push_saves(c, st193::SAVES_0609B374, k);
    if (k == 0) c->r[14] = c->r[4];
    if (k <= 1) c->r[4] = ENDING;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] && rd16(c->r[13] + act::STATE) >= 2)
        return control_states(c, true, st193::F_0609E1FC, 0x0609E0C4u);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[13] + act::RUN);
    control_states(c, rd16(c->r[14] + ctl::STATE) < c->r[4] && (int16_t)c->r[1] == 0, st193::F_0609E1FC,
                   0x0609E0C4u);
}
