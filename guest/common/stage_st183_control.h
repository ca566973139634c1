// The simple computer-control task of ST183.BIN (guest/common/stage_held_st183_kind_a_control.cpp), one
// copy per fighter kind, each with its own close-range input choice and its own return points.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// One handler: its choice and the return points of its calls, canonical addresses through the map.
struct stage_st183_control_calls {
    uint32_t choice;
    uint32_t stand, target, draw, steer, nearest, chose;
};

// Where a handler is entered: the pushes of R14 (then R14 = R4), R13 (then R4 = 48), R12 and PR run on
// into each other; STAND_CALL is state 0's stand-up call (R3 = the reset, R12 = 0, R13 = the actor); the
// others lie further in, with the frame pushed.
enum stage_st183_control_from {
    ST183_PUSH_R14,
    ST183_PUSH_R13,
    ST183_PUSH_R12,
    ST183_PUSH_PR,
    ST183_STAND_CALL,
    ST183_DISPATCH,     // the state dispatch, R0 = the control state (the frame pushed, R12 = 0, R13 = the
                        // actor, R14 = the task)
    ST183_END_STEP,     // the end step: T set frees the task, T clear returns
    ST183_RUNNING,      // the running step, R0 = the re-target timer (sign-extended)
    ST183_SECOND_HALF,  // past the nearest opponent's search: R0 = it, T = (R0 == 0)
};

// The task R4 from `at`. Only as the last statement of an entry.
void stage_st183_control(sh2_ctx *c, const sh2_reloc *m, const stage_st183_control_calls &h,
                         stage_st183_control_from at);

// Further entries of kind A's close-range input choice (stg_0609E194), each with the choice's frame
// and registers (R14 = the actor, R12 = the opponent, R13 = 1; from the direction on R8 = dh, R9 = 128.0,
// R10 = the turn routine, R11 = dx) and what it expects besides.
namespace stg183 {
constexpr uint32_t F_0609E1AC = 0x0609E1ACu;  // the success roll's call (R3 = the roll, R12 = the opponent)
constexpr uint32_t F_0609E1C6 = 0x0609E1C6u;  // after the X distance, R0 = it
constexpr uint32_t F_0609E210 = 0x0609E210u;  // the far-depth draw's branch (T = the hit)
constexpr uint32_t F_0609E214 = 0x0609E214u;  // the far-depth slot 8 with 0x1000
constexpr uint32_t F_0609E2EA = 0x0609E2EAu;  // held M16[actor + R0] = R1 (418, 0), pressed 1, turn
constexpr uint32_t F_0609E340 = 0x0609E340u;  // M8[actor + R0] = 1 (R0 = 350), changed 1
constexpr uint32_t F_0609E370 = 0x0609E370u;  // the 1-in-16 test of R4 & R0 (15, the random number)
constexpr uint32_t F_0609E3D0 = 0x0609E3D0u;  // the points step: R1 = the points, R3 = 64
constexpr uint32_t F_0609E400 = 0x0609E400u;  // changed 0x1000 after slot 16/17
constexpr uint32_t F_0609E43A = 0x0609E43Au;  // the even draw's rules by dx
constexpr uint32_t F_0609E4D4 = 0x0609E4D4u;  // the slot 8 draw (dx below 384.0, points above 64)
constexpr uint32_t F_0609E4E0 = 0x0609E4E0u;  //   its test of R4 & R0 (15, the random number)
constexpr uint32_t F_0609E512 = 0x0609E512u;  // the slot 9 test, R0 = the masked draw
constexpr uint32_t F_0609E518 = 0x0609E518u;  // M8[actor + R0] = 1 (R0 = 326), changed 0x1000, turn
constexpr uint32_t F_0609E544 = 0x0609E544u;  // the close ground-to-air chance: R0 = 246, R2 = 64
constexpr uint32_t F_0609E546 = 0x0609E546u;  //   R1 = the points at actor + R0, compared with R2
constexpr uint32_t F_0609E56C = 0x0609E56Cu;  // the ground-to-air rules by distance
constexpr uint32_t F_0609E572 = 0x0609E572u;  //   their first row
constexpr uint32_t F_0609E5AC = 0x0609E5ACu;  //   their second row, then the height comparison
constexpr uint32_t F_0609E5E2 = 0x0609E5E2u;  // turn and end
constexpr uint32_t F_0609E5E8 = 0x0609E5E8u;  // from above, dx below R3 (96.0), then dh
constexpr uint32_t F_0609E5EC = 0x0609E5ECu;  // from above, dh below R3 (96.0)
constexpr uint32_t F_0609E618 = 0x0609E618u;  // from above: T = the first draw's hit
constexpr uint32_t F_0609E64E = 0x0609E64Eu;  // slot 14/15 by the facing at actor + R0 (187), changed 4
constexpr uint32_t F_0609E68A = 0x0609E68Au;  // the both-in-the-air test, R0 = 128 (the height)
constexpr uint32_t F_0609E692 = 0x0609E692u;  // the both-in-the-air rules
constexpr uint32_t F_0609E6C2 = 0x0609E6C2u;  //   their wider rows
constexpr uint32_t F_0609E6D4 = 0x0609E6D4u;  // pressed M16[actor + R0 + 2] = R2 (R0 = 418), turn
constexpr uint32_t F_0609E706 = 0x0609E706u;  // M8[actor + R0] = 1 (R0 = 350), changed 1
constexpr uint32_t F_0609E718 = 0x0609E718u;  // the far both-in-the-air chance (dx past 128.0)
}  // namespace stg183
