// The two last steps of the other character's attack decision (kind A's input step, checks and action
// setters are held from guest/common).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BFF4 and 0609C058: the attack decision's last steps in its frame (R14 to R8, PR, two words below;
// R11 = the turn routine, R13 = the opponent, R14 = the actor): 0609C058 first presses 4 with nothing
// held; then the turn toward the opponent and the decision's frame dropped.
SH2_INNER(st251_decision_turn, st251::F_0609BFF4, 0x0609C058u)
void st251_decision_turn(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609C058u) {
        wr16(r[14] + act::HELD, 0);
        wr16(r[14] + act::PRESSED, 4);
    }
    GCALL_ARGS(c, r[11], 0x0609C11Eu, r[14], r[13]);
    r[15] += 8;
    pop_saves(c, st251::SAVES_0609BE32);
    RTS(c);
}
