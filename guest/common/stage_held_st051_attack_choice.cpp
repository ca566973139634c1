// ST051.BIN's control routines' close-range attack decision, written once against its addresses for the
// stages that hold it (ST153.BIN 0x4300 higher, its control task B's): from the distances between the
// controlled actor and its nearest opponent, whether each stands on its floor or is in the air, and
// random draws, an attack input written over the actor's pad words (a held word and a newly pressed
// button), then GAME.BIN's turn toward the opponent; or, for two standing actors 128.0 to 160.0 apart,
// now and then a jump toward the opponent.
//
// Registers: R14 = the actor, R13 = the opponent, R12 = |dX|, R10 = |dY|, R8 = 1, R9 = 4, R11 = the
// turn routine (the absolute value while the distances are taken); the frame R14 to R8, PR, then the
// words toward-and-down (+0) and toward (+4) the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st051::SAVES_0609AA1C;
constexpr uint32_t LOCALS = 8;

void done(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

// The attack input: the held word and the newly pressed button, then the turn toward the opponent.
void turn(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, c->r[11], img(m, 0x0609ACC6u), c->r[14], c->r[13]);
    done(c);
}
void fire(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn(c, m);
}
// The same from R0 = the held word's offset: R3 there, R8 in the next halfword.
void fire_at(sh2_ctx *c, const sh2_reloc *m) {
    wr16(c->r[14] + c->r[0], c->r[3]);
    wr16(c->r[14] + c->r[0] + 2, c->r[8]);
    turn(c, m);
}

inline bool stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The height situations: an opponent in the air over a standing actor, an actor higher than the
// opponent, both in the air with the actor lower.
void heights(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (stands(a) && in_air(o)) {
        if (dx < 0x00200000 && dy < 0x00600000) {
            c->r[3] = rd32(c->r[15]);
            return fire(c, m, c->r[3], c->r[8]);
        }
        if (dx < 0x00400000 && dy < 0x00800000) return fire(c, m, 0, c->r[9]);
        if (dx < 0x00600000 && dy > 0x00600000) return fire(c, m, 0x0020, c->r[9]);
    }
    if (ah < oh) {
        if (dx < 0x00300000 && dy < 0x00500000) return fire(c, m, 0x0020, c->r[8]);
        if (dx < 0x00600000 && dy < 0x00600000) return fire(c, m, 0x0020, c->r[9]);
    }
    if (in_air(a) && in_air(o) && ah > oh) {
        if (dx < 0x00300000 && dy < 0x00500000) return fire(c, m, 0, c->r[8]);
        if (dx < 0x00600000 && dy < 0x00600000) return fire(c, m, 0, c->r[9]);
    }
    done(c);
}

// The actor higher than the opponent with |dX| below 48.0 and T = (|dY| >= 80.0): the press (0x0020, 1)
// below 80.0, (0x0020, 4) below 96.0; else nothing, since the lower actor's case cannot hold.
void higher(sh2_ctx *c, const sh2_reloc *m) {
    if (!c->t) return fire(c, m, 0x0020, c->r[8]);
    if ((int32_t)c->r[10] < 0x00600000) return fire(c, m, 0x0020, c->r[9]);
    done(c);
}

void decide(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609AA36u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return done(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], img(m, 0x0609AA48u), rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x0609AA56u), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x0609AA64u), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) return done(c);
    const uint32_t toward =
        (int32_t)rd32(c->r[13] + act::X) > (int32_t)rd32(c->r[14] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, toward);
    wr32(c->r[15], toward | 0x0020u);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    if (!stands(c->r[14]) || !stands(c->r[13])) return heights(c, m);
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, img(m, 0x0609AAC2u));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return done(c);
        }
    }
    GRANDOM(c, img(m, 0x0609AAE0u));
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t tw = rd32(c->r[15] + 4), td = rd32(c->r[15]);
    if (c->r[0] & 1u) {
        if (dx < 0x00200000) return fire(c, m, 0, c->r[8]);
        if (dx < 0x00300000) return fire(c, m, 0, c->r[9]);
        if (dx < 0x00400000) return fire(c, m, tw, c->r[8]);
        if (dx < 0x00500000) return fire(c, m, tw, c->r[9]);
    } else {
        if (dx < 0x00200000) return fire(c, m, 0x0020, c->r[8]);
        if (dx < 0x00300000) return fire(c, m, td, c->r[8]);
        if (dx < 0x00400000) return fire(c, m, 0x0020, c->r[9]);
        if (dx < 0x00500000) return fire(c, m, td, c->r[9]);
    }
    heights(c, m);
}

}  // namespace

// 0609AA1C (model): the attack decision of control record R4 against its nearest opponent (+16).
// 0609AC00: the attack input of the held word R3 with button R8, then the turn; 0609ACBA: the same with
// R0 = the held word's offset; 0609AC50: the actor higher than the opponent with |dX| below 48.0, T =
// (|dY| >= 80.0) (the registers and the frame as above).
SH2_BODY(stg_0609AA1C, st051::F_0609AA1C, st051::F_0609AC00, st051::F_0609AC50, st051::F_0609ACBA)
void stg_0609AA1C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609AC00) return fire(c, m, c->r[3], c->r[8]);
    if (entry == st051::F_0609AC50) return higher(c, m);
    if (entry == st051::F_0609ACBA) return fire_at(c, m);
    decide(c, m);
}
