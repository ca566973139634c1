// ST041.BIN's second control task's input chooser, written once against ST041.BIN's addresses for the
// stages that hold it at a shift (ST281.BIN's summoner's control decision, 0x134C higher): once a frame,
// after a success roll, simulated pad words and completed command bytes for the controlled fighter by the
// X, height and depth distances to its nearest opponent, which of the two stands on its floor and which
// is higher, its facing, its gauge points and random draws. Outcomes that turn the fighter share one call
// of GAME.BIN's facing check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

void st041_0609B8FE(sh2_ctx *c);  // P3's press for facing 0 (guest/common/stage_st041.cpp)

namespace {

enum choice_entry {
    E_START,
    E_ROLLED,
    E_MEASURE,
    E_DX,
    E_DECIDE,
    E_P1_DRAW,
    E_P1_STORE,
    E_EPILOGUE,
    E_P3_SLOT,
    E_LANE_RIGHT,
    E_SAME_PLANE,
    E_D1_RIGHT,
    E_STORE_R1,
    E_D3_PRESS,
    E_D3_FAR,
    E_D4,
    E_D4_DRAW,
    E_E_MID,
    E_F1,
    E_F2_STORE,
    E_F3_SLOT,
    E_F4,
    E_C2,
    E_C1B_STORE,
    E_H,
    E_H1_MISS,
    E_LOW_PRESS,
    E_H4_SLOT,
    E_L,
};

// Completed byte of command slot k.
constexpr uint32_t done_byte(uint32_t k) {
    return act::COMMANDS + 4 * k + 2;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE);
}
// The first slot of a pair for facing 0, the second otherwise.
uint32_t pair(uint32_t a, uint32_t k) {
    return done_byte(rd8(a + act::FACING) == 0 ? k : k + 1);
}

}  // namespace

// A 1-in-16 draw: the low four bits of one draw through the absolute value; true when they are 0.
#define DRAW16_MASKED(c, ret_rand, ret_abs)                                                                  \
    do {                                                                                                     \
        GCALL(c, k0::F_06012336, ret_rand);                                                                  \
        c->r[0] &= 15u;                                                                                      \
        c->r[4] = c->r[0];                                                                                   \
        GCALL(c, k0::F_0601BBBC, ret_abs);                                                                   \
    } while (0)

namespace {

// R14 = the fighter, R11 = the opponent, R12 = dx, R9 = dy, R8 = 0x800000, R13 = 1, R10 = the facing
// check; the stack words hold T (the direction toward the opponent) and T | 0x20.
void choose(sh2_ctx *c, const sh2_reloc *m, choice_entry e) {
    const sh2_saves &S = st041::SAVES_0609B834;
    switch (e) {
    case E_START: break;
    case E_ROLLED: goto rolled;
    case E_MEASURE: goto measure;
    case E_DX: goto got_dx;
    case E_DECIDE: goto decide;
    case E_P1_DRAW: goto p1_draw;
    case E_P1_STORE: goto p1_store;
    case E_EPILOGUE: goto leave;
    case E_P3_SLOT: goto p3_slot;
    case E_LANE_RIGHT: goto lane_right;
    case E_SAME_PLANE: goto same_plane;
    case E_D1_RIGHT: goto d1_right;
    case E_STORE_R1: goto store_r1;
    case E_D3_PRESS: goto d3_press;
    case E_D3_FAR: goto d3_far;
    case E_D4: goto d4;
    case E_D4_DRAW: goto d4_draw;
    case E_E_MID: goto e_mid;
    case E_F1: goto f1;
    case E_F2_STORE: goto f2_store;
    case E_F3_SLOT: goto f3_slot;
    case E_F4: goto f4_test;
    case E_C2: goto c2;
    case E_C1B_STORE: goto c1b_store;
    case E_H: goto h;
    case E_H1_MISS: goto h1_miss;
    case E_LOW_PRESS: goto low_press;
    case E_H4_SLOT: goto h4_slot;
    case E_L: goto l;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609B854u));
    c->t = (c->r[0] & 0xFFu) == 0;
rolled:
    if (c->t) goto leave;
measure:
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B866u));
got_dx:
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B872u));
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B87Eu));
    c->r[4] = c->r[0];
    c->r[8] = 0x800000;
    c->r[3] = 0x100000;
