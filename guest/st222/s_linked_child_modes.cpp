// The linked child's mode changes: the five mode resets (the motion cleared, the mode counter and the
// carried word 0, the mode, its approach accelerations, the stance byte and, but for mode 0, the sub-state
// 0), the two knock-back launches into mode 5 by the weight and the strength byte, and mode 5's flight.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STRENGTH = 276, ACCEL_X = 148, ACCEL_Y = 152, SPEED_X = 136, SPEED_Y = 140,
                   MODE_TIMER = 180, MOTION = 263, STANCE = 272;

const sh2_saves &S = st222::SAVES_060A19AA;
const sh2_saves &L = st222::SAVES_060A1AD2;

// The reset's stores after the clear, R0 stepping from 180 through 212, 263, 156, 152, 148, 272 and
// 282 (R14 = the child, R2 = the acceleration, R3 = the mode, R4 = 0), from the store `from` on; the
// mode-0 reset stops before the sub-state. Then PR and R14 popped, return.
enum step { S180, S212, S263, S156, S152, S148, S272, S282, S_END };
void reset_stores(sh2_ctx *c, int from, int last) {
    const uint32_t r = c->r[14];
    for (int k = from; k <= last; ++k) {
        switch (k) {
        case S180: wr16(r + c->r[0], c->r[4]); break;
        case S212: c->r[0] += 32, wr32(r + c->r[0], c->r[4]); break;
        case S263: c->r[0] += 51, wr8(r + c->r[0], c->r[3]); break;
        case S156:
        case S152:
        case S148: c->r[0] += k == S156 ? (uint32_t)-107 : (uint32_t)-4, wr32(r + c->r[0], c->r[2]); break;
        case S272: c->r[0] += 124, wr8(r + c->r[0], c->r[4]); break;
        case S282: c->r[0] += 10, wr8(r + c->r[0], c->r[4]); break;
        default: break;
        }
    }
    pop_saves(c, S);
    RTS(c);
}

// A reset from its start: R14 and PR pushed, the motion cleared, then the stores.
void reset(sh2_ctx *c, uint32_t mode, uint32_t accel, int last, uint32_t ret) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, ret, c->r[14]);
    c->r[0] = MODE_TIMER;
    c->r[2] = accel;
    c->r[3] = mode;
    c->r[4] = 0;
    reset_stores(c, S180, last);
}

// A launch: from its start or past some of its pushes, at the first division's call or past it
// (its delay slot: R0 = R5 taken as the first quotient), at the third division's call (R1 = the X
// acceleration; R0 = R6 as the first call's delay slot sets R0 = R5) or at its return (R0 = the third
// quotient). R14 = the child, R13 = 0, R3 = the division, R4 = 0x100, R5 = 6, R6 = 0x40; the second
// quotient kept in R7 across the third division. `pushed`: the saves (R14, R13, PR, MACL) on the stack
// already at the start.
enum launch_from { L_START, L_FIRST_CALL, L_PAST_FIRST, L_THIRD_CALL, L_PAST_THIRD };
void launch(sh2_ctx *c, launch_from from, int pushed, bool positive, uint32_t base) {
    uint32_t r = 0;
    if (from == L_FIRST_CALL) goto first_call;
    if (from == L_PAST_FIRST) goto past_first;
    if (from == L_THIRD_CALL) goto third_call;
    if (from == L_PAST_THIRD) goto past_third;
    push_saves(c, L, pushed);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, base + 0x0Cu, c->r[14]);
    c->r[13] = 0;
    wr16(c->r[14] + MODE_TIMER, c->r[13]);
    wr32(c->r[14] + 212, c->r[13]);
    GCALL_ARGS(c, game::F_0606B4B4, base + 0x1Au, c->r[14]);
    c->r[4] = 0x100;
    c->r[5] = 6;
    c->r[6] = 0x40;
    c->r[3] = k0::F_0601B6A0;
    c->r[1] = rd8(c->r[14] + STRENGTH) << 16;
