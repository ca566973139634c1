// The flying kind's computer control: a stage sub-task that clears its actor's pad words each frame
// and fights (GAME.BIN's chase toward a random target, then the attack choice), only attacks, or lies
// in ambush until the actor is hurt or left behind by the camera; and the attack choice, which from the
// distances to the nearest opponent and random draws writes pad words or completed command bytes.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

void st101_0609DFD6(sh2_ctx *c);
void st101_0609E36E(sh2_ctx *c);
void st101_0609E3AE(sh2_ctx *c);

namespace {

constexpr uint32_t FIGHTING = 16, ATTACKING = 17, AMBUSH = 18, ENDING = 48, FREEING = 49;
const sh2_saves &T = st101::SAVES_0609DFA8;

// The task from its state dispatch: R14 = the record, R13 = its actor.
void dispatch(sh2_ctx *c) {
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
    case 1:
    case 2: {
        if (rd16(c->r[13] + act::STATE) == 0) break;
        wr16(c->r[14] + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E01Eu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, 0);
        wr32(c->r[13] + act::VHEIGHT, 0);
        const uint32_t start = rd16(c->r[14] + ctl::STATE);
        if (start == 2) wr8(c->r[13] + act::BOUNDS_OFF, 1);
        wr16(c->r[14] + ctl::STATE, FIGHTING + start);
        break;
    }
    case FIGHTING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609E07Eu, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609E088u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609E0A0u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609E0ACu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        pop_saves(c, T);
        GJUMP(c, st101::F_0609E186);
    case ATTACKING:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609E0F8u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        pop_saves(c, T);
        GJUMP(c, st101::F_0609E186);
    case AMBUSH:
        GCALL_ARGS(c, game::F_0606EA28, 0x0609E116u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st101::F_0609E186, 0x0609E124u, c->r[14]);
        if ((int32_t)rd32(c->r[13] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF000000u)) {
            wr16(c->r[14] + ctl::STATE, ENDING);
            wr16(c->r[13] + act::STATE, 2);
        } else if (rds16(c->r[13] + act::POINTS) < rds16(c->r[13] + act::POINTS_MAX)) {
            wr16(c->r[14] + ctl::STATE, FIGHTING);
            wr8(c->r[13] + act::BOUNDS_OFF, 0);
            wr8(c->r[13] + act::PANEL, 1);
        }
        break;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, T);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, T);
    RTS(c);
}

}  // namespace

// 0609DFA8: the control task of record R4: start states 0, 1 and 2 (to 16, 17 and 18 once the actor
// runs), chase and attack choice in 16, the choice only in 17 and 18; 18 ends more than 256.0 behind
// the left screen edge or turns to 16 once the actor is hurt.
SH2_ENTRY void st101_0609DFA8(sh2_ctx *c) {
    push_saves(c, T);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[10] = ENDING;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        st101_0609DFD6(c);
        return;
    }
    if (rds8(k0::STORY_EVENT) != 0) {
        pop_saves(c, T);
        RTS(c);
    }
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    dispatch(c);
}

// 0609DFD6: the task with its actor gone (R14 = the record, R13 = the actor, R10 = 48): the ending
// state, then the dispatch (the record frees itself).
SH2_ENTRY void st101_0609DFD6(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, c->r[10]);
    dispatch(c);
}

