// The ground-and-air control task's pad input against the nearest opponent: the ground attack input
// (a success roll, a one-in-sixteen take-off, then the answers by distance while the actor stands on
// its floor) and the air steering (the held direction bits that keep the actor at a middle distance in
// all three axes, then a charged blast's release, the special attack or a plain attack input).
//
// Ground frame: R14 to R8, PR, then dy at [R15] and dz at [R15 + 4]; R14 = the actor A, R13 = the
// opponent O, R12 = dx, R11 = the turn routine, R9 = the direction toward O, R8 = 0, R10 = 1.
// Air frame: R14 to R8, PR; R14 = A, R13 = O, R12 = dx, R10 = dy, R9 = dz, R8 = the direction toward
// O, R11 = the absolute value, then 1 past the success roll.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

// 060A1496: R14 popped, then the turn toward the opponent in R3.
SH2_SAME(0x060A1496, vs_0609A572)

namespace {

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2;  // u8 +322: recogniser slot 8 completed
constexpr uint32_t SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;  // u8 +326: recogniser slot 9 completed
constexpr uint32_t BLAST_MODE = 40;                         // the flyer's charged blast
constexpr uint32_t TAKE_OFF = 0x10;                         // held: the flyer's flight
constexpr uint32_t SPECIAL = 0x1000;                        // changed / pressed: special, blast release

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
uint32_t toward(uint32_t a, uint32_t o) {
    return (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
}

// ---- The ground attack input.

void ground_done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st072::SAVES_060A111A);
    RTS(c);
}

// Held p, newly pressed q, then the turn toward the opponent.
void press(sh2_ctx *c, uint32_t p, uint32_t q) {
    wr16(c->r[14] + act::HELD, p);
    wr16(c->r[14] + act::PRESSED, q);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x060A1240u);
    ground_done(c);
}

// The answers by dx and dy, the actor A on its floor: O on its floor, or O in the air.
void answers(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)rd32(c->r[15]);
    if ((int32_t)rd32(c->r[15] + 4) > 0x00200000 || !on_floor(a)) return ground_done(c);
    if (on_floor(o)) {
        if (dx < 0x00600000) return press(c, 0x20, c->r[10]);
        if (dx < 0x00800000) {
            GRANDOM(c, 0x060A11D8u);
            return press(c, (c->r[0] & 1u) != 0 ? c->r[9] : c->r[8], 4);
        }
        if (dx < 0x00C00000) return press(c, c->r[8], c->r[10]);
        if (dx < 0x01600000) return press(c, c->r[9], c->r[10]);
        return ground_done(c);
    }
    if (!in_air(o)) return ground_done(c);  // O below its floor level: no input
    if (dx < 0x00800000 && dy < 0x00A00000) return press(c, c->r[8], 4);
    if (dx < 0x01000000 && dy < 0x00A00000) return press(c, c->r[8], c->r[10]);
    ground_done(c);
}

void ground(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A111A);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = game::F_0606EEFE;
    c->r[8] = 0;
    c->r[10] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1134u, c->r[14]);
    c->r[0] = (uint32_t)(int32_t)(int8_t)(c->r[0] & 0xFFu);
    if (c->r[0] == 0) return ground_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A1146u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A1154u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A1162u);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[9] = toward(c->r[14], c->r[13]);
    GRANDOM(c, 0x060A1176u);
    if ((c->r[0] & 0x0Fu) == 0) {  // one in sixteen: take off, at any distance
        wr16(c->r[14] + act::HELD, TAKE_OFF);
        return ground_done(c);
    }
    answers(c);
}

// ---- The air steering and input.

void air_done(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A1296);
    RTS(c);
}

void hold(sh2_ctx *c, uint32_t bit) {
    wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | bit);
}

// 060A1464: the held word R2 at A + R0, button 1 (R11), then the turn toward O by a tail call.
void air_attack(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[2]);
    wr16(c->r[14] + act::PRESSED, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[3] = game::F_0606EEFE;
    pop_saves(c, st072::SAVES_060A1296);
    GJUMP(c, c->r[3]);
}

// 060A1432: the special's changed bit, then the return.
void special_end(sh2_ctx *c) {
    wr16(c->r[14] + act::CHANGED, SPECIAL);
    air_done(c);
}

// 060A1424: the special attack toward O (R2 = A's X, R3 = O's X): the completed flag of slot 8 when
// O lies toward greater X, else of slot 9.
void special(sh2_ctx *c) {
    wr8(c->r[14] + ((int32_t)c->r[2] < (int32_t)c->r[3] ? SLOT8_DONE : SLOT9_DONE), c->r[11]);
    special_end(c);
}

