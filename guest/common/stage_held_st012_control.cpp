// The control task of ST012.BIN's fighter kind (parameter block 06093F4C), written once against ST012.BIN's
// addresses for the stages that hold the kind at a shift: a stage sub-task that plays its actor through
// the actor's pad words (GAME.BIN's movement input, the kind's move choice, GAME.BIN's guard reaction) and
// frees itself when the actor goes away.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

namespace stg012 {
// The pad clearing (three stores of 0), then the dispatch; and the store of R0 as the state followed by
// the work of state 16 (both inside the frame: R14 = the record, R13 = the actor).
constexpr uint32_t F_0609AF20 = 0x0609AF20u;
constexpr uint32_t F_0609AF64 = 0x0609AF64u;
}  // namespace stg012

namespace {

// Control task states.
constexpr uint32_t WAITING = 0, ENGAGED = 0x10, ENDING = 0x30, FREEING = 0x31;
constexpr uint32_t RETARGET_MASK = 0x4FF;  // the retarget timer: 0-255 or 1024-1279 frames
const sh2_saves &S = st012::SAVES_0609AECA;

}  // namespace

// R4 = the control record; R14 = the record, R13 = the actor. 0609AED4: past the pushes, R14 = the record
// and R4 = 48. Inner entries, the frame pushed, R14 = the record, R13 = the actor: 0609AEDA the actor's
// liveness check (R4 = 48 as the head leaves it, not read again), 0609AF24 the dispatch on the state,
// 0609AF32 the states left once 0 and 16 are ruled out (R0 = the state, read again from the record, which
// holds it), 0609AF50 state 0, 0609AF82 state 16's countdown store (R0 = the new countdown, the count less 1
// or the draw masked), 0609AF96 state 16 from the nearest opponent's search on, 0609AFB4 state 48's end
// (the state 49 stored, then the free). 0609AF20: 4 bytes before the dispatch, inside the pad clearing:
// the clearing from its first store (stores of 0 again where the point lies past them), then the
// dispatch. 0609AF64: R0 stored as the state, then state 16's work from its countdown test.
SH2_BODY(stg_0609AECA, st012::F_0609AECA, st012::F_0609AED4, st012::F_0609AEDA, stg012::F_0609AF20,
         st012::F_0609AF24, st012::F_0609AF32, st012::F_0609AF50, stg012::F_0609AF64, st012::F_0609AF82,
         st012::F_0609AF96, st012::F_0609AFB4)
void stg_0609AECA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg012::F_0609AF20) goto pads;
    if (entry == stg012::F_0609AF64) {
        wr16(c->r[14] + tsk::STATE, c->r[0]);
        goto engaged;
    }
    if (entry == st012::F_0609AEDA) goto alive;
    if (entry == st012::F_0609AF24) goto dispatch;
    if (entry == st012::F_0609AF32) goto late_states;
    if (entry == st012::F_0609AF50) goto waiting;
    if (entry == st012::F_0609AF82) goto countdown_store;
    if (entry == st012::F_0609AF96) goto nearest;
    if (entry == st012::F_0609AFB4) goto ending;
    if (entry != st012::F_0609AED4) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[4] = ENDING;
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
alive:
    if (rd16(c->r[14] + tsk::STATE) < ENDING &&
        ((int32_t)rds16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
    pads:
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 0);
        wr16(c->r[13] + act::CHANGED, 0);
    }
dispatch:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case WAITING: goto waiting;
    case ENGAGED: goto engaged;
    default: break;
    }
late_states:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case ENDING: goto ending;
    case FREEING: goto freeing;
    default: goto done;
    }
waiting:
    if (rd16(c->r[13] + act::STATE) == 0) goto done;
    wr16(c->r[14] + ctl::RETARGET, 0);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609AF60u), c->r[13]);
    wr8(c->r[13] + act::ACTION, 0x10);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, 0);
    wr32(c->r[13] + act::VHEIGHT, 0);
    wr16(c->r[14] + tsk::STATE, ENGAGED);
    goto done;
engaged:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        c->r[0] = rd16(c->r[14] + ctl::RETARGET) - 1;
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609AF6Eu), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x0609AF78u));
        c->r[0] &= RETARGET_MASK;
    }
countdown_store:
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609AF90u), c->r[14]);
nearest:
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609AF9Eu), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, img(m, st012::F_0609AFF4), img(m, 0x0609AFA8u), c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
    return;
ending:
    wr16(c->r[14] + tsk::STATE, FREEING);
freeing:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
    return;
done:
    pop_saves(c, S);
    RTS(c);
}
