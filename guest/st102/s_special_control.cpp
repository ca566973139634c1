// The special fighter's computer-control task, once a frame with R4 = its block (+8 the fighter): it
// ends itself when the fighter's block is gone or ending; while the kernel's story-event byte is clear it
// clears the fighter's three pad words; state 0 waits for the fighter and stands it up, state 16 steers it
// (a target opponent chosen anew when the counter +24 runs out), runs the kind's decisions against the
// nearest opponent and then GAME.BIN's guard reaction; states 48 and 49 free the block. The return
// points of its calls are chosen inside the routine.
//
// Frame: R14, R13 (R14 = the block, R4 = the end state 48), then R12 and PR (R13 = the fighter, R12 = 0).
//
// The decisions (0609AE10, called with R4 = the block once the nearest opponent is known): the fighter's
// success roll, then by the distances to that opponent (ground rules with both on their floors, air rules
// otherwise) a pad request turned toward it, a command slot completed, or nothing.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHTER = 8, TARGET = 12, NEAREST = 16, COUNTER = 24;
constexpr uint16_t ACTIVE = 16, ENDED = 49;

void leave(sh2_ctx *c) {
    pop_saves(c, st102::SAVES_0609AD04);
    RTS(c);
}
void free_block(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st102::SAVES_0609AD04);
    GJUMP(c, k0::F_060093FA);
}

// State 0 (R0 = the fighter's task state, R12 = 0, R13 = the fighter, R14 = the block): once the fighter
// runs, it stands (action 16, motion mode 2, no speeds) and the task goes active.
void wait_for_fighter(sh2_ctx *c) {
    if (c->r[0] != 0) {
        wr16(c->r[14] + COUNTER, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609AD70u, c->r[13]);
        const uint32_t f = c->r[13];
        wr8(f + act::ACTION, 16);
        wr8(f + act::MOTION, 2);
        wr32(f + act::VX, c->r[12]);
        wr32(f + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, ACTIVE);
    }
    leave(c);
}

