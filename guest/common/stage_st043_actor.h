// ST043.BIN's actor routine past its shared pieces (guest/common/stage_st043.cpp): the state dispatch,
// the set-up by kind, the running frame's upkeep, the reaction case, the sub-step loop with its motion
// case, the frame step and the loop's exit. Stages that hold the routine's code at the same addresses
// run it with their own kind tables: each keeps its tables and its entries, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// A stage's kind tables as its code holds them, and the routine that stands in where the stage's own
// code has none (the interpreted code past the stage's translated entries).
struct stage_st043_tables : stage_kind_tables {
    uint32_t empty;
};

// Entry points of the routine: the guest address each stage enters it at.
enum stage_st043_entry : uint32_t {
    STAGE_ST043_START = 0x060981F4u,       // the handler, R4 = the actor
    STAGE_ST043_STATES = 0x0609820Cu,      // the task state's dispatch (R4 = the held byte's address)
    STAGE_ST043_SETUP = 0x06098276u,       // the set-up by kind, R4 = the resource directory
    STAGE_ST043_SETUP_578 = 0x06098524u,   // set-up case 578 from the delay slot before it
    STAGE_ST043_LOOP_STAT = 0x06098DB8u,   // the loop top with the threshold by the actor's speed
    STAGE_ST043_ACTION = 0x06098DF2u,      // a sub-step's timers, check flags and motion case
    STAGE_ST043_DISPATCH = 0x06098E24u,    // the motion table's read for the kind in R0
    STAGE_ST043_ARM_END = 0x06098F14u,     // the end of a motion case (also 060990EC, 060991FC)
    STAGE_ST043_ARM_296 = 0x06098F5Eu,     // motion case 296's second call
    STAGE_ST043_ARM_376 = 0x06098FA8u,     // motion case 376: both calls
    STAGE_ST043_ARM_576 = 0x06099074u,     // motion case 576 from its first call's delay slot
    STAGE_ST043_ARM_R4 = 0x060990AAu,      // a motion case's last delay slot (also 060991CA)
    STAGE_ST043_ARM_752 = 0x06099126u,     // motion case 752's second call
    STAGE_ST043_ARM_864 = 0x06099190u,     // motion case 864: both calls
    STAGE_ST043_ARM_864_R4 = 0x06099194u,  // motion case 864 from its first call's delay slot
    STAGE_ST043_ARM_1024 = 0x06099236u,    // motion case 1024's second call
    STAGE_ST043_CONTACT = 0x06099380u,     // the contact mark when the hit stop R2 is 0
    STAGE_ST043_MOVE = 0x060993B8u,        // the frame's movement, R2 added to the long at R14 + R0
};

// Runs the routine from entry e with the stage's tables t.
void stage_st043_actor_run(sh2_ctx *c, const stage_st043_tables &t, stage_st043_entry e);
