// The computer-control task of ST071.BIN's kind A, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST082.BIN's fighter kind 0x2FE8 higher, ST103.BIN's type A
// 0x4680 higher): the pad words cleared each frame (unless the kernel's event byte holds all input), a
// random target kept for a random time and approached by GAME.BIN's input step, the kind's move
// chooser against the nearest opponent, then GAME.BIN's guard reaction; the task frees itself once its
// fighter is gone.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

// Control states.
constexpr uint32_t START = 0, RUNNING = 16, GONE = 48, FREEING = 49;

}  // namespace

// 0609B6BC (canonical): the control task of record R4 (R14 = the record, R13 = its fighter, R12 = 0).
// 0609B6DC is its fighter's test past the state's (the state below 48, R4 = 48, T = the fighter's task
// state is 2 or more), 0609B704 its state dispatch (R0 = the state, T = state 0), 0609B744 the retarget timer
// of state 16 (T = the timer is above 0), 0609B782 state 16 past the retarget (T = no target), 0609B7B2 the
// end past PR's pop (R12 to R14 popped, the record freed by a tail call).
SH2_BODY(stg_0609B6BC, st071::F_0609B6BC, st071::F_0609B6DC, st071::F_0609B704, st071::F_0609B744,
         st071::F_0609B782, st071::F_0609B7B2)
void stg_0609B6BC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st071::SAVES_0609B6BC;
    if (entry == st071::F_0609B6DC) goto gone_test;
    if (entry == st071::F_0609B704) goto dispatch;
    if (entry == st071::F_0609B744) goto retarget;
    if (entry == st071::F_0609B782) goto after_retarget;
    if (entry == st071::F_0609B7B2) goto freed;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) >= GONE) goto running_input;
    c->r[4] = GONE;
    c->t = rd16(c->r[13] + act::STATE) >= 2;
gone_test:
    if (c->t || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, GONE);
    } else {
    running_input:
        if (rd8(k0::STORY_EVENT) != 0) goto leave;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->t = c->r[0] == START;
dispatch:
    if (c->t) {
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609B71Au), c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto leave;
    }
    switch (c->r[0]) {
    case RUNNING: break;
    case GONE: wr16(c->r[14] + ctl::STATE, FREEING); goto end;
    case FREEING: goto end;
    default: goto leave;
    }
    c->t = (int32_t)rds16(c->r[14] + ctl::RETARGET) > 0;
retarget:
    if (c->t) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609B758u), c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x0609B762u));
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
    c->t = rd32(c->r[14] + ctl::TARGET) == 0;
after_retarget:
    if (!c->t) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609B78Eu), c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609B796u), c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    GCALL_ARGS(c, img(m, st071::F_0609B7C8), img(m, 0x0609B7A0u), c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
end:
    c->pr = pop(c);
freed:
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609B7B2);
    GJUMP(c, k0::F_060093FA);
leave:
    pop_saves(c, S);
    RTS(c);
}
