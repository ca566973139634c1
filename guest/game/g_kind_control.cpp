// GAME.BIN's control tasks of computer-controlled actors of the character kinds: the per-frame front
// routine and its decision, which writes simulated pad words and marks recognised commands in the
// actor's slots. One routine each with a row per kind.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SUPPRESS = k0::STORY_EVENT;  // u8: while non-zero no control task decides

// The front routine of a kind: the entries of its push chain (the body last), where on the way R14 =
// R4 (the record) and the state limit 48 (in R4 or R5) are set, whether state 0 also stands the actor
// (action 16, mode 2, no speed), and the kind's decision.
struct front_kind {
    uint32_t entries[4];  // 0 after the body
    const sh2_saves &saves;
    int record_set;  // R14 = R4 on the entries up to this index
    int limit_set;   // R<limit_reg> = 48 on the entries up to this index
    int limit_reg;
    bool stands;
    int zero_reg;  // the register that holds 0 (R12 where the kind saves it)
    uint32_t decision;
    uint32_t ret;                // base of the return points
    bool signed_states = false;  // the two task states compared as signed halfwords
};
const front_kind FRONT_0608569C{{0x0608569Cu, 0x060856A0u, 0x060856A4u, 0x060856A6u},
                                game::SAVES_0608569C,
                                0,
                                1,
                                4,
                                true,
                                12,
                                game::F_060857DC,
                                0x060856A6u};
const front_kind FRONT_06089322{{0x06089322u, 0x06089324u, 0x06089328u, 0x0608932Cu},
                                game::SAVES_0608569C,
                                1,
                                2,
                                4,
                                true,
                                12,
                                game::F_06089434,
                                0x0608932Cu};
const front_kind FRONT_06083938{{0x06083938u, 0x0608393Cu, 0x06083940u, 0},
                                game::SAVES_06083938,
                                1,
                                0,
                                5,
                                false,
                                2,
                                game::F_06083A2C,
                                0x06083940u};
const front_kind FRONT_0608D122{{0x0608D122u, 0x0608D124u, 0x0608D128u, 0x0608D12Cu},
                                game::SAVES_0608569C,
                                1,
                                2,
                                4,
                                true,
                                12,
                                game::F_0608D234,
                                0x0608D12Cu,
                                true};