namespace {

constexpr int32_t D16 = 0x100000, D32 = 0x200000, D48 = 0x300000, D64 = 0x400000, D80 = 0x500000,
                  D96 = 0x600000, D128 = 0x800000, D160 = 0xA00000, D192 = 0xC00000;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The completed byte of `slot` when the facing is 0, of the next slot otherwise.
uint32_t by_facing(uint32_t a, uint32_t slot) {
    return done_of(rd8(a + act::FACING) != 0 ? slot + 1 : slot);
}
bool stands(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t height_of(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}

const sh2_saves &S = st101::SAVES_0609E186;

// The end: the local dropped, the frame popped.
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
// Hold h, press p, then the turn toward O (R9) and the end.
void pads(sh2_ctx *c, uint32_t h, uint32_t p) {
    wr16(c->r[14] + act::HELD, h);
    wr16(c->r[14] + act::PRESSED, p);
    GCALL_ARGS(c, c->r[9], 0x0609E35Cu, c->r[14], c->r[13]);
    leave(c);
}
// Mark the completed byte `flag`, change c, and the end (no turn).
void mark(sh2_ctx *c, uint32_t flag, uint32_t changed) {
    wr8(c->r[14] + flag, 1);
    wr16(c->r[14] + act::CHANGED, changed);
    leave(c);
}

}  // namespace

// 0609E186: the attack choice of control record R4 against its nearest opponent. R14 = A, R13 = O,
// R12 = dx, R8 = dy, R9 = the turn routine, R10 = 4, R11 = 1; [SP] = the direction toward O.
SH2_ENTRY void st101_0609E186(sh2_ctx *c) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[9] = game::F_0606EEFE;
    c->r[10] = 4;
    c->r[11] = 1;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E1A0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    const uint32_t a = c->r[14], o = c->r[13];
    GABS(c, rd32(a + act::X) - rd32(o + act::X), 0x0609E1B0u);
    c->r[12] = c->r[0];
    GABS(c, rd32(a + act::HEIGHT) - rd32(o + act::HEIGHT), 0x0609E1BEu);
    c->r[8] = c->r[0];
    GABS(c, rd32(a + act::DEPTH) - rd32(o + act::DEPTH), 0x0609E1CCu);
    if ((int32_t)c->r[0] > D16) return leave(c);
    const uint32_t toward = (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], toward);
    const uint32_t action = rd8(a + act::ACTION);
    if (action == 223 || action == 224) {
        wr16(a + act::HELD, height_of(a) > height_of(o) ? 0x10u : 0x20u);
        return leave(c);
    }
    const int32_t dx = (int32_t)c->r[12];
    if (stands(a) && stands(o)) {
        if (dx > D128 && dx < D160) {
            GRANDOM(c, 0x0609E216u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(a + act::HELD, toward | 0x10u);
                return leave(c);
            }
        }
        GRANDOM(c, 0x0609E23Eu);
        if (c->r[0] & 1u) {
            if (dx < D32) return pads(c, toward, 4);
            if (dx < D48) return pads(c, 0, 1);
            if (dx < D64) return pads(c, toward, 1);
            if (dx < D96) return pads(c, toward, 4);
            if (dx < D192) {
                GRANDOM(c, 0x0609E2F6u);
                GABS(c, c->r[0] & 0x0Fu, 0x0609E2FEu);
                if (c->r[0] == 0) return mark(c, by_facing(a, 12), 4);
            }
        } else {
            if (dx < D48) return pads(c, 0x20, 1);
            if (dx < D64) return pads(c, 0, 4);
            if (dx < D96) return st101_0609E36E(c);
        }
    }
    const int32_t dy = (int32_t)c->r[8];
    if (stands(a) && in_air(o)) {
        if (dx < D64 && dy < D96) {
            GRANDOM(c, 0x0609E37Eu);
            if (c->r[0] & 1u) {
                c->r[2] = rd8(a + act::FACING);
                return st101_0609E3AE(c);
            }
            return mark(c, done_of(8), rd8(a + act::FACING) != 0 ? 4 : 2);
        }
        if (dx < D96 && dy > D96) return mark(c, by_facing(a, 10), 4);
    }
    if (height_of(a) < height_of(o)) {
        if (dx < D32) return pads(c, 0x20, 4);
        if (dx < D96 && dy < D96) return pads(c, 0, 4);
    }
    if (in_air(a) && in_air(o) && height_of(o) < height_of(a)) {
        if (dx < D64 && dy < D80) return mark(c, by_facing(a, 12), 1);
        if (dx < D128 && dy < D96) return mark(c, by_facing(a, 12), 4);
    }
    leave(c);
}

// 0609E36E: the choice's hold 0x0020, press R10 (4), then the turn toward O and the end.
SH2_ENTRY void st101_0609E36E(sh2_ctx *c) {
    pads(c, 0x20, c->r[10]);
}

// 0609E3AE: the choice's mark of slot 10 (R2 = the facing 0) or 11, change R11 (1), and the end.
SH2_ENTRY void st101_0609E3AE(sh2_ctx *c) {
    mark(c, done_of(c->r[2] != 0 ? 11 : 10), c->r[11]);
}
