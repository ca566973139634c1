// The computer control of ST043.BIN's type B character, written once against ST043.BIN's addresses for the
// stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher): the control task (it plays
// its actor as a player would, clearing the pad words each frame and writing new ones, or marking one of
// the character's button sequences complete with the pad bit the sequence check wants; state 0 waits for
// the actor, 16 roams, 17 fights at close range while the actor's move of slot 8 lasts, 48 and 49 free the
// task once the actor is gone), the engagement chooser and the close-combat step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SH = st043::SAVES_060A3E36;
const sh2_saves &SC = st043::SAVES_060A43D8;
const sh2_saves &SE = st043::SAVES_060A3FB2;

constexpr uint32_t SLOT8 = 322, SLOT9 = 326, SLOT10 = 330, SLOT11 = 334, SLOT12 = 338, SLOT13 = 342,
                   SLOT14 = 346;  // the completed bytes of the kind's sequence slots

// ---- The handler. Frame R14, R13, R12, R11, PR; R14 = the record, R13 = the actor.

void handler_end(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, SH);
    RTS(c);
}

// The roaming state past the retarget: the approach while there is a target (T = 1 when there is
// none), the chooser and the guard against the nearest opponent, close combat once in action 216.
void roam(sh2_ctx *c, const sh2_reloc *m) {
    if (c->t == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, img(m, 0x060A3F0Eu));
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, img(m, 0x060A3F16u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st043::F_060A3FB2), img(m, 0x060A3F22u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606CBF8, img(m, 0x060A3F2Au));
    }
    if (rd8(c->r[13] + act::ACTION) == 216) wr16(c->r[14] + ctl::STATE, 17);
    handler_end(c, m);
}

// The handler from its state test on (R14 = the record, R13 = the actor, the frame pushed): `below` is
// the state's test against 48.
void handler_tested(sh2_ctx *c, const sh2_reloc *m, bool below) {
    const uint32_t a = c->r[13];
    if (below && (rd16(a + tsk::STATE) >= 2 || rd16(a + tsk::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return handler_end(c, m);
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, 0);
        wr16(a + act::CHANGED, 0);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(a + tsk::STATE) == 0) return handler_end(c, m);
        wr16(c->r[14] + ctl::RETARGET, 0);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, img(m, 0x060A3E8Au));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        wr16(c->r[14] + ctl::STATE, 16);
        return handler_end(c, m);
    case 16: {
        const int32_t t = (int32_t)rds16(c->r[14] + ctl::RETARGET);
        if (t <= 0) {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, img(m, 0x060A3EE2u));
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, img(m, 0x060A3EEAu));
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, (uint32_t)(t - 1));
        }
        c->t = rd32(c->r[14] + ctl::TARGET) == 0;
        return roam(c, m);
    }
    case 17: {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, img(m, 0x060A3F4Au));
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st043::F_060A43D8), img(m, 0x060A3F72u));
        }
        const uint32_t n = rd8(c->r[13] + act::ACTION);
        if (n < 40 || n - 96u < 64u) wr16(c->r[14] + ctl::STATE, 16);
        return handler_end(c, m);
    }
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, SH);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return handler_end(c, m);
    }
}

void handler(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SH);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    handler_tested(c, m, rd16(c->r[14] + ctl::STATE) < 48);
}

// The handler entered inside its pushes, `pushed` of the five words on the stack: the rest of them (R14 =
// the record once R13 is pushed, R4 = 48 once R12 is), the actor in R13 and the state's test in T.
void handler_pushing(sh2_ctx *c, const sh2_reloc *m, int pushed) {
    push_saves(c, SH, pushed);
    if (pushed <= 1) c->r[14] = c->r[4];
    if (pushed <= 2) c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->t = (int32_t)c->r[0] >= (int32_t)c->r[4];
    handler_tested(c, m, !c->t);
}

// ---- Distances of the close-combat step: R12 = |dX|, R11 = |dH|, R9 = |dZ| between the actor R14 and
// the opponent R13.

