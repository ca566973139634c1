// Character kind C's sub-step pair (the check routine, then the motion routine with its re-check) and
// its checks: the move check from the held pad word, the ground and air attack checks from the newly
// pressed buttons and the completed commands 2 to 4, and the command check of its special moves. Kind
// D's ground and air attack checks are the same rules at its own entries with its own setters.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIR_0 = 0x0080u, DIR_1 = 0x0040u, DIRS = 0x00F0u, DOWN = 0x0020u;

// The attack box of action 161 and of commands 14 and 15: the reaction byte, 26, nine words.
void box(uint32_t reaction, const uint16_t (&words)[9]) {
    wr8(game::BOX_REQUEST + 4, reaction);
    wr8(game::BOX_REQUEST + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, words[i]);
}
constexpr uint16_t BOX_161[9] = {8, 0xFFC4u, 0, 48, 4, 8, 32, 0, 0};
constexpr uint16_t BOX_RUSH[9] = {24, 0xFFC8u, 0, 24, 8, 16, 32, 0, 0};

}  // namespace

// 0609D528: the move check: the depth keys, the guards, the jump, the turns, the crouch and rise, the
// walk and the stop, each by a tail call of GAME.BIN's setter.
SH2_ENTRY void st061_0609D528(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    push_saves(c, st061::SAVES_0609D528);
    const uint32_t act_no = rd8(a + act::ACTION), f = rd8(a + act::FACING), k = rd8(a + act::CROUCH);
    const uint32_t p = rd16(a + act::HELD);
    uint32_t setter = 0;
    if (p & 0xA800u) {
        setter = game::F_0606C25C;
    } else if (p & 0x0002u) {
        setter = (p & 0x0010u) ? game::F_0606AE20 : (p & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
    } else if (act_no != 25 && (p & 0x0010u)) {
        setter = game::F_0606AB4E;
    } else {
        if (act_no != 17 && k == 0) {
            if (f == 1 && (p & DIR_0)) {
                wr8(a + act::FACING, 0);
                setter = game::F_0606AAAC;
            } else if (f == 0 && (p & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAAC;
            }
        }
        if (setter == 0 && act_no != 19 && k == 1) {
            if (f == 1 && (p & DIR_0)) {
                wr8(a + act::FACING, 0);
                setter = game::F_0606AAF4;
            } else if (f == 0 && (p & DIR_1)) {
                wr8(a + act::FACING, 1);
                setter = game::F_0606AAF4;
            }
        }
        if (setter != 0) goto start;
        if (act_no != 20) {
            if (k == 0 && (p & DOWN)) {
                setter = game::F_0606AA5C;
                goto start;
            }
            if (act_no == 21) goto stop;
        }
        if (k == 1 && (p & DOWN) == 0) {
            setter = game::F_0606AA84;
        } else if ((act_no == 16 || act_no == 1) && k == 0) {
            if (f == 0 && (p & DIRS) == DIR_0) {
                setter = game::F_0606AB1C;
            } else if (f == 1 && (p & DIRS) == DIR_1) {
                GJUMP(c, st061::F_0609D6D2);
            }
        }
        if (setter != 0) goto start;
    stop:
        if (act_no == 22 && (p & DIRS) == 0) setter = game::F_0606AA00;
    }
start:
    pop_saves(c, st061::SAVES_0609D528);
    if (setter != 0) GJUMP(c, setter);
    RTS(c);
}

// 0609D6D2: the walk through the move check's own tail (R14 pushed; the code other stages hold).
SH2_SAME(0x0609D6D2, st061_0609D6D2)

namespace {

const sh2_saves &K = st061::SAVES_0609D6EE;

// A kind's ground attack check: the setters of actions 23, 24, 161 and 169, and the routine's entry
// (its return points count from it).
struct attack_kind {
    uint32_t s23, s24, s161, s169, base;
};
const attack_kind ATTACK_C{st061::F_0609BF62, st061::F_0609BF94, st061::F_0609BFCE, st061::F_0609C016,
                           0x0609D6EEu};
const attack_kind ATTACK_D{st061::F_0609E3B6, st061::F_0609E3E8, st061::F_0609E422, st061::F_0609E46A,
                           0x0609FAEAu};

void attack_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, K);
    RTS(c);
}

// A setter that uses a completed command: the call, the flag back to 0, R0 = 1.
void use_command(sh2_ctx *c, uint32_t setter, uint32_t slot, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    attack_leave(c, c->r[11]);
}

// The pressed-button choice by the held direction, then the held down bit's own pair.
void attack_buttons(sh2_ctx *c, const attack_kind &k) {
    const uint32_t a = c->r[14];
    const uint32_t d = rd16(a + act::HELD) & DIRS, n = rd16(a + act::PRESSED);
    uint32_t setter = 0;
    if (d == 0)
        setter = (n & 1u) ? game::F_0606AF70 : (n & 4u) ? game::F_0606AF0C : 0;
    else if (d == DIR_0 || d == DIR_1)
        setter = (n & 1u) ? game::F_0606AFA2 : (n & 4u) ? k.s161 : 0;
    else if (d == DOWN)
        setter = (n & 1u) ? game::F_0606B058 : (n & 4u) ? game::F_0606AFD4 : 0;
    if (setter == k.s161) {
        c->r[4] = a;
        GCALL(c, setter, k.base + 0x11Cu);
        box(0xB8, BOX_161);
        c->r[4] = c->r[14];
        c->r[5] = game::BOX_REQUEST;
        GCALL(c, game::F_0606E0E0, k.base + 0x14Eu);
        attack_leave(c, c->r[11]);
        return;
    }
    if (setter == 0 && (rd16(c->r[15]) & DOWN)) setter = (n & 1u) ? game::F_0606B058 : (n & 4u) ? k.s169 : 0;
    if (setter == 0) {
        attack_leave(c, c->r[13]);
        return;
    }
    c->r[4] = a;
    GCALL(c, setter, k.base + 0x17Cu);
    attack_leave(c, c->r[11]);
}

// The commands of actions other than 23 from the test of command 2 or of command 3 on.
void attack_commands(sh2_ctx *c, const attack_kind &k, bool from_3) {
    const uint32_t a = c->r[14];
    if (!from_3 && rd8(a + done_of(2)) == 1) {
        wr8(a + act::FACING, 0);
        use_command(c, k.s23, 2, k.base + 0x40u);
        return;
    }
    if (rd8(a + done_of(3)) == 1) {
        wr8(a + act::FACING, 1);
        use_command(c, k.s23, 3, k.base + 0x5Cu);
        return;
    }
    if (rd8(a + act::ACTION) != 24 && rd8(a + done_of(4)) == 1) {
        use_command(c, k.s24, 4, k.base + 0x7Cu);
        return;
    }
    attack_buttons(c, k);
}

// The check past its pushes of R14 to R11 (R14 = the actor, R13 = 0): PR, R11 = 1, the held word kept.
void attack_body(sh2_ctx *c, const attack_kind &k) {
    push_saves(c, K, 4);
    c->r[11] = 1;
    c->r[15] -= 4;
    c->r[7] = rd16(c->r[14] + act::HELD) & DIRS;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        c->r[0] = 298;
        attack_commands(c, k, false);
        return;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        use_command(c, k.s24, 4, k.base + 0x1Eu);
        return;
    }
    attack_buttons(c, k);
}

