// The first stage kind's computer attack choice for one frame (R4 = the control record): GAME.BIN's
// success roll, then simulated pad words and completed sequence flags from the distances to the
// nearest opponent, who stands on its floor or is higher, the gauge and random draws; most choices end
// in GAME.BIN's turn toward the opponent.
//
// Frame: R14 to R8 and PR pushed, then two locals: [R15] = the direction toward the opponent (0x80
// toward larger X, else 0x40), [R15 + 4] = that plus 0x20. R14 = the actor, R11 = the opponent, R12 =
// dx, R9 = dy (absolute 16.16 distances), R8 = 128.0, R13 = 1, R10 = the turn routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BDEA: the jump toward X = R3 (R0 = 124): the held word only, the frame popped.
SH2_SAME(0x0609BDEA, st061_0609BCF2)

namespace {

const sh2_saves &S = st111::SAVES_0609BC78;
constexpr uint32_t LOCALS = 8;
constexpr int32_t F16 = 0x100000, F32 = 0x200000, F48 = 0x300000, F56 = 0x380000, F64 = 0x400000,
                  F80 = 0x500000, F96 = 0x600000, F128 = 0x800000, F160 = 0xA00000, F256 = 0x1000000,
                  F384 = 0x1800000, F512 = 0x2000000;
// Completed flags: the slots of a pair by the facing (0: the first), and the single slots.
constexpr uint32_t PAIR_8 = 322, PAIR_14 = 346, PAIR_16 = 354, PAIR_18 = 362, PAIR_20 = 370;
constexpr uint32_t DONE_4 = 306, DONE_10 = 330, DONE_12 = 338;

enum entry_point : uint32_t {
    E_CHOICE = 0x0609BC78u,
    E_PUSHED = 0x0609BC8Eu,
    E_DEPTH = 0x0609BCC0u,
    E_DEPTH_ROLL = 0x0609BCF2u,
    E_DEPTH_GAUGE = 0x0609BD24u,
    E_NEAR = 0x0609BDB4u,
    E_TABLE_B_FAR = 0x0609BFF4u,
    E_SLOT_10_B1000 = 0x0609C058u,
};

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
int32_t gauge(sh2_ctx *c) {
    return rds16(c->r[14] + act::GAUGE);
}
bool standing(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
// The completed flag of a pair's slot by the facing := R13 (1); the changed word := changed.
void pair(sh2_ctx *c, uint32_t first, uint32_t changed) {
    wr8(c->r[14] + first + (rds8(c->r[14] + act::FACING) == 0 ? 0 : 4), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
}
void single(sh2_ctx *c, uint32_t flag, uint32_t changed) {
    wr8(c->r[14] + flag, c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
}
void pad(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}
bool rolled(sh2_ctx *c) {
    return (c->r[0] & 0xFu) == 0;
}

}  // namespace

// 0609BC78: the attack choice, R4 = the control record (its actor and nearest opponent set).
// 0609BC8E: past the pushes and the locals: R14 = the actor, R3 = GAME.BIN's success roll.
// 0609BCC0: R0 = dz, R11 = the opponent, R12 = dx, R9 = dy: on from the action-52 press.
// 0609BCF2: the depth case's first draw, R0 = the random number, R12 = dx, R13 = 1.
// 0609BD24: the depth case's gauge test of its second row, R0 = 246, R13 = 1.
// 0609BDB4: the near choices, R0 = 120, the frame's registers and locals set.
// 0609BFF4: R13 stored at the halfword R14 + R0, then table B's bands up to 384.0 and 512.0.
// 0609C058: R0 = 330: that flag := R13, the changed word := 0x1000, the turn.
SH2_INNER(st111_attack_choice, 0x0609BC78u, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BDB4u,
          0x0609BFF4u, 0x0609C058u)
void st111_attack_choice(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_CHOICE: break;
    case E_PUSHED: goto pushed;
    case E_DEPTH: goto depth;
    case E_DEPTH_ROLL: goto depth_roll;
    case E_DEPTH_GAUGE: goto depth_gauge;
    case E_NEAR: goto near_choices;
    case E_TABLE_B_FAR: goto table_b_far;
    case E_SLOT_10_B1000: goto slot_10_b1000;
    }
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[3] = game::F_0606EF58;
pushed:
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BC92u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609BCA0u, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609BCAEu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT));
    c->r[9] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609BCBCu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH));
depth:
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 2);
    c->r[13] = 1;
    if (sx(c->r[10]) <= F16) goto near_set;
    if (sx(c->r[12]) >= F128 || gauge(c) <= 16) goto depth_second;
    GRANDOM(c, 0x0609BCF2u);
depth_roll:
    if (rolled(c)) {
        pair(c, PAIR_14, 0x1000);
        goto leave;
    }
depth_second:
    if (sx(c->r[12]) >= F256) goto leave;
    c->r[0] = act::GAUGE;
depth_gauge:
    if (rds16(c->r[14] + c->r[0]) <= 128) goto leave;
    GRANDOM(c, 0x0609BD2Eu);
    if (rolled(c)) pair(c, PAIR_18, 0x1000);
    goto leave;