#define GDISTANCES(c, r1, r2, r3)                                                                            \
    do {                                                                                                     \
        GABS((c), rd32((c)->r[14] + act::X) - rd32((c)->r[13] + act::X), (r1));                              \
        (c)->r[12] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::HEIGHT) - rd32((c)->r[13] + act::HEIGHT), (r2));                    \
        (c)->r[11] = (c)->r[0];                                                                              \
        GABS((c), rd32((c)->r[14] + act::DEPTH) - rd32((c)->r[13] + act::DEPTH), (r3));                      \
        (c)->r[9] = (c)->r[0];                                                                               \
    } while (0)

inline bool lt(uint32_t d, uint32_t bound) {
    return (int32_t)d < (int32_t)bound;
}
inline bool gt(uint32_t d, uint32_t bound) {
    return (int32_t)d > (int32_t)bound;
}
inline bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// ---- The close-combat step. Frame R14 to R9, PR; R14 = the actor, R13 = the opponent, R12 = |dX|, R11 =
// |dH|, R9 = |dZ|.

void close_end(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, SC);
    RTS(c);
}

// The shared tail: on to GAME.BIN's turn toward the opponent with the frame popped.
void close_turn(sh2_ctx *c, const sh2_reloc *) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, SC);
    GJUMP(c, game::F_0606EEFE);
}

// Both pad words set, then the turn.
void close_press(sh2_ctx *c, const sh2_reloc *m, uint16_t pressed) {
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, pressed);
    close_turn(c, m);
}

void close_step(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SC);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) / 4) {
        wr16(c->r[14] + act::HELD, 0x0020);
        return close_end(c, m);
    }
    GDISTANCES(c, img(m, 0x060A4412u), img(m, 0x060A4422u), img(m, 0x060A4432u));
    {
        const uint32_t a = c->r[14], o = c->r[13], dx = c->r[12], dh = c->r[11], dz = c->r[9];
        const bool right = (int32_t)rd32(a + act::X) > (int32_t)rd32(o + act::X);
        const bool lower = (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT);
        const bool deeper = (int32_t)rd32(a + act::DEPTH) > (int32_t)rd32(o + act::DEPTH);
        uint32_t held = rd16(a + act::HELD);
        if (lt(dx, 0x00600000u)) held |= right ? 0x0080u : 0x0040u;
        if (gt(dx, 0x00C00000u)) held |= right ? 0x0040u : 0x0080u;
        if (lt(dh, 0x00600000u)) held |= lower ? 0x0020u : 0x0010u;
        if (gt(dh, 0x00800000u)) held |= lower ? 0x0010u : 0x0020u;
        if (gt(dz, 0x00100000u)) held |= deeper ? 0x8000u : 0x0800u;
        wr16(a + act::HELD, held);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x060A44C6u));
    if ((c->r[0] & 0xFFu) == 0) return close_end(c, m);
    if (rd8(c->r[14] + act::MOTION) == 47) {
        if (lt(c->r[12], 0x00800000u)) wr16(c->r[14] + act::PRESSED, 0x1000);
        return close_end(c, m);
    }
    GRANDOM(c, img(m, 0x060A44E8u));
    if ((c->r[0] & 0x0Fu) == 0 && gt(c->r[11], 0x00600000u)) {
        const bool left = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
        wr8(c->r[14] + (left ? SLOT12 : SLOT13), 1);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        return close_end(c, m);
    }
    if (!lt(c->r[9], 0x00100000u)) return close_end(c, m);
    if (lt(c->r[12], 0x00400000u)) return close_press(c, m, 0x0004);
    if (c->r[12] < 0x01000000u && lt(c->r[11], 0x00C00000u)) return close_press(c, m, 0x0001);
    close_end(c, m);
}

