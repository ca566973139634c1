// The close-range decision of ST021.BIN's fighter kinds A and B, which ST021.BIN runs for both kinds
// and ST161.BIN holds (its entering control's decision, 0x5930 lower): its saves, whether the even
// answers past 32.0 pass the difficulty gate, its return points, and the points it is joined at.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// Its saves (then 8 bytes: down-toward, toward), the gate, and its return points: the roll, the distances
// X, height and depth, the jump draw, the odd/even draw, the three gates' draws and the turn.
struct fighter_decision {
    const sh2_saves *saves;
    bool gated;
    uint32_t ret[10];
};
// Where it is joined: the start; the roll's call (R14 = A, R13 = O, R3 = the roll routine); past the X
// comparison (R3 = the direction toward O); the toward-and-4 answer (R1 = toward); the even answers from
// 32.0 on; the newly pressed word 1 (R0 = its offset) or 4 (R0 = the held word's offset) before the
// turn; the air rules with A found on its floor (the test of O in the air next). Inside R14 = A, R13 = O, R12
// = dx, R10 = dy, R8 = 1, R9 = 4, R11 = the turn routine, the locals pushed.
enum fighter_decide_from : int {
    FD_TOP,
    FD_ROLL,
    FD_COMPARED,
    FD_TOWARD_4,
    FD_EVEN_64,
    FD_PRESSED_1,
    FD_PRESSED_4,
    FD_AIR_STANDS
};
void stage_fighter_decide(sh2_ctx *c, const sh2_reloc *m, const fighter_decision &d, int from);
