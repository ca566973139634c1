// Entries of the gauge fighter that lie inside held code: the end of its movement check as this stage
// enters it on its own (the rest is the held movement check of ST043.BIN's type B: standing up, walking,
// stopping, else nothing), and the rotating shot burst's last delay slot.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

// 060A217C: R4 = the actor, R14 = its action, R5 = the held pad word, R6 = the facing, R7 = the held
// word's 0x0020; the check's R14 on the stack. Each start pops R14 and jumps to its setter, which returns
// to the check's caller.
SH2_ENTRY void st093_060A217C(sh2_ctx *c) {
    const uint32_t a = c->r[4], action = c->r[14], dir = c->r[5] & 0x00F0u;
    const int32_t low = rds8(a + act::CROUCH);
    uint32_t to = 0;
    if (action != 21 && low == 1 && c->r[7] == 0)
        to = game::F_0606AA84;
    else if ((action == 16 || action == 1) && low == 0 &&
             ((c->r[6] == 1 && dir == 0x0040u) || (c->r[6] == 0 && dir == 0x0080u)))
        to = game::F_0606AB1C;
    else if (action == 22 && dir == 0) {
        c->r[3] = game::F_0606AA00;
        GJUMP(c, st093::F_060A21DE);
    }
    pop_saves(c, st043::SAVES_060A368C);
    if (to == 0) {
        RTS(c);
        return;
    }
    GJUMP(c, to);
}

// 060A0C7E: the delay slot of the rotating shot burst's last jump: R14 popped, then on into the next
// routine, the rotating spray (060A0C80), as the code that follows it.
SH2_ENTRY void st093_060A0C7E(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    GJUMP(c, st093::F_060A0C80);
}
