// The flying character's fight decisions: after a success roll, the pad bits that attack, jump or
// crouch against the nearest opponent, chosen from the distances, the floors and at most two draws;
// every press ends with GAME.BIN's turn correction.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t s32(uint32_t a) {
    return (int32_t)rd32(a);
}
// The actor at a stands on its floor / is above it.
bool on_floor(uint32_t a) {
    return s32(a + act::HEIGHT) == s32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return s32(a + act::HEIGHT) < s32(a + act::FLOOR);
}

enum : uint32_t {
    // 060A61E0: the fight decisions, R4 = the control record; returns to the task runner.
    D_START = 0x060A61E0u,
    // 060A621E: dH in R0, then dZ and the direction bits.
    D_HEIGHT = 0x060A621Eu,
    // 060A6258: the floor test and the ground choices (R0 = the floor's offset).
    D_FLOOR = 0x060A6258u,
    // 060A628A: the ground choices after the first draw (R0).
    D_FIRST_DRAW = 0x060A628Au,
    // 060A62B0: the ground choices after the second draw (R0).
    D_SECOND_DRAW = 0x060A62B0u,
    // 060A6312: writes (toward, 0x0001).
    D_TOWARD_1 = 0x060A6312u,
    // 060A6320: dX against 0x500000, then writes (toward, 0x0004).
    D_FAR_4 = 0x060A6320u,
    // 060A6344: the turn correction and the exit.
    D_CORRECT = 0x060A6344u,
    // 060A6352: writes (R1, 0x0001) (R0 = the held word's offset).
    D_R1_1 = 0x060A6352u,
    // 060A6376: writes (crouch-toward, 0x0004).
    D_CROUCH_4 = 0x060A6376u,
    // 060A6384: the choices off the ground (R4 = 0x600000).
    D_AIR = 0x060A6384u,
    // 060A63AA: writes (crouch-toward, 0x0001).
    D_CROUCH_1 = 0x060A63AAu,
    // 060A63BE: the opponent in the air and dX below 0x400000.
    D_N_JUMPING = 0x060A63BEu,
    // 060A6414: the actor higher and dX below 0x300000 (R2 = 0x500000).
    D_A_HIGHER = 0x060A6414u,
    // 060A6446: both in the air (T = the actor not above its floor, R5 and R6 = the two heights).
    D_BOTH_AIR = 0x060A6446u,
    // 060A6478: writes (R3, 0x0004).
    D_R3_4 = 0x060A6478u,
};

}  // namespace

// R14 = the actor, R13 = the opponent, R12 = dX, R10 = dH, R11 = the absolute value and then the turn
// correction, R9 = 4, R8 = 1, [R15] = crouch-toward, [R15 + 4] = toward. A write (P, B) sets the
// held word P and the pressed word B, then the correction.
SH2_INNER(st032_decide, 0x060A61E0u, 0x060A621Eu, 0x060A6258u, 0x060A628Au, 0x060A62B0u, 0x060A6312u,
          0x060A6320u, 0x060A6344u, 0x060A6352u, 0x060A6376u, 0x060A6384u, 0x060A63AAu, 0x060A63BEu,
          0x060A6414u, 0x060A6446u, 0x060A6478u)
void st032_decide(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case D_HEIGHT: goto height;
    case D_FLOOR: goto floor;
    case D_FIRST_DRAW: goto first_draw;
    case D_SECOND_DRAW: goto second_draw;
    case D_TOWARD_1: goto toward_1;
    case D_FAR_4: goto far_4;
    case D_CORRECT: goto correct;
    case D_R1_1: goto r1_1;
    case D_CROUCH_4: goto crouch_4;
    case D_AIR: goto air;
    case D_CROUCH_1: goto crouch_1;
    case D_N_JUMPING: goto n_jumping;
    case D_A_HIGHER: goto a_higher;
    case D_BOTH_AIR: goto both_air;
    case D_R3_4: goto r3_4;
    default: break;
    }
    push_saves(c, st032::SAVES_060A61E0);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A61F6u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A620Cu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A621Eu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
