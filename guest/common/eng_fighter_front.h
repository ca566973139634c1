// The controller task that computer-played fighters of several kinds share (eng_fighter_fronts.cpp):
// one routine whose copies differ only in their addresses, each given as an `ffront::copy`: the decision
// routine, the return points of its calls and the entries other code names.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace ffront {

// The points of the routine an entry may start at.
enum point {
    P_START,         // the head: the frame, R14, R13, R4 = 48
    P_STATE,         // R0 = the state word, sign-extended
    P_STATE_MASK,    // R0 = R0 & 0xFFFF; T = (R0 >= R4)
    P_END_TEST,      // R12 = 0; T: the hold test, else the fighter's end tests
    P_GONE_STATE,    // the fighter's task state 2 or more: state 48
    P_GONE_RUN,      // the fighter's run freed: state 48; else the hold test
    P_HOLD_READ,     // R1 = the hold byte, T = (R1 == 0)
    P_HOLD,          // T clear: return; else the pad words cleared and state 0's wait
    P_SWITCH,        // the state switch on R0
    P_FREE_IF,       // T: free the record, else return
    P_STAND,         // +24 = R0, R3 = the action reset
    P_STAND_CALL,    // the call of R3 on the fighter
    P_STAND_ACTION,  // byte fighter + R0 = R4; R3 = 2, R0 = 263
    P_STAND_MODE,    // byte fighter + R0 = R3; long fighter + R0 - 127 = R12
    P_STAND_VY,      // long fighter + 140 = R12; state = R4; return
    P_ACTIVE,        // R0 = the countdown +24, sign-extended
    P_COUNT,         // the countdown test on R0
    P_PICK,          // a new random target
    P_TARGET,        // +12 = R0, the countdown reloaded
    P_TARGET_SLOT,   // +12 = R0 (the random draw's delay slot), R2 = 0x4FF: the countdown = R0 & R2
    P_COUNTDOWN,     // the countdown = R0 & R2, then the roam
    P_ROAM_ARG,      // R4 = R14, then the nearest opponent
    P_NEAREST,       // the nearest-opponent search
    P_DECIDE,        // +16 = R0; 0: return, else the decision
    P_DECIDE_T,      // +16 = R0; T (R0 was 0): return, else the decision
    P_GUARD,         // R4 = R14, PR popped
    P_GUARD_JUMP,    // R12, R13, R14 popped, the guard reaction's tail jump
    P_END48,         // state + 1, then the free
    P_FREE,          // R4 = R14
    P_FREE_POP,      // PR popped
    P_FREE_JUMP,     // R12, R13, R14 popped, the kernel's free
};

struct entry {
    uint32_t addr;
    point at;
};

// A copy: its decision routine, the return points of its calls and its entries.
struct copy {
    uint32_t decision;
    uint32_t reset_ret, pick_ret, random_ret, roam_ret, nearest_ret, decision_ret;
    entry entries[26];
};

}  // namespace ffront

// The controller of copy `k` from its entry `entry` (its head for a copy without inner entries).
void eng_fighter_front(sh2_ctx *c, const sh2_reloc *m, const ffront::copy &k, uint32_t entry);
