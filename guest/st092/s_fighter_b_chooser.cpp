// Fighter B's attack chooser: from the distances to the nearest opponent and random draws, the
// simulated pad words and the completed bytes of fighter B's command slots, so that its move selection
// starts a move without the command having been entered. A long-range gauge move first, then nothing
// beyond 16.0 in depth; both standing, a ground choice by the first draw's parity and a far choice;
// then the anti-air, from-above and both-airborne rows. "Turn" is GAME.BIN's face-the-opponent step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SC = st092::SAVES_0609DDA0;

// The completed byte of slot s set (R14 = the fighter).
void mark(sh2_ctx *c, uint32_t s) {
    wr8(c->r[14] + act::COMMANDS + 4u * s + 2u, 1);
}
// Slot a when the facing is 0, else slot b.
void mark_pair(sh2_ctx *c, uint32_t a, uint32_t b) {
    mark(c, rd8(c->r[14] + act::FACING) != 0 ? b : a);
}
void pads(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}
void chooser_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, SC);
    RTS(c);
}
// The turn (R14 = the fighter, R13 = the opponent), then the return.
void chooser_turn(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609E184u, c->r[14], c->r[13]);
    chooser_leave(c);
}

bool standing(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool gauge_over_64(uint32_t a) {
    return rds16(a + act::GAUGE) > 64;
}
bool below(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}

}  // namespace

// 0609DDA0: R4 = the control record (R8 to R14 and PR pushed, two longwords below: the direction words,
// dz until it is tested; R8 = the record, R14 = the fighter, R13 = the opponent, R12 = dx, R11 = dy,
// R10 = the absolute-value routine). Returns nothing. Inside it, with its frame and registers:
// 0609DEA8 the odd draw's test of dx below 0x800000 (T set: on to the far choice), 0609DFD6 the far
// choice.
SH2_INNER(st092_fighter_b_chooser, st092::F_0609DDA0, 0x0609DEA8u, 0x0609DFD6u)
void st092_fighter_b_chooser(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609DEA8u) {
        if (c->t) goto far;
        goto odd_mid;
    }
    if (entry == 0x0609DFD6u) goto far;
    push_saves(c, SC);
    c->r[15] -= 8;
    c->r[8] = c->r[4];
    c->r[14] = rd32(c->r[8] + ctl::ACTOR);
    c->r[13] = rd32(c->r[8] + ctl::OPPONENT);
    c->r[10] = k0::F_0601BBBC;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609DDBEu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return chooser_leave(c);
    GCALL_ARGS(c, c->r[10], 0x0609DDCCu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[10], 0x0609DDD8u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[10], 0x0609DDE4u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15], c->r[0]);
    if ((int32_t)c->r[12] > 0x01800000 && gauge_over_64(c->r[14])) {
        GRANDOM(c, 0x0609DDFEu);
        GCALL_ARGS(c, c->r[10], 0x0609DE06u, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) {
            mark(c, 18);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            return chooser_turn(c);
        }
    }
    if ((int32_t)rd32(c->r[15]) > 0x00100000) return chooser_leave(c);
    {
        const uint32_t dir =
            (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
        wr32(c->r[15], dir);
        wr32(c->r[15] + 4, dir | 0x20u);
    }
    if (!standing(c->r[14]) || !standing(c->r[13])) goto anti_air;
    if ((int32_t)c->r[12] > 0x00800000 && below(c->r[12], 0x00A00000)) {
        GRANDOM(c, 0x0609DE5Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            const bool less = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X);
            wr16(c->r[14] + act::HELD, less ? 0x0090u : 0x0050u);
            return chooser_leave(c);
        }
    }
    GRANDOM(c, 0x0609DE7Cu);
    if (c->r[0] & 1u) {
        if (below(c->r[12], 0x00300000)) {
            GRANDOM(c, 0x0609DE8Cu);
            GCALL_ARGS(c, c->r[10], 0x0609DE94u, c->r[0] & 0x0Fu);
            if (c->r[0] == 0) {
                mark_pair(c, 14, 15);
                return chooser_leave(c);
            }
        }
        if (below(c->r[12], 0x00800000)) {
        odd_mid:
            GRANDOM(c, 0x0609DEB6u);
            GCALL_ARGS(c, c->r[10], 0x0609DEBEu, c->r[0] & 0x1Fu);
            if (c->r[0] == 0) {
                mark_pair(c, 12, 13);
                return chooser_leave(c);
            }
            const uint32_t dir = rd32(c->r[15]);
            if (below(c->r[12], 0x00200000)) return pads(c, dir, 0x0004), chooser_turn(c);
            if (below(c->r[12], 0x00300000)) return pads(c, 0, 0x0001), chooser_turn(c);
            if (below(c->r[12], 0x00400000)) return pads(c, dir, 0x0001), chooser_turn(c);
            if (below(c->r[12], 0x00500000)) return pads(c, dir, 0x0004), chooser_turn(c);
            GRANDOM(c, 0x0609DF5Cu);
            GCALL_ARGS(c, c->r[10], 0x0609DF64u, c->r[0] & 0x1Fu);
            if (c->r[0] == 0) {
                mark(c, 18);
                wr16(c->r[14] + act::CHANGED, 0x0001);
                return chooser_leave(c);
            }
        }
        goto far;
    }
    if (below(c->r[12], 0x00300000)) {
        GRANDOM(c, 0x0609DFA4u);
        GCALL_ARGS(c, c->r[10], 0x0609DFACu, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) {
            mark_pair(c, 16, 17);
            wr16(c->r[14] + act::CHANGED, 0x0004);
            return chooser_leave(c);
        }
        if (below(c->r[12], 0x00200000)) return pads(c, 0, 0x0004), chooser_turn(c);
        return pads(c, rd32(c->r[15] + 4), 0x0001), chooser_turn(c);
    }
    if (below(c->r[12], 0x00500000)) return pads(c, 0x0020, 0x0004), chooser_turn(c);
    if (below(c->r[12], 0x00800000)) {
        mark_pair(c, 10, 11);
        wr16(c->r[14] + act::CHANGED, 0x0001);
        return chooser_leave(c);
    }
    if (below(c->r[12], 0x00A00000)) return pads(c, rd32(c->r[15] + 4), 0x0004), chooser_turn(c);
    goto anti_air;
