// The caster fighter's close-range decisions (R4 = the control record): from the distances between its
// actor A and the nearest opponent O, whether each stands or is in the air, A's facing and points and
// random rolls, the simulated pad words and the completed command flags the caster's checks act on.
//
// Registers past the measurements: R14 = A, R12 = O, R11 = dx, R8 = dy, R13 = 1, R9 = 0x800000, R10 =
// the turn routine; the frame R14 to R8, PR, then one word: the direction toward O (0x80 or 0x40). A
// "turn" writes the pad words, then GAME.BIN's turn toward O, then the common end. The return points of
// the calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, int32_t bound) {
    return (int32_t)v < bound;
}

enum outcome : uint8_t { ON, TURN, END, GONE };

// A roll of 1 in n (mask = n - 1): one draw, hit when the masked value (through the absolute value
// where `abs`) is 0.
bool roll(sh2_ctx *c, uint32_t mask, uint32_t ret, bool abs, bool &hit) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[0] &= mask;
    if (abs) {
        c->r[4] = c->r[0];
        GCALL_BOOL(c, k0::F_0601BBBC, ret + 0x0Au);
    }
    hit = c->r[0] == 0;
    return true;
}

// The pad words of a row.
outcome pads(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    return TURN;
}
// A completed flag by the facing (slot a for facing 0, else b), then the changed word.
outcome mark(sh2_ctx *c, uint32_t a, uint32_t b, uint32_t changed) {
    wr8(c->r[14] + done(rd8(c->r[14] + act::FACING) == 0 ? a : b), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    return END;
}
outcome flag(sh2_ctx *c, uint32_t slot, uint32_t changed, outcome then) {
    wr8(c->r[14] + done(slot), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    return then;
}

int16_t points(sh2_ctx *c) {
    return (int16_t)rd16(c->r[14] + act::GAUGE);
}
uint32_t dir(sh2_ctx *c) {
    return rd32(c->r[15]);
}

// The two ladders of both grounded, then blocks H, F and L; ON from a ladder goes on to block H.
outcome odd_ladder(sh2_ctx *c) {
    const uint32_t dx = c->r[11];
    bool hit = false;
    if (below(dx, 0x380000)) return pads(c, dir(c), 4);
    if (below(dx, 0x400000)) return pads(c, 0, 1);
    if (below(dx, 0x500000)) return pads(c, 0, 4);
    if (below(dx, 0x600000)) return pads(c, dir(c), 1);
    if (below(dx, 0xC00000)) {
        if (!roll(c, 15, 0x0609E2A0u, false, hit)) return GONE;
        if (hit) return mark(c, 14, 15, 1);
    }
    if (below(dx, 0x800000)) return pads(c, dir(c), 4);
    if (below(dx, 0x1000000)) {
        if (!roll(c, 15, 0x0609E2BCu, false, hit)) return GONE;
        if (hit) return mark(c, 14, 15, 4);
    }
    if (below(dx, 0x2000000) && points(c) > 64) {
        if (!roll(c, 15, 0x0609E2D4u, false, hit)) return GONE;
        if (hit) return mark(c, 16, 17, 0x1000);
    }
    return ON;
}

outcome even_ladder(sh2_ctx *c) {
    const uint32_t dx = c->r[11];
    bool hit = false;
    if (below(dx, 0x400000)) {
        if (!roll(c, 7, 0x0609E2ECu, false, hit)) return GONE;
        if (hit) return mark(c, 20, 21, 4);
        if (below(dx, 0x380000)) return pads(c, 0x20, 1);
    }
    if (below(dx, 0x500000)) return pads(c, 0x20, 4);
    if (below(dx, 0x800000)) {
        if (!roll(c, 15, 0x0609E304u, false, hit)) return GONE;
        if (hit) {
            const bool toward = below(rd32(c->r[14] + act::X), (int32_t)rd32(c->r[12] + act::X));
            return flag(c, toward ? 10 : 11, 0, END);
        }
    }
    if (below(dx, 0x1800000) && points(c) > 64) {
        if (!roll(c, 15, 0x0609E31Cu, false, hit)) return GONE;
        if (hit) return flag(c, 8, 0x1000, TURN);
    }
    if (below(dx, 0x2000000) && points(c) > 64) {
        if (!roll(c, 15, 0x0609E334u, false, hit)) return GONE;
        if (hit) return flag(c, 9, 0x1000, TURN);
    }
    return ON;
}

// Blocks F and L: the same rows for A above O (down held) and for both in the air with O higher (nothing
// held); the last row's miss ends the routine in block L.
outcome high_rows(sh2_ctx *c, uint32_t held, uint32_t ret, bool last) {
    const uint32_t dx = c->r[11], dy = c->r[8];
    bool hit = false;
    if (below(dx, 0x300000) && below(dy, 0x500000)) return pads(c, held, 1);
    if (below(dx, 0x300000) && below(dy, 0x600000)) return pads(c, held, 4);
    if (!below(dx, 0x300000) && below(dx, 0x600000) && below(dy, 0x600000)) return pads(c, held, 4);
    if (below(dx, 0x800000) && below(dy, 0x800000)) {
        if (!roll(c, 15, ret, false, hit)) return GONE;
        if (hit) return mark(c, 14, 15, 1);
    }
    if ((int32_t)dx > 0x800000 && (int32_t)dy > 0x800000) {
        if (!roll(c, 15, ret + 0x14u, false, hit)) return GONE;
        if (hit) return mark(c, 14, 15, 4);
    }
    return last ? END : ON;
}

outcome blocks_hfl(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[12], dx = c->r[11], dy = c->r[8];
    bool hit = false;
    if (grounded(a) && airborne(o)) {
        if (below(dx, 0x200000) && points(c) > 64) {
            if (!roll(c, 15, 0x0609E34Cu, false, hit)) return GONE;
            if (hit) return flag(c, 9, 0x1000, TURN);
        }
        if (below(dx, 0x400000) && below(dy, 0x600000)) return flag(c, 8, 1, TURN);
        if (below(dx, 0x800000) && below(dy, 0x800000)) return flag(c, 8, 4, TURN);
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        const outcome k = high_rows(c, 0x20, 0x0609E3C4u, false);
        if (k != ON) return k;
    }
    if (!airborne(a)) return END;
    if (!airborne(o) || (int32_t)rd32(o + act::HEIGHT) >= (int32_t)rd32(a + act::HEIGHT)) return END;
    return high_rows(c, 0, 0x0609E3ECu, true);
}

void end(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609B480);
    RTS(c);
}

// The turn toward O (R10 = the routine, R14 = A, R12 = O), then the end.
void turn(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    GCALL(c, c->r[10], 0x0609E374u);
    end(c);
}

}  // namespace