// The front routine on control record R14 (R13 = its actor, the zero register 0): the end test (the actor's
// task state 2 or more, or its run freed), the pad words cleared unless control is suppressed, then by the
// state: 0 waits for the actor, 16 runs the common input, the decision and the guard reaction, 48 and
// 49 free the task.
void front(sh2_ctx *c, const front_kind &k, uint32_t entry) {
    const sh2_saves &S = k.saves;
    int at = 0;
    while (k.entries[at] != entry) ++at;
    push_saves(c, S, at);
    if (at <= k.record_set) c->r[14] = c->r[4];
    if (at <= k.limit_set) c->r[k.limit_reg] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    const int Z = k.zero_reg;
    c->r[Z] = 0;
    const bool below = k.signed_states ? (int32_t)rds16(c->r[14] + ctl::STATE) < (int32_t)c->r[k.limit_reg]
                                       : rd16(c->r[14] + ctl::STATE) < c->r[k.limit_reg];
    const bool gone =
        k.signed_states ? (int32_t)rds16(c->r[13] + act::STATE) >= 2 : rd16(c->r[13] + act::STATE) >= 2;
    if (below && (gone || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(SUPPRESS) != 0) {
            pop_saves(c, S);
            RTS(c);
        }
        wr16(c->r[13] + act::HELD, c->r[Z]);
        wr16(c->r[13] + act::PRESSED, c->r[Z]);
        wr16(c->r[13] + act::CHANGED, c->r[Z]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) != 0) {
            wr16(c->r[14] + ctl::RETARGET, c->r[Z]);
            if (k.stands) {
                c->r[4] = c->r[13];
                GCALL(c, game::F_0606C5F0, k.ret + 0x5E);
                wr8(c->r[13] + act::ACTION, 16);
                wr8(c->r[13] + act::MOTION, 2);
                wr32(c->r[13] + act::VX, c->r[Z]);
                wr32(c->r[13] + act::VHEIGHT, c->r[Z]);
            }
            wr16(c->r[14] + ctl::STATE, 16);
        }
        break;
    case 16:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            c->r[4] = c->r[13];
            GCALL(c, game::F_0606ECF2, k.ret + 0xA4);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, k.ret + 0xAC);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C70E, k.ret + 0xC0);
        }
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, k.ret + 0xC8);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        GCALL(c, k.decision, k.ret + 0xD6);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0608569C (a push chain to 060856A6): the third kind's front routine, which stands the actor when it
// comes into play; 06083938 (a push chain to 06083940): the second kind's; 06089322 (a push chain to
// 0608932C, R14 = R4 and then R4 = 48 set on the way): the fourth kind's, which stands the actor too.
SH2_ENTRY void game_0608569C(sh2_ctx *c) {
    front(c, FRONT_0608569C, 0x0608569Cu);
}
SH2_ENTRY void game_060856A0(sh2_ctx *c) {
    front(c, FRONT_0608569C, 0x060856A0u);
}
SH2_ENTRY void game_060856A4(sh2_ctx *c) {
    front(c, FRONT_0608569C, 0x060856A4u);
}
SH2_ENTRY void game_060856A6(sh2_ctx *c) {
    front(c, FRONT_0608569C, 0x060856A6u);
}
SH2_ENTRY void game_06083938(sh2_ctx *c) {
    front(c, FRONT_06083938, 0x06083938u);
}
SH2_ENTRY void game_06089322(sh2_ctx *c) {
    front(c, FRONT_06089322, 0x06089322u);
}
SH2_ENTRY void game_06089324(sh2_ctx *c) {
    front(c, FRONT_06089322, 0x06089324u);
}
SH2_ENTRY void game_06089328(sh2_ctx *c) {
    front(c, FRONT_06089322, 0x06089328u);
}
SH2_ENTRY void game_0608932C(sh2_ctx *c) {
    front(c, FRONT_06089322, 0x0608932Cu);
}
SH2_ENTRY void game_0608393C(sh2_ctx *c) {
    front(c, FRONT_06083938, 0x0608393Cu);
}
SH2_ENTRY void game_06083940(sh2_ctx *c) {
    front(c, FRONT_06083938, 0x06083940u);
}
// 0608D122 (a push chain to 0608D12C, R14 = R4 and then R4 = 48 set on the way): the sixth kind's,
// which stands the actor too and compares the task states as signed halfwords.
SH2_ENTRY void game_0608D122(sh2_ctx *c) {
    front(c, FRONT_0608D122, 0x0608D122u);
}
SH2_ENTRY void game_0608D124(sh2_ctx *c) {
    front(c, FRONT_0608D122, 0x0608D124u);
}
SH2_ENTRY void game_0608D128(sh2_ctx *c) {
    front(c, FRONT_0608D122, 0x0608D128u);
}
SH2_ENTRY void game_0608D12C(sh2_ctx *c) {
    front(c, FRONT_0608D122, 0x0608D12Cu);
}

namespace {

// The decision's registers: R14 the actor, R11 its nearest opponent, R12 |dx|, R9 |dy|, R13 = 1,
// R8 = 0x800000; the stack longwords hold T (the direction toward the opponent) and T | 0x20.
uint32_t X(uint32_t a) {
    return rd32(a + act::X);
}
uint32_t H(uint32_t a) {
    return rd32(a + act::HEIGHT);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t points(sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
// Slot byte at +off, or the next slot's when the actor faces 1.
uint32_t paired(sh2_ctx *c, uint32_t off) {
    return c->r[14] + off + (rd8(c->r[14] + act::FACING) != 0 ? 4 : 0);
}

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
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c, ret);
}
void mark(sh2_ctx *c, uint32_t slot_byte, uint32_t third) {
    wr8(slot_byte, c->r[13]);
    wr16(c->r[14] + act::CHANGED, third);
    end(c);
}

}  // namespace

// A chance: one random value through the kernel's absolute value; hit when its low four bits are 0.
#define CHANCE(ret)                                                                                          \
    GRANDOM(c, ret);                                                                                         \
    GABS(c, c->r[0], ret + 6u);                                                                              \
    c->r[0] &= 15u

// 060857DC (a push chain to 060857EA) and 06083A2C (a push chain to 06083A3A): the third and second
// kinds' decisions against the nearest opponent of control R4, after a success roll: the 0x1000
// commands across depth planes, the moves by distance on the floor (half of them on a random odd value,
// half on an even one), the answers to an opponent in the air and the moves in the air. Each outcome
// ends the decision.
// The kinds differ in two details: whether the jump-over chance goes through the absolute value, and
// whether slot 8 is marked by the facing (slot 8 or 9) without a turn or as slot 8 itself with a turn.
struct decision_kind {
    bool jump_abs;
    bool slot8_turns;
    uint32_t ret;  // base of the return points
};
const decision_kind DECIDE_060857DC{true, false, 0x060857EAu};
const decision_kind DECIDE_06083A2C{false, true, 0x06083A3Au};