first_call:
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], base + 0x34u);
    goto second;
past_first:
    c->r[0] = c->r[5];
second:
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], base + 0x3Cu);
    c->r[7] = c->r[0];
    c->r[1] = rd32(c->r[14] + ACCEL_X);
third_call:
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], base + (positive ? 0x60u : 0x62u));
past_third:
    c->macl = c->r[0] * c->r[7];
    wr32(c->r[14] + SPEED_X, positive ? c->macl : 0u - c->macl);

    // The height speed: the quotients again, then the height acceleration's share, always upward.
    c->r[1] = rd8(c->r[14] + STRENGTH) << 16;
    c->r[0] = c->r[5];
    GCALL(c, c->r[3], base + 0x6Eu);
    c->r[1] = c->r[0];
    c->r[0] = c->r[4];
    GCALL(c, c->r[3], base + 0x76u);
    c->r[7] = c->r[0];
    c->r[1] = rd32(c->r[14] + ACCEL_Y);
    c->r[0] = c->r[6];
    GCALL(c, c->r[3], base + 0x80u);
    c->macl = c->r[0] * c->r[7];
    r = c->r[14];
    wr32(r + SPEED_Y, 0u - c->macl);
    if (positive) wr32(r + ACCEL_X, 0u - rd32(r + ACCEL_X));
    wr8(r + MOTION, 5);
    wr8(r + STANCE, c->r[13]);
    pop_saves(c, L);
    RTS(c);
}

}  // namespace

// 060A19AA: mode 0, following the parent (the sub-state kept), R4 = the child.
SH2_ENTRY void st222_060A19AA(sh2_ctx *c) {
    reset(c, 0, 0x2000, S272, 0x060A19B6u);
}

// 060A19DA: mode 1. 060A19E6: past the clear (R0 = 180, R14 = the child). 060A19EE: the shared stores
// from +212 on (R0 = 180, R2 = the acceleration, R3 = the mode, R4 = 0).
SH2_INNER(st222_mode_1_reset, 0x060A19DAu, 0x060A19E6u, 0x060A19EEu)
void st222_mode_1_reset(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A19EEu) return reset_stores(c, S212, S282);
    if (e == 0x060A19E6u) {
        c->r[2] = 0x2000;
        c->r[3] = 1;
        c->r[4] = 0;
        return reset_stores(c, S180, S282);
    }
    reset(c, 1, 0x2000, S282, 0x060A19E6u);
}

// 060A1A10: mode 2. 060A1A1E: past the clear (R0 = 180, R4 = 0). 060A1A30: from +152 on (R0 = 156,
// R2 = the acceleration, R4 = 0).
SH2_INNER(st222_mode_2_reset, 0x060A1A10u, 0x060A1A1Eu, 0x060A1A30u)
void st222_mode_2_reset(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A1A30u) return reset_stores(c, S152, S282);
    if (e == 0x060A1A1Eu) {
        c->r[2] = 0x2000;
        c->r[3] = 2;
        return reset_stores(c, S180, S282);
    }
    reset(c, 2, 0x2000, S282, 0x060A1A1Cu);
}

// 060A1A46: mode 3. 060A1A62: from +156 on (R0 = 263, R2 = the acceleration, R4 = 0), the sub-state
// through the shared tail 060A1A74.
SH2_INNER(st222_mode_3_reset, 0x060A1A46u, 0x060A1A62u)
void st222_mode_3_reset(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A1A62u) return reset_stores(c, S156, S282);
    reset(c, 3, 0x2000, S282, 0x060A1A52u);
}

