// Kind B's computer-control task: each frame the actor's pad words cleared, then by the control state
// one of the three openings (standing, in the air at -128.0, leaving), the fight on the ground (the
// target's movement input, the attack choice and the guard reaction) or in the air (the steering), the
// leaving past the screen's left edge, or the end that frees the task. The return points of its calls
// are chosen inside the routine.
//
// Registers in the body: R13 = the control record, R14 = the actor, R8 = 16, R9 = 1, R10 = GAME.BIN's
// speed clear, R11 = its action reset, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
enum entry_point : uint32_t {
    E_LEAVE = 0x0609FAB8u,  // state 2's start past its test
    E_FIGHT = 0x0609FAF8u,  // the rest of state 16: T = 1 when there is no target
    E_AIR = 0x0609FB2Au,    // state 17
};
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
}  // namespace

SH2_INNER(st251_kind_b_control, 0x0609F9AEu, 0x0609F9B0u, 0x0609F9B2u, 0x0609F9B4u, 0x0609F9B8u, 0x0609F9BAu,
          0x0609F9BCu, 0x0609F9BEu, 0x0609F9C0u, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st251_kind_b_control(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t s = 0;
    int from = 0;  // the saves already pushed
    switch (entry) {
    case E_LEAVE: goto leave_start;
    case E_FIGHT: goto fight_rest;
    case E_AIR: goto air;
    case 0x0609F9B0u: from = 0; break;
    case 0x0609F9B2u: from = 1; break;
    case 0x0609F9B4u: from = 2; break;
    case 0x0609F9B8u: from = 3; break;
    case 0x0609F9BAu: from = 4; break;
    case 0x0609F9BCu: from = 5; break;
    case 0x0609F9BEu: from = 6; break;
    case 0x0609F9C0u: from = 7; break;
    default: r[3] = 48; break;  // 0609F9AE
    }
    push_saves(c, st251::SAVES_0609F9AE, from);
    if (from <= 2) r[13] = r[4];  // after R12's push
    r[8] = 16, r[9] = 1, r[10] = game::F_0606C612, r[11] = game::F_0606C5F0, r[12] = 0;
    r[14] = rd32(r[13] + ctl::ACTOR);
    s = rd16(r[13] + ctl::STATE);
    if (s < r[3] && (rd16(r[14] + act::STATE) >= 2 || rds16(r[14] + act::RUN) == 0))
        wr16(r[13] + ctl::STATE, s = 48);
    if (rds8(k0::STORY_EVENT) != 0) goto out;
    wr16(r[14] + act::HELD, r[12]);
    wr16(r[14] + act::PRESSED, r[12]);
    wr16(r[14] + act::CHANGED, r[12]);
    switch (s) {
    case 0:
        if (rds16(r[14] + act::STATE) == 0) goto out;
        wr16(r[13] + ctl::RETARGET, r[12]);
        r[4] = r[14];
        GCALL(c, r[11], 0x0609FA1Eu);
        wr8(r[14] + act::ACTION, r[8]);
        wr8(r[14] + act::MOTION, 2);
        wr32(r[14] + act::VX, r[12]);
        wr32(r[14] + act::VHEIGHT, r[12]);
        wr16(r[13] + ctl::STATE, r[8]);
        goto out;
    case 1:
        if (rds16(r[14] + act::STATE) == 0) goto out;
        wr16(r[13] + ctl::RETARGET, r[12]);
        r[4] = r[14];
        GCALL(c, r[11], 0x0609FA4Cu);
        r[4] = r[14];
        GCALL(c, r[10], 0x0609FA52u);
        wr8(r[14] + act::ACTION, 52);
        wr8(r[14] + act::MOTION, 37);
        wr8(r[14] + act::CROUCH, r[12]);
        wr32(r[14] + act::CARRY, r[12]);
        wr32(r[14] + act::HEIGHT, 0xFF800000u);
        wr16(r[13] + ctl::STATE, 17);
        goto out;
    case 2:
        if (rds16(r[14] + act::STATE) == 0) goto out;
        goto leave_start;
    case 16: goto fight;
    case 17: goto air;
    case 18: goto leaving;
    case 48: wr16(r[13] + ctl::STATE, 49); goto free_task;
    case 49: goto free_task;
    default: goto out;
    }

leave_start:
    wr16(r[13] + ctl::RETARGET, r[12]);
    r[4] = r[14];
    GCALL(c, r[11], 0x0609FAC0u);
    r[4] = r[14];
    GCALL(c, r[10], 0x0609FAC6u);
    wr8(r[14] + act::ACTION, 101);
    wr8(r[14] + act::MOTION, r[9]);
    wr16(r[13] + ctl::STATE, 18);
    goto out;

    // The fight on the ground.
fight:
    if ((int32_t)rds16(r[13] + ctl::RETARGET) > 0) {
        wr16(r[13] + ctl::RETARGET, rd16(r[13] + ctl::RETARGET) - 1);
    } else {
        r[4] = r[14];
        GCALL(c, game::F_0606ECF2, 0x0609FAE4u);
        wr32(r[13] + ctl::TARGET, r[0]);
        GRANDOM(c, 0x0609FAECu);
        wr16(r[13] + ctl::RETARGET, r[0] & 0x4FFu);
    }
    c->t = rd32(r[13] + ctl::TARGET) == 0;
fight_rest:
    if (!c->t) {
        r[4] = r[13];
        GCALL(c, game::F_0606C70E, 0x0609FB00u);
    }
    r[4] = r[14];
    GCALL(c, game::F_0606EA28, 0x0609FB08u);
    wr32(r[13] + ctl::OPPONENT, r[0]);
    if (r[0] != 0) {
        r[4] = r[13];
        GCALL(c, st251::F_0609FBEE, 0x0609FB14u);
        r[4] = r[13];
        GCALL(c, game::F_0606CBF8, 0x0609FB1Au);
    }
    if (airborne(r[14])) wr16(r[13] + ctl::STATE, 17);
    goto out;

    // The fight in the air.
air:
    r[4] = r[14];
    GCALL(c, game::F_0606EA28, 0x0609FB30u);
    wr32(r[13] + ctl::OPPONENT, r[0]);
    if (r[0] != 0) {
        r[4] = r[13];
        GCALL(c, st251::F_0609FD6A, 0x0609FB3Cu);
    }
    if (!airborne(r[14])) wr16(r[13] + ctl::STATE, r[8]);
    goto out;

    // Leaving toward -X, removed more than 128.0 past the screen's left edge.
leaving:
    if (rd8(r[14] + act::ACTION) == 101) wr8(r[14] + act::MOTION, r[9]);
    if (rd8(r[14] + act::ACTION) == 16 || rd8(r[14] + act::ACTION) == 107) {
        r[4] = r[14];
        GCALL(c, r[11], 0x0609FB5Au);
        r[4] = r[14];
        GCALL(c, r[10], 0x0609FB60u);
        wr8(r[14] + act::ACTION, 101);
        wr8(r[14] + act::MOTION, r[9]);
    }
    if ((int32_t)rd32(r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u)) {
        wr16(r[13] + ctl::STATE, 48);
        wr16(r[14] + act::STATE, 2);
    }
    goto out;

free_task:
    r[4] = r[13];
    pop_saves(c, st251::SAVES_0609F9AE);
    GJUMP(c, k0::F_060093FA);

out:
    pop_saves(c, st251::SAVES_0609F9AE);
    RTS(c);
}