height:
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A622Cu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    c->r[1] = s32(c->r[14] + act::X) < s32(c->r[13] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] + 0x0020u);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[0] = act::FLOOR;
floor:
    c->r[4] = 0x600000;
    if (s32(c->r[14] + act::HEIGHT) != s32(c->r[14] + c->r[0]) || !on_floor(c->r[13])) goto air;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GCALL(c, k0::F_06012336, 0x060A628Au);
    first_draw:
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) + 0x0010u);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, 0x060A62B0u);
second_draw:
    c->r[4] = 0x600000;
    if ((int32_t)c->r[12] < 0x200000) {
        c->r[1] = (c->r[0] & 1u) ? 0 : 0x0020u;
        goto r1_1;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        if ((c->r[0] & 1u) == 0) goto crouch_1;
        c->r[3] = 0;
        goto r3_4;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        if (c->r[0] & 1u) goto toward_1;
        c->r[3] = 0x0020u;
        goto r3_4;
    }
    if ((c->r[0] & 1u) == 0) {
        if ((int32_t)c->r[12] < 0x500000) goto crouch_4;
        goto air;
    }
far_4:
    if ((int32_t)c->r[12] >= 0x500000) goto air;
    c->r[3] = rd32(c->r[15] + 4);
    goto r3_4;
toward_1:
    c->r[1] = rd32(c->r[15] + 4);
    c->r[0] = act::HELD;
r1_1:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[8]);
    goto correct;
crouch_4:
    c->r[3] = rd32(c->r[15]);
    goto r3_4;
crouch_1:
    c->r[1] = rd32(c->r[15]);
    goto r1_1;
air:
    // N jumping while A stands.
    if (on_floor(c->r[14]) && above_floor(c->r[13])) {
        if ((int32_t)c->r[12] < 0x200000 && (int32_t)c->r[10] < (int32_t)c->r[4]) goto crouch_1;
        if ((int32_t)c->r[12] < 0x400000) {
        n_jumping:
            c->r[3] = (int32_t)c->r[10] < 0x800000 ? 0 : 0x0020u;
            goto r3_4;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] > 0x600000) {
            c->r[3] = 0x0020u;
            goto r3_4;
        }
    }
    // A higher than N.
    if (s32(c->r[14] + act::HEIGHT) < s32(c->r[13] + act::HEIGHT)) {
        if ((int32_t)c->r[12] < 0x300000) {
            c->r[2] = 0x500000;
        a_higher:
            if ((int32_t)c->r[10] < (int32_t)c->r[2]) {
                c->r[1] = 0x0020u;
                goto r1_1;
            }
            if ((int32_t)c->r[10] < 0x600000) {
                c->r[3] = 0x0020u;
                goto r3_4;
            }
        } else if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[10] < 0x600000) {
            c->r[3] = 0x0020u;
            goto r3_4;
        }
    }
    // Both in the air, N higher than A.
    c->t = !above_floor(c->r[14]);
    c->r[5] = rd32(c->r[13] + act::HEIGHT);
    c->r[6] = rd32(c->r[14] + act::HEIGHT);
both_air:
    if (c->t || !above_floor(c->r[13]) || (int32_t)c->r[5] >= (int32_t)c->r[6]) goto leave;
    if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[10] < 0x500000) {
        c->r[1] = 0;
        goto r1_1;
    }
    if ((int32_t)c->r[12] >= 0x600000 || (int32_t)c->r[10] >= 0x600000) goto leave;
    c->r[3] = 0;
r3_4:
    wr16(c->r[14] + act::HELD, c->r[3]);
    wr16(c->r[14] + act::PRESSED, c->r[9]);
correct:
    GCALL_ARGS(c, c->r[11], 0x060A634Cu, c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, st032::SAVES_060A61E0);
    RTS(c);
}