near_set : {
    const uint32_t toward = sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[11] + act::X)) ? 0x80u : 0x40u;
    wr32(c->r[15], toward);
    wr32(c->r[15] + 4, toward + 0x20u);
    c->r[8] = F128;
    c->r[10] = game::F_0606EEFE;
    c->r[0] = act::FLOOR;
}
near_choices:
    // Both on their floors.
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + c->r[0]) || !standing(c->r[11])) goto opponent_up;
    if (sx(c->r[12]) > sx(c->r[8]) && sx(c->r[12]) < F160) {
        GRANDOM(c, 0x0609BDDAu);
        if (rolled(c)) {
            c->r[0] = act::X;
            c->r[3] = rd32(c->r[11] + act::X);
            return st061_0609BCF2(c);
        }
    }
    GRANDOM(c, 0x0609BDF8u);
    if (c->r[0] & 1u) {
        const int32_t dx = sx(c->r[12]);
        const uint32_t toward = rd32(c->r[15]);
        if (dx < F56) {
            pad(c, toward, 4);
            goto face;
        }
        if (dx < F64) {
            pad(c, 0, 1);
            goto face;
        }
        if (dx < F80) {
            pad(c, toward, 1);
            goto face;
        }
        if (dx < F96) {
            pad(c, toward, 4);
            goto face;
        }
        if (dx < F128) {
            pad(c, 0, 4);
            goto face;
        }
        if (dx < F384) {
            GRANDOM(c, 0x0609BE6Eu);
            if (rolled(c)) {
                pair(c, PAIR_14, 0x0004);
                goto leave;
            }
        }
        if (sx(c->r[12]) < F512 && gauge(c) > 64) {
            GRANDOM(c, 0x0609BE9Au);
            if (rolled(c)) {
                pair(c, PAIR_16, 0x1000);
                goto leave;
            }
        }
        goto opponent_up;
    }
    if (sx(c->r[12]) < F56) {
        pair(c, PAIR_20, 0x0004);
        goto leave;
    }
    if (sx(c->r[12]) < F64) {
        pad(c, 0x20, 1);
        goto face;
    }
    if (sx(c->r[12]) < F96) {
        pad(c, 0x20, 4);
        goto face;
    }
    if (sx(c->r[12]) < F128) {
        GRANDOM(c, 0x0609BF5Cu);
        if (rolled(c)) {
            single(c, DONE_10, 0x0001);
            goto face;
        }
        pad(c, rd32(c->r[15] + 4), 4);
        goto face;
    }
    if (sx(c->r[12]) < F256) {
        GRANDOM(c, 0x0609BFDAu);
        if (rolled(c)) {
            pair(c, PAIR_14, 0x0001);
            goto leave;
        }
    }
    goto table_b_384;
table_b_far:
    wr16(c->r[14] + c->r[0], c->r[13]);
table_b_384:
    if (sx(c->r[12]) < F384 && gauge(c) > 64) {
        GRANDOM(c, 0x0609C010u);
        if (rolled(c)) {
            pair(c, PAIR_8, 0x1000);
            goto leave;
        }
    }
    if (sx(c->r[12]) < F512 && gauge(c) > 64) {
        GRANDOM(c, 0x0609C04Au);
        if (rolled(c)) {
            c->r[0] = DONE_10;
            goto slot_10_b1000;
        }
    }

opponent_up:
    // On its floor, the opponent in the air.
    if (standing(c->r[14]) && airborne(c->r[11])) {
        if (sx(c->r[12]) < F32 && gauge(c) > 64) {
            GRANDOM(c, 0x0609C09Au);
            if (rolled(c)) {
                c->r[0] = DONE_10;
                goto slot_10_b1000;
            }
        }
        if (sx(c->r[12]) < F64 && sx(c->r[9]) < F96) {
            pair(c, PAIR_8, 0x0001);
            goto leave;
        }
        if (sx(c->r[12]) < F128 && sx(c->r[9]) < F128) {
            single(c, DONE_10, 0x0004);
            goto face;
        }
    }
    // Higher than the opponent.
    if (sx(rd32(c->r[14] + act::HEIGHT)) < sx(rd32(c->r[11] + act::HEIGHT))) {
        const int32_t dx = sx(c->r[12]), dy = sx(c->r[9]);
        if (dx < F48 && dy < F80) {
            GRANDOM(c, 0x0609C0E2u);
            if (rolled(c)) {
                wr8(c->r[14] + DONE_12, c->r[13]);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
            pad(c, 0x20, 1);
            goto face;
        }
        if (dx < F96 && dy < F96) {  // below 48.0 from 80.0 on, or from 48.0 on
            pad(c, 0x20, 4);
            goto face;
        }
        if (dx < F128 && dy < F128) {
            GRANDOM(c, 0x0609C12Au);
            if (rolled(c)) single(c, DONE_4, 0x0001);
            goto leave;
        }
        if (dx > F128 && dy > F128) {
            GRANDOM(c, 0x0609C14Au);
            if (rolled(c)) single(c, DONE_4, 0x0004);
            goto leave;
        }
    }
    // Both in the air, the opponent higher.
    if (airborne(c->r[14]) && airborne(c->r[11]) &&
        sx(rd32(c->r[11] + act::HEIGHT)) < sx(rd32(c->r[14] + act::HEIGHT))) {
        const int32_t dx = sx(c->r[12]), dy = sx(c->r[9]);
        if (dx < F48 && dy < F80) {
            GRANDOM(c, 0x0609C196u);
            if (rolled(c)) {
                wr8(c->r[14] + DONE_12, c->r[13]);
                wr16(c->r[14] + act::HELD, 0);
                goto leave;
            }
            pad(c, 0, 1);
            goto face;
        }
        if (dx < F96 && dy < F96) {
            pad(c, 0, 4);
            goto face;
        }
    }
    goto leave;

slot_10_b1000:
    wr8(c->r[14] + c->r[0], c->r[13]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
face:
    GCALL_ARGS(c, c->r[10], 0x0609C066u, c->r[14], c->r[11]);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}
