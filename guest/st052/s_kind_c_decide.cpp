// Kind C's attack decisions under computer control: from the distances to the nearest opponent, the two
// actors' heights, random draws and the difficulty, one direction and one attack button written into
// the actor's pad words for its own reactions.
//
// Registers: R8 = 1, R9 = 4, R10 = dy, R11 = the turn routine, R12 = dx, R13 = the opponent, R14 = the
// actor; locals: [R15] the direction toward the opponent, [R15 + 4] that direction and down.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_0609FB50;

void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// The pad words (h, b), then the turn toward the opponent.
void press(sh2_ctx *c, uint32_t h, uint32_t b) {
    wr16(c->r[14] + act::HELD, (uint16_t)h);
    wr16(c->r[14] + act::PRESSED, (uint16_t)b);
    GCALL_ARGS(c, c->r[11], 0x0609FD9Eu, c->r[14], c->r[13]);
    leave(c);
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// Past the both-grounded answers: an airborne opponent, the actor above it, both in the air.
void decide_general(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(a) && airborne(o)) {
        if (dx < 0x200000) {
            if (dy < 0x600000) return press(c, rd32(c->r[15] + 4), c->r[8]);
            if (dy < 0x800000) return press(c, 0, c->r[9]);
        } else if ((uint32_t)dx < 0x400000u) {
            if (dy < 0x800000) return press(c, 0, c->r[9]);
        }
        if (dx < 0x600000 && dy > 0x600000) return press(c, 0x20, c->r[9]);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0x20, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0x20, c->r[9]);
    }
    if (airborne(a) && airborne(o) && oh < ah) {
        if (dx < 0x300000 && dy < 0x500000) return press(c, 0, c->r[8]);
        if (dx < 0x600000 && dy < 0x600000) return press(c, 0, c->r[9]);
    }
    leave(c);
}

// One of the even answers past 32.0: on difficulty 2 it passes, on difficulty 1 with a draw of 1 in 16.
// R0 = the draw's low bits. False when the routine has ended (the callee ended elsewhere).
bool gate(sh2_ctx *c, uint32_t ret, bool *pass) {
    *pass = false;
    const int32_t d = rds8(k0::DIFFICULTY);
    if (d == 1) {
        GCALL_BOOL(c, k0::F_06012336, ret);
        *pass = (c->r[0] & 0x0Fu) == 0;
    } else if (d == 2) {
        *pass = true;
    }
    return true;
}

// Both grounded: the parity draw's answers; R0 = the draw.
void decide_grounded(sh2_ctx *c) {
    const uint32_t dx = c->r[12], t = rd32(c->r[15]);
    if (c->r[0] & 1u) {
        if ((int32_t)dx < 0x200000) return press(c, 0, c->r[8]);
        if (dx < 0x300000u) return press(c, 0, c->r[9]);
        if (dx < 0x400000u) return press(c, t, c->r[8]);
        if (dx < 0x500000u) return press(c, t, c->r[9]);
        return decide_general(c);
    }
    if ((int32_t)dx < 0x200000) return press(c, 0x20, c->r[8]);
    bool pass;
    if (dx < 0x300000u) {
        if (!gate(c, 0x0609FCA4u, &pass)) return;
        if (pass) return press(c, rd32(c->r[15] + 4), c->r[8]);
    }
    if (c->r[12] < 0x400000u) {
        if (!gate(c, 0x0609FCCCu, &pass)) return;
        if (pass) return press(c, 0x20, c->r[9]);
    }
    if (c->r[12] < 0x500000u) {
        if (!gate(c, 0x0609FCF4u, &pass)) return;
        if (pass) return press(c, rd32(c->r[15] + 4), c->r[9]);
    }
    decide_general(c);
}

}  // namespace

// 0609FB50: the attack decisions of control record R4 against its nearest opponent.
SH2_ENTRY void st052_0609FB50(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FB66u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609FB78u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609FB86u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609FB94u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x100000) return leave(c);
    const uint32_t t = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], t);
    wr32(c->r[15] + 4, t | 0x20u);
    c->r[11] = game::F_0606EEFE;
    if (!(grounded(c->r[14]) && grounded(c->r[13]))) return decide_general(c);
    if ((int32_t)c->r[12] > 0x800000 && c->r[12] < 0xA00000u) {
        GRANDOM(c, 0x0609FBD0u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x0609FBE4u);
    decide_grounded(c);
}
