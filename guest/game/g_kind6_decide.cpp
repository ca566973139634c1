// GAME.BIN's sixth kind: the decision of its control task, which writes the controlled actor's
// simulated pad words and marks its recognised commands from the distances to its nearest opponent and
// random draws. Each outcome ends the decision; most turn the actor toward the opponent afterwards.
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = game::SAVES_060857DC;

uint32_t X(uint32_t a) { return rd32(a + 124); }
int32_t H(uint32_t a) { return (int32_t)rd32(a + 128); }
bool on_floor(uint32_t a) { return rd32(a + 128) == rd32(a + 120); }
bool above_floor(uint32_t a) { return (int32_t)rd32(a + 128) < (int32_t)rd32(a + 120); }
// The completed byte at +off, or the next slot's when the actor faces 1.
uint32_t pair(sh2_ctx *c, uint32_t off) { return off + (rd8(c->r[14] + 187) != 0 ? 4u : 0u); }

void finish(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}
// The actor turns toward the opponent when it faces away (its pad words replaced), and the decision ends.
void turn(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, game::F_0606EEFE, ret);
    finish(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + 418, held);
    wr16(c->r[14] + 420, pressed);
    turn(c, ret);
}
// The completed byte at +off marked (R13 = 1) with the third pad word; `ret` != 0: then the turn.
void mark(sh2_ctx *c, uint32_t off, uint32_t third, uint32_t ret = 0) {
    wr8(c->r[14] + off, c->r[13]);
    wr16(c->r[14] + 422, third);
    if (ret) return turn(c, ret);
    finish(c);
}

}  // namespace

// One random value in R0.
#define DRAW(ret) GCALL(c, k0::F_06012336, ret)

// 0608D234: control R4; R14 = the actor, R11 its nearest opponent, R12 |dx|, R9 |dh|, R10 |dz|, R13 = 1,
// R8 = 0x800000; the stack words +0 T (0x80 toward a larger X, else 0x40) and +4 T | 0x20. After a
// success roll: across depth planes the 0x1000 commands of slots 12/13 and 8; on the floor the ladder
// by distance split by one parity draw; against an opponent in the air the ladder by height; from
// above and from the air the presses that reach the opponent.
SH2_ENTRY void game_0608D234(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[11] = rd32(c->r[4] + 16);
    c->r[13] = 1;
    c->r[8] = 0x800000;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0608D248u);
    if ((c->r[0] & 0xFFu) == 0) return finish(c);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, 0x0608D256u);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + 128) - rd32(c->r[11] + 128);
    GCALL(c, k0::F_0601BBBC, 0x0608D262u);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[11] + 132);
    GCALL(c, k0::F_0601BBBC, 0x0608D26Eu);
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + 86) == 52) wr16(c->r[14] + 420, 2);
#define DX ((int32_t)c->r[12])
#define DY ((int32_t)c->r[9])
#define G ((int32_t)rds16(c->r[14] + 246))
    if ((int32_t)c->r[10] > 0x100000) {
        if (DX < (int32_t)c->r[8] && G > 16) {
            DRAW(0x0608D290u);
            c->r[4] = c->r[0] & 0xFu;
            GCALL(c, k0::F_0601BBBC, 0x0608D298u);
            if (c->r[0] == 0) return mark(c, pair(c, 338), 0x1000);
        }
        if (DX >= 0x1000000 || G <= 128) return finish(c);
        DRAW(0x0608D2C4u);
        c->r[4] = c->r[0] & 0xFu;
        GCALL(c, k0::F_0601BBBC, 0x0608D2CCu);
        if (c->r[0] != 0) return finish(c);
        return mark(c, 322, 0x1000, 0x0608D2E4u);
    }
    {
        const bool toward_larger = (int32_t)X(c->r[14]) < (int32_t)X(c->r[11]);
        wr32(c->r[15] + 0, toward_larger ? 0x80u : 0x40u);
        wr32(c->r[15] + 4, toward_larger ? 0xA0u : 0x60u);
    }
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) goto group_g;
    if (DX > (int32_t)c->r[8] && DX < 0xA00000) {
        DRAW(0x0608D32Au);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + 418, (int32_t)X(c->r[14]) < (int32_t)X(c->r[11]) ? 0x90u : 0x50u);
            return finish(c);
        }
    }
    DRAW(0x0608D352u);
    if ((c->r[0] & 1u) == 0) goto group_n;
    if (DX >= 0x1000000) goto group_g;
    DRAW(0x0608D364u);
    if ((c->r[0] & 0x1Fu) == 0) return mark(c, pair(c, 338), 4);
    if (DX < 0x300000) return press(c, rd32(c->r[15] + 0), 4, 0x0608D392u);
    if (DX < 0x400000) return press(c, 0, 1, 0x0608D3A2u);
    if (DX < 0x500000) {
        DRAW(0x0608D3AEu);
        if ((c->r[0] & 1u) == 0) return mark(c, 326, 1, 0x0608D3C2u);
        return press(c, 0, 4, 0x0608D3D2u);
    }
    if (DX >= 0xC00000) goto group_g;
    DRAW(0x0608D3E2u);
    if ((c->r[0] & 7u) == 0) return mark(c, pair(c, 354), 0x1000);
    if (DX < (int32_t)c->r[8]) return press(c, rd32(c->r[15] + 0), 1, 0x0608D40Eu);
    DRAW(0x0608D41Au);
    if ((c->r[0] & 7u) == 0) return press(c, rd32(c->r[15] + 0), 4, 0x0608D42Eu);
    goto group_g;