// 060A1A74: a shared tail: byte R14 + R0 = R4, then PR and R14 popped, return.
SH2_ENTRY void st222_060A1A74(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

// 060A1AA4: mode 4 at its clear's delay slot (R14 and PR pushed, R4 = the child): R14 = R4 and the
// stores at 0.5 a frame on each axis, without the clear.
SH2_ENTRY void st222_060A1AA4(sh2_ctx *c) {
    c->r[14] = c->r[4];
    c->r[0] = MODE_TIMER;
    c->r[2] = 0x8000;
    c->r[3] = 4;
    c->r[4] = 0;
    reset_stores(c, S180, S282);
}

// The mode-4 reset from its start (reached only by the end of mode 0): R14 and PR pushed, the motion
// cleared, the stores at 0.5 a frame on each axis; R4 = the child.
void st222_enter_mode_4(sh2_ctx *c) {
    reset(c, 4, 0x8000, S282, 0x060A1AA6u);
}

// 060A1AD2: the knock-back toward negative X (an even reaction), R4 = the child. 060A1AD4: past the push
// of R14. 060A1B04: the first division's delay slot (R0 = R5 as its quotient). 060A1B34: the third
// division's return, R0 = its quotient; the second quotient in R7 and R3 to R6, R13 and R14 as the
// routine holds them (the registers there are not named otherwise; no other path reaches the point).
SH2_INNER(st222_launch_back, 0x060A1AD2u, 0x060A1AD4u, 0x060A1B04u, 0x060A1B34u)
void st222_launch_back(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A1B04u) return launch(c, L_PAST_FIRST, 0, false, 0x060A1AD2u);
    if (e == 0x060A1B34u) return launch(c, L_PAST_THIRD, 0, false, 0x060A1AD2u);
    launch(c, L_START, e == 0x060A1AD4u ? 1 : 0, false, 0x060A1AD2u);
}

// 060A1B68: the knock-back toward positive X (an odd reaction), the X acceleration turned against it.
// 060A1B6E: past the pushes of R14, R13 and PR. 060A1B98: the first division's call (R1 = the strength
// << 16, R0 = R5 in its delay slot). 060A1BC4: the third division's call (R1 = the X acceleration, R0 =
// R6 in its delay slot, as the first call's; the second quotient in R7 and the other registers as the
// routine holds them: they are not named otherwise, and no other path reaches the point).
SH2_INNER(st222_launch_forward, 0x060A1B68u, 0x060A1B6Eu, 0x060A1B98u, 0x060A1BC4u)
void st222_launch_forward(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A1B98u) return launch(c, L_FIRST_CALL, 0, true, 0x060A1B68u);
    if (e == 0x060A1BC4u) return launch(c, L_THIRD_CALL, 0, true, 0x060A1B68u);
    launch(c, L_START, e == 0x060A1B6Eu ? 3 : 0, true, 0x060A1B68u);
}

// 060A2C4C: mode 5, the flight after a knock-back, R4 = the child (R14): the X acceleration off once the X
// speed is below 1.0, X by last frame's speed, the gravity 0x3000 unless rising by 1.0 or more, the speeds
// by their accelerations, the height by the new speed; at the floor, back to mode 0 by a jump.
SH2_ENTRY void st222_060A2C4C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A2C5Au, rd32(c->r[14] + SPEED_X));
    const uint32_t r = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(r + ACCEL_X, 0);
    wr32(r + 124, rd32(r + 124) + rd32(r + SPEED_X));
    if ((int32_t)rd32(r + SPEED_Y) > -0x10000) wr32(r + ACCEL_Y, 0x3000);
    wr32(r + SPEED_X, rd32(r + SPEED_X) + rd32(r + ACCEL_X));
    wr32(r + SPEED_Y, rd32(r + SPEED_Y) + rd32(r + ACCEL_Y));
    wr32(r + 128, rd32(r + 128) + rd32(r + SPEED_Y));
    if ((int32_t)rd32(r + 128) >= (int32_t)rd32(r + 120)) {
        wr32(r + 128, rd32(r + 120));
        c->r[4] = r;
        pop_saves(c, S);
        GJUMP(c, st222::F_060A19AA);
    }
    pop_saves(c, S);
    RTS(c);
}
