// The first computer-control task's move chooser: against the nearest opponent, by the distances on the
// three axes, whether each actor stands on its floor, the actor's action and vertical speed and random
// draws, it presses simulated pad buttons or sets one of the actor's command bytes; most outcomes end by
// turning the actor toward the opponent (GAME.BIN's turn).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st272::SAVES_0609D4CC;
constexpr uint32_t PAIR1 = 322, PAIR2 = 330,
                   PAIR3 = 338;   // command bytes of a pair: +0 facing 0, +4 facing 1
constexpr uint32_t SINGLE = 346;  // the single command byte

enum : uint32_t {
    E_HEAD = 0x0609D4CCu,
    E_G2_DRAW = 0x0609D5C0u,
    E_B3_FROM_4 = 0x0609D6D2u,
    E_CHANGED_ONE = 0x0609D718u,
    E_C4_FALLING = 0x0609D8A0u,
};

// The three locals (|dheight|, the direction toward the opponent and that plus 0x20) dropped, the frame
// popped.
void done(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}
// +422 = R12 (1), then the return (the shared leaf).
void changed_one(sh2_ctx *c) {
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    done(c);
}
// The turn toward the opponent (R10 = GAME.BIN's turn, R4 = A, R5 = O), then the return.
void face(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, c->r[10], 0x0609D72Eu);
    done(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c);
}
// A command byte of a pair (the one of the actor's facing) and the changed word.
void command(sh2_ctx *c, uint32_t pair, uint32_t changed) {
    const uint32_t a = c->r[14];
    wr8(a + pair + (rd8(a + act::FACING) != 0 ? 4u : 0u), 1);
    wr16(a + act::CHANGED, changed);
    done(c);
}
// The single command byte and the changed word, then the turn.
void single(sh2_ctx *c, uint32_t changed) {
    wr8(c->r[14] + SINGLE, 1);
    wr16(c->r[14] + act::CHANGED, changed);
    face(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// Group C: the cases by height (R13 = dx, the locals set).
void group_c(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[11], dx = c->r[13], dh = rd32(c->r[15]);
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (in_air(a) && rd8(a + act::ACTION) == 221) {
        wr16(a + act::HELD, ah <= oh ? 0x0020u : 0x0010u);
        return done(c);
    }
    if (on_floor(a) && in_air(o) && (int32_t)dx < 0x00800000 && (int32_t)dh > 0x00600000)
        return command(c, PAIR1, 1);
    if (ah >= oh) {
        if (!(in_air(a) && in_air(o) && ah > oh)) return done(c);
        if ((int32_t)dx < 0x00500000 && (int32_t)dh < 0x00500000) return press(c, 0, 1);
        if ((int32_t)dx < 0x00800000 && (int32_t)dh < 0x00800000) return press(c, 0, 4);
        return done(c);
    }
    if ((int32_t)dx < 0x00500000 && (int32_t)dh < 0x00500000) return press(c, 0x0020, 1);
    if ((int32_t)dx < 0x00800000 && (int32_t)dh < 0x00800000) return press(c, 0x0020, 4);
    if ((int32_t)dx < 0x00C00000) {
        c->r[5] = a + 0x154;
        c->r[6] = a + 0x150;
        c->t = (int32_t)rd32(a + act::VHEIGHT) > 0;
        if (c->t) return command(c, PAIR3, c->r[12]);
        return done(c);
    }
    if ((int32_t)dx > 0x01000000 && (int32_t)rd32(a + act::VHEIGHT) > 0) return command(c, PAIR3, 4);
    done(c);
}

}  // namespace

// 0609D4CC: the move chooser of control record R4 (+8 the actor A, +16 the opponent O): R14 = A, R11 =
// O, R13 = dx, R8 = 0x800000, R9 = 4, R10 = GAME.BIN's turn, R12 = 1, three locals below the frame.
// 0609D5C0: rule G2 from its draw on; 0609D6D2: rule B3 for dx of 0x400000 or more (T = dx >= 0x500000,
// R3 = 0x500000); 0609D718: the shared leaf +422 = R12; 0609D8A0: rule C4 below 0xC00000 (T = A is
// falling, R5 = A + 0x154, R6 = A + 0x150).
SH2_INNER(st272_first_chooser, 0x0609D4CCu, 0x0609D5C0u, 0x0609D6D2u, 0x0609D718u, 0x0609D8A0u)
void st272_first_chooser(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case E_G2_DRAW: goto g2_draw;
    case E_B3_FROM_4: goto b3_from_4;
    case E_CHANGED_ONE: return changed_one(c);
    case E_C4_FALLING:
        if (c->t) return command(c, PAIR3, c->r[12]);
        return done(c);
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 0x00800000;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D4EAu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return done(c);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D4FAu, rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X));
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D508u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D516u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) return done(c);
    c->r[2] = c->r[0];  // dz
    {
        const uint32_t t1 =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X) ? 0x0080u : 0x0040u;
        wr32(c->r[15] + 4, t1);
        wr32(c->r[15] + 8, t1 + 0x20u);
    }
    if (!((int32_t)c->r[2] < 0x00100000 && on_floor(c->r[14]))) goto group_b;
    // Group G: the single command byte, one chance in 16 per range (the draw through the absolute value).
    if ((int32_t)c->r[13] < 0x00800000) {
        GCALL(c, k0::F_06012336, 0x0609D55Cu);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D564u, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) return single(c, 0x1000);
    }
    if (!((int32_t)c->r[13] > 0x00300000 && (int32_t)c->r[13] < 0x00500000)) goto g3;
