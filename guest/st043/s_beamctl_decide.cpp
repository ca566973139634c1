// The charge-beam kind's close-range decision: from the distances to the nearest opponent, whether each
// of the two stands on its floor or is in the air, and random draws, the attack input the actor presses
// this frame (then GAME.BIN's turn toward the opponent), a jump toward the opponent, or a request for
// the kind's charged beam (a completed beam sequence and the pad bit its check wants).
//
// Registers from the choice of the toward bit on: R8 = 0, R9 = 96.0, R10 = 1, R11 = the turn routine
// (the absolute value while the distances are taken), R12 = |dX|, R13 = the opponent, R14 = the actor;
// the frame R14 to R8, PR, then |dY| (+0), the toward bit (+4) and the toward bit with down (+8).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

// 060A62E0: R14 popped, return (the same code as VS.BIN's).
SH2_SAME(0x060A62E0, vs_06092A9C)

namespace {

const sh2_saves &S = st043::SAVES_060A6048;
constexpr uint32_t LOCALS = 12;
constexpr uint32_t BEAM_RIGHT = act::COMMANDS + 4u * 16u + 2u;  // completed byte of sequence slot 16
constexpr uint32_t BEAM_LEFT = act::COMMANDS + 4u * 17u + 2u;   // completed byte of sequence slot 17

void done(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

// The turn toward the opponent once both pad words are written, then the end.
void turn(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[11], 0x060A61C6u, c->r[14], c->r[13]);
    done(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn(c);
}

inline bool on_ground(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
inline int32_t dy_of(sh2_ctx *c) {
    return (int32_t)rd32(c->r[15]);
}

enum heights_from : int { H_TOP, H_ANTI_AIR, H_BOTH_AIR, H_WINDOW };

// The height checks: an opponent in the air over the grounded actor (from H_ANTI_AIR: R3 = the dX
// bound of its second line), the actor higher than the opponent, both airborne with the actor lower
// (from H_BOTH_AIR: R0 = 120, R4 = the opponent's height, R5 = the actor's; from H_WINDOW: its second
// line).
void heights(sh2_ctx *c, int from) {
    const int32_t dx = (int32_t)c->r[12], dy = dy_of(c), near = (int32_t)c->r[9];
    switch (from) {
    case H_ANTI_AIR: goto anti_air;
    case H_BOTH_AIR: goto both_air;
    case H_WINDOW: goto window;
    default: break;
    }
    if (on_ground(c->r[14]) && airborne(c->r[13])) {
        if (dx < near && dy < near) return press(c, c->r[8], c->r[10]);
        c->r[3] = 0x00C00000;
    anti_air:
        if (dx < (int32_t)c->r[3] && dy < 0x00800000) return press(c, c->r[8], 4);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT) && dx < near &&
        dy < near)
        return press(c, c->r[8], c->r[10]);
    c->r[0] = act::FLOOR;
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    c->r[5] = rd32(c->r[14] + act::HEIGHT);
both_air:
    if (!((int32_t)c->r[5] < (int32_t)rd32(c->r[14] + c->r[0]) &&
          (int32_t)c->r[4] < (int32_t)rd32(c->r[13] + c->r[0]) && (int32_t)c->r[5] > (int32_t)c->r[4]))
        return done(c);
    if (dx < near && dy < near) return press(c, c->r[8], c->r[10]);
window:
    if (dx < 0x00C00000 && dy < 0x00800000) return press(c, c->r[8], 4);
    done(c);
}

// The beam request (T = dX of 512.0 or more: none): with more than 64 gauge points, 1 chance in 16.
void beam(sh2_ctx *c) {
    if (c->t) return heights(c, H_TOP);
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM(c, 0x060A618Eu);
        GABS(c, c->r[0] & 0x0Fu, 0x060A6198u);
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? BEAM_RIGHT : BEAM_LEFT), c->r[10]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            return done(c);
        }
    }
    heights(c, H_TOP);
}

// The press of the toward bit with the newly pressed word R2.
void press_toward(sh2_ctx *c) {
    press(c, rd32(c->r[15] + 4), c->r[2]);
}

// Group A (an odd draw) from dX of 40.0 on.
void group_a(sh2_ctx *c) {
    if ((int32_t)c->r[12] < (int32_t)c->r[9]) return press(c, c->r[8], c->r[10]);
    c->t = (int32_t)c->r[12] >= 0x02000000;
    beam(c);
}

