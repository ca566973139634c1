// What the computer controls of ST021.BIN's stage kinds A and B and of its fighters B and C share (and the
// stages that hold them): the control task's body past its pushes (with each kind's return points and
// attack choice), the first steps of their attack choices, and the record tests and flag offsets of the
// choices.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_decide.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

struct kind_control_points {
    uint32_t reset, retarget, random, approach, nearest, choice;  // return points of the calls
    uint32_t choice_routine;                                      // the kind's attack choice
    uint32_t steer = game::F_0606C70E;                            // steering toward the chosen target
    bool choice_last = false;    // the choice is tail-jumped to, no guard reaction after it
    uint8_t opening = 0;         // state 1: the action the actor opens with (0: state 1 does nothing)
    uint32_t opening_reset = 0;  // the return point of its reset (the clear's 6 past it)
};

// Where the control task is joined: past its pushes, at its store of the state, in its waiting state
// (T = the actor's task state is 0), past its re-pick (R0 = the opponent, R3 = the random routine),
// past its nearest-opponent search (R0 = the opponent), at its dispatch on the state (R0 = the state), at
// the running state's store of the new re-target timer (R0 = the timer).
enum kind_control_from : int { KC_TOP, KC_STATE, KC_WAITING, KC_REPICKED, KC_NEAREST, KC_STATES, KC_TIMER };

// R14 = the control record, R4 = 48 (the first ending state), the saves S pushed; past KC_TOP also
// R13 = the actor, R12 = 0.
void kind_control_task(sh2_ctx *c, const sh2_saves &S, const kind_control_points &p, int from = KC_TOP);

// The attack choices' first steps past `pushed` of their saves S: the frame's word, R14 = A (record +8),
// R13 = O (+16), R9 = 4, R10 = the turn routine, R11 = 1, the success roll, R12 = DX, R8 = DY, the depth
// test and the direction word toward O. False when the routine has ended: a callee ended elsewhere, or no
// attack this frame (the frame popped and returned). ret: the return points of the roll and the three
// distances.
bool kind_choice_start(sh2_ctx *c, const sh2_saves &S, int pushed, const uint32_t (&ret)[4]);

inline constexpr uint32_t kind_done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
inline bool kind_grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool kind_airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
