// What the computer controls of the stage kinds A and B share: the control task's body past its pushes
// (with each kind's return points and attack choice), the first steps of their attack choices, and the
// record tests and flag offsets of the choices.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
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
// past its nearest-opponent search (R0 = the opponent).
enum kind_control_from : int { KC_TOP, KC_STATE, KC_WAITING, KC_REPICKED, KC_NEAREST };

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

// The decision of the fighter kinds A and B: its saves (then 8 bytes: down-toward, toward), whether the
// even answers past 32.0 pass the difficulty gate, and its return points: the roll, the distances X,
// height and depth, the jump draw, the odd/even draw, the three gates' draws and the turn.
struct fighter_decision {
    const sh2_saves *saves;
    bool gated;
    uint32_t ret[10];
};
// Where it is joined: the start; the roll's call (R14 = A, R13 = O, R3 = the roll routine); the
// toward-and-4 answer (R1 = toward); the even answers from 32.0 on; the newly pressed word 1 (R0 =
// its offset) or 4 (R0 = the held word's offset) before the turn. Inside R14 = A, R13 = O, R12 = dx,
// R10 = dy, R8 = 1, R9 = 4, R11 = the turn routine, the locals pushed.
enum fighter_decide_from : int { FD_TOP, FD_ROLL, FD_TOWARD_4, FD_EVEN_64, FD_PRESSED_1, FD_PRESSED_4 };
void fighter_decide(sh2_ctx *c, const fighter_decision &d, int from);
