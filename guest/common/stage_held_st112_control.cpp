// ST112.BIN's control task of its charge fighter, written once against its addresses for the stages that
// hold it (ST153.BIN 0x4160 lower): each holder's own input step is called at the map's address; the tail
// past it is ST112.BIN's plain body.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Past the call of the input step: the frame popped, then GAME.BIN's guard reaction by a tail jump.
void st112_0609FAF8(sh2_ctx *c);

namespace {

// Control task states.
constexpr uint32_t WAITING = 0, RUNNING = 16, ENDING = 48, ENDED = 49;

}  // namespace

// 0609FA18: the control task of record R4 (R14 = the record, R13 = its actor, R12 = 0): the end test (state
// 48 once the actor is being removed or freed, skipping the event test), the pads cleared outside events,
// then the state: 0 waits for the actor's set-up, 16 renews a random target after a random time, steers
// toward it, runs the stage's input step against the nearest opponent and the guard reaction; 48 and 49
// free the task. Entered inside its frame at the end test (R0 = the state, R4 = 48), the event test
// (R3 = the event byte), the state dispatch (R0 = the state), the start of control (R3 = the action
// reset) and past the reset's action store (R3 = 2, R4 = 16).
SH2_BODY(stg_0609FA18, stg112::F_0609FA18, stg112::F_0609FA2A, stg112::F_0609FA48, stg112::F_0609FA5E,
         stg112::F_0609FA7A, stg112::F_0609FA8A)
void stg_0609FA18(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = stg112::SAVES_0609FA18;
    if (entry == stg112::F_0609FA2A) goto end_test;
    if (entry == stg112::F_0609FA48) goto event_test;
    if (entry == stg112::F_0609FA5E) goto dispatch;
    if (entry == stg112::F_0609FA7A) goto start_control;
    if (entry == stg112::F_0609FA8A) goto started;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->r[4] = ENDING;
end_test:
    if (c->r[0] < c->r[4] && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        c->r[0] = c->r[4];
        goto dispatch;
    }
    c->r[3] = k0::STORY_EVENT;
event_test:
    if (rd8(c->r[3]) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
dispatch:
    switch (c->r[0]) {
    case WAITING:
        if (rds16(c->r[13] + act::STATE) == 0) goto done;
        c->r[3] = stg::F_0606C5F0;
    start_control:
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, c->r[3], img(m, 0x0609FA82u));
        c->r[4] = RUNNING;
        wr8(c->r[13] + act::ACTION, c->r[4]);
        c->r[3] = 2;
    started:
        wr8(c->r[13] + act::MOTION, c->r[3]);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto done;
    case RUNNING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, stg::F_0606ECF2, img(m, 0x0609FAA6u), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609FAAEu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, stg::F_0606C70E, img(m, 0x0609FAC6u), c->r[14]);
        GCALL_ARGS(c, stg::F_0606EA28, img(m, 0x0609FAD2u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, img(m, stg112::F_0609FB24), img(m, 0x0609FAF8u), c->r[14]);
        st112_0609FAF8(c);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDED); [[fallthrough]];
    case ENDED:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}
