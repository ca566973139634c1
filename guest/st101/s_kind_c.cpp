// Fighter kind C: its own action setters, its hooks (command recognisers, check step, motion step with
// the quakes of actions 161 and 168, reaction step), its basic movement check, its ground and air
// attack checks and its special-command check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st101/ground_attacks.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

void st101_0609C058(sh2_ctx *c);
void st101_0609CCB0(sh2_ctx *c);

namespace {

const sh2_saves &S = st101::SAVES_0609BE66;

// One setter: its action and motion mode, whether it carries the X speed first, the X speed it starts
// with (written when `vx`), whether it puts the actor on its floor and clears the carried speed, and
// how it ends: in the facing routine (`face`), through the shared tail at 0609BFF4 (`via_tail`), or
// with a plain return.
struct setter {
    uint32_t at;  // guest address, for the return points
    uint8_t action, motion;
    bool carry, vx;
    uint32_t speed;
    bool on_floor, clear_carry, face, via_tail;
};

void set(sh2_ctx *c, const setter &s) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t ret = s.carry ? s.at + 8 : s.at + 10;  // the first call's return point
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        c->r[4] = c->r[14];
        ret += 8;
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 8);
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (s.vx) wr32(c->r[14] + act::VX, s.speed);
    if (s.on_floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    if (s.clear_carry) wr32(c->r[14] + act::CARRY, 0);
    if (s.via_tail) {
        c->r[4] = c->r[14];
        GJUMP(c, st101::F_0609BFF4);
    }
    if (s.face) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, S);
    RTS(c);
}

constexpr setter SET_23{0x0609BE66u, 23, 19, false, true, 0x00040000u, false, true, false, false};
constexpr setter SET_24{0x0609BE98u, 24, 19, false, true, 0xFFFE0000u, false, false, false, false};
constexpr setter SET_184{0x0609BEC6u, 184, 2, false, false, 0, true, true, false, false};
constexpr setter SET_168{0x0609BEFAu, 168, 26, true, true, 0x00040000u, false, false, true, false};
constexpr setter SET_217{0x0609BF32u, 217, 27, true, false, 0, false, false, true, false};
constexpr setter SET_216{0x0609BF64u, 216, 28, true, false, 0, false, false, true, false};
constexpr setter SET_219{0x0609BFC4u, 219, 29, true, true, 0x00080000u, false, false, false, true};
constexpr setter SET_218{0x0609BFFCu, 218, 29, true, true, 0x00080000u, false, false, true, false};
constexpr setter SET_220{0x0609C06Cu, 220, 29, true, true, 0x00080000u, false, false, true, false};

}  // namespace

// 0609BE66: action 23 in GAME.BIN's motion mode 19, dashing at 4.0, no carried speed.
SH2_ENTRY void st101_0609BE66(sh2_ctx *c) {
    set(c, SET_23);
}
// 0609BE98: action 24 in GAME.BIN's motion mode 19, backing off at 2.0 (the carried speed kept).
SH2_ENTRY void st101_0609BE98(sh2_ctx *c) {
    set(c, SET_24);
}
// 0609BEC6: the kind's own reaction, action 184 in motion mode 2, put down on its floor.
SH2_ENTRY void st101_0609BEC6(sh2_ctx *c) {
    set(c, SET_184);
}

// 0609BEFA, 0609BF32, 0609BF64, 0609BFC4, 0609BFFC, 0609C06C: the kind's moves with the X speed carried
// over, each ending in the facing routine.
SH2_ENTRY void st101_0609BEFA(sh2_ctx *c) {
    set(c, SET_168);
}
SH2_ENTRY void st101_0609BF32(sh2_ctx *c) {
    set(c, SET_217);
}
SH2_ENTRY void st101_0609BF64(sh2_ctx *c) {
    set(c, SET_216);
}
SH2_ENTRY void st101_0609BFC4(sh2_ctx *c) {
    set(c, SET_219);
}
SH2_ENTRY void st101_0609BFFC(sh2_ctx *c) {
    set(c, SET_218);
}
SH2_ENTRY void st101_0609C06C(sh2_ctx *c) {
    set(c, SET_220);
}

// 0609BFF4: the setters' tail: PR and R14 popped, on to the facing routine.
SH2_ENTRY void st101_0609BFF4(sh2_ctx *c) {
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C034: action 221 in motion mode 29 at 8.0, its last stores in the tail 0609C058.
SH2_ENTRY void st101_0609C034(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609C03Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609C046u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C04Eu);
    wr8(c->r[14] + act::ACTION, 221);
    c->r[0] = act::MOTION;
    c->r[3] = 29;
    c->r[2] = 0;
    st101_0609C058(c);
}

