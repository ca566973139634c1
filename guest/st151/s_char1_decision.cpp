// Character 1's computer decision (R4 = its control record, once per frame with a nearest opponent):
// after a success roll it measures the distances to the opponent and, through a fixed cascade of
// distance, height, gauge and one-in-16 chance tests, answers with at most one response: pad words (then
// the turn toward the opponent), a completed command slot with the pad bit that finishes it, or a jump.
// Frame: R14 to R8 and PR, then two locals (the direction toward the opponent, with the down bit).
// Registers past the measures: R14 = the actor, R11 = the opponent, R12 = dx, R9 = dy, R8 = 128.0,
// R13 = 1, R10 = GAME.BIN's turn routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609A4F4;

constexpr uint32_t SLOT4 = 306, SLOT8 = 322, SLOT10 = 330, SLOT12 = 338, SLOT14 = 346, SLOT16 = 354,
                   SLOT18 = 362, SLOT20 = 370;

int32_t gauge(const sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The epilogue: the locals dropped, the frame popped, back to PR.
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
}

// A one-in-16 chance: a random number (return point r), then the absolute value of its low four bits
// (r + 8); `pass` when that is 0. False when the routine has ended (a callee ended elsewhere).
bool chance(sh2_ctx *c, uint32_t r, bool &pass) {
    c->r[3] = k0::F_06012336;
    GCALL_BOOL(c, c->r[3], r);
    c->r[4] = c->r[0] & 15u;
    c->r[2] = k0::F_0601BBBC;
    GCALL_BOOL(c, c->r[2], r + 8);
    pass = c->r[0] == 0;
    return true;
}

// PAD(h, p): the held and pressed words, then the turn toward the opponent.
void pad(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609AAF2u, c->r[14], c->r[11]);
    leave(c);
}
// PAIR(b, v): slot b's completed flag at facing 0, else slot b + 1's (the value R13); the changed word.
void pair(sh2_ctx *c, uint32_t b, uint32_t changed) {
    wr8(c->r[14] + (rds8(c->r[14] + act::FACING) == 0 ? b : b + 4), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    leave(c);
}
// FLAG(b, v): slot b's completed flag and the changed word; the turn after slot 10's.
void flag(sh2_ctx *c, uint32_t b, uint32_t changed) {
    wr8(c->r[14] + b, 1);
    wr16(c->r[14] + act::CHANGED, changed);
    if (b == SLOT10) GCALL_ARGS(c, c->r[10], 0x0609AAF2u, c->r[14], c->r[11]);
    leave(c);
}
void clear338(sh2_ctx *c) {
    wr8(c->r[14] + SLOT12, 1);
    wr16(c->r[14] + act::HELD, 0);
    leave(c);
}

// From G1 on: the tests by the heights (the registers of the head).
void from_g1(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[11];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    bool pass = false;
    // G1: the opponent off its floor, the actor on its own.
    if (on_floor(a) && above_floor(o)) {
        if (dx < 0x200000 && gauge(c) > 64) {
            if (!chance(c, 0x0609A922u, pass)) return;
            if (pass) return flag(c, SLOT10, 0x1000);
        }
        if (dx < 0x400000 && dy < 0x600000) return pair(c, SLOT8, 1);
        if (dx < 0x800000 && dy < 0x800000) return flag(c, SLOT10, 4);
    }
    // G2: the actor higher up (a smaller height) than the opponent: H1 to H5.
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        bool h3 = false;
        if (dx < 0x300000) {
            if (dy < 0x500000) {
                if (!chance(c, 0x0609A992u, pass)) return;
                if (pass) return clear338(c);
                return pad(c, 0x20, 1);
            }
        } else if (dx >= 0x600000) {
            h3 = true;
        }
        if (!h3 && dy < 0x600000) return pad(c, 0x20, 4);
        if (dx < 0x800000 && dy < 0x800000) {
            if (!chance(c, 0x0609AA1Au, pass)) return;
            if (pass) return flag(c, SLOT4, 1);
        }
        if (dx > 0x800000 && dy > 0x800000) {
            if (!chance(c, 0x0609AA3Eu, pass)) return;
            if (pass) return flag(c, SLOT4, 4);
        }
    }
    // K1 to K3: both off their floors, the actor the lower of the two.
    if (!(above_floor(a) && above_floor(o) &&
          (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT)))
        return leave(c);
    if (dx < 0x300000) {
        if (dy < 0x500000) {
            if (!chance(c, 0x0609AA88u, pass)) return;
            if (pass) return clear338(c);
            return pad(c, 0, 1);
        }
    } else if (dx >= 0x600000) {
        return leave(c);
    }
    if (dy >= 0x600000) return leave(c);
    pad(c, 0, 4);
}

