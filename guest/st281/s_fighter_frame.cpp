// The fighter kind's motion step (two screen-shake cues, its motion modes 26 to 30, the common modes in
// GAME.BIN, then the input dispatcher again when the re-run flag asks) and its reaction step (action 192
// from a knock-back, its own reaction 184, every other one GAME.BIN's). The recogniser, the input
// dispatcher and the setters are held bodies.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum motion_entry : uint32_t {
    M_HEAD = 0x060A1610u,     // R14 pushed, R0 = 86, R2 = 161
    M_SAVE_PR = 0x060A1616u,  // R14 = R4, PR pushed, step 1
    M_SECOND = 0x060A1646u,   // R14 = the actor, R2 = 168, R3 = the action byte: step 2 on
    M_MODE_29 = 0x060A169Cu,  // mode 29's routine, then the re-run check
};

enum reaction_entry : uint32_t {
    R_HEAD = 0x060A16E0u,
    R_SIGN = 0x060A16FCu,  // R2 = the longword +148, R14 = the actor, R14 and PR pushed
};

}  // namespace

// 060A1610: R4 = the actor. 060A1616, 060A1646 and 060A169C are points of it (above).
SH2_INNER(st281_fighter_motion, 0x060A1610u, 0x060A1616u, 0x060A1646u, 0x060A169Cu)
void st281_fighter_motion(sh2_ctx *c, uint32_t entry) {
    uint32_t to = 0, ret = 0;
    switch (entry) {
    case M_SECOND: goto second;
    case M_MODE_29: goto mode_29;
    case M_SAVE_PR: goto save_pr;
    default: break;
    }
    push(c, c->r[14]);
    c->r[0] = act::ACTION;
    c->r[2] = 161;
save_pr:
    c->r[14] = c->r[4];
    push_saves(c, st281::SAVES_060A1610, 1);
    // Action 161 at frame 4, tick 3: a shake of 8 for 16 frames.
    if (rd8(c->r[14] + c->r[0]) == c->r[2] && rd8(c->r[14] + act::FRAME) == 4 &&
        (int32_t)rds16(c->r[14] + act::FRAME_TIMER) == 3)
        GCALL_ARGS(c, game::F_0606F06C, 0x060A1640u, game::SHAKE, 8u, 16u);
    c->r[2] = 168;
    c->r[3] = rd8(c->r[14] + act::ACTION);
second:
    // Action 168 at frame 3, tick 7: the same shake.
    if (c->r[3] == c->r[2] && rd8(c->r[14] + act::FRAME) == 3 &&
        (int32_t)rds16(c->r[14] + act::FRAME_TIMER) == 7)
        GCALL_ARGS(c, game::F_0606F06C, 0x060A166Au, game::SHAKE, 8u, 16u);
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: to = st281::F_060A0AAE, ret = 0x060A1684u; break;
    case 27: to = st281::F_060A0B90, ret = 0x060A168Au; break;
    case 28: to = st281::F_060A0CAC, ret = 0x060A1690u; break;
    case 29: goto mode_29;
    case 30: to = st281::F_060A0EF4, ret = 0x060A1696u; break;
    default: to = game::F_0606943C, ret = 0x060A169Au; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    goto rerun;
mode_29:
    c->r[4] = c->r[14];
    GCALL(c, st281::F_060A0DDE, 0x060A16A2u);
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st281::F_060A15AC, 0x060A16C4u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st281::SAVES_060A1610);
    RTS(c);
}

// 060A16E0: R4 = the actor: in actions 96 to 98 a negative +148 with a newly pressed 0x0004 starts action
// 192; then reaction 184 is the kind's own setter (the frame popped), every other one GAME.BIN's through
// the tail 060A172C (PR popped here, R14 there). 060A16FC is the sign test (above).
SH2_INNER(st281_fighter_reaction, 0x060A16E0u, 0x060A16FCu)
void st281_fighter_reaction(sh2_ctx *c, uint32_t entry) {
    if (entry != R_SIGN) {
        push_saves(c, st281::SAVES_060A16E0);
        c->r[14] = c->r[4];
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a < 96 || a > 98) goto reaction;
        c->r[2] = rd32(c->r[14] + act::AX);
    }
    if ((int32_t)c->r[2] < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, 0x060A170Au, c->r[14]);
reaction:
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) == 184) {
        pop_saves(c, st281::SAVES_060A16E0);
        GJUMP(c, st281::F_060A0896);
        return;
    }
    c->pr = pop(c);
    GJUMP(c, st281::F_060A172C);
}