decide:
    c->r[13] = 1;
    if ((int32_t)c->r[4] <= (int32_t)c->r[3]) goto same_lane;

    // Far lane.
    if ((int32_t)c->r[12] < (int32_t)c->r[8] && gauge(c->r[14]) > 16) {
    p1_draw:
        DRAW16_MASKED(c, img(m, 0x0609B89Cu), img(m, 0x0609B8A4u));
        if (c->r[0] == 0) {
            if (rd8(c->r[14] + act::FACING) != 0) {
                wr8(c->r[14] + done_byte(15), c->r[13]);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto leave;
            }
        p1_store:
            wr8(c->r[14] + done_byte(14), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto leave;
        }
    }
    if ((int32_t)c->r[12] >= 0x1000000) goto leave;
    if (gauge(c->r[14]) <= 128) goto leave;
    GCALL(c, k0::F_06012336, img(m, 0x0609B8E4u));
    c->r[0] &= 15u;
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609B8EAu));
    goto p3_test;
p3_slot:
    c->r[4] = c->r[0];
p3_test:
    if (c->r[0] != 0) goto leave;
    if (rd8(c->r[14] + act::FACING) != 0) {
        wr8(c->r[14] + done_byte(19), c->r[13]);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto leave;
    }
    st041_0609B8FE(c);
    return;

same_lane:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X)) {
        c->r[3] = 0x80;
        c->r[2] = 0xA0;
    } else {
        c->r[3] = 0x40;
        c->r[2] = 0x60;
    }
lane_right:
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, c->r[2]);
    c->r[10] = game::F_0606EEFE;
    c->t = grounded(c->r[14]);
same_plane:
    if (!c->t || !grounded(c->r[11])) goto heights;

    // Both on the ground: the jump in the middle band, then by one draw's parity.
    if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] <= 0x9FFFFF) {
        GCALL(c, k0::F_06012336, img(m, 0x0609B93Au));
        if ((c->r[0] & 15u) == 0) {
            if (rd32(c->r[15]) != 0x80) {
                c->r[0] = act::HELD;
                c->r[1] = 0x50;
                goto store_r1;
            }
        d1_right:
            wr16(c->r[14] + act::HELD, 0x90);
            goto leave;
        }
    }
    GCALL(c, k0::F_06012336, img(m, 0x0609B9B0u));
    if ((c->r[0] & c->r[13]) == 0) goto even;

    // Odd.
    if ((int32_t)c->r[12] < 0x380000) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        wr16(c->r[14] + act::HELD, 0);
        c->r[0] = act::PRESSED;
    d3_press:
        wr16(c->r[14] + c->r[0], c->r[13]);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x600000) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15]));
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        c->r[0] = act::HELD;
    d3_far:
        wr16(c->r[14] + c->r[0], 0);
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x1800000) {
        DRAW16_MASKED(c, img(m, 0x0609BA3Eu), img(m, 0x0609BA46u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + pair(c->r[14], 14), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 4);
            goto leave;
        }
    } else if ((int32_t)c->r[12] >= 0x2000000) {
        goto heights;
    }
    c->r[0] = act::GAUGE;
    c->r[3] = 64;
d4:
    if ((int32_t)rds16(c->r[14] + c->r[0]) <= (int32_t)c->r[3]) goto heights;
d4_draw:
    DRAW16_MASKED(c, img(m, 0x0609BA92u), img(m, 0x0609BA9Au));
    if (c->r[0] != 0) goto heights;
    wr8(c->r[14] + pair(c->r[14], 16), c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto leave;

even:
    if ((int32_t)c->r[12] < 0x380000) {
        wr8(c->r[14] + pair(c->r[14], 20), c->r[13]);
        wr16(c->r[14] + act::CHANGED, 4);
        goto leave;
    }
    c->r[2] = 0x400000;
e_mid:
    if ((int32_t)c->r[12] < (int32_t)c->r[2]) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x600000) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        DRAW16_MASKED(c, img(m, 0x0609BB26u), img(m, 0x0609BB2Eu));
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_byte(10), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 1);
            goto turn;
        }
    }