// 0609C058: the tail of the 8.0 setters: motion mode R3 at R14 + R0, stance R2, X speed 8.0, then the
// facing routine.
SH2_ENTRY void st101_0609C058(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::CROUCH, c->r[2]);
    wr32(c->r[14] + act::VX, 0x00080000u);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// 0609C0A4: action 222 in motion mode 30 when 64 points are spent; nothing changes otherwise.
SH2_ENTRY void st101_0609C0A4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x0609C0B0u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609C0BAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609C0C2u);
    wr8(c->r[14] + act::ACTION, 222);
    wr8(c->r[14] + act::MOTION, 30);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The recognisers of slots 8 to 13: GAME.BIN's command tables.
struct table_slot {
    uint32_t table, slot, ret;
};
constexpr table_slot RECOGNISERS[] = {{0x06092CECu, 8, 0x0609C6C2u},  {0x06092CFEu, 9, 0x0609C6CCu},
                                      {0x06092E96u, 10, 0x0609C6D6u}, {0x06092EAEu, 11, 0x0609C6DEu},
                                      {0x06092EEAu, 12, 0x0609C6E6u}, {0x06092F02u, 13, 0}};

}  // namespace

// 0609C6A8: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 to 13 (the last
// one a tail call).
SH2_ENTRY void st101_0609C6A8(sh2_ctx *c) {
    const sh2_saves &R = st101::SAVES_0609C6A8;
    push_saves(c, R);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609C6B2u);
    c->r[13] = game::F_0606925C;
    for (const table_slot &t : RECOGNISERS) {
        c->r[4] = c->r[14];
        c->r[5] = t.table;
        c->r[6] = t.slot;
        if (t.ret == 0) break;
        GCALL(c, c->r[13], t.ret);
    }
    pop_saves(c, R);
    GJUMP(c, game::F_0606925C);
}

namespace {

constexpr uint32_t DIR_0 = 0x80u, DIR_1 = 0x40u, DIRS = 0xF0u, UP = 0x10u, DOWN = 0x20u;

}  // namespace

// 0609C6EE: the basic movement check of actor R4 from its held pad word: plane change, the button-0x02
// actions, jump, turn, stance, walk and stop. Every action is a tail call of GAME.BIN's setter; R14 is
// pushed, R5 = the held word, R6 = its up bit and then the facing, R7 = its down bit, R14 = the action.
SH2_ENTRY void st101_0609C6EE(sh2_ctx *c) {
    const sh2_saves &G = st101::SAVES_0609C6EE;
    const uint32_t a = c->r[4];
    uint32_t setter = 0;
    push_saves(c, G);
    c->r[5] = (uint32_t)rds16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        setter = game::F_0606C25C;
        goto start;
    }
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    if (c->r[5] & 0x02u) {
        setter = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto start;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        setter = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    if (c->r[14] != 17 && rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAAC;
            goto start;
        }
        c->t = (c->r[5] & DIR_0) == 0;
        if (c->r[6] == 1 && !c->t) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAAC;
            goto start;
        }
    }
    if (c->r[14] == 19) {
        c->t = rds8(a + act::CROUCH) == 0;
        goto stance_0;
    }
    c->t = rds8(a + act::CROUCH) == 1;
    if (c->t) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            setter = game::F_0606AAF4;
            goto start;
        }
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, 0);
            setter = game::F_0606AAF4;
            goto start;
        }
    }
    if (c->r[14] == 20) {
        if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        goto done;
    }
    c->t = rds8(a + act::CROUCH) == 0;
stance_0:
    if (c->t && c->r[7] != 0) {
        setter = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] != 21) {
        if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) {
            setter = game::F_0606AA84;
            goto start;
        }
        if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
            c->r[0] = c->r[5] & DIRS;
            if ((c->r[6] == 0 && c->r[0] == DIR_0) || (c->r[6] == 1 && c->r[0] == DIR_1)) {
                setter = game::F_0606AB1C;
                goto start;
            }
        }
    }
    if (rd8(a + act::ACTION) == 22 && (c->r[5] & DIRS) == 0) {
        setter = game::F_0606AA00;
        goto start;
    }