// Group B (an even draw), T = dX of 40.0 or more.
void group_b(sh2_ctx *c) {
    if (!c->t) return press(c, c->r[8], 4);
    if ((int32_t)c->r[12] < 0x00400000) return press(c, rd32(c->r[15] + 8), c->r[10]);
    if (c->r[12] < 0x00C00000u) {
        c->r[2] = 4;
        return press_toward(c);
    }
    heights(c, H_TOP);
}

// The ground choice of two grounded actors.
void ground(sh2_ctx *c) {
    if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
        GRANDOM(c, 0x060A60F0u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return done(c);
        }
    }
    GRANDOM(c, 0x060A6114u);
    if ((c->r[0] & 1u) == 0) {
        c->t = (int32_t)c->r[12] >= 0x00280000;
        return group_b(c);
    }
    if ((int32_t)c->r[12] < 0x00280000) {
        c->r[2] = 4;
        return press_toward(c);
    }
    group_a(c);
}

// The opponent-on-the-ground test, the actor on the ground.
void opp_test(sh2_ctx *c) {
    if (on_ground(c->r[13])) return ground(c);
    heights(c, H_TOP);
}

// The toward bit (R0 = 124, the X offset) and the kept registers.
void toward(sh2_ctx *c) {
    const bool right = (int32_t)rd32(c->r[14] + c->r[0]) >= (int32_t)rd32(c->r[13] + c->r[0]);
    wr32(c->r[15] + 4, right ? 0x0040u : 0x0080u);
    wr32(c->r[15] + 8, right ? 0x0060u : 0x00A0u);
    c->r[8] = 0;
    c->r[9] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    if (on_ground(c->r[14])) return opp_test(c);
    heights(c, H_TOP);
}

// Past the success roll: the distances, the depth test.
void distances(sh2_ctx *c) {
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A6078u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A6086u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[11], 0x060A6094u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) return done(c);
    c->r[0] = act::X;
    toward(c);
}

void decide(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A6062u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return done(c);
    distances(c);
}

}  // namespace

// 060A6048: the close-range decision of control record R4 against its nearest opponent (+16).
SH2_ENTRY void st043_060A6048(sh2_ctx *c) {
    decide(c);
}
// 060A606E: past the success roll (R13 = the opponent, R14 = the actor, the frame).
SH2_ENTRY void st043_060A606E(sh2_ctx *c) {
    distances(c);
}
// 060A60A0: the choice of the toward bit (R0 = 124, R12 = |dX|, frame +0 = |dY|).
SH2_ENTRY void st043_060A60A0(sh2_ctx *c) {
    toward(c);
}
// 060A60D2: the opponent-on-the-ground test, the actor on the ground.
SH2_ENTRY void st043_060A60D2(sh2_ctx *c) {
    opp_test(c);
}
// 060A6104: the jump toward larger X (held word 0x90), then the end.
SH2_ENTRY void st043_060A6104(sh2_ctx *c) {
    wr16(c->r[14] + act::HELD, 0x0090);
    done(c);
}
// 060A6136: group A from dX of 40.0 on.
SH2_ENTRY void st043_060A6136(sh2_ctx *c) {
    group_a(c);
}
// 060A6178: the beam request (T = dX of 512.0 or more).
SH2_ENTRY void st043_060A6178(sh2_ctx *c) {
    beam(c);
}
// 060A61B4: group B (T = dX of 40.0 or more).
SH2_ENTRY void st043_060A61B4(sh2_ctx *c) {
    group_b(c);
}
// 060A61C0: the pad words written: the turn, then the end.
SH2_ENTRY void st043_060A61C0(sh2_ctx *c) {
    turn(c);
}
// 060A61E0: the press of the toward bit with R2.
SH2_ENTRY void st043_060A61E0(sh2_ctx *c) {
    press_toward(c);
}
// 060A621E: the anti-air choice's second line (R3 = its dX bound).
SH2_ENTRY void st043_060A621E(sh2_ctx *c) {
    heights(c, H_ANTI_AIR);
}
// 060A628A: the both-airborne choice (R0 = 120, R4 = the opponent's height, R5 = the actor's).
SH2_ENTRY void st043_060A628A(sh2_ctx *c) {
    heights(c, H_BOTH_AIR);
}
// 060A62B0: the 192.0/128.0 window of the both-airborne choice.
SH2_ENTRY void st043_060A62B0(sh2_ctx *c) {
    heights(c, H_WINDOW);
}