// Slot 8 marked with the third word `third`: by the facing, or slot 8 with a turn toward the opponent.
static void mark_slot8(sh2_ctx *c, const decision_kind &k, uint32_t third, uint32_t ret) {
    if (!k.slot8_turns) return mark(c, paired(c, 322), third);
    wr8(c->r[14] + 322, c->r[13]);
    wr16(c->r[14] + act::CHANGED, third);
    face(c, ret);
}

static void decide(sh2_ctx *c, const decision_kind &k, int pushed) {
    push_saves(c, game::SAVES_060857DC, pushed);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[13] = 1;
    c->r[8] = 0x800000;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, k.ret + 0x12u);
    if ((c->r[0] & 0xFFu) == 0) return end(c);
    c->r[4] = X(c->r[14]) - X(c->r[11]);
    GCALL(c, k0::F_0601BBBC, k.ret + 0x20u);
    c->r[12] = c->r[0];
    c->r[4] = H(c->r[14]) - H(c->r[11]);
    GCALL(c, k0::F_0601BBBC, k.ret + 0x2Cu);
    c->r[9] = c->r[0];
    c->r[4] = rd32(c->r[14] + 132) - rd32(c->r[11] + 132);
    GCALL(c, k0::F_0601BBBC, k.ret + 0x38u);
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + 86) == 52) wr16(c->r[14] + 420, 2);
    if ((int32_t)c->r[10] > 0x100000) {
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && points(c) > 16) {
            CHANCE(k.ret + 0x5Au);
            if (c->r[0] == 0) return mark(c, paired(c, 346), 0x1000);
        }
        if ((int32_t)c->r[12] < 0x1000000 && points(c) > 128) {
            CHANCE(k.ret + 0x7Eu);
            if (c->r[0] == 0) return mark(c, paired(c, 362), 0x1000);
        }
        return end(c);
    }
    wr32(c->r[15] + 0, (int32_t)X(c->r[14]) >= (int32_t)X(c->r[11]) ? 0x40u : 0x80u);
    wr32(c->r[15] + 4, rd32(c->r[15] + 0) | 0x20u);
    if (on_floor(c->r[14]) && on_floor(c->r[11])) {
        if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[12] < 0xA00000) {
            if (k.jump_abs) {
                CHANCE(k.ret + 0xBEu);
            } else {
                GCALL(c, k0::F_06012336, k.ret + 0x6E);
                c->r[0] &= 15u;
            }
            if (c->r[0] == 0) {
                wr16(c->r[14] + 418, (int32_t)X(c->r[14]) >= (int32_t)X(c->r[11]) ? 0x50u : 0x90u);
                return end(c);
            }
        }
        GCALL(c, k0::F_06012336, k.ret + 0xE6u);
        const uint32_t dx = c->r[12];
        if (c->r[0] & 1u) {
            if ((int32_t)dx < 0x380000) return press(c, rd32(c->r[15] + 0), 4, k.ret + 0xFEu);
            if (dx < 0x400000u) return press(c, 0, 1, k.ret + 0x10Eu);
            if (dx < 0x500000u) return press(c, rd32(c->r[15] + 0), 1, k.ret + 0x11Eu);
            if (dx < 0x600000u) return press(c, rd32(c->r[15] + 0), 4, k.ret + 0x12Eu);
            if ((int32_t)dx < (int32_t)c->r[8]) return press(c, 0, 4, k.ret + 0x13Eu);
            if (dx < 0x1800000u) {
                CHANCE(k.ret + 0x14Au);
                if (c->r[0] == 0) return mark(c, paired(c, 346), 4);
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                CHANCE(k.ret + 0x16Au);
                if (c->r[0] == 0) return mark(c, paired(c, 354), 0x1000);
            }
        } else {
            if ((int32_t)dx < 0x380000) return mark(c, paired(c, 370), 4);
            if (dx < 0x400000u) return press(c, 0x20, 1, k.ret + 0x19Eu);
            if (dx < 0x600000u) return press(c, 0x20, 4, k.ret + 0x1AEu);
            if ((int32_t)dx < (int32_t)c->r[8]) {
                CHANCE(k.ret + 0x1BAu);
                if (c->r[0] != 0) return press(c, rd32(c->r[15] + 4), 4, k.ret + 0x1CEu);
                wr8(c->r[14] + 330, c->r[13]);
                wr16(c->r[14] + 422, 1);
                return face(c, k.ret + 0x1DEu);
            }
            if ((int32_t)c->r[12] < 0x1000000) {
                CHANCE(k.ret + 0x1EAu);
                if (c->r[0] == 0) return mark(c, paired(c, 346), 1);
            }
            if ((int32_t)c->r[12] < 0x1800000 && points(c) > 64) {
                CHANCE(k.ret + 0x20Au);
                if (c->r[0] == 0) return mark_slot8(c, k, 0x1000, k.ret + 0x21E);
            }
            if ((int32_t)c->r[12] < 0x2000000 && points(c) > 64) {
                CHANCE(k.ret + 0x22Au);
                if (c->r[0] == 0) {
                    wr8(c->r[14] + 330, c->r[13]);
                    wr16(c->r[14] + 422, 0x1000);
                    return face(c, k.ret + 0x23Eu);
                }
            }
        }
    }
    if (on_floor(c->r[14]) && above_floor(c->r[11])) {
        if ((int32_t)c->r[12] < 0x200000 && points(c) > 64) {
            CHANCE(k.ret + 0x25Au);
            if (c->r[0] == 0) {
                wr8(c->r[14] + 330, c->r[13]);
                wr16(c->r[14] + 422, 0x1000);
                return face(c, k.ret + 0x26Eu);
            }
        }
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[9] < 0x600000)
            return mark_slot8(c, k, 1, k.ret + 0x28E);
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            wr8(c->r[14] + 330, c->r[13]);
            wr16(c->r[14] + 422, 4);
            return face(c, k.ret + 0x29Eu);
        }
    }
    if ((int32_t)H(c->r[14]) < (int32_t)H(c->r[11])) {
        if ((int32_t)c->r[12] < 0x300000) {
            if ((int32_t)c->r[9] < 0x500000) {
                CHANCE(k.ret + 0x2BAu);
                if (c->r[0] == 0) {
                    wr8(c->r[14] + 338, c->r[13]);
                    wr16(c->r[14] + 418, 0);
                    return end(c);
                }
                return press(c, 0x20, 1, k.ret + 0x2D6u);
            }
            if ((int32_t)c->r[9] < 0x600000) return press(c, 0x20, 4, k.ret + 0x2E6u);
        } else if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) {
            return press(c, 0x20, 4, k.ret + 0x2F6u);
        }
        if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            CHANCE(k.ret + 0x302u);
            if (c->r[0] == 0) return mark(c, c->r[14] + 306, 1);
        }
        if ((int32_t)c->r[12] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
            CHANCE(k.ret + 0x322u);
            if (c->r[0] == 0) return mark(c, c->r[14] + 306, 4);
        }
        return end(c);
    }
    if (!above_floor(c->r[14]) || !above_floor(c->r[11]) || (int32_t)H(c->r[14]) <= (int32_t)H(c->r[11]))
        return end(c);
    if ((int32_t)c->r[12] < 0x300000) {
        if ((int32_t)c->r[9] < 0x500000) {
            CHANCE(k.ret + 0x35Eu);
            if (c->r[0] == 0) {
                wr8(c->r[14] + 338, c->r[13]);
                wr16(c->r[14] + 418, 0);
                return end(c);
            }
            return press(c, 0, 1, k.ret + 0x37Au);
        }
        if ((int32_t)c->r[9] < 0x600000) return press(c, 0, 4, k.ret + 0x38Au);
        return end(c);
    }
    if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[9] < 0x600000) return press(c, 0, 4, k.ret + 0x39Au);
    end(c);
}
#undef CHANCE

SH2_ENTRY void game_060857DC(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 0);
}
SH2_ENTRY void game_060857DE(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 1);
}
SH2_ENTRY void game_060857E0(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 2);
}
SH2_ENTRY void game_060857E2(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 3);
}
SH2_ENTRY void game_060857E4(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 4);
}
SH2_ENTRY void game_060857E6(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 5);
}
SH2_ENTRY void game_060857E8(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 6);
}
SH2_ENTRY void game_060857EA(sh2_ctx *c) {
    decide(c, DECIDE_060857DC, 7);
}
SH2_ENTRY void game_06083A2C(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 0);
}
SH2_ENTRY void game_06083A2E(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 1);
}
SH2_ENTRY void game_06083A30(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 2);
}
SH2_ENTRY void game_06083A32(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 3);
}
SH2_ENTRY void game_06083A34(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 4);
}
SH2_ENTRY void game_06083A36(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 5);
}
SH2_ENTRY void game_06083A38(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 6);
}
SH2_ENTRY void game_06083A3A(sh2_ctx *c) {
    decide(c, DECIDE_06083A2C, 7);
}
