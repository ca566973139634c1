// GAME.BIN's control task of a computer-controlled actor of the third kind: the per-frame handler and
// its decision, which writes simulated pad words and marks recognised commands in the actor's slots.
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SUPPRESS = k0::STORY_EVENT;  // u8: while non-zero no control task decides

// The handler on control record R14 (R13 = its actor, R12 = 0, R4 = the state limit 48).
void control_body(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = game::SAVES_0608569C;
    push_saves(c, S, entry == 0x060856A6u ? 3 : entry == 0x060856A4u ? 2 : entry == 0x060856A0u ? 1 : 0);
    if (entry == 0x0608569Cu) c->r[14] = c->r[4];
    if (entry <= 0x060856A0u) c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (rd16(c->r[14] + 2) < c->r[4] && (rd16(c->r[13] + 2) >= 2 || rd16(c->r[13] + 0) == 0)) {
        wr16(c->r[14] + 2, 48);
    } else {
        if (rd8(SUPPRESS) != 0) {
            pop_saves(c, S);
            RTS(c);
        }
        wr16(c->r[13] + 418, c->r[12]);
        wr16(c->r[13] + 420, c->r[12]);
        wr16(c->r[13] + 422, c->r[12]);
    }
    switch (rd16(c->r[14] + 2)) {
    case 0:
        if (rd16(c->r[13] + 2) != 0) {
            wr16(c->r[14] + 24, c->r[12]);
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606C5F0, 0x06085704u);
            wr8(c->r[13] + 86, 16);
            wr8(c->r[13] + 263, 2);
            wr32(c->r[13] + 136, c->r[12]);
            wr32(c->r[13] + 140, c->r[12]);
            wr16(c->r[14] + 2, 16);
        }
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + 24) > 0) {
            wr16(c->r[14] + 24, rd16(c->r[14] + 24) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, 0x0608574Au);
            wr32(c->r[14] + 12, c->r[0]);
            GCALL(c, k0::F_06012336, 0x06085752u);
            wr16(c->r[14] + 24, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + 12) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, 0x06085766u);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, 0x0608576Eu);
        wr32(c->r[14] + 16, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060857DC, 0x0608577Cu);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case 48:
        wr16(c->r[14] + 2, 49);
        [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default:
        break;
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0608569C (a push chain to 060856A6): the control task: the end test (the actor's task state 2 or
// more, or its run freed), the pad words cleared unless control is suppressed, then by the state: 0
// waits for the actor and stands it, 16 runs the common input, the decision and the guard reaction,
// 48 and 49 free the task.
SH2_ENTRY void game_0608569C(sh2_ctx *c) { control_body(c, 0x0608569Cu); }
SH2_ENTRY void game_060856A0(sh2_ctx *c) { control_body(c, 0x060856A0u); }
SH2_ENTRY void game_060856A4(sh2_ctx *c) { control_body(c, 0x060856A4u); }
SH2_ENTRY void game_060856A6(sh2_ctx *c) { control_body(c, 0x060856A6u); }

namespace {

// The decision's registers: R14 the actor, R11 its nearest opponent, R12 |dx|, R9 |dy|, R13 = 1,
// R8 = 0x800000; the stack longwords hold T (the direction toward the opponent) and T | 0x20.
uint32_t X(uint32_t a) { return rd32(a + 124); }
uint32_t H(uint32_t a) { return rd32(a + 128); }
bool on_floor(uint32_t a) { return rd32(a + 128) == rd32(a + 120); }
bool above_floor(uint32_t a) { return (int32_t)rd32(a + 128) < (int32_t)rd32(a + 120); }
int32_t points(sh2_ctx *c) { return (int32_t)rds16(c->r[14] + 246); }
// Slot byte at +off, or the next slot's when the actor faces 1.
uint32_t paired(sh2_ctx *c, uint32_t off) { return c->r[14] + off + (rd8(c->r[14] + 187) != 0 ? 4 : 0); }

void end(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, game::SAVES_060857DC);
    RTS(c);
}
// The actor turns toward the opponent (its pad replaced when it faces away), and the decision ends.
void face(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, game::F_0606EEFE, ret);
    end(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + 418, held);
    wr16(c->r[14] + 420, pressed);
    face(c, ret);
}
void mark(sh2_ctx *c, uint32_t slot_byte, uint32_t third) {
    wr8(slot_byte, c->r[13]);
    wr16(c->r[14] + 422, third);
    end(c);
}

}  // namespace