group_n:  // both on the floor, an even draw
    if (DX < 0x300000) return press(c, 0x20, 1, 0x0608D446u);
    if (DX < 0x400000) return press(c, 0x20, 4, 0x0608D456u);
    if (DX < 0xC00000) {
        DRAW(0x0608D462u);
        if ((c->r[0] & 0xFu) == 0) return mark(c, 326, 0x1000, 0x0608D476u);
        if (DX < (int32_t)c->r[8]) return press(c, rd32(c->r[15] + 4), 1, 0x0608D48Au);
        DRAW(0x0608D496u);
        if ((c->r[0] & 7u) == 0) return mark(c, pair(c, 346), 0);
        DRAW(0x0608D4B6u);
        if ((c->r[0] & 7u) == 0) return press(c, rd32(c->r[15] + 4), 4, 0x0608D4CAu);
    }
    if (DX >= 0x1800000) goto group_g;
    DRAW(0x0608D4DAu);
    if ((c->r[0] & 0xFu) != 0) goto group_g;
    wr8(c->r[14] + 322, c->r[13]);
    DRAW(0x0608D4F0u);
    wr16(c->r[14] + 422, (c->r[0] & 1u) ? 1u : 4u);
    return turn(c, 0x0608D50Au);

group_g:
    if (!on_floor(c->r[14]) || !above_floor(c->r[11])) goto group_h;
    // The actor on its floor, the opponent in the air.
    if (DX < 0x200000) {
        if (DY < 0x600000) return mark(c, pair(c, 338), 1);
        if (DY < (int32_t)c->r[8]) return press(c, 0, 4, 0x0608D53Au);
    } else if (DX < 0x400000) {
        if (DY < (int32_t)c->r[8]) return press(c, 0, 4, 0x0608D54Eu);
    } else {
        if (DX >= 0x600000) goto group_h;
        if (DY < (int32_t)c->r[8]) return mark(c, 326, 1, 0x0608D56Au);
    }
    if (DY > (int32_t)c->r[8]) return mark(c, 326, 4, 0x0608D57Eu);
    goto group_h;

group_h:
    if (H(c->r[14]) >= H(c->r[11])) goto group_l;
    if (DX < (int32_t)c->r[8]) {
        if (DY < (int32_t)c->r[8]) {
            DRAW(0x0608D5A2u);
            if ((c->r[0] & 7u) == 0) return mark(c, 326, 1, 0x0608D5B6u);
        }
        if (DX < 0x400000) {
            if (DY < 0x500000) return press(c, 0x20, 1, 0x0608D5CEu);
            if (DY < 0x600000) return press(c, 0x20, 4, 0x0608D5DEu);
            if (DY > (int32_t)c->r[8]) return mark(c, 326, 4, 0x0608D5F2u);
            goto group_l;
        }
        if (DX >= 0x600000 || DY >= 0x600000) goto group_l;
        return press(c, 0x20, 4, 0x0608D606u);
    }
    if (DX == (int32_t)c->r[8]) goto group_l;
    if (DX < 0xC00000 && DY > (int32_t)c->r[8] && DY < 0xC00000) {
        DRAW(0x0608D626u);
        if ((c->r[0] & 0xFu) == 0) return mark(c, pair(c, 298), 1);
    }
    if (DX >= 0xC00000 || DY <= 0x400000 || DY >= (int32_t)c->r[8]) goto group_l;
    DRAW(0x0608D656u);
    if ((c->r[0] & 0xFu) != 0) goto group_l;
    return mark(c, pair(c, 298), 4);

group_l:  // both in the air, the actor below the opponent
    if (H(c->r[14]) >= (int32_t)rd32(c->r[14] + 120) || H(c->r[11]) >= (int32_t)rd32(c->r[11] + 120) ||
        H(c->r[14]) <= H(c->r[11]))
        return finish(c);
    if (DX < 0x400000) {
        if (DY < 0x500000) return press(c, 0, 1, 0x0608D6A6u);
        if (DY >= 0x600000) return finish(c);
        return press(c, 0, 4, 0x0608D6B6u);
    }
    if (DX >= 0x600000 || DY >= 0x600000) return finish(c);
    return press(c, 0, 4, 0x0608D6CAu);
#undef DX
#undef DY
#undef G
}
#undef DRAW
