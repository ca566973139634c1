// The second kind: another stage's kind held through the module's map (its setters, command recognisers,
// special-command and air checks, check dispatch, motion and reaction steps; bodies.inc), the routines
// it shares with other stages' code at its own addresses (the jump arc, the slide, the movement check
// and the checks' common end), and the two points this stage enters inside those: the slide past its
// facing test and the movement check past its jump test.
#include "guest/common/records.h"
#include "guest/common/stage_fighter_movement.h"
#include "guest/game/game.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_unit.h"

// 0609C8CC: motion mode 26, the jump arc and its landing.
SH2_SAME(0x0609C8CC, st081_0609CAAC)
// 0609C9E4: motion mode 27, the slide that slows down once past frame 10.
SH2_SAME(0x0609C9E4, st013_0609AE6C)
// 0609D196: the movement check (check A).
SH2_SAME(0x0609D196, st021_0609D522)
// 0609D718: the check dispatch's common end: R0 sign-extended, T = (R0 == 0), PR and R14 popped.
SH2_SAME(0x0609D718, st212_0609D718)
// 0609D2FA: the movement check's walk: R14 popped, then the routine at R3 (PR kept).
SH2_SAME(0x0609D2FA, vs_0609A572)
// 0609D5C0: the special-command check's exit after a started move: R0 = 1, the local word dropped, PR
// and R11 to R14 popped, return.
SH2_SAME(0x0609D5C0, vs_0609EAF2)

// 0609C624: the setter of action 24's last stores (R14 = the actor, R14 and PR pushed): the byte R3 at
// R14 + R0 (the stance), the X speed -6.0, the height speed -4.5 and the height acceleration 0.375; PR
// and R14 popped, return.
SH2_ENTRY void st212_0609C624(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr32(a + act::VX, 0xFFFA0000u);
    wr32(a + act::VHEIGHT, 0xFFFB8000u);
    wr32(a + act::AHEIGHT, 0x00006000u);
    pop_saves(c, st212::SAVES_0609C5D2);
    RTS(c);
}

// 0609CCB0: mode 28's exit (R14 = the actor, its frame R14, R13, R12, PR and MACL pushed; R0 = the
// animation's end byte): the frame popped, then standing by a jump with R4 = the actor (R14 as it was
// before the pops) when R0 is 1, else the return; R4 is written on the jump's path only.
SH2_ENTRY void st212_0609CCB0(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    pop_saves(c, st212::SAVES_0609CA48);
    if (c->r[0] == 1) {
        c->r[4] = a;
        GJUMP(c, game::F_0606AA00);
    }
    RTS(c);
}

// 0609C9FE: the slide where its facing branches join (R4 = the actor, R5 = the old X, R6 = the speed, T =
// the facing is 0): X stored, the speed slowed past frame 10 (never below 0), action 18 at the
// animation's end.
SH2_ENTRY void st212_0609C9FE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::X, c->t ? c->r[5] + c->r[6] : c->r[5] - c->r[6]);
    if (rd8(a + act::FRAME) > 10) {
        const uint32_t v = rd32(a + act::VX) + rd32(a + act::AX);
        wr32(a + act::VX, (int32_t)v < 0 ? 0u : v);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// 0609D1E8: the movement check past its jump test (R14 pushed; R4 = the actor, R5 = the held word, R14 =
// the action byte): the turns, the posture, the walk and its stop, by a tail jump to GAME.BIN's setter
// with R14 popped, or nothing.
SH2_ENTRY void st212_0609D1E8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t setter =
        stage_movement(a, c->r[14] & 0xFFu, c->r[5] & 0xFFFFu, (uint32_t)rds8(a + act::FACING), true, 4);
    stage_movement_leave(c, a, setter);
}