done:
    pop_saves(c, G);
    RTS(c);
start:
    pop_saves(c, G);
    GJUMP(c, setter);
}

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

constexpr ground_attack_kind GROUND{st101::F_0609BE66,
                                    st101::F_0609BE98,
                                    game::F_0606AF3E,
                                    st101::F_0609BEFA,
                                    184,
                                    28,
                                    {16, 0xFFE8u, 0, 16, 24, 8, 48, 0xFFF0u},
                                    0x0609C8DAu,
                                    0x0609C8F0u,
                                    0x0609C90Au,
                                    0x0609C984u,
                                    0x0609C9BAu,
                                    0x0609C9F0u,
                                    0x0609C93Cu};

}  // namespace

// 0609C89C: the ground-attack check of actor R4: the command moves of slots 2, 3 and 4, then the
// pressed buttons by the held direction. R0 = 1 when an action started, else 0 (through 0609C9FE).
SH2_ENTRY void st101_0609C89C(sh2_ctx *c) {
    st101_ground_attacks(c, GROUND, GA_TOP);
}

// 0609C9FE: the ground-attack check's end without an action: R0 = 0, the word dropped, frame popped.
SH2_ENTRY void st101_0609C9FE(sh2_ctx *c) {
    st101_ground_attacks_end(c, 0);
}

// 0609CA0E: the air-attack check of actor R4: with 0x20 held, 0x01 gives action 179 and 0x04 action 176;
// otherwise 0x01 gives 178 and 0x04 176. R0 = 1 when an action started.
SH2_ENTRY void st101_0609CA0E(sh2_ctx *c) {
    const sh2_saves &A = st101::SAVES_0609CA0E;
    push_saves(c, A);
    push(c, (uint32_t)rds16(c->r[4] + act::HELD));
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[0] = act::PRESSED;
    const uint32_t pressed = (uint32_t)rds16(c->r[4] + c->r[0]);
    const uint32_t held = rd32(c->r[15]);
    uint32_t setter = 0, ret = 0;
    if (held & DOWN) {
        if (pressed & c->r[7])
            setter = game::F_0606B122, ret = 0x0609CA5Au;
        else if (pressed & c->r[6])
            setter = game::F_0606B0BC, ret = 0x0609CA5Au;
    } else {
        if (pressed & c->r[7])
            setter = game::F_0606B100, ret = 0x0609CA92u;
        else if (pressed & c->r[6])
            setter = game::F_0606B0BC, ret = 0x0609CA92u;
    }
    if (setter) GCALL(c, setter, ret);
    c->r[15] += 4;
    pop_saves(c, A);
    c->r[0] = setter ? 1 : 0;
    RTS(c);
}

namespace {

const sh2_saves &SS = st101::SAVES_0609CAA4;

// One slot of the special-command check: the setters of the changed bits 0x0001 and 0x0004 (0: that
// bit starts nothing; slot 9 starts `set_1` whatever the word holds), the facing written first (-1:
// none) and the return points of the two calls.
struct special_slot {
    uint32_t slot;
    int facing;
    uint32_t set_1, ret_1, set_4, ret_4;
};
constexpr special_slot SPECIALS[] = {
    {8, -1, st101::F_0609BF64, 0x0609CACEu, st101::F_0609BF32, 0x0609CAE0u},
    {9, -1, st101::F_0609C0A4, 0x0609CAF4u, 0, 0},
    {10, 0, st101::F_0609BFFC, 0x0609CB10u, st101::F_0609BFC4, 0x0609CB26u},
    {11, 1, st101::F_0609BFFC, 0x0609CB40u, st101::F_0609BFC4, 0x0609CB56u},
    {12, 0, st101::F_0609C06C, 0x0609CB86u, st101::F_0609C034, 0x0609CB70u},
    {13, 1, st101::F_0609C06C, 0x0609CBB6u, st101::F_0609C034, 0x0609CBA0u},
};

}  // namespace

