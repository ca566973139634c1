// The control task's body past its pushes and the attack choices' first steps, for ST021.BIN's computer
// controls and the stages that hold them (guest/common/stage_kind_control.h).
#include "guest/common/stage_kind_control.h"

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Control task states.
constexpr uint32_t START = 0, OPENING = 1, RUNNING = 16, ENDING = 48, FREEING = 49;

}  // namespace

// One pass runs the end test, the story event gate, the clearing of the pad words, then the
// dispatch on the state. The labels inside the blocks are the joins that `from` picks, so R12, R13
// and R14 must already hold what the skipped lines would have set.
void kind_control_task(sh2_ctx *c, const sh2_saves &S, const kind_control_points &p, int from) {
    switch (from) {
    case KC_STATE: goto store_state;
    case KC_WAITING: goto waiting;
    case KC_REPICKED: goto repicked;
    case KC_NEAREST: goto nearest;
    case KC_STATES: goto states;
    case KC_TIMER: goto timer;
    default: break;
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    // A state already at 48 or above is left alone, so 49 is not set back to 48. From state 16
    // with the actor's RUN at 0, 48 is stored, the dispatch turns it into 49, and the tail jump
    // follows in the same pass, without the story event test.
    if (rd16(c->r[14] + ctl::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
    store_state:
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto states;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
states:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case START:
        c->t = rd16(c->r[13] + act::STATE) == 0;
    waiting:
        if (c->t) goto done;
        // A zero timer makes the first running pass pick a target at once.
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, p.reset, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    case OPENING:
        if (p.opening == 0 || rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, p.opening_reset, c->r[13]);
        GCALL_ARGS(c, game::F_0606C612, p.opening_reset + 6u, c->r[13]);
        wr8(c->r[13] + act::ACTION, p.opening);
        wr8(c->r[13] + act::MOTION, 2);
        wr16(c->r[14] + ctl::STATE, RUNNING);
        goto done;
    case RUNNING:
        // A timer of 2 counts 1, then 0, and the third running pass picks again.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            c->r[0] = rd16(c->r[14] + ctl::RETARGET) - 1u;
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, p.retarget, c->r[13]);
            c->r[3] = k0::F_06012336;
        repicked:
            // Stored before the random call, which returns its own value in R0.
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, c->r[3], p.random);
            // The mask keeps bits 0 to 7 and bit 10, so the timer is 0 to 255 or 1024 to 1279:
            // 0x0500 gives 1024.
            c->r[0] &= 0x04FFu;
        }
    timer:
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, p.steer, p.approach, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, p.nearest, c->r[13]);
    nearest:
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        // The attack choice reads the opponent's position, so it must not run with 0.
        if (c->r[0] == 0) goto done;
        if (p.choice_last) {
            // R4 is loaded before the pop, which restores the caller's R14.
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, p.choice_routine);
        }
        GCALL_ARGS(c, p.choice_routine, p.choice, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// On true the saves and the stack word stay in place for the caller to release; on false both are
// already undone.
bool kind_choice_start(sh2_ctx *c, const sh2_saves &S, int pushed, const uint32_t (&ret)[4]) {
    push_saves(c, S, pushed);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606EF58, ret[0]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[1]);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[2]);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[3]);
    // A depth distance of exactly 0x100000 still attacks.
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    // Equal X gives 0x40.
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    return true;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    sh2_return(c);
    return false;
}
