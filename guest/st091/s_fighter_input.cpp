// The first fighter kind (per-frame case 336): its input steps, run by the check step as the check flags
// choose: the pad movement (the held word turned into one of GAME.BIN's basic actions), the completed
// commands (the kind's command moves on a changed button), the commands and attack buttons, and the
// button step. The last three answer R0 = 1 when they started an action, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

// The movement's walk test and the stop of the walk, ST031.BIN's code at another address.
SH2_SAME(0x0609AFD8, st031_0609C3CC)
// A routine of its own after the completed commands: R0 = 0 and return.
SH2_SAME(0x0609B3A6, m_0krnl_06016810)

namespace {

constexpr uint32_t DEPTH_BITS = 0xA800u;  // any of them: the depth-plane change
constexpr uint32_t GUARD = 0x0002u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward smaller X (facing 1)
constexpr uint32_t DIR_0 = 0x0080u;  // toward greater X (facing 0)
constexpr uint32_t DIRS = 0x00F0u;
constexpr uint32_t BUTTON_0 = 0x0001u, BUTTON_2 = 0x0004u, BUTTON_X = 0x1000u;

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The posture byte as the action starters leave it.
int32_t posture(uint32_t a) {
    return (int32_t)rds8(a + act::CROUCH);
}

// ---- The completed commands. Frame R14..R11, PR; R14 = the actor, R13 = 0, R12 = 1, R11 = the offset
// of the completed byte being consumed.

const sh2_saves &S_DONE = st091::SAVES_0609B252;

// The starter in R2 called, the completed byte R11 cleared, the answer 1.
void consume(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], ret);
    wr8(c->r[14] + c->r[11], c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, S_DONE);
    RTS(c);
}

// A command slot acted on by the changed buttons 0 and 2: its starters, the facing it sets (-1: left).
struct command {
    uint32_t slot;
    int facing;
    uint32_t on_0, on_2, ret;
};
constexpr command BY_BUTTON[4] = {
    {8, -1, st091::F_0609A3A6, st091::F_0609A438, 0x0609B2A0u},
    {10, -1, st091::F_0609A482, st091::F_0609A4B6, 0x0609B2D0u},
    {14, 0, st091::F_0609A4EA, st091::F_0609A518, 0x0609B300u},
    {15, 1, st091::F_0609A4EA, st091::F_0609A518, 0x0609B330u},
};

// ---- The commands and attack buttons. Frame R14..R11, PR and one local word (its halfword: the held
// direction bits); R14 = the actor, R13 = 0, R11 = 1, R12 = the offset of the completed byte.

const sh2_saves &S_MOVES = st091::SAVES_0609B032;

void moves_exit(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S_MOVES);
    RTS(c);
}

// A command move: the facing (when it sets one), the starter, the completed byte R12 cleared.
void command_move(sh2_ctx *c, uint32_t slot, int facing, uint32_t starter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[12] = done_of(slot);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + c->r[12], c->r[13]);
    c->r[0] = c->r[11];
    moves_exit(c);
}

// From 0609B138 on: the box of the sideways leap registered, the answer 1.
void leap_box(sh2_ctx *c) {
    static constexpr uint16_t BOX[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};
    stage_box_template(game::BOX_REQUEST, BOX);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609B18Eu);
    c->r[0] = c->r[11];
    moves_exit(c);
}

// A starter of the buttons, then the answer 1.
void button(sh2_ctx *c, uint32_t starter, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    c->r[0] = c->r[11];
    moves_exit(c);
}

// From 0609B0E4 on: the attack buttons, by the direction bits in the local word and the newly pressed
// word, button 0 before button 2.
void attacks(sh2_ctx *c) {
    const uint32_t dir = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    if (dir == DIR_0 || dir == DIR_1) {
        if ((pressed & BUTTON_0) != 0) return button(c, game::F_0606AFA2, 0x0609B0FCu);
        if ((pressed & BUTTON_2) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, st091::F_0609A32A, 0x0609B138u);
            leap_box(c);
            return;
        }
    } else if (dir == 0) {
        if ((pressed & BUTTON_0) != 0) return button(c, game::F_0606AF70, 0x0609B112u);
        if ((pressed & BUTTON_2) != 0) return button(c, game::F_0606AF0C, 0x0609B11Eu);
    } else if ((dir & DOWN) != 0) {
        if ((pressed & BUTTON_0) != 0) return button(c, game::F_0606B058, 0x0609B12Au);
        if ((pressed & BUTTON_2) != 0) return button(c, game::F_0606AFD4, 0x0609B134u);
    }
    c->r[0] = c->r[13];
    moves_exit(c);
}