g2_draw:
    GCALL(c, k0::F_06012336, 0x0609D5C4u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D5CCu, c->r[0] & 0x0Fu);
    if (c->r[0] == 0) return single(c, 2);
g3:
    if ((int32_t)c->r[13] > 0x00B00000 && (int32_t)c->r[13] < 0x00D00000) {
        GCALL(c, k0::F_06012336, 0x0609D5F4u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D5FCu, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) return single(c, 1);
    }
    if ((int32_t)c->r[13] > 0x01300000 && (int32_t)c->r[13] < 0x01500000) {
        GCALL(c, k0::F_06012336, 0x0609D624u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609D62Cu, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) return single(c, 4);
    }
group_b:
    if (!(on_floor(c->r[14]) && on_floor(c->r[11]))) return group_c(c);
    if ((int32_t)c->r[13] > 0x00800000 && (int32_t)c->r[13] < 0x00A00000) {
        GCALL(c, k0::F_06012336, 0x0609D65Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) + 0x10u);
            return done(c);
        }
    }
    GCALL(c, k0::F_06012336, 0x0609D672u);
    if ((c->r[0] & 1u) == 0) {
        const int32_t dx = (int32_t)c->r[13];
        if (dx < 0x00500000) return press(c, 0x0020, 1);
        if (dx < 0x00C00000) return press(c, rd32(c->r[15] + 8), 4);
        if (dx < 0x01000000) return command(c, PAIR1, 4);
        if (dx < 0x02000000) return press(c, 0x0020, 4);
        return group_c(c);
    }
    if ((int32_t)c->r[13] < 0x00400000) return press(c, rd32(c->r[15] + 4), 4);
    c->r[3] = 0x00500000;
    c->t = c->r[13] >= c->r[3];
b3_from_4:
    if (!c->t) return press(c, 0, 1);
    {
        const int32_t dx = (int32_t)c->r[13];
        if (dx < 0x00800000) return press(c, rd32(c->r[15] + 4), 1);
        if (dx < 0x00C00000) return command(c, PAIR2, c->r[12]);
        if (dx < 0x02000000) return command(c, PAIR2, 4);
    }
    group_c(c);
}