// A chance: one random value through the kernel's absolute value; hit when its low four bits are 0.
#define CHANCE(ret)                                   \
    GCALL(c, k0::F_06012336, ret);                    \
    c->r[4] = c->r[0];                                \
    GCALL(c, k0::F_0601BBBC, ret + 6u);               \
    c->r[0] &= 15u

// 060857DC (a push chain to 060857EA): the decision against the nearest opponent of control R4, after
// a success roll: the 0x1000 commands across depth planes, the moves by distance on the floor (half of
// them on a random odd value, half on an even one), the answers to an opponent in the air and the
// moves in the air. Each outcome ends the decision.
static void decide(sh2_ctx *c, int pushed) {
    push_saves(c, game::SAVES_060857DC, pushed);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[11] = rd32(c->r[4] + 16);
    c->r[13] = 1;
    c->r[8] = 0x800000;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x060857FCu);
    if ((c->r[0] & 0xFFu) == 0) return end(c);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, 0x0608580Au);
    c->r[12] = c->r[0];
    c->r[4] = H(c->r[14]) - H(c->r[11]);
    GCALL(c, k0::F_0601BBBC, 0x06085816u);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[11] + 132);
    GCALL(c, k0::F_0601BBBC, 0x06085822u);
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + 86) == 52) wr16(c->r[14] + 420, 2);
    if ((int32_t)c->r[10] > 0x100000) {
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && points(c) > 16) {
            CHANCE(0x06085844u);
            if (c->r[0] == 0) return mark(c, paired(c, 346), 0x1000);
        }
        if ((int32_t)c->r[12] < 0x1000000 && points(c) > 128) {
            CHANCE(0x06085868u);
            if (c->r[0] == 0) return mark(c, paired(c, 362), 0x1000);
        }
        return end(c);
    }
    wr32(c->r[15] + 0, (int32_t)X(c->r[14]) >= (int32_t)X(c->r[11]) ? 0x40u : 0x80u);
    wr32(c->r[15] + 4, rd32(c->r[15] + 0) | 0x20u);
    if (on_floor(c->r[14]) && on_floor(c->r[11])) {
        if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] < 0xA00000) {
            CHANCE(0x060858A8u);
            if (c->r[0] == 0) {
                wr16(c->r[14] + 418, (int32_t)X(c->r[14]) >= (int32_t)X(c->r[11]) ? 0x50u : 0x90u);
                return end(c);
            }
        }
        GCALL(c, k0::F_06012336, 0x060858D0u);
        const uint32_t dx = c->r[12];
        if (c->r[0] & 1u) {
            if ((int32_t)dx < 0x380000) return press(c, rd32(c->r[15] + 0), 4, 0x060858E8u);
            if (dx < 0x400000u) return press(c, 0, 1, 0x060858F8u);
            if (dx < 0x500000u) return press(c, rd32(c->r[15] + 0), 1, 0x06085908u);
            if (dx < 0x600000u) return press(c, rd32(c->r[15] + 0), 4, 0x06085918u);
            if ((int32_t)dx < (int32_t)c->r[8]) return press(c, 0, 4, 0x06085928u);
            if (dx < 0x1800000u) {
                CHANCE(0x06085934u);
                if (c->r[0] == 0) return mark(c, paired(c, 346), 4);
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                CHANCE(0x06085954u);
                if (c->r[0] == 0) return mark(c, paired(c, 354), 0x1000);
            }
        } else {
            if ((int32_t)dx < 0x380000) return mark(c, paired(c, 370), 4);
            if (dx < 0x400000u) return press(c, 0x20, 1, 0x06085988u);
            if (dx < 0x600000u) return press(c, 0x20, 4, 0x06085998u);
            if ((int32_t)dx < (int32_t)c->r[8]) {
                CHANCE(0x060859A4u);
                if (c->r[0] != 0) return press(c, rd32(c->r[15] + 4), 4, 0x060859B8u);
                wr8(c->r[14] + 330, c->r[13]);
                wr16(c->r[14] + 422, 1);
                return face(c, 0x060859C8u);
            }
            if ((int32_t)c->r[12] < 0x1000000) {
                CHANCE(0x060859D4u);
                if (c->r[0] == 0) return mark(c, paired(c, 346), 1);
            }
            if ((int32_t)c->r[12] < 0x1800000 && points(c) > 64) {
                CHANCE(0x060859F4u);
                if (c->r[0] == 0) return mark(c, paired(c, 322), 0x1000);
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                CHANCE(0x06085A14u);
                if (c->r[0] == 0) {
                    wr8(c->r[14] + 330, c->r[13]);
                    wr16(c->r[14] + 422, 0x1000);
                    return face(c, 0x06085A28u);
                }
            }
        }
    }
    if (on_floor(c->r[14]) && above_floor(c->r[11])) {
        if ((int32_t)c->r[12] < 0x200000 && points(c) > 64) {
            CHANCE(0x06085A44u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + 330, c->r[13]);
                wr16(c->r[14] + 422, 0x1000);
                return face(c, 0x06085A58u);
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[9] < 0x600000) return mark(c, paired(c, 322), 1);
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            wr8(c->r[14] + 330, c->r[13]);
            wr16(c->r[14] + 422, 4);
            return face(c, 0x06085A88u);
        }
    }
    if ((int32_t)H(c->r[14]) < (int32_t)H(c->r[11])) {
        if ((int32_t)c->r[12] < 0x300000) {
            if ((int32_t)c->r[9] < 0x500000) {
                CHANCE(0x06085AA4u);
                if (c->r[0] == 0) {
                    wr8(c->r[14] + 338, c->r[13]);
                    wr16(c->r[14] + 418, 0);
                    return end(c);
                }
                return press(c, 0x20, 1, 0x06085AC0u);
            }
            if ((int32_t)c->r[9] < 0x600000) return press(c, 0x20, 4, 0x06085AD0u);
        } else if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) {
            return press(c, 0x20, 4, 0x06085AE0u);
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            CHANCE(0x06085AECu);
            if (c->r[0] == 0) return mark(c, c->r[14] + 306, 1);
        }
        if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
            CHANCE(0x06085B0Cu);
            if (c->r[0] == 0) return mark(c, c->r[14] + 306, 4);
        }
        return end(c);
    }
    if (!above_floor(c->r[14]) || !above_floor(c->r[11]) || (int32_t)H(c->r[14]) <= (int32_t)H(c->r[11]))
        return end(c);
    if ((int32_t)c->r[12] < 0x300000) {
        if ((int32_t)c->r[9] < 0x500000) {
            CHANCE(0x06085B48u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + 338, c->r[13]);
                wr16(c->r[14] + 418, 0);
                return end(c);
            }
            return press(c, 0, 1, 0x06085B64u);
        }
        if ((int32_t)c->r[9] < 0x600000) return press(c, 0, 4, 0x06085B74u);
        return end(c);
    }
    if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) return press(c, 0, 4, 0x06085B84u);
    end(c);
}
#undef CHANCE

SH2_ENTRY void game_060857DC(sh2_ctx *c) { decide(c, 0); }
SH2_ENTRY void game_060857DE(sh2_ctx *c) { decide(c, 1); }
SH2_ENTRY void game_060857E0(sh2_ctx *c) { decide(c, 2); }
SH2_ENTRY void game_060857E2(sh2_ctx *c) { decide(c, 3); }
SH2_ENTRY void game_060857E4(sh2_ctx *c) { decide(c, 4); }
SH2_ENTRY void game_060857E6(sh2_ctx *c) { decide(c, 5); }
SH2_ENTRY void game_060857E8(sh2_ctx *c) { decide(c, 6); }
SH2_ENTRY void game_060857EA(sh2_ctx *c) { decide(c, 7); }