void attack_head(sh2_ctx *c, const attack_kind &k) {
    for (int r = 14; r >= 11; --r) push(c, c->r[r]);  // PR follows in the body
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = act::HELD;
    attack_body(c, k);
}

}  // namespace

// 0609D6EE: kind C's attack check. R0 = 1 when it started an action.
SH2_ENTRY void st061_0609D6EE(sh2_ctx *c) {
    attack_head(c, ATTACK_C);
}
// 0609D718: its commands of actions other than 23 (R0 = 298, R4 = the action).
SH2_ENTRY void st061_0609D718(sh2_ctx *c) {
    attack_commands(c, ATTACK_C, false);
}
// 0609FAEA: kind D's attack check; 0609FAF8 past its pushes of R14 to R11 (R0 = 418); 0609FB2A from
// its test of command 3 on.
SH2_ENTRY void st061_0609FAEA(sh2_ctx *c) {
    attack_head(c, ATTACK_D);
}
SH2_ENTRY void st061_0609FAF8(sh2_ctx *c) {
    attack_body(c, ATTACK_D);
}
SH2_ENTRY void st061_0609FB2A(sh2_ctx *c) {
    attack_commands(c, ATTACK_D, true);
}

namespace {

// The air attack check from the held word's store on (R3 = the held word, the local reserved); `ret`
// the return point of its setter.
void air_attack(sh2_ctx *c, uint32_t ret) {
    wr16(c->r[15], c->r[3]);
    const uint32_t p = rd16(c->r[15]), n = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = (p & 0x0002u) ? game::F_0606AED8
                      : (n & 1u)    ? game::F_0606B100
                      : (n & 4u)    ? ((p & DOWN) ? game::F_0606B0DE : game::F_0606B0BC)
                                    : 0;
    if (setter != 0) {
        GCALL(c, setter, ret);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, st061::SAVES_0609D898);
    RTS(c);
}
void air_head(sh2_ctx *c, uint32_t ret) {
    push_saves(c, st061::SAVES_0609D898);
    c->r[15] -= 4;
    c->r[3] = rd16(c->r[4] + act::HELD);
    air_attack(c, ret);
}

}  // namespace

