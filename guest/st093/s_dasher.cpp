// The dashing fighter: ST051.BIN's fighter kind of parameter block 0609394C, held 0x9E4C higher (its
// setters, recognisers, command and ground-attack checks, motion step and reaction step: reloc.inc,
// bodies.inc). Its own here: the dash's rest from its second reset, the button check and the check routine;
// its motion modes 26 to 29, the sliding attack's tail and the movement check
// are other modules' plain code.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A3CDC, vs_0609B5F8)     // PR and R14 popped, on to the routine in R3
SH2_SAME(0x060A3D18, st011_0609AF40)  // motion mode 26
SH2_SAME(0x060A3D56, st021_0609F184)  // motion mode 27
SH2_SAME(0x060A3DC0, st021_0609F1BA)  // motion mode 28
SH2_SAME(0x060A3E22, st011_0609B04C)  // motion mode 29
SH2_SAME(0x060A3E82, st051_0609A036)  // the movement check
SH2_SAME(0x060A3F08, st051_0609A0BC)  // inside it: R14 popped, then its turn, walk and stand selection

namespace {

// The stores of the setters that return: action, motion mode, posture 0, then their own fields.
void stores(uint32_t a, uint8_t action, uint8_t motion) {
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, motion);
    wr8(a + act::CROUCH, 0);
}

}  // namespace

// 060A3B30: the dash's rest from its second reset (the model has no entry there), R14 = the actor, R14
// and PR pushed: the second reset, the stores of action 23 (mode 19, 4.0 along the facing).
SH2_ENTRY void st093_060A3B30(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A3B38u);
    stores(c->r[14], 23, 19);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A3B26);
    RTS(c);
}

// 060A419C: the button check: by the held 0x20 bit (kept in a stack word) and the pressed buttons;
// R0 = 1 when one started.
SH2_ENTRY void st093_060A419C(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A419C);
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + act::HELD));
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn;
    if ((rd32(c->r[15]) & 0x20u) != 0)
        fn = (p & 0x01u) ? game::F_0606B122 : (p & 0x04u) ? game::F_0606B0DE : 0;
    else
        fn = (p & 0x01u) ? game::F_0606B100 : (p & 0x04u) ? game::F_0606B0BC : 0;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, 0x060A41F0u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st093::SAVES_060A419C);
    RTS(c);
}

// 060A4258: the check routine: nothing with a reaction pending; while walking or dashing outside an event
// one draw in 2048 starts the random idle move instead of the checks; otherwise the checks of flag bits
// 0, 2, 1 and 3 in that order, bits 2 and 1 ending the run when one started a move.
SH2_ENTRY void st093_060A4258(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_060A3B26;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x060A4280u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st093::F_060A3B96);
        }
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A3E82, 0x060A42A0u);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A420E, 0x060A42B0u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A4018, 0x060A42C4u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st093::F_060A419C, 0x060A42D8u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
