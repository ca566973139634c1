// The own kind's command moves and specials, R4 = the actor: completed commands of the recogniser slots
// and the pad words turned into the dashes, hops, ground attacks, the close attack with its attack box,
// the leaps, the lunges, the twin shots and the charge. A command acted on has its completed byte
// cleared. Both answer R0 = 1 when they started a move, 0 when they did nothing.
//
// Frame: R14, R13, R12, R11 and PR pushed, one word below them (the command moves keep the held
// direction bits there). R14 = the actor, R13 = 0. The return points of the calls are chosen inside the
// routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed bytes of the recogniser slots: 1 once the slot's command has been completed.
constexpr uint32_t DONE_1 = 294, DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_10 = 330,
                   DONE_14 = 346, DONE_15 = 350;

constexpr uint32_t BOX = game::BOX_REQUEST;

void leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st201::SAVES_0609AE7A);
    RTS(c);
}

// Calls setter with R4 = the actor, clears the completed byte done (0: none) and answers 1.
void start(sh2_ctx *c, uint32_t setter, uint32_t ret, uint32_t done = 0) {
    GCALL_ARGS(c, setter, ret, c->r[14]);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    leave(c, 1);
}

// The box tail: R4 = the box request, R5 = 8, R0 = 32, R3 = the box routine; R14 = the actor.
void box_tail(sh2_ctx *c) {
    const uint32_t b = c->r[4];
    wr16(b + 12, c->r[0]);
    wr16(b + 14, c->r[5]);
    wr16(b + 16, c->r[5]);
    wr16(b + 18, c->r[0]);
    wr16(b + 20, c->r[13]);
    wr16(b + 22, c->r[13]);
    c->r[5] = b;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609AD6Eu);
    leave(c, c->r[11]);
}

}  // namespace

// 0609AC5A: the command moves' head; 0609AC66 its body (R14 = the actor, R13 = 0, R0 = 418).
SH2_ENTRY void st201_0609AC66(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AE7A, 3);
    c->r[11] = 1;
    c->r[15] -= 4;
    const uint32_t a = c->r[14];
    const uint32_t d = rd16(a + c->r[0]) & 0x00F0u;
    wr16(c->r[15], d);
    const uint32_t action = rd8(a + act::ACTION);
    const uint32_t n = rd16(a + act::PRESSED);
    if (action != 23) {
        if (rd8(a + DONE_2) == 1) {
            wr8(a + act::FACING, 0);
            return start(c, st201::F_06099EE6, 0x0609AC86u, DONE_2);
        }
        if (rd8(a + DONE_3) == 1) {
            wr8(a + act::FACING, 1);
            return start(c, st201::F_06099EE6, 0x0609AC9Au, DONE_3);
        }
    }
    if (action != 24 && rd8(a + DONE_4) == 1) return start(c, st201::F_06099F18, 0x0609ACB0u, DONE_4);
    if (d == 0) {
        if (n & 0x0001u) return start(c, game::F_0606AF70, 0x0609ACC8u);
        if (n & 0x0004u) return start(c, game::F_0606AF0C, 0x0609ACD4u);
        return leave(c, 0);
    }
    if (d == 0x80u || d == 0x40u) {
        if (n & 0x0001u) return start(c, game::F_0606AFA2, 0x0609ACF0u);
        if (n & 0x0004u) {
            // The close attack and its box.
            GCALL_ARGS(c, st201::F_06099F52, 0x0609AD16u, a);
            wr8(BOX + 4, 184);
            wr8(BOX + 5, 26);
            wr16(BOX + 6, 8);
            wr16(BOX + 8, (uint32_t)-48);
            wr16(BOX + 10, 0);
            c->r[4] = BOX;
            c->r[5] = 8;
            c->r[0] = 32;
            c->r[3] = game::F_0606E0E0;
            return box_tail(c);
        }
        if (d == 0x80u) return leave(c, 0);
    }
    if (d == 0x20u || (rd16(a + act::HELD) & 0x0020u)) {
        if (n & 0x0001u) return start(c, game::F_0606B058, 0x0609AD40u);
        if (n & 0x0004u) return start(c, game::F_0606AFD4, 0x0609AD4Cu);
    }
    leave(c, 0);
}

SH2_ENTRY void st201_0609AC5A(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AC5A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = act::HELD;
    st201_0609AC66(c);
}

// 0609AD60: the close attack's box tail.
SH2_ENTRY void st201_0609AD60(sh2_ctx *c) {
    box_tail(c);
}

// 0609AE7A: the special request.
SH2_ENTRY void st201_0609AE7A(sh2_ctx *c) {
    push_saves(c, st201::SAVES_0609AE7A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[15] -= 4;
    const uint32_t a = c->r[14];
    const uint32_t q = rd16(a + act::CHANGED);
    if (rd8(a + DONE_1) == 1) return start(c, game::F_0606C55E, 0x0609AE96u, DONE_1);
    struct pair {
        uint32_t done, first, second;
        int facing;
    };
    static constexpr pair PAIRS[] = {
        {DONE_8, st201::F_06099FCE, st201::F_0609A060, -1},
        {DONE_10, st201::F_0609A0AA, st201::F_0609A0DE, -1},
        {DONE_14, st201::F_0609A112, st201::F_0609A140, 0},
        {DONE_15, st201::F_0609A112, st201::F_0609A140, 1},
    };
    uint32_t ret = 0x0609AEA8u;
    for (const pair &p : PAIRS) {
        ret += 0x20u;
        if (rd8(a + p.done) != 1 || !(q & 0x0005u)) continue;
        if (p.facing >= 0) wr8(a + act::FACING, (uint32_t)p.facing);
        return start(c, (q & 0x0001u) ? p.first : p.second, ret + ((q & 0x0001u) ? 0 : 0x10u), p.done);
    }
    if (q & 0x1000u) {
        if (rd8(a + DONE_14) == 1) {
            wr8(a + act::FACING, 0);
            return start(c, st201::F_0609A1A4, 0x0609AF52u, DONE_14);
        }
        if (rd8(a + DONE_15) == 1) {
            wr8(a + act::FACING, 1);
            return start(c, st201::F_0609A1A4, 0x0609AF66u, DONE_15);
        }
    }
    leave(c, 0);
}
