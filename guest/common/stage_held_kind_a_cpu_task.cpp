// ST021.BIN's kind A's computer-control task, written once against ST021.BIN's addresses for the stages
// that hold the kind's task at a shift (ST081.BIN's fighter B 0x1AC lower, ST122.BIN's kind A 0x14D4
// higher, ST212.BIN's second kind 0x38C lower, ST112.BIN's charge fighter 0x1EAC higher, ST153.BIN's
// control task C 0x22B4 lower): the actor's pad words cleared every frame outside events, a random target
// kept for a random time and GAME.BIN's approach toward it, the stage's attack choice (each holder's own,
// called at the map's address) against the nearest opponent, GAME.BIN's guard reaction last; the task
// frees itself once the actor is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// Past the call of the attack choice (0609DC4C): the frame popped, then GAME.BIN's guard reaction by a
// tail jump; the holders that name that point run it at their own addresses.
void st112_0609FAF8(sh2_ctx *c);

namespace {

// Control task states.
constexpr uint32_t WAITING = 0, RUNNING = 16, ENDING = 48, ENDED = 49;

}  // namespace

// 0609DB6C (canonical): the task of control record R4 (R14 = the record, R13 = its actor, R12 = 0): the
// end test (state 48 once the actor is being removed or freed, skipping the event test), the pads cleared
// outside events, then the state: 0 waits for the actor's set-up, 16 renews a random target after a random
// time, steers toward it, runs the attack choice against the nearest opponent and the guard reaction; 48
// and 49 free the task. Entered inside its frame at the end test (R0 = the state, R4 = 48), the event test
// (R3 = the event byte), the state dispatch (R0 = the state), the start of control (R3 = the action
// reset), past the reset's action store (R3 = 2, R4 = 16) and at the running state's store of the new
// re-target timer (R0 = the timer).
SH2_BODY(stg_0609DB6C, st021::F_0609DB6C, st021::F_0609DB7E, st021::F_0609DB9C, st021::F_0609DBB2,
         st021::F_0609DBCE, st021::F_0609DBDE, st021::F_0609DC2C)
void stg_0609DB6C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609DB6C;
    if (entry == st021::F_0609DB7E) goto end_test;
    if (entry == st021::F_0609DB9C) goto event_test;
    if (entry == st021::F_0609DBB2) goto dispatch;
    if (entry == st021::F_0609DBCE) goto start_control;
    if (entry == st021::F_0609DBDE) goto started;
    if (entry == st021::F_0609DC2C) goto timer;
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
        c->r[3] = game::F_0606C5F0;
    start_control:
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, c->r[3], img(m, 0x0609DBD6u));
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
            c->r[0] = rd16(c->r[14] + ctl::RETARGET) - 1u;
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609DBF2u), c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x0609DBFCu));
            c->r[0] &= 0x04FFu;
        }
    timer:
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609DC3Au), c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609DC44u), c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) goto done;
        GCALL_ARGS(c, img(m, st021::F_0609DC78), img(m, 0x0609DC4Cu), c->r[14]);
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