// From NB7 on (R3 = 384.0 and the registers of the head).
void tail(sh2_ctx *c) {
    const int32_t dx = (int32_t)c->r[12];
    bool pass = false;
    if (dx < (int32_t)c->r[3] && (c->r[2] = 0x40, gauge(c) > 64)) {
        if (!chance(c, 0x0609A874u, pass)) return;
        if (pass) return pair(c, SLOT8, 0x1000);
    }
    if (dx < 0x2000000 && (c->r[3] = 0x40, gauge(c) > 64)) {
        if (!chance(c, 0x0609A8B0u, pass)) return;
        if (pass) return flag(c, SLOT10, 0x1000);
    }
    from_g1(c);
}

}  // namespace

// 0609A4F4: the decision, R4 = the control record.
SH2_ENTRY void st151_0609A4F4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[3] = game::F_0606EF58;
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, c->r[3], 0x0609A510u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    const uint32_t a = c->r[14], o = c->r[11];
    c->r[13] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[13], 0x0609A526u, rd32(a + act::X) - rd32(o + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[13], 0x0609A532u, rd32(a + act::HEIGHT) - rd32(o + act::HEIGHT));
    c->r[9] = c->r[0];
    GCALL_ARGS(c, c->r[13], 0x0609A53Eu, rd32(a + act::DEPTH) - rd32(o + act::DEPTH));
    c->r[8] = 0x800000;
    c->r[3] = 0x100000;
    c->r[13] = 1;
    const int32_t dx = (int32_t)c->r[12];
    bool pass = false;
    if ((int32_t)c->r[0] > 0x100000) {
        // F1, F2: another depth line, command flags only.
        if (dx < 0x800000 && gauge(c) > 16) {
            if (!chance(c, 0x0609A55Eu, pass)) return;
            if (pass) return pair(c, SLOT14, 0x1000);
        }
        if (dx >= 0x1000000 || gauge(c) <= 128) return leave(c);
        if (!chance(c, 0x0609A5A2u, pass)) return;
        if (pass) return pair(c, SLOT18, 0x1000);
        return leave(c);
    }
    // N1: the directions toward the opponent.
    if ((int32_t)rd32(a + act::X) >= (int32_t)rd32(o + act::X)) {
        c->r[1] = 0x40, c->r[3] = 0x60;
    } else {
        c->r[2] = 0xA0, c->r[3] = 0x80;
    }
    const uint32_t l0 = (int32_t)rd32(a + act::X) >= (int32_t)rd32(o + act::X) ? 0x40u : 0x80u;
    wr32(c->r[15], l0);
    wr32(c->r[15] + 4, l0 | 0x20u);
    c->r[10] = game::F_0606EEFE;
    if (on_floor(a) && on_floor(o)) {
        if (dx > 0x800000 && dx < 0xA00000) {
            GCALL(c, k0::F_06012336, 0x0609A64Au);
            if ((c->r[0] & 15u) == 0) {
                wr16(a + act::HELD,
                     (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x0090u : 0x0050u);
                return leave(c);
            }
        }
        GCALL(c, k0::F_06012336, 0x0609A670u);
        const uint32_t toward = rd32(c->r[15]), toward_down = rd32(c->r[15] + 4);
        if (c->r[0] & 1u) {
            // Branch A.
            if (dx < 0x380000) return pad(c, toward, 4);
            if (dx < 0x400000) return pad(c, 0, 1);
            if (dx < 0x500000) return pad(c, toward, 1);
            if (dx < 0x600000) return pad(c, toward, 4);
            if (dx < 0x800000) return pad(c, 0, 4);
            if (dx < 0x1800000) {
                if (!chance(c, 0x0609A70Cu, pass)) return;
                if (pass) return pair(c, SLOT14, 4);
            }
            if (dx < 0x2000000 && gauge(c) > 64) {
                if (!chance(c, 0x0609A750u, pass)) return;
                if (pass) return pair(c, SLOT16, 0x1000);
            }
            return from_g1(c);
        }
        // Branch B.
        if (dx < 0x380000) return pair(c, SLOT20, 4);
        if (dx < 0x400000) return pad(c, 0x20, 1);
        if (dx < 0x600000) return pad(c, 0x20, 4);
        if (dx < 0x800000) {
            if (!chance(c, 0x0609A802u, pass)) return;
            if (pass) return flag(c, SLOT10, 1);
            return pad(c, toward_down, 4);
        }
        if (dx < 0x1000000) {
            if (!chance(c, 0x0609A83Au, pass)) return;
            if (pass) return pair(c, SLOT14, 1);
        }
        c->r[3] = 0x1800000;
        return tail(c);
    }
    from_g1(c);
}
// 0609A860: branch B at its dx test against R3 (384.0), with the registers and locals of the head.
SH2_ENTRY void st151_0609A860(sh2_ctx *c) {
    tail(c);
}