// The state machine from R14 = the block, R4 = the end state, R14 and R13 pushed.
void control(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609AD04, 2);
    c->r[13] = rd32(c->r[14] + FIGHTER);
    c->r[12] = 0;
    {
        const uint32_t b = c->r[14], f = c->r[13];
        if (rd16(b + tsk::STATE) < 48 && (rd16(f + tsk::STATE) >= 2 || rd16(f + 0) == 0)) {
            wr16(b + tsk::STATE, c->r[4]);
        } else {
            if (rd8(k0::STORY_EVENT) != 0) return leave(c);
            wr16(f + act::HELD, c->r[12]);
            wr16(f + act::PRESSED, c->r[12]);
            wr16(f + act::CHANGED, c->r[12]);
        }
    }
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0: c->r[0] = rd16(c->r[13] + tsk::STATE); return wait_for_fighter(c);
    case ACTIVE: break;
    case 48: wr16(c->r[14] + tsk::STATE, ENDED); return free_block(c);
    case ENDED: return free_block(c);
    default: return leave(c);
    }
    if ((int32_t)rds16(c->r[14] + COUNTER) > 0) {
        wr16(c->r[14] + COUNTER, rd16(c->r[14] + COUNTER) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609ADB2u, c->r[13]);
        wr32(c->r[14] + TARGET, c->r[0]);
        GRANDOM(c, 0x0609ADBAu);
        wr16(c->r[14] + COUNTER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609ADCAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609ADD2u, c->r[13]);
    wr32(c->r[14] + NEAREST, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, st102::F_0609AE10, 0x0609ADE0u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st102::SAVES_0609AD04);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

// 0609AD04: the control task of block R4: R14, R13 pushed, R14 = the block, R4 = 48; on at 0609AD0C.
SH2_ENTRY void st102_0609AD04(sh2_ctx *c) {
    push_saves(c, st102::SAVES_0609AD04_FIRST);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    control(c);
}
// 0609AD0C: its state machine (R14 = the block, R4 = the end state, R14 and R13 pushed).
SH2_ENTRY void st102_0609AD0C(sh2_ctx *c) {
    control(c);
}
// 0609AD60: its state 0 (R0 = the fighter's task state, R12 = 0, R13 = the fighter, the frame pushed).
SH2_ENTRY void st102_0609AD60(sh2_ctx *c) {
    wait_for_fighter(c);
}

namespace {

// ---- The decisions: R14 = F (the fighter), R13 = O (its nearest opponent), R12 = |dx|, R8 = |dy|,
// R9 = 4, R10 = GAME.BIN's turn toward O, R11 = 1. Frame R14 to R8, PR: the routine sets R13 and R14
// and its caller keeps the block in R14 past the call, so both are saved first, in the compiler's order
// of every other routine here. Every one-in-N draw is the random number's low bits through the
// absolute value (at the fast-volley draw 0609B03E the absolute value is in R3). The return points are
// chosen between the entries: the ground rules' before 0609B03E, the turn past 0609B138.

enum decide_entry : uint32_t {
    D_START = st102::F_0609AE10,
    // 0609B03E: the fast-volley draw, R0 = the random number, R3 = the absolute value.
    D_FAST = 0x0609B03Eu,
    // 0609B0E4: the air rules (F or O off its floor, or a ground rule that went on).
    D_AIR = 0x0609B0E4u,
    // 0609B138: F higher than O; T = (dx at least 4.0), R4 = O's height.
    D_ABOVE = 0x0609B138u,
};

constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE14 = act::COMMANDS + 4 * 14 + 2, DONE15 = act::COMMANDS + 4 * 15 + 2;
constexpr uint32_t RET_TURN = 0x0609B1C2u;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

void decide_done(sh2_ctx *c) {
    pop_saves(c, st102::SAVES_0609AE10);
    RTS(c);
}

// A command: the slot's completed byte 1 (R11), the changed word `code`.
void command(sh2_ctx *c, uint32_t done, uint32_t code) {
    wr8(c->r[14] + done, c->r[11]);
    wr16(c->r[14] + act::CHANGED, code);
    decide_done(c);
}
// Slot 14 facing larger X, 15 facing smaller X.
void command_side(sh2_ctx *c, uint32_t code) {
    command(c, rd8(c->r[14] + act::FACING) == 0 ? DONE14 : DONE15, code);
}

// An attack: the held and newly pressed words, then the turn toward O.
#define ATTACK(c, h, n)                                                                                      \
    do {                                                                                                     \
        GPAD_PRESS((c), (h), (n));                                                                           \
        goto turn;                                                                                           \
    } while (0)

}  // namespace

SH2_INNER(st102_decide, st102::F_0609AE10, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st102_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case D_FAST: goto fast;
    case D_AIR: goto air;
    case D_ABOVE: goto above;
    default: break;
    }
    push_saves(c, st102::SAVES_0609AE10);
    c->r[14] = rd32(c->r[4] + FIGHTER);
    c->r[13] = rd32(c->r[4] + NEAREST);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609AE22u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609AE30u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609AE3Eu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609AE4Cu);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if ((int32_t)c->r[0] > 0x00100000) return decide_done(c);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;

    // Ground rules, both on their floors.
    if (PAD_DX_R12 > 0x00800000 && PAD_DX_R12 < 0x00A00000) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x0609AE7Cu, 0x0609AE84u);
        if (c->r[0] == 0) {
            const bool right = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X);
            wr16(c->r[14] + act::HELD, right ? 0x0050u : 0x0090u);
            return decide_done(c);
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (PAD_DX_R12 < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return decide_done(c);
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609AEB4u, 0x0609AEBCu);
    if (c->r[0] == 0) return command_side(c, 0x1000);
    GRANDOM_MASK_ABS(c, 1u, 0x0609AED4u, 0x0609AEDCu);
    {
        const uint32_t t =
            (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x0040u : 0x0080u;
        if (c->r[0] == 1) {
            if (PAD_DX_R12 < 0x00300000) ATTACK(c, t, c->r[9]);
            if (c->r[12] < 0x00400000u) ATTACK(c, 0u, c->r[11]);
            if (c->r[12] < 0x00500000u) ATTACK(c, 0u, c->r[9]);
            if (c->r[12] < 0x00600000u) ATTACK(c, t, c->r[11]);
            if (c->r[12] < 0x00800000u) ATTACK(c, t, c->r[9]);
            if (c->r[12] >= 0x01000000u) goto far;
            GRANDOM_MASK_ABS(c, 0xFu, 0x0609AF6Cu, 0x0609AF74u);
            if (c->r[0] == 0) return command_side(c, c->r[11]);
            goto far;
        }
    }
    if (PAD_DX_R12 < 0x00300000) ATTACK(c, 0x0020u, c->r[11]);
    if (PAD_DX_R12 < 0x00500000) ATTACK(c, 0x0020u, c->r[9]);
    if (PAD_DX_R12 < 0x00800000) return command(c, DONE10, c->r[11]);
    if (PAD_DX_R12 >= 0x01000000) goto air;
    GRANDOM_MASK_ABS(c, 0xFu, 0x0609AFD0u, 0x0609AFD8u);
    if (c->r[0] == 0) return command(c, DONE10, c->r[9]);
    goto air;

far:
    if (PAD_DX_R12 >= 0x02000000) goto air;
    GRANDOM(c, 0x0609B03Au);
    c->r[3] = k0::F_0601BBBC;
fast:
    c->r[4] = c->r[0] & 0xFu;
    GCALL(c, c->r[3], 0x0609B044u);
    if (c->r[0] == 0) return command_side(c, c->r[9]);

    // Air rules: F on its floor and O above its own; then F higher than O; then both off their floors
    // with F lower.
air:
    if (on_floor(c->r[14]) && (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        if (PAD_DX_R12 < 0x00600000 && PAD_DY_R8 < 0x00600000) return command(c, DONE8, c->r[11]);
        if (PAD_DX_R12 < 0x00800000 && PAD_DY_R8 < 0x00800000) return command(c, DONE8, c->r[9]);
    }
    c->r[4] = rd32(c->r[13] + act::HEIGHT);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)c->r[4]) {
        c->t = PAD_DX_R12 >= 0x00400000 ? 1u : 0u;
        goto above;
    }
    if (on_floor(c->r[14]) || on_floor(c->r[13]) || (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)c->r[4])
        return decide_done(c);
    if (PAD_DX_R12 < 0x00400000 && PAD_DY_R8 < 0x00500000) ATTACK(c, 0u, c->r[11]);
    if (PAD_DX_R12 < 0x00600000 && PAD_DY_R8 < 0x00600000) ATTACK(c, 0u, c->r[9]);
    return decide_done(c);

above:
    if (c->t == 0 && PAD_DY_R8 < 0x00500000) ATTACK(c, 0x0020u, c->r[11]);
    if (PAD_DX_R12 < 0x00800000 && PAD_DY_R8 < 0x00600000) ATTACK(c, 0x0020u, c->r[9]);
    return decide_done(c);

turn:
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], RET_TURN);
    decide_done(c);
}

#undef ATTACK
