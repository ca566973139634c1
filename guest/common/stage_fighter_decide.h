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

namespace stg21fa {
// ST021.BIN's fighter kind A's computer control and its decision.
constexpr uint32_t F_0609F836 = 0x0609F836u;  // the control task
constexpr uint32_t F_0609F838 = 0x0609F838u;  // the control task past its push of R14
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // the turn to fight past its reset
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;  // the task's exit, the frame popped
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // the turn to fight's effect object from its colour on
constexpr uint32_t F_0609FD54 = 0x0609FD54u;  // the decision
constexpr uint32_t F_0609FDB8 = 0x0609FDB8u;  // the decision past its X comparison (R3 = toward)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // the decision's toward-and-4 answer (R1 = toward)
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the decision's even answers from 32.0 on
constexpr uint32_t F_0609FF70 = 0x0609FF70u;  // the decision's air rules with A on its floor
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;  // GAME.BIN: the second computer-control input step
constexpr uint32_t F_060776F8 = 0x060776F8u;  // GAME.BIN: the handler of the display object
constexpr sh2_saves SAVES_0609F836{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609FD54{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes
}  // namespace stg21fa

namespace stg21fb {
// ST021.BIN's fighter kind B's computer control and its decision.
constexpr uint32_t F_060A09B8 = 0x060A09B8u;  // the control task
constexpr uint32_t F_060A0B1C = 0x060A0B1Cu;  // the decision
constexpr uint32_t F_060A0B34 = 0x060A0B34u;  // the decision at its roll's call
constexpr uint32_t F_060A0C7E = 0x060A0C7Eu;  // the decision's newly pressed word 1 before the turn
constexpr uint32_t F_060A0D06 = 0x060A0D06u;  // the decision's newly pressed word 4 before the turn
constexpr sh2_saves SAVES_060A09B8{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_060A0B1C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes: down-toward, toward
}  // namespace stg21fb