// Past the steering: the success roll, then the inputs by distance.
void air_input(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606EF58, 0x060A13ACu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return air_done(c);
    c->r[11] = 1;
    const int32_t dx = (int32_t)c->r[12], dz = (int32_t)c->r[9];
    if (dz < 0x00200000) {
        if (rd8(c->r[14] + act::MOTION) == BLAST_MODE) {  // the blast is released near O, nothing else
            if (dx < 0x00800000) wr16(c->r[14] + act::PRESSED, SPECIAL);
            return air_done(c);
        }
        GRANDOM(c, 0x060A13DCu);
        if ((c->r[0] & 0x0Fu) == 0 && (int32_t)c->r[10] > 0x00600000 && (int32_t)c->r[12] > 0x00800000) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[13] + act::X);
            return special(c);
        }
        if (dx < 0x00600000) {
            wr16(c->r[14] + act::HELD, 0);
            wr16(c->r[14] + act::PRESSED, 4);
            return air_done(c);
        }
    }
    if (dz >= 0x00C00000 || dx <= 0x00A00000) return air_done(c);
    c->r[0] = act::HELD;
    if (dx < 0x01000000) {
        c->r[2] = 0;
        return air_attack(c);
    }
    if (dx > 0x01600000 && dx < 0x01A00000) {
        c->r[2] = c->r[8];
        return air_attack(c);
    }
    air_done(c);
}

// The push ladder from save k on (R0 = the offset of X, R4 = the record), the distances and the
// steering: away from O below 96.0 across and toward it beyond 192.0, away in height below 96.0 and
// toward it beyond 128.0, toward its depth beyond 16.0.
void air(sh2_ctx *c, int k) {
    push_saves(c, st072::SAVES_060A1296, k);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A12B8u, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A12C6u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x060A12D4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    const uint32_t a = c->r[14], o = c->r[13];
    c->r[8] = toward(a, o);
    const bool o_left = (int32_t)rd32(o + act::X) < (int32_t)rd32(a + act::X);
    const bool o_higher = (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT);
    const bool o_nearer = (int32_t)rd32(o + act::DEPTH) < (int32_t)rd32(a + act::DEPTH);
    if ((int32_t)c->r[12] < 0x00600000) hold(c, o_left ? 0x80u : 0x40u);
    if ((int32_t)c->r[12] > 0x00C00000) hold(c, o_left ? 0x40u : 0x80u);
    if ((int32_t)c->r[10] < 0x00600000) hold(c, o_higher ? 0x20u : 0x10u);
    if ((int32_t)c->r[10] > 0x00800000) hold(c, o_higher ? 0x10u : 0x20u);
    if ((int32_t)c->r[9] > 0x00100000) hold(c, o_nearer ? 0x8000u : 0x0800u);
    air_input(c);
}

}  // namespace

// 060A111A: the ground attack input of the control record R4.
SH2_ENTRY void st072_060A111A(sh2_ctx *c) {
    ground(c);
}

// 060A1296: the air steering and input of the control record R4: R0 = 124 (the offset of X), then the
// ladder.
SH2_ENTRY void st072_060A1296(sh2_ctx *c) {
    c->r[0] = act::X;
    air(c, 0);
}
// 060A1298 to 060A12A6: the ladder's rungs, each with the rungs before it done (R0 = 124, the saves
// before it pushed): R14, R13, R12, R11, R10, R9, R8, and PR with the body.
SH2_ENTRY void st072_060A1298(sh2_ctx *c) {
    air(c, 0);
}
SH2_ENTRY void st072_060A129A(sh2_ctx *c) {
    air(c, 1);
}
SH2_ENTRY void st072_060A129C(sh2_ctx *c) {
    air(c, 2);
}
SH2_ENTRY void st072_060A129E(sh2_ctx *c) {
    air(c, 3);
}
SH2_ENTRY void st072_060A12A0(sh2_ctx *c) {
    air(c, 4);
}
SH2_ENTRY void st072_060A12A2(sh2_ctx *c) {
    air(c, 5);
}
SH2_ENTRY void st072_060A12A4(sh2_ctx *c) {
    air(c, 6);
}
SH2_ENTRY void st072_060A12A6(sh2_ctx *c) {
    air(c, 7);
}
// 060A1424: the special attack request (R2 = A's X, R3 = O's X, R11 = 1, R14 = A; the frame pushed).
SH2_ENTRY void st072_060A1424(sh2_ctx *c) {
    special(c);
}
// 060A1432: the special's changed bit 0x1000, then the return (R14 = A; the frame pushed).
SH2_ENTRY void st072_060A1432(sh2_ctx *c) {
    special_end(c);
}
// 060A1464: an attack input (R0 = 418, R2 = the held word, R11 = 1, R13 = O, R14 = A; the frame
// pushed), then the turn toward O.
SH2_ENTRY void st072_060A1464(sh2_ctx *c) {
    air_attack(c);
}