// 0609D898: kind C's air attack check; 0609D8A0 its body. R0 = 1 when it started an action.
SH2_ENTRY void st061_0609D898(sh2_ctx *c) {
    air_head(c, 0x0609D8FAu);
}
SH2_ENTRY void st061_0609D8A0(sh2_ctx *c) {
    air_attack(c, 0x0609D8FAu);
}
// 0609FC6E: kind D's air attack check.
SH2_ENTRY void st061_0609FC6E(sh2_ctx *c) {
    air_head(c, 0x0609FCD0u);
}

namespace {

const sh2_saves &Q = st061::SAVES_0609D91E;

void command_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 12;
    pop_saves(c, Q);
    RTS(c);
}

// A special move: the facing written first (2 = kept), the starter, its flag back to 0, R0 = 1.
void special(sh2_ctx *c, uint32_t facing, uint32_t setter, uint32_t slot, uint32_t ret) {
    if (facing != 2) wr8(c->r[14] + act::FACING, facing);
    wr32(c->r[15], done_of(slot));
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    if (slot == 11) {
        c->r[0] = done_of(11);
        GJUMP(c, st061::F_0609DAF0);
    }
    wr8(c->r[14] + rd32(c->r[15]), c->r[13]);
    command_leave(c, c->r[12]);
}

// The rush of commands 14 and 15: the flag cleared first, the facing, the box.
void rush(sh2_ctx *c, uint32_t facing, uint32_t slot, uint32_t ret) {
    wr8(c->r[14] + done_of(slot), c->r[13]);
    wr8(c->r[14] + act::FACING, facing);
    box(0xBA, BOX_RUSH);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, ret);
    command_leave(c, c->r[12]);
}

}  // namespace

