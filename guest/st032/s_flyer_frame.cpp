// The flying character's routines for the stage's actor routine: its button sequences, its action
// step (the point pairs, the action-192 rule, then the pending reaction), its re-run routine (the
// input routines its check byte selects) and its motion step (the hover, the flight, the common step
// for the rest).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A5FD2, vs_0609A572)

namespace {

constexpr uint32_t OWN_SEQUENCE = 0x06092CFEu, OWN_SLOT = 8;  // the character's own recogniser
constexpr uint32_t NONE = 9999;                               // a point pair's "none"

void sequences(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A5AFC);
    GCALL(c, game::F_0606CE6E, 0x060A5B04u);
    pop_saves(c, st032::SAVES_060A5AFC);
    c->r[5] = OWN_SEQUENCE;
    c->r[6] = OWN_SLOT;
    GJUMP(c, game::F_0606925C);
}

enum : uint32_t {
    // 060A5F62: the action step, R4 = the actor.
    ACT_START = 0x060A5F62u,
    // 060A5F6C: the action step from the point-pair resets (R14 = the actor, R2 = the kernel byte, R4 =
    // 9999).
    ACT_RESETS = 0x060A5F6Cu,
    // 060A5F9E: the action step's test of the acceleration and button 0x0004 (R14 = the actor, R0 = 148).
    ACT_FALL = 0x060A5F9Eu,
    // 060A5FBA: the action step's reaction dispatch (R14 = the actor, R0 = the reaction, R1 = 184).
    ACT_REACTION = 0x060A5FBAu,
};

}  // namespace

// R14 = the actor in every part; from 060A5F6C R2 = the kernel byte's address and R4 = 9999, from
// 060A5F9E R0 = the acceleration's offset, from 060A5FBA R0 = the pending reaction and R1 = 184.
SH2_INNER(st032_flyer_frame_action_step, 0x060A5F62u, 0x060A5F6Cu, 0x060A5F9Eu, 0x060A5FBAu)
void st032_flyer_frame_action_step(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case ACT_RESETS: goto resets;
    case ACT_FALL: goto fall;
    case ACT_REACTION: goto reaction;
    default: break;
    }
    push_saves(c, st032::SAVES_060A5F62);
    c->r[14] = c->r[4];
    c->r[2] = k0::STORY_PANELS;
    c->r[4] = NONE;
resets:
    if (rd8(c->r[2]) == 0) {
        wr16(c->r[14] + act::POINTS_MAX, c->r[4]);
        wr16(c->r[14] + act::POINTS, c->r[4]);
        wr16(c->r[14] + act::GAUGE_MAX, c->r[4]);
        wr16(c->r[14] + act::GAUGE, c->r[4]);
    }
    wr16(c->r[14] + act::STUN_MAX, c->r[4]);
    wr16(c->r[14] + act::STUN, c->r[4]);
    c->r[3] = rd8(c->r[14] + act::ACTION);
    if (c->r[3] < 96 || c->r[3] > 98) goto dispatch;
    c->r[0] = act::AX;
fall:
    if ((int32_t)rd32(c->r[14] + c->r[0]) < 0 && (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x060A5FB0u, c->r[14]);
dispatch:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[1] = 184;
reaction:
    c->r[4] = c->r[14];
    if (c->r[0] == c->r[1]) {
        pop_saves(c, st032::SAVES_060A5F62);
        GJUMP(c, st032::F_060A56DE);
    }
    c->pr = pop(c);
    c->r[3] = game::F_06069540;
    GJUMP(c, st032::F_060A5FD2);
}

// From 060A5ED8: R14 = the actor, R0 = the check byte's offset.
// 060A5EAA: the re-run routine, R4 = the actor.
// 060A5ED8: the re-run routine's attack and airborne tests (R14 = the actor, R0 = 273).
SH2_INNER(st032_rerun, 0x060A5EAAu, 0x060A5ED8u)
void st032_rerun(sh2_ctx *c, uint32_t entry) {
    const bool at_attack = entry == 0x060A5ED8u;
    if (at_attack) goto attack;
    push_saves(c, st032::SAVES_060A5EAA);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st032::F_060A5B16, 0x060A5EC0u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st032::F_060A5E7E, 0x060A5ED0u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->r[0] = act::CHECKS;
attack:
    if (rd8(c->r[14] + c->r[0]) & 0x02u) {
        GCALL_ARGS(c, st032::F_060A5C92, 0x060A5EE4u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st032::F_060A5E0C, 0x060A5EF4u, c->r[14]);
leave:
    pop_saves(c, st032::SAVES_060A5EAA);
    RTS(c);
}

// From 060A5F3A: R14 = the actor, at the call of mode 27.
// 060A5F1C: the motion step, R4 = the actor.
// 060A5F3A: the motion step from the call of mode 27 on (R14 = the actor).
SH2_INNER(st032_motion_step, 0x060A5F1Cu, 0x060A5F3Au)
void st032_motion_step(sh2_ctx *c, uint32_t entry) {
    const bool at_flight = entry == 0x060A5F3Au;
    if (at_flight) goto flight;
    push_saves(c, st032::SAVES_060A5F1C);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] == 26) {
        GCALL_ARGS(c, st032::F_060A578A, 0x060A5F36u, c->r[14]);
    } else if (c->r[0] == 27) {
    flight:
        GCALL_ARGS(c, st032::F_060A585A, 0x060A5F40u, c->r[14]);
    } else {
        GCALL_ARGS(c, game::F_0606943C, 0x060A5F4Au, c->r[14]);
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st032::F_060A5EAA, 0x060A5F56u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st032::SAVES_060A5F1C);
    RTS(c);
}

// 060A5AFC: the button sequences, R4 = the actor.
SH2_ENTRY void st032_060A5AFC(sh2_ctx *c) {
    sequences(c);
}
