// The first stage character's computer-control task (a control record, R4 = it): each frame its actor's
// pad words are cleared; from the standing start it steers toward a random target through GAME.BIN's
// input step and answers the nearest opponent with the stage's control step and GAME.BIN's guard
// reaction; the task ends once its actor is gone. Frame R14, R13, R12, PR: R14 = the record, R13 = its
// actor, R12 = 0. The state store and the target pick with the frame's steps follow (0609BB8A, 0609BBBA);
// the ending is the stage's routine before them (run where it lies). The return points of the calls are
// chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DRIVING = 16, ENDING = 48;

void task_done(sh2_ctx *c) {
    pop_saves(c, st211::SAVES_0609BB0A);
    RTS(c);
}

}  // namespace

// 0609BB0A: the task, R4 = the record. 0609BB1C: past the frame, R0 = the state, R4 = 48, R13 = the
// actor, R14 = the record.
SH2_INNER(st211_char_a_control, 0x0609BB0Au, 0x0609BB1Cu)
void st211_char_a_control(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609BB1Cu) {
        push_saves(c, st211::SAVES_0609BB0A);
        c->r[14] = c->r[4];
        c->r[13] = rd32(c->r[14] + ctl::ACTOR);
        c->r[4] = ENDING;
        c->r[0] = rd16(c->r[14] + ctl::STATE);
    }
    c->r[12] = 0;
    if ((c->r[0] & 0xFFFFu) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        // Once the actor has started: standing in motion mode 2, still; then state 16 through the store.
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BB4Eu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        c->r[0] = DRIVING;
        GJUMP(c, st211::F_0609BB8A);
    case DRIVING:
        // The countdown run out: the pick of a new target, which goes on as below.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            c->r[2] = game::F_0606ECF2;
            GJUMP(c, st211::F_0609BBBA);
        }
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BB74u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BB7Cu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        GCALL_ARGS(c, st211::F_0609BC14, 0x0609BB86u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609BB0A);
        GJUMP(c, game::F_0606CBF8);
    default:
        // The ending: 48 becomes 49 and the record run is freed; 49 freed; other states return.
        c->t = rd16(c->r[14] + ctl::STATE) == ENDING;
        GJUMP(c, st211::F_0609BB5A);
    }
}

// 0609BB8A: the state store (R0 = the new state, R14 = the record, the frame pushed), then the return.
SH2_ENTRY void st211_0609BB8A(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    task_done(c);
}

// 0609BBBA: the pick of a new target through R2 (R13 = the actor, R14 = the record, the frame pushed) and a
// new countdown of 0 to 1279 frames, then the frame's steps: the movement toward the target, the nearest
// opponent, the attack decision and GAME.BIN's guard reaction by a jump. 0609BBE6: the decision call's
// delay slot (R4 = the record), then the guard reaction.
SH2_INNER(st211_char_a_control_step, st211::F_0609BBBA, 0x0609BBE6u)
void st211_char_a_control_step(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609BBE6u) {
        GCALL_ARGS(c, c->r[2], 0x0609BBC2u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609BBCAu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BBD6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BBDEu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        GCALL_ARGS(c, st211::F_0609BC14, 0x0609BBE8u, c->r[14]);
    }
    c->r[4] = c->r[14];
    pop_saves(c, st211::SAVES_0609BB0A);
    GJUMP(c, game::F_0606CBF8);
}