// From 0609B03E on: R14 = the actor, R13 = 0, R0 = 418, R14..R12 pushed.
void moves(sh2_ctx *c) {
    push_saves(c, S_MOVES, 3);
    c->r[11] = 1;
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & DIRS);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action == 24) return attacks(c);
    if (action != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) return command_move(c, 2, 0, st091::F_0609A2BE, 0x0609B068u);
        if (rds8(c->r[14] + done_of(3)) == 1) return command_move(c, 3, 1, st091::F_0609A2BE, 0x0609B088u);
    }
    if (rds8(c->r[14] + done_of(4)) == 1) return command_move(c, 4, -1, st091::F_0609A2F0, 0x0609B0A8u);
    attacks(c);
}

}  // namespace

// 0609AE82: the pad movement of actor R4 (the caller's R14 kept), by the held word +418, the first rule
// that applies: the depth-plane change; the guard actions 42, 44 and 40; the jump outside action 25; the
// turns of both postures (the facing written first); the change into posture 1 and back; the walk from
// the actions 16 and 1 and its stop. Each action starts by a tail jump; nothing when no rule applies.
// ---- The pad movement. Frame R14 (the caller's); R5 = the held word, R6 = its bit 0x10 (later the
// facing), R7 = its bit 0x20, R14 = the action.
SH2_ENTRY void st091_0609AE82(sh2_ctx *c) {
    const sh2_saves &S = st091::SAVES_0609AE82;
    const uint32_t a = c->r[4];
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    if ((c->r[5] & DEPTH_BITS) != 0) {
        c->r[3] = game::F_0606C25C;
        goto start;
    }
    if ((c->r[5] & GUARD) != 0) {
        if (c->r[6] != 0)
            c->r[3] = game::F_0606AE20;
        else if (c->r[7] != 0)
            c->r[3] = game::F_0606AE7C;
        else
            c->r[3] = game::F_0606ADC4;
        goto start;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && c->r[6] != 0) {
        c->r[3] = game::F_0606AB4E;
        goto start;
    }
    c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
    // The turns of both postures, the facing written first: posture 0 not in its own turn 17, posture 1
    // not in its own turn 19.
    for (int p = 0; p < 2; ++p) {
        if (c->r[14] == (p == 0 ? 17u : 19u) || posture(a) != p) continue;
        const uint32_t setter = p == 0 ? game::F_0606AAAC : game::F_0606AAF4;
        if (c->r[6] == 1 && (c->r[5] & DIR_0) != 0) {
            wr8(a + act::FACING, 0);
            c->r[3] = setter;
            goto start;
        }
        if (c->r[6] == 0 && (c->r[5] & DIR_1) != 0) {
            wr8(a + act::FACING, 1);
            c->r[3] = setter;
            goto start;
        }
    }
    if (c->r[14] != 20 && posture(a) == 0 && c->r[7] != 0) {
        c->r[3] = game::F_0606AA5C;
        goto start;
    }
    if (c->r[14] == 21) goto leave;
    if (posture(a) == 1 && c->r[7] == 0) {
        c->r[3] = game::F_0606AA84;
        goto start;
    }
    // The walk from the actions 16 and 1 only in posture 0; the stop of the walk.
    if ((c->r[14] == 16 || c->r[14] == 1) && posture(a) != 0) goto leave;
    c->t = c->r[6] == 0;
    st031_0609C3CC(c);
    return;
leave:
    pop_saves(c, S);
    RTS(c);
    return;
start:
    pop_saves(c, S);
    GJUMP(c, c->r[3]);
}