// ---- The engagement chooser. Frame R14 to R8, PR and 12 bytes of locals (|dH|, the pad bit T toward
// the opponent, T | 0x20); R14 = the actor, R13 = the opponent, R12 = |dX|, R6 = |dZ|, R10 = 4, and past
// the far-away rule R8 = 0x800000, R9 = 1, R11 = GAME.BIN's turn toward the opponent.

constexpr uint32_t C_DH = 0, C_T = 4, C_T2 = 8, C_BYTES = 12;
// Every turn of the chooser is one call of GAME.BIN's turn, returning here.
constexpr uint32_t TURN_RET = 0x060A43C4u;

void choose_end(sh2_ctx *c, const sh2_reloc *) {
    c->r[15] += C_BYTES;
    pop_saves(c, SE);
    RTS(c);
}

// The turn toward the opponent (R11), then the return.
#define CHOOSE_TURN(c, ret)                                                                                  \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[11], (ret));                                                                       \
        choose_end(c, m);                                                                                    \
        return;                                                                                              \
    } while (0)

// Byte `p` of the actor when it lies at smaller X than the opponent, else byte `q`.
void mark(sh2_ctx *c, const sh2_reloc *, uint32_t p, uint32_t q) {
    const bool left = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
    wr8(c->r[14] + (left ? p : q), 1);
}

void pads(sh2_ctx *c, const sh2_reloc *, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}

// The height situations: a line taken writes both pad words and turns; none, the plain return.
void heights(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[14], o = c->r[13], dx = c->r[12], dh = rd32(c->r[15] + C_DH),
                   t = rd32(c->r[15] + C_T);
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    bool taken = false;
    if (on_floor(a) && in_air(o)) {
        if (lt(dx, 0x00400000u) && lt(dh, 0x00800000u)) {
            pads(c, m, 0, 0x0004);
            taken = true;
        } else if (lt(dx, 0x00800000u) && lt(dh, 0x00800000u)) {
            pads(c, m, 0, 0x0001);
            taken = true;
        } else if (lt(dx, 0x01000000u) && gt(dh, 0x00400000u)) {
            pads(c, m, t, 0x0004);
            taken = true;
        }
    }
    if (!taken && (ah < oh || (in_air(a) && in_air(o) && ah > oh))) {
        if (lt(dx, 0x00800000u) && lt(dh, 0x00800000u)) {
            pads(c, m, 0, 0x0001);
            taken = true;
        } else if (lt(dx, 0x01000000u) && lt(dh, 0x00800000u)) {
            pads(c, m, 0, 0x0004);
            taken = true;
        }
    }
    if (!taken) return choose_end(c, m);
    CHOOSE_TURN(c, img(m, TURN_RET));
}

// Where the chooser is entered: its head; its 0x90/0x50 press (R13 the opponent, R14 the actor); the
// slot-8 move's third pad word (R0 = 322, R10 = 4, R11 the turn); the depth-apart rule's second draw at
// its absolute value's call (R4 = 15, R0 = the draw, R3 = the absolute value); the rules of both on the
// floor (the registers past the far-away rule and the locals).
enum choose_from { CH_HEAD, CH_PRESS, CH_SLOT8, CH_FAR_ABS, CH_GROUND };

