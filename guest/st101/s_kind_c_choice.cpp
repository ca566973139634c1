// Fighter kind C's attack choice under its computer control: from the distances to the nearest
// opponent and random draws, simulated pad words for the kind's attack checks or a completed command
// byte (with the variant in the changed word) for its special-command check.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

void st101_0609D24C(sh2_ctx *c);

namespace {

const sh2_saves &S = st101::SAVES_0609CE6C;

constexpr int32_t F48 = 0x300000, F64 = 0x400000, F80 = 0x500000, F96 = 0x600000, F112 = 0x700000,
                  F128 = 0x800000, F160 = 0xA00000, F320 = 0x1400000;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The locals past the saves: [SP] = dz, then the direction toward O; [SP+4] = dy.
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The turn toward O (R10) and the end.
void turn(sh2_ctx *c) {
    c->r[5] = c->r[13];
    GCALL_ARGS(c, c->r[10], 0x0609D256u, c->r[14]);
    leave(c);
}

// Hold h, press p, then the turn.
void pad(sh2_ctx *c, uint32_t h, uint32_t p) {
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    turn(c);
}

// A slot 10/11 or 12/13 flag by the facing, with its variant; no turn.
void flag(sh2_ctx *c, uint32_t slot, uint32_t variant) {
    wr8(c->r[14] + done_of(rd8(c->r[14] + act::FACING) != 0 ? slot + 1 : slot), c->r[12]);
    wr16(c->r[14] + act::CHANGED, variant);
    leave(c);
}

// A one-in-64 draw: the draw's low six bits, made absolute (R8), are 0. ENDED when the routine has
// ended in a callee.
enum draw { MISS, HIT, ENDED };
draw one_in_64_(sh2_ctx *c, uint32_t ret) {
    c->pr = ret;
    sh2_call(c, k0::F_06012336);
    if (!sh2_back(c, ret)) return ENDED;
    c->r[4] = c->r[0] & 0x3Fu;
    c->pr = ret + 10u;
    sh2_call(c, c->r[8]);
    if (!sh2_back(c, ret + 10u)) return ENDED;
    return c->r[0] == 0 ? HIT : MISS;
}
// The draw into `d`; the caller returns when the routine has ended in a callee.
#define DRAW_64(ret)                                                                                         \
    do {                                                                                                     \
        d = one_in_64_(c, (ret));                                                                            \
        if (d == ENDED) return;                                                                              \
    } while (0)

// The choice past its four first pushes. R14 = A, R13 = O, R11 = dx, R12 = 1, R9 = 4, R8 = the
// absolute-value routine, R10 = the turn routine. Entered at the odd ground rules' item below 320.0
// (0609D088), it first stores the low half of R12 at A + R0.
enum choose_from { FROM_PUSHES, FROM_BELOW_320 };
void choose(sh2_ctx *c, choose_from from) {
    uint32_t a = 0, o = 0, toward = 0;
    int32_t dx = 0, dy = 0, ah = 0, oh = 0;
    draw d = MISS;
    if (from == FROM_BELOW_320) {
        a = c->r[14], o = c->r[13], dx = (int32_t)c->r[11];
        wr16(c->r[14] + c->r[0], c->r[12]);
        goto below_320;
    }
    push_saves(c, S, 4);
    c->r[15] -= 8;
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609CE8Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    a = c->r[14], o = c->r[13];
    GCALL_ARGS(c, c->r[8], 0x0609CE9Cu, rd32(a + act::X) - rd32(o + act::X));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[8], 0x0609CEAAu, rd32(a + act::HEIGHT) - rd32(o + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, c->r[8], 0x0609CEB8u, rd32(a + act::DEPTH) - rd32(o + act::DEPTH));
    wr32(c->r[15], c->r[0]);
    dx = (int32_t)c->r[11];
    if (grounded(a) && grounded(o)) DRAW_64(0x0609CED0u);
    if (d == HIT) {
        if (dx < 0x1000000) {
            wr8(a + done_of(8), c->r[12]);
            wr16(a + act::CHANGED, c->r[12]);
            return turn(c);
        }
        if (dx < 0x2000000) {
            wr8(a + done_of(8), c->r[12]);
            wr16(a + act::CHANGED, c->r[9]);
            return turn(c);
        }
    }
    if ((int32_t)rd32(c->r[15]) > 0x100000) return leave(c);
    toward = (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], toward);
    if (grounded(a) && grounded(o)) {
        GRANDOM(c, 0x0609CF24u);
        if (c->r[0] & 1u) {
            if (dx < F48) return pad(c, toward, c->r[9]);
            if (dx < F64) return pad(c, 0, c->r[12]);
            if (dx < F80) return pad(c, toward, c->r[12]);
            if (dx < F96) return pad(c, toward, c->r[9]);
            if (dx < F128) return flag(c, 10, 1);
            if (dx < F160) {
                DRAW_64(0x0609CF9Eu);
                if (d == HIT) return flag(c, 10, 1);
            }
        below_320:
            if (dx < F320) {
                DRAW_64(0x0609CFBAu);
                if (d == HIT) return flag(c, 10, 4);
            }
            DRAW_64(0x0609CFD6u);
            if (d == HIT) {
                wr8(a + done_of(9), c->r[12]);
                return turn(c);
            }
        } else {
            if (dx < F48) return pad(c, 0x20, c->r[12]);
            if (dx < F64) return pad(c, 0x20, c->r[9]);
            if (dx < F160) {
                DRAW_64(0x0609D026u);
                if (d == HIT) return flag(c, 12, 1);
            }
            if (dx < F320) {
                DRAW_64(0x0609D042u);
                if (d == HIT) return flag(c, 12, 4);
            }
        }
    }
    dy = (int32_t)rd32(c->r[15] + 4);
    ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(a) && airborne(o) && dx < F48 && dy < F96) return pad(c, 0, c->r[9]);
    if (ah < oh) {
        if (dx < F48 && dy < F96) return pad(c, 0, c->r[12]);
        if (dx < F112 && dy < F128) return pad(c, 0x20, c->r[9]);
    }
    if (airborne(a) && airborne(o) && oh < ah && dx < F48 && dy < F80) {
        wr16(a + act::HELD, 0x20);
        c->r[0] = act::HELD;
        return st101_0609D24C(c);
    }
    leave(c);
}

}  // namespace

// 0609CE6C: the attack choice of control record R4 against its nearest opponent.
SH2_ENTRY void st101_0609CE6C(sh2_ctx *c) {
    for (int r : {14, 13, 12, 11}) push(c, c->r[r]);
    choose(c, FROM_PUSHES);
}

// 0609CE74: the choice past its first four pushes (R14 to R11 saved).
SH2_ENTRY void st101_0609CE74(sh2_ctx *c) {
    choose(c, FROM_PUSHES);
}

// 0609D088: inside the choice (R14 = A, R13 = O, R11 = dx, R12 = 1, R8 = the absolute-value routine,
// the two locals D and dy): the low half of R12 at A + R0, then the odd ground rules from the item below
// 320.0 on. R9 and R10 are left as the body holds them (4 and the turn routine): the routine is entered
// here only from inside itself.
SH2_ENTRY void st101_0609D088(sh2_ctx *c) {
    choose(c, FROM_BELOW_320);
}

// 0609D24C: the choice's last press: R12 at A + R0 + 2 (the pressed word past the held one), then the
// turn toward O and the end.
SH2_ENTRY void st101_0609D24C(sh2_ctx *c) {
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[12]);
    turn(c);
}

#undef DRAW_64