f1:
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4));
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        DRAW16_MASKED(c, img(m, 0x0609BB70u), img(m, 0x0609BB78u));
        if (c->r[0] == 0) {
            c->r[1] = rd8(c->r[14] + act::FACING);
        f2_store:
            wr8(c->r[14] + done_byte(c->r[1] == 0 ? 14 : 15), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 1);
            goto leave;
        }
    }
    if ((int32_t)c->r[12] < 0x1800000 && gauge(c->r[14]) > 64) {
        GCALL(c, k0::F_06012336, img(m, 0x0609BBB6u));
        c->r[0] &= 15u;
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x0609BBBCu));
        goto f3_test;
    f3_slot:
        c->r[4] = c->r[0];
    f3_test:
        if (c->r[0] == 0) {
            wr8(c->r[14] + pair(c->r[14], 8), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            goto leave;
        }
    }
    if ((int32_t)c->r[12] >= 0x2000000) goto heights;
    c->r[0] = act::GAUGE;
    c->r[1] = (uint32_t)gauge(c->r[14]);
    c->r[3] = 64;
f4_test:
    if ((int32_t)c->r[1] <= (int32_t)c->r[3]) goto heights;
    DRAW16_MASKED(c, img(m, 0x0609BBF6u), img(m, 0x0609BBFEu));
    if (c->r[0] != 0) goto heights;
    wr8(c->r[14] + done_byte(10), c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto turn;

    // Heights apart, or nothing chosen on the ground.
heights:
    if (grounded(c->r[14]) && airborne(c->r[11])) {
        if ((int32_t)c->r[12] < 0x200000 && gauge(c->r[14]) > 64) {
        c2:
            DRAW16_MASKED(c, img(m, 0x0609BC60u), img(m, 0x0609BC68u));
            if (c->r[0] == 0) {
                wr8(c->r[14] + done_byte(10), c->r[13]);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                goto turn;
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[9] < 0x600000) {
            c->t = rd8(c->r[14] + act::FACING) == 0;
        c1b_store:
            wr8(c->r[14] + done_byte(c->t ? 8 : 9), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 1);
            goto leave;
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            wr8(c->r[14] + done_byte(10), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 4);
            goto turn;
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[11] + act::HEIGHT)) {
        if (!airborne(c->r[14]) || !airborne(c->r[11])) goto leave;
        c->t = (int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT);
        goto l;
    }

    // The fighter higher.
h:
    if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[9] < 0x500000) {
        DRAW16_MASKED(c, img(m, 0x0609BCD8u), img(m, 0x0609BCE0u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_byte(12), c->r[13]);
            wr16(c->r[14] + act::HELD, 0);
            goto leave;
        }
    h1_miss:
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) {
    low_press:
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
        DRAW16_MASKED(c, img(m, 0x0609BD48u), img(m, 0x0609BD50u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_byte(4), c->r[13]);
            wr16(c->r[14] + act::CHANGED, 1);
        }
        goto leave;
    }
    if ((int32_t)c->r[12] <= (int32_t)c->r[8] || (int32_t)c->r[9] <= (int32_t)c->r[8]) goto leave;
    GCALL(c, k0::F_06012336, img(m, 0x0609BD7Cu));
h4_slot:
    c->r[0] &= 15u;
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609BD86u));
    if (c->r[0] == 0) {
        wr8(c->r[14] + done_byte(4), c->r[13]);
        wr16(c->r[14] + act::CHANGED, 4);
    }
    goto leave;

    // Both in the air, the opponent higher.
l:
    if (!c->t) goto leave;
    if ((int32_t)c->r[12] < 0x300000 && (int32_t)c->r[9] < 0x500000) {
        DRAW16_MASKED(c, img(m, 0x0609BDCCu), img(m, 0x0609BDD4u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + done_byte(12), c->r[13]);
            wr16(c->r[14] + act::HELD, 0);
            goto leave;
        }
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 1);
        goto turn;
    }
    if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 4);
        goto turn;
    }
    goto leave;

store_r1:
    wr16(c->r[14] + c->r[0], c->r[1]);
    goto leave;
turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, game::F_0606EEFE, img(m, 0x0609BE32u));
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

#undef DRAW16_MASKED

}  // namespace