void choose(sh2_ctx *c, const sh2_reloc *m, choose_from from) {
    uint32_t a, o;
    if (from == CH_PRESS) goto press;
    if (from == CH_SLOT8) goto slot8;
    if (from == CH_FAR_ABS) goto far_abs;
    if (from == CH_GROUND) goto ground;
    push_saves(c, SE);
    c->r[15] -= C_BYTES;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x060A3FC6u));
    if ((c->r[0] & 0xFFu) == 0) return choose_end(c, m);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x060A3FDAu));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x060A3FEAu));
    wr32(c->r[15] + C_DH, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x060A3FFAu));
    c->r[6] = c->r[0];
    a = c->r[14];
    o = c->r[13];
    wr32(c->r[15] + C_T, (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x0080u : 0x0040u);
    wr32(c->r[15] + C_T2, rd32(c->r[15] + C_T) | 0x0020u);
    c->r[10] = 4;
    // Far away with gauge to fill: the charge button held.
    if (gt(c->r[12], 0x00C00000u) && on_floor(a) &&
        (int32_t)rds16(a + act::GAUGE) < (int32_t)rds16(a + act::GAUGE_MAX)) {
        wr16(a + act::HELD, c->r[10]);
        return choose_end(c, m);
    }
    c->r[8] = 0x00800000;
    c->r[9] = 1;
    c->r[11] = game::F_0606EEFE;
    // Depth apart: the moves of slots 10/11 near, 12/13 farther.
    if (gt(c->r[6], 0x00100000u)) {
        if (!on_floor(a)) return choose_end(c, m);
        if (lt(c->r[12], c->r[8])) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x060A4042u), img(m, 0x060A404Au));
            if (c->r[0] == 0) {
                mark(c, m, SLOT10, SLOT11);
                wr16(c->r[14] + act::CHANGED, 0x1000);
                CHOOSE_TURN(c, img(m, TURN_RET));
            }
        }
        if (!lt(c->r[12], 0x01000000u)) return choose_end(c, m);
        GRANDOM(c, img(m, 0x060A40C6u));
        c->r[4] = 15;
        c->r[3] = k0::F_0601BBBC;
    far_abs:
        // The mask in the call's delay slot.
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], img(m, 0x060A40CEu));
        if (c->r[0] != 0) return choose_end(c, m);
        mark(c, m, SLOT12, SLOT13);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        CHOOSE_TURN(c, img(m, TURN_RET));
    }
    if (!(on_floor(a) && on_floor(o))) return heights(c, m);
ground:
    if (gt(c->r[12], c->r[8])) {
        if (lt(c->r[12], 0x01000000u)) {
            GRANDOM(c, img(m, 0x060A40DAu));
            if ((c->r[0] & 0x0Fu) == 0) goto press;
        }
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x060A40FEu), img(m, 0x060A4106u));
        if (c->r[0] == 0) {
            c->r[0] = SLOT8;
            wr8(c->r[14] + c->r[0], c->r[9]);
            goto slot8;
        }
    }
    if (lt(c->r[12], 0x00400000u)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x060A412Eu), img(m, 0x060A4136u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + SLOT14, 1);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            CHOOSE_TURN(c, img(m, TURN_RET));
        }
    }
    if (lt(c->r[12], c->r[8])) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x060A415Eu), img(m, 0x060A4166u));
        if (c->r[0] == 0) {
            wr8(c->r[14] + SLOT9, 1);
            CHOOSE_TURN(c, img(m, TURN_RET));
        }
    }
    GRANDOM(c, img(m, 0x060A4180u));
    {
        const uint32_t dx = c->r[12], t = rd32(c->r[15] + C_T);
        const bool odd = (c->r[0] & 1u) != 0;
        if (lt(dx, 0x00200000u))
            pads(c, m, t, 0x0004);
        else if (dx < 0x00400000u)
            pads(c, m, 0, 0x0004);
        else if (lt(dx, 0x00800000u))
            pads(c, m, 0x0020, 0x0004);
        else if (dx < 0x01000000u)
            pads(c, m, odd ? 0 : t, 0x0001);
        else if (dx < 0x02000000u)
            pads(c, m, odd ? t : rd32(c->r[15] + C_T2), 0x0004);
        else
            return heights(c, m);
    }
    CHOOSE_TURN(c, img(m, TURN_RET));
press:
    // The held word toward the opponent with 0x10, no turn.
    wr16(c->r[14] + act::HELD,
         (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0090u : 0x0050u);
    return choose_end(c, m);
slot8:
    // The slot-8 move's third pad word (+422 = R10 = 4), then the turn.
    wr16(c->r[14] + c->r[0] + 100, c->r[10]);
    CHOOSE_TURN(c, img(m, TURN_RET));
}

}  // namespace