// 0609B032: the commands and attack buttons of actor R4: the run of slot 2 (facing 0) or 3 (facing 1)
// outside the actions 23 and 24, the back step of slot 4 outside action 24, then the buttons 0x0001 and
// 0x0004 by the held direction (the sideways leap registers its box). R0 = 1 when one started.
SH2_ENTRY void st091_0609B032(sh2_ctx *c) {
    // The first three saves; 0609B03E pushes the rest.
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = act::HELD;
    moves(c);
}
// 0609B03E: the same from R14 = the actor, R13 = 0, R0 = 418 on (R14, R13 and R12 pushed).
SH2_ENTRY void st091_0609B03E(sh2_ctx *c) {
    moves(c);
}
// 0609B0E4: the attack buttons (R14 the actor, R13 = 0, R11 = 1, the frame and the local word).
SH2_ENTRY void st091_0609B0E4(sh2_ctx *c) {
    attacks(c);
}
// 0609B138: the sideways leap's box after its starter (R14 the actor, R11 = 1, the frame and the local
// word).
SH2_ENTRY void st091_0609B138(sh2_ctx *c) {
    leap_box(c);
}

// 0609B1A8: the button step of actor R4 (the held word kept in the local word): the held guard is action
// 60; else the newly pressed 0x0001 action 178, 0x0004 action 177 with down held, else 176. R0 = 1 when
// one started.
SH2_ENTRY void st091_0609B1A8(sh2_ctx *c) {
    const sh2_saves &S = st091::SAVES_0609B1A8;
    push_saves(c, S);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t held = rd16(c->r[15]);
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    uint32_t starter = 0, ret = 0;
    if ((held & GUARD) != 0) {
        starter = game::F_0606AED8, ret = 0x0609B1C4u;
    } else if ((pressed & BUTTON_0) != 0) {
        starter = game::F_0606B100, ret = 0x0609B1DAu;
    } else if ((pressed & BUTTON_2) != 0) {
        starter = (held & DOWN) != 0 ? game::F_0606B0DE : game::F_0606B0BC;
        ret = (held & DOWN) != 0 ? 0x0609B1FAu : 0x0609B20Cu;
    }
    if (starter != 0) {
        GCALL(c, starter, ret);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609B252: the completed commands of actor R4, the first that applies: slot 1 (action 46); slots 8 and
// 10 by the changed button 0x0001, else 0x0004; slots 14 (facing 0) and 15 (facing 1) the same way; then
// on the changed 0x1000 the charged shot from slot 14 (facing 0) or 15 (facing 1). The completed byte of
// the command acted on is cleared after its starter; a completed command without its button waits.
SH2_ENTRY void st091_0609B252(sh2_ctx *c) {
    push_saves(c, S_DONE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        c->r[11] = done_of(1);
        c->r[2] = game::F_0606C55E;
        consume(c, 0x0609B272u);
        return;
    }
    for (const command &k : BY_BUTTON) {
        if (rds8(c->r[14] + done_of(k.slot)) != 1) continue;
        const uint32_t changed = rd16(c->r[14] + act::CHANGED);
        if ((changed & (BUTTON_0 | BUTTON_2)) == 0) continue;
        if (k.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)k.facing);
        c->r[11] = done_of(k.slot);
        c->r[2] = (changed & BUTTON_0) != 0 ? k.on_0 : k.on_2;
        consume(c, k.ret);
        return;
    }
    // The charged shot on the changed 0x1000 from a completed slot 14 or 15: the byte is consumed
    // whether or not the starter was paid.
    if ((rd16(c->r[14] + act::CHANGED) & BUTTON_X) != 0) {
        constexpr uint32_t SHOT_SLOTS[2] = {14, 15};
        for (uint32_t slot : SHOT_SLOTS) {
            if (rds8(c->r[14] + done_of(slot)) != 1) continue;
            wr8(c->r[14] + act::FACING, slot == 14 ? 0u : 1u);
            c->r[11] = done_of(slot);
            c->r[2] = st091::F_0609A57C;
            consume(c, slot == 14 ? 0x0609B372u : 0x0609B38Eu);
            return;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, S_DONE);
    RTS(c);
}