far:
    if (below(c->r[12], 0x01000000)) {
        GRANDOM(c, 0x0609DFE6u);
        GCALL_ARGS(c, c->r[10], 0x0609DFEEu, c->r[0] & 0x1Fu);
        if (c->r[0] == 0) {
            mark(c, 18);
            wr16(c->r[14] + act::CHANGED, 0x0004);
            return chooser_leave(c);
        }
    }
    if (below(c->r[12], 0x02000000) && gauge_over_64(c->r[14])) {
        GRANDOM(c, 0x0609E016u);
        GCALL_ARGS(c, c->r[10], 0x0609E01Eu, c->r[0] & 0x0Fu);
        if (c->r[0] == 0) {
            mark_pair(c, 20, 21);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            return chooser_leave(c);
        }
    }
anti_air:
    if (standing(c->r[14]) && airborne(c->r[13])) {
        if (below(c->r[12], 0x00200000) && below(c->r[11], 0x00600000))
            return pads(c, 0, 0x0004), chooser_turn(c);
        if (below(c->r[12], 0x00400000) && below(c->r[11], 0x00600000)) {
            mark_pair(c, 8, 9);
            wr16(c->r[14] + act::CHANGED, 0x0001);
            return chooser_leave(c);
        }
        if (below(c->r[12], 0x00600000) && (int32_t)c->r[11] > 0x00600000) {
            mark_pair(c, 8, 9);
            wr16(c->r[14] + act::CHANGED, 0x0004);
            return chooser_leave(c);
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (below(c->r[12], 0x00300000) && below(c->r[11], 0x00500000))
            return pads(c, 0, 0x0001), chooser_turn(c);
        if (below(c->r[12], 0x00500000) && below(c->r[11], 0x00600000))
            return pads(c, 0x0020, 0x0004), chooser_turn(c);
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (below(c->r[12], 0x00300000) && below(c->r[11], 0x00500000))
            return pads(c, 0, 0x0001), chooser_turn(c);
        if (below(c->r[12], 0x00500000) && below(c->r[11], 0x00600000))
            return pads(c, 0, 0x0004), chooser_turn(c);
    }
    chooser_leave(c);
}