// 060A3E36: the control task's handler, R4 = its record.
SH2_BODY(stg_060A3E36, st043::F_060A3E36)
void stg_060A3E36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler(c, m);
}
// 060A3E38, 060A3E3C, 060A3E40, 060A3E42: the handler past its pushes of R14, of R14 and R13, of R14 to
// R12 and of R14 to R11. 060A3E4C: its states with the frame pushed (R14 the record, R13 the actor, R4 =
// 48, T = the state >= 48). 060A3EB6: with the frame pushed and R0 = the state, the free of state 49
// (R4 = the record), any other state the return.
SH2_BODY(stg_060A3E38, st043::F_060A3E38)
void stg_060A3E38(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_pushing(c, m, 1);
}
SH2_BODY(stg_060A3E3C, st043::F_060A3E3C)
void stg_060A3E3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_pushing(c, m, 2);
}
SH2_BODY(stg_060A3E40, st043::F_060A3E40)
void stg_060A3E40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_pushing(c, m, 3);
}
SH2_BODY(stg_060A3E42, st043::F_060A3E42)
void stg_060A3E42(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_pushing(c, m, 4);
}
// 060A3E44: the handler with its five words pushed (R14 the record, R4 = 48): the actor, the state's
// test, then the states.
SH2_BODY(stg_060A3E44, st043::F_060A3E44)
void stg_060A3E44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_pushing(c, m, 5);
}
SH2_BODY(stg_060A3E4C, st043::F_060A3E4C)
void stg_060A3E4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler_tested(c, m, !c->t);
}
SH2_BODY(stg_060A3EB6, st043::F_060A3EB6)
void stg_060A3EB6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    if (c->r[0] != 49) return handler_end(c, m);
    c->r[4] = c->r[14];
    pop_saves(c, SH);
    GJUMP(c, k0::F_060093FA);
}
// 060A3F08: state 16 past the retarget (R14 = the record, R13 = the actor, T = 1 when there is no
// target, the frame pushed).
SH2_BODY(stg_060A3F08, st043::F_060A3F08)
void stg_060A3F08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    roam(c, m);
}
// 060A3FB2: the engagement chooser of control record R4 (its +16 the nearest opponent).
SH2_BODY(stg_060A3FB2, st043::F_060A3FB2)
void stg_060A3FB2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CH_HEAD);
}
// 060A4120: the chooser's 0x90/0x50 press (its frame, R13 the opponent, R14 the actor).
SH2_BODY(stg_060A4120, st043::F_060A4120)
void stg_060A4120(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CH_PRESS);
}
// 060A417E: the chooser's slot-8 move from its third pad word (R0 = 322, R10 = 4, R11 the turn).
SH2_BODY(stg_060A417E, st043::F_060A417E)
void stg_060A417E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CH_SLOT8);
}
// 060A40CA: the chooser's depth-apart rule at its second draw's absolute value (R4 = 15, R0 = the draw,
// R3 = the absolute value, the frame and registers past the far-away rule). 060A410A: the chooser's rules
// of both on the floor (R14 the actor, R13 the opponent, R12 = |dX|, R8 = 0x800000, R9 = 1, R10 = 4, R11
// the turn, the locals).
SH2_BODY(stg_060A40CA, st043::F_060A40CA)
void stg_060A40CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CH_FAR_ABS);
}
SH2_BODY(stg_060A410A, st043::F_060A410A)
void stg_060A410A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    choose(c, m, CH_GROUND);
}
// 060A43D8: the close-combat step of control record R4 (its +16 the nearest opponent).
SH2_BODY(stg_060A43D8, st043::F_060A43D8)
void stg_060A43D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    close_step(c, m);
}
// 060A4574: the close-combat step's shared tail (R14 the actor, R13 the opponent, the frame pushed): on
// to GAME.BIN's turn toward the opponent.
SH2_BODY(stg_060A4574, st043::F_060A4574)
void stg_060A4574(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    close_turn(c, m);
}

#undef GDISTANCES
#undef CHOOSE_TURN