// 0609CAA4: the special commands of actor R4: the first completed slot of 8 to 13 whose button is in
// the changed word starts the slot's move and is cleared (slot 9 needs no button); R0 = 1 then, else 0.
SH2_ENTRY void st101_0609CAA4(sh2_ctx *c) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t changed = (uint32_t)rds16(c->r[14] + act::CHANGED);
    c->r[4] = changed & 0x04u;
    c->r[5] = changed & 0x01u;
    for (const special_slot &s : SPECIALS) {
        if (rds8(c->r[14] + done_of(s.slot)) != 1) continue;
        uint32_t setter = 0, ret = 0;
        if (s.set_4 == 0 || c->r[5])
            setter = s.set_1, ret = s.ret_1;
        else if (c->r[4])
            setter = s.set_4, ret = s.ret_4;
        if (setter == 0) continue;
        if (s.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)s.facing);
        c->r[4] = c->r[14];
        GCALL(c, setter, ret);
        wr8(c->r[14] + done_of(s.slot), c->r[13]);
        c->r[0] = c->r[12];
        pop_saves(c, SS);
        RTS(c);
    }
    c->r[0] = c->r[13];
    pop_saves(c, SS);
    RTS(c);
}

// 0609CBDC: the check step of actor R4: none while a reaction is pending; then by the check flags bits
// 0x01 (the movement check, never ending the run), 0x04 and 0x02 (ending it when they took an action)
// and 0x08.
SH2_ENTRY void st101_0609CBDC(sh2_ctx *c) {
    const sh2_saves &K = st101::SAVES_0609CBDC;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    push_saves(c, K, 1);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if ((c->r[0] & 0xFFu) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609C6EE, 0x0609CBF8u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609CAA4, 0x0609CC06u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
        c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609C89C, 0x0609CC18u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
        c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609CA0E, 0x0609CC2Cu);
    }
done:
    pop_saves(c, K);
    RTS(c);
}

namespace {

// The motion step past the quake cues (R14 = the actor): the kind's modes 26 to 30, GAME.BIN's for the
// others, then the asked-for second run of the check step.
void motion(sh2_ctx *c) {
    const sh2_saves &K = st101::SAVES_0609CBDC;
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st101::F_0609C0DE, 0x0609CC9Eu); break;
    case 27: GCALL(c, st101::F_0609C1C0, 0x0609CCA6u); break;
    case 28: GCALL(c, st101::F_0609C2DC, 0x0609CCAEu); break;
    case 29: GCALL(c, st101::F_0609C40E, 0x0609CCB6u); break;
    case 30: GCALL(c, st101::F_0609C524, 0x0609CCBEu); break;
    default: st101_0609CCB0(c); return;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609CBDC, 0x0609CCCCu);
        c->r[4] = c->r[14];
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, K);
    RTS(c);
}

// The quake of actions 161 and 168: strength 8 for 16 frames. False when the routine has ended.
bool quake(sh2_ctx *c, uint32_t ret) {
    c->r[4] = game::SHAKE;
    c->r[5] = 8;
    c->r[6] = 16;
    GCALL_BOOL(c, game::F_0606F06C, ret);
    return true;
}

}  // namespace

// 0609CC40: the motion step of actor R4: the quakes of actions 161 (frame 4, timer 3) and 168 (frame 3,
// timer 7), then the motion mode.
SH2_ENTRY void st101_0609CC40(sh2_ctx *c) {
    push_saves(c, st101::SAVES_0609CBDC);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action == 161 && rd8(c->r[14] + act::FRAME) == 4 && rds16(c->r[14] + act::FRAME_TIMER) == 3)
        if (!quake(c, 0x0609CC6Au)) return;
    if (rd8(c->r[14] + act::ACTION) == 168 && rd8(c->r[14] + act::FRAME) == 3 &&
        rds16(c->r[14] + act::FRAME_TIMER) == 7)
        if (!quake(c, 0x0609CC90u)) return;
    motion(c);
}

// 0609CCB0: the motion step for the modes GAME.BIN runs (R14 = the actor, frame built), then the
// asked-for second run of the check step.
SH2_ENTRY void st101_0609CCB0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x0609CCB6u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st101::F_0609CBDC, 0x0609CCCCu);
        c->r[4] = c->r[14];
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st101::SAVES_0609CBDC);
    RTS(c);
}

// 0609CD10: the reaction step of actor R4: action 192 out of the actions 96-98 on a pressed 0x04 while
// rising, then the kind's own reaction 184 or GAME.BIN's for the others.
SH2_ENTRY void st101_0609CD10(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[0] = act::ACTION;
    push(c, c->pr);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        GCALL(c, game::F_0606B144, 0x0609CD34u);
    }
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    c->pr = pop(c);
    c->r[14] = pop(c);
    if ((c->r[0] & 0xFFu) == 184) GJUMP(c, st101::F_0609BEC6);
    GJUMP(c, game::F_06069540);
}
