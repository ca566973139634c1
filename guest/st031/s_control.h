// What the computer controls of the stage's own kinds share: the end test of the controlled actor with
// the clearing of its pad words, the handler's head of the three chasing controls (the take-over and the
// freeing), their re-pick of a target, and the record tests of the attack choices.
#pragma once
#include <stdint.h>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

// The first steps of a control handler, record R, actor A: below state 48 an actor that is gone (run
// length 0) or past running (task state 2 or more) ends the control (state 48, true: go to the state
// switch with the pad words untouched). Else false while the event byte holds the input (the handler
// returns), else the pad words cleared and true.
inline bool control_live(uint32_t r, uint32_t a, uint32_t zero) {
    if (rd16(r + tsk::STATE) < 48 && (rd16(a + act::STATE) >= 2 || rd16(a + act::RUN) == 0)) {
        wr16(r + tsk::STATE, 48);
        return true;
    }
    if (rd8(k0::STORY_EVENT) != 0) return false;
    wr16(a + act::HELD, zero);
    wr16(a + act::PRESSED, zero);
    wr16(a + act::CHANGED, zero);
    return true;
}

inline bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}

// The head of a chasing control's handler (R4 = the record): its pushes, R14 = the record, R13 = the
// actor, R12 = 0, the end test, then by state: 0 waits for the actor and takes it over (standing, mode
// 2, still; `reset` the return point of its reset), 48 and 49 free the record by a tail jump, others
// return. True in state 16 with the frame pushed: the running step follows. False when the handler has
// ended.
inline bool control_head(sh2_ctx *c, uint32_t reset) {
    const sh2_saves &S = st031::SAVES_0609BF1A;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (control_live(c->r[14], c->r[13], c->r[12])) {
        switch (rd16(c->r[14] + tsk::STATE)) {
        case 0:
            if (rd16(c->r[13] + act::STATE) == 0) break;
            wr16(c->r[14] + 24, c->r[12]);
            c->r[4] = c->r[13];
            GCALL_BOOL(c, game::F_0606C5F0, reset);
            wr8(c->r[13] + act::ACTION, 16);
            wr8(c->r[13] + act::MOTION, 2);
            wr32(c->r[13] + act::VX, c->r[12]);
            wr32(c->r[13] + act::VHEIGHT, c->r[12]);
            wr16(c->r[14] + tsk::STATE, 16);
            break;
        case 16: return true;
        case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
        case 49:
            c->r[4] = c->r[14];
            pop_saves(c, S);
            sh2_call(c, k0::F_060093FA);
            return false;
        default: break;
        }
    }
    pop_saves(c, S);
    sh2_return(c);
    return false;
}

// The running step's timer (record +24): counted down, or when it has run out a random opponent of the
// actor kept at record + `to` and a new delay of (random AND 0x4FF) frames. ret: the return points of
// the pick and of the random number. False when a callee ended elsewhere.
inline bool control_repick(sh2_ctx *c, uint32_t to, uint32_t ret_pick, uint32_t ret_random) {
    if ((int16_t)rd16(c->r[14] + 24) > 0) {
        wr16(c->r[14] + 24, rd16(c->r[14] + 24) - 1);
        return true;
    }
    c->r[4] = c->r[13];
    GCALL_BOOL(c, game::F_0606ECF2, ret_pick);
    wr32(c->r[14] + to, c->r[0]);
    GCALL_BOOL(c, k0::F_06012336, ret_random);
    wr16(c->r[14] + 24, c->r[0] & 0x4FFu);
    return true;
}