// 0609E1FC: R4 = the control record, a push chain: 0609E1FC pushes R14, 0609E1FE R13, .. 0609E208 R8,
// 0609E20A PR and the word, then the decisions. 0609E36E: the turn, then the end. 0609E3AE: the byte
// R13 at A + R0 and +422 = R13, then the end.
SH2_INNER(st193_caster_close_range, 0x0609E1FCu, 0x0609E1FEu, 0x0609E200u, 0x0609E202u, 0x0609E204u,
          0x0609E206u, 0x0609E208u, 0x0609E20Au, 0x0609E36Eu, 0x0609E3AEu)
void st193_caster_close_range(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609E36Eu) return turn(c);
    if (e == 0x0609E3AEu) {
        wr8(c->r[14] + c->r[0], c->r[13]);
        wr16(c->r[14] + act::CHANGED, c->r[13]);
        return end(c);
    }
    int k = 0;
    switch (e) {
    case 0x0609E1FEu: k = 1; break;
    case 0x0609E200u: k = 2; break;
    case 0x0609E202u: k = 3; break;
    case 0x0609E204u: k = 4; break;
    case 0x0609E206u: k = 5; break;
    case 0x0609E208u: k = 6; break;
    case 0x0609E20Au: k = 7; break;
    default: break;
    }
    push_saves(c, st193::SAVES_0609B480, k);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609E21Au);
    if ((c->r[0] & 0xFFu) == 0) return end(c);
    c->r[13] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X);
    GCALL(c, c->r[13], 0x0609E22Au);
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT);
    GCALL(c, c->r[13], 0x0609E238u);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH);
    GCALL(c, c->r[13], 0x0609E246u);
    c->r[13] = 1;
    c->r[9] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    outcome out = ON;
    bool hit = false;
    if ((int32_t)c->r[0] > 0x100000) {
        if (below(c->r[11], 0x1000000) && points(c) > 128) {
            if (!roll(c, 15, 0x0609E262u, false, hit)) return;
            if (hit) flag(c, 8, 0x1000, END);
        }
        return end(c);
    }
    wr32(c->r[15], below(rd32(c->r[14] + act::X), (int32_t)rd32(c->r[12] + act::X)) ? 0x80u : 0x40u);
    if (grounded(c->r[14]) && grounded(c->r[12])) {
        if ((int32_t)c->r[11] > (int32_t)c->r[9] && below(c->r[11], 0xA00000)) {
            if (!roll(c, 15, 0x0609E28Au, true, hit)) return;
            if (hit) {
                wr16(c->r[14] + act::HELD, dir(c) == 0x80u ? 0x90u : 0x50u);
                return end(c);
            }
        }
        GCALL(c, k0::F_06012336, 0x0609E298u);
        out = (c->r[0] & 1u) ? odd_ladder(c) : even_ladder(c);
    }
    if (out == ON) out = blocks_hfl(c);
    if (out == GONE) return;
    if (out == TURN) return turn(c);
    end(c);
}