// 0609B834 (canonical): R4 = the control_record. The other entries run the routine from their own address on,
// with the frame built: 0609B854 past the roll (T = its low byte is 0), 0609B858 the distances, 0609B866 past
// dx (R0), 0609B884 the decision (R4 = dz, R3 = 0x100000), 0609B898 the far lane's first draw, 0609B8B6
// and 0609B8FE its stores for facing 0, 0609B8CA the epilogue, 0609B8E8 the second far-lane draw's
// delay slot, 0609B91A the same-lane decision with R3 = T, R2 = T | 0x20, 0609B998 / 0609B9A4 the jump's
// stores (R0 = the field, R1 = the value), 0609B9DC / 0609BA12 odd rows (R0 = the field), 0609BA80 the
// gauge test (R0 = the field, R3 = 64), 0609BADC even rows from R2 on, 0609BB5A / 0609BB8A (R1 = facing)
// / 0609BBBA / 0609BBE6 (R1 = gauge, R3 = 64) the farther even rows, 0609BC5C / 0609BC8E (T = facing
// 0) the opponent in the air, 0609BCC0 / 0609BD24 / 0609BD7C the fighter higher, 0609BDB4 the opponent
// higher (acts when T).
// 0609B964: the same plane past the words (T = the fighter on its floor), 0609BA8A the odd rows' slot
// 16/17 draw past its gauge test, 0609BD3C the shared press (0x0020 held, 0x0004 pressed) and the turn.
SH2_BODY(stg_0609B834, st041::F_0609B834, st041::F_0609B854, st041::F_0609B858, st041::F_0609B866,
         st041::F_0609B884, st041::F_0609B898, st041::F_0609B8B6, st041::F_0609B8CA, st041::F_0609B8E8,
         st041::F_0609B91A, st041::F_0609B964, st041::F_0609B998, st041::F_0609B9A4, st041::F_0609B9DC,
         st041::F_0609BA12, st041::F_0609BA80, st041::F_0609BA8A, st041::F_0609BADC, st041::F_0609BB5A,
         st041::F_0609BB8A, st041::F_0609BBBA, st041::F_0609BBE6, st041::F_0609BC5C, st041::F_0609BC8E,
         st041::F_0609BCC0, st041::F_0609BD24, st041::F_0609BD3C, st041::F_0609BD7C, st041::F_0609BDB4)
void stg_0609B834(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st041::F_0609B854) return choose(c, m, E_ROLLED);
    if (entry == st041::F_0609B858) return choose(c, m, E_MEASURE);
    if (entry == st041::F_0609B866) return choose(c, m, E_DX);
    if (entry == st041::F_0609B884) return choose(c, m, E_DECIDE);
    if (entry == st041::F_0609B898) return choose(c, m, E_P1_DRAW);
    if (entry == st041::F_0609B8B6) return choose(c, m, E_P1_STORE);
    if (entry == st041::F_0609B8CA) return choose(c, m, E_EPILOGUE);
    if (entry == st041::F_0609B8E8) return choose(c, m, E_P3_SLOT);
    if (entry == st041::F_0609B91A) return choose(c, m, E_LANE_RIGHT);
    if (entry == st041::F_0609B964) return choose(c, m, E_SAME_PLANE);
    if (entry == st041::F_0609B998) return choose(c, m, E_D1_RIGHT);
    if (entry == st041::F_0609B9A4) return choose(c, m, E_STORE_R1);
    if (entry == st041::F_0609B9DC) return choose(c, m, E_D3_PRESS);
    if (entry == st041::F_0609BA12) return choose(c, m, E_D3_FAR);
    if (entry == st041::F_0609BA80) return choose(c, m, E_D4);
    if (entry == st041::F_0609BA8A) return choose(c, m, E_D4_DRAW);
    if (entry == st041::F_0609BADC) return choose(c, m, E_E_MID);
    if (entry == st041::F_0609BB5A) return choose(c, m, E_F1);
    if (entry == st041::F_0609BB8A) return choose(c, m, E_F2_STORE);
    if (entry == st041::F_0609BBBA) return choose(c, m, E_F3_SLOT);
    if (entry == st041::F_0609BBE6) return choose(c, m, E_F4);
    if (entry == st041::F_0609BC5C) return choose(c, m, E_C2);
    if (entry == st041::F_0609BC8E) return choose(c, m, E_C1B_STORE);
    if (entry == st041::F_0609BCC0) return choose(c, m, E_H);
    if (entry == st041::F_0609BD24) return choose(c, m, E_H1_MISS);
    if (entry == st041::F_0609BD3C) return choose(c, m, E_LOW_PRESS);
    if (entry == st041::F_0609BD7C) return choose(c, m, E_H4_SLOT);
    if (entry == st041::F_0609BDB4) return choose(c, m, E_L);
    choose(c, m, E_START);
}