// 0609D91E: the command check: commands 1 and 12 to 15 alone, then those that need the third pad
// word's bits 0x0001, 0x0004 and 0x1000. R0 = 1 when it started a move.
SH2_ENTRY void st061_0609D91E(sh2_ctx *c) {
    push_saves(c, Q);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t a = c->r[14];
    const auto set = [a](uint32_t slot) { return rd8(a + done_of(slot)) == 1; };
    if (set(1)) {
        special(c, 2, game::F_0606C55E, 1, 0x0609D934u);
        return;
    }
    if (set(14)) {
        rush(c, 0, 14, 0x0609D97Au);
        return;
    }
    if (set(15)) {
        rush(c, 1, 15, 0x0609D9C0u);
        return;
    }
    if (set(12)) {
        special(c, 0, st061::F_0609C248, 12, 0x0609D9D4u);
        return;
    }
    if (set(13)) {
        special(c, 1, st061::F_0609C248, 13, 0x0609D9E8u);
        return;
    }
    const uint32_t pad = rd16(a + act::CHANGED);
    const bool f8 = set(8), f9 = set(9), f18 = set(18);
    if (pad & 0x0001u) {
        if (f8) {
            special(c, 0, st061::F_0609C0FE, 8, 0x0609DA14u);
            return;
        }
        if (f9) {
            special(c, 1, st061::F_0609C0FE, 9, 0x0609DA26u);
            return;
        }
        if (set(10)) {
            special(c, 0, st061::F_0609C1D2, 10, 0x0609DA3Au);
            return;
        }
        if (set(11)) {
            special(c, 1, st061::F_0609C1D2, 11, 0x0609DA4Eu);
            return;
        }
        if (f18) {
            special(c, 2, st061::F_0609C27C, 18, 0x0609DA5Eu);
            return;
        }
    }
    if (pad & 0x0004u) {
        if (f8) {
            special(c, 0, st061::F_0609C144, 8, 0x0609DA74u);
            return;
        }
        if (f9) {
            special(c, 1, st061::F_0609C144, 9, 0x0609DA86u);
            return;
        }
        if (set(16)) {
            special(c, 0, st061::F_0609C18A, 16, 0x0609DA9Au);
            return;
        }
        if (set(17)) {
            special(c, 1, st061::F_0609C18A, 17, 0x0609DAAEu);
            return;
        }
        if (f18) {
            special(c, 2, st061::F_0609C2B6, 18, 0x0609DABEu);
            return;
        }
    }
    if (pad & 0x1000u) {
        if (set(20)) {
            special(c, 0, st061::F_0609C2F0, 20, 0x0609DAD2u);
            return;
        }
        if (set(21)) {
            special(c, 1, st061::F_0609C2F0, 21, 0x0609DAE6u);
            return;
        }
        if (f18) {
            special(c, 2, st061::F_0609C32C, 18, 0x0609DB08u);
            return;
        }
    }
    command_leave(c, c->r[13]);
}

// 0609DAF0: byte R14 + R0 = R13, R0 = R12, the command check's epilogue.
SH2_ENTRY void st061_0609DAF0(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    command_leave(c, c->r[12]);
}

// 0609DC14: the check routine: nothing while a reaction is pending; else the checks of the flags +273,
// each bit read again before its test, a started command or attack ending the sequence.
SH2_ENTRY void st061_0609DC14(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 1u) GCALL_ARGS(c, st061::F_0609D528, 0x0609DC2Cu, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 4u) {
            GCALL_ARGS(c, st061::F_0609D91E, 0x0609DC3Cu, c->r[14]);
            if (c->r[0] & 0xFFu) goto leave;
        }
        if (rd8(c->r[14] + act::CHECKS) & 0x10u) c->r[4] = c->r[14];
        if (rd8(c->r[14] + act::CHECKS) & 2u) {
            GCALL_ARGS(c, st061::F_0609D6EE, 0x0609DC5Cu, c->r[14]);
            if (c->r[0] & 0xFFu) goto leave;
        }
        if (rd8(c->r[14] + act::CHECKS) & 8u) GCALL_ARGS(c, st061::F_0609D898, 0x0609DC6Cu, c->r[14]);
    }
leave:
    pop_saves(c, st061::SAVES_0609BF62);
    RTS(c);
}

namespace {

// The re-check from 0609DD10 on: the check routine again, the flag cleared.
void recheck(sh2_ctx *c) {
    GCALL_ARGS(c, st061::F_0609DC14, 0x0609DD18u, c->r[14]);
    wr8(c->r[14] + act::RERUN, 0);
    pop_saves(c, st061::SAVES_0609BF62);
    RTS(c);
}

}  // namespace

// 0609DC84: the motion routine: the kind's modes 26 to 33, GAME.BIN's shared ones otherwise, then the
// re-check when the flag +274 is 1.
SH2_ENTRY void st061_0609DC84(sh2_ctx *c) {
    static const uint32_t MODES[8] = {st061::F_0609C3A4, st061::F_0609C410, st061::F_0609C520,
                                      st061::F_0609C6B6, st061::F_0609C6EE, st061::F_0609C740,
                                      st061::F_0609C818, st061::F_0609CED6};
    push_saves(c, st061::SAVES_0609BF62);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    const uint32_t target = (mode >= 26 && mode <= 33) ? MODES[mode - 26] : game::F_0606943C;
    GCALL_ARGS(c, target, 0x0609DD06u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        recheck(c);
        return;
    }
    pop_saves(c, st061::SAVES_0609BF62);
    RTS(c);
}
SH2_ENTRY void st061_0609DD10(sh2_ctx *c) {
    recheck(c);
}
