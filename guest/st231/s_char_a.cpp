// Character A (parameter block 0x0609354C): the control step and its three input routines (movement,
// ground attacks, air attacks) that turn the pad words into GAME.BIN's actions, the motion step, the
// reaction step with the character's own reaction 184, the command reaction check and the starters of
// its own actions 23, 24 and 184. The set-up, the recogniser hook and the shared exits are plain bodies
// of other modules, entered through the rows below.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060996C2: GAME.BIN's standard command recognisers, by a tail jump.
SH2_SAME(0x060996C2, st031_0609BA6A)
// 06099866: R14 popped, return (the movement input's end).
SH2_SAME(0x06099866, vs_06092A9C)
// 06099A86: R0 = 0, PR and R14 popped, return (the command reaction check's end).
SH2_SAME(0x06099A86, vs_060A0BFA)
// 06099AF0: the run's settings (action 23, motion mode 20, 4.0 forward), PR and R14 popped.
SH2_SAME(0x06099AF0, st03vs_0609B9DC)

namespace {

constexpr uint32_t DEPTH_BITS = 0xA800u;
constexpr uint32_t GUARD = 0x0002u, UP = 0x0010u, DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward smaller X (facing 1)
constexpr uint32_t DIR_0 = 0x0080u;  // toward larger X (facing 0)
constexpr uint32_t DIRS = 0x00F0u;
constexpr uint32_t SLOT1 = 294, SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT11 = 334;  // completed flags

// The box of action 160 (the box request from +6 on, halfwords).
constexpr uint16_t BOX_160[] = {8, 0xFFF8, 0, 24, 8, 8, 32, 0, 0};

enum entry_point : uint32_t {
    E_CONTROL = 0x0609965Eu,
    E_CONTROL_BYTE = 0x06099670u,
    E_MOVE = 0x060996C8u,
    E_MOVE_TURN = 0x06099770u,
    E_MOVE_LOW = 0x060997F2u,
    E_GROUND = 0x0609986Au,
    E_GROUND_DOWN = 0x0609996Cu,
    E_COMMAND = 0x06099A48u,
    E_COMMAND_PR = 0x06099A4Eu,
    E_COMMAND_11 = 0x06099A6Au,
    E_RUN_BACK = 0x06099B44u,
    E_RUN_BACK_SAVED = 0x06099B48u,
};

}  // namespace

// 0609962A: own action 184 of actor R4: the action fields reset, the speeds cleared, action 184 in motion
// mode 2 on its floor, upright, no carried speed.
SH2_ENTRY void st231_0609962A(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099634u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609963Cu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}

// 0609965E: the control step of actor R4: nothing while a reaction is pending, else the movement input
// (bit 0x01 of the control byte), the ground-attack input (0x02, which ends the step when it started an
// action) and the air-attack input (0x08), the byte read afresh before each test.
// 06099670: the same from the first test, R0 = the control byte (R14 = the actor, R14 and PR pushed).
SH2_INNER(st231_control, 0x0609965Eu, 0x06099670u)
void st231_control(sh2_ctx *c, uint32_t e) {
    if (e == E_CONTROL_BYTE) goto first;
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
first:
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_060996C8, 0x06099676u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609986A, 0x06099684u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_060999B2, 0x06099694u);
    }
leave:
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}

// 060996A0: the motion step of actor R4: GAME.BIN's motion step, then the control step again once when
// the re-run flag is exactly 1 (and the flag cleared).
SH2_ENTRY void st231_060996A0(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606943C, 0x060996AAu);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609965E, 0x060996B6u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}

// 060996C8: the movement input of actor R4 (R14 pushed): the first basic action the held word asks for,
// by a jump to its starter with R14 popped, or nothing. The fields are read afresh at each test.
// 06099770: the standing turn's test with the facing 0 (R6), T = the held word has no 0x0040.
// 060997F2: from the low stance's rising test, T = the low-posture flag is 1.
SH2_INNER(st231_move, 0x060996C8u, 0x06099770u, 0x060997F2u)
void st231_move(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t to = 0;
    switch (e) {
    case E_MOVE_TURN:
        if (!c->t) goto turn_to_1;
        goto turn_from_1;
    case E_MOVE_LOW:
        if (c->t) goto rise;
        goto walk;
    default: break;
    }
    push_saves(c, st231::SAVES_060996C8);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & DEPTH_BITS) {
        to = game::F_0606C25C;
        goto jump;
    }
    c->r[6] = c->r[5] & UP;
    c->r[7] = c->r[5] & DOWN;
    if (c->r[5] & GUARD) {
        to = c->r[6] ? game::F_0606AE20 : c->r[7] ? game::F_0606AE7C : game::F_0606ADC4;
        goto jump;
    }
    c->r[14] = rd8(a + act::ACTION);
    if (c->r[14] != 25 && (rd16(a + act::HELD) & UP)) {
        to = game::F_0606AB4E;
        goto jump;
    }
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    if (c->r[14] == 17) goto low_turn;
    if (rds8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0) {
            if (rd16(a + act::HELD) & DIR_1) {
            turn_to_1:
                wr8(a + act::FACING, 1);
                to = game::F_0606AAAC;
                goto jump;
            }
        }
    turn_from_1:
        if ((int32_t)c->r[6] == 1 && (rd16(a + act::HELD) & DIR_0)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAAC;
            goto jump;
        }
    }
    if (c->r[14] == 19) goto crouch;
low_turn:
    if (rds8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (rd16(a + act::HELD) & DIR_1)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAF4;
            goto jump;
        }
        if ((int32_t)c->r[6] == 1 && (rd16(a + act::HELD) & DIR_0)) {
            wr8(a + act::FACING, 0);
            to = game::F_0606AAF4;
            goto jump;
        }
    }
crouch:
    if (c->r[14] != 20) {
        if (rds8(a + act::CROUCH) == 0 && (rd16(a + act::HELD) & DOWN)) {
            to = game::F_0606AA5C;
            goto jump;
        }
        if (c->r[14] == 21) goto stay;
    }
    if (rds8(a + act::CROUCH) == 1) {
    rise:
        if (!(rd16(a + act::HELD) & DOWN)) {
            to = game::F_0606AA84;
            goto jump;
        }
    }
walk:
    if ((c->r[14] == 16 || c->r[14] == 1) && rds8(a + act::CROUCH) == 0) {
        const uint32_t dirs = rd16(a + act::HELD) & DIRS;
        const int32_t f = rds8(a + act::FACING);
        if ((f == 1 && dirs == DIR_1) || (f == 0 && dirs == DIR_0)) {
            to = game::F_0606AB1C;
            goto jump;
        }
    }
    if (c->r[14] == 22 && (rd16(a + act::HELD) & DIRS) == 0) {
        to = game::F_0606AA00;
        goto jump;
    }
stay:
    vs_06092A9C(c);
    return;
jump:
    c->r[14] = pop(c);
    GJUMP(c, to);
}

// 0609986A: the ground-attack input of actor R4 (R14 to R12 and PR pushed, the held word and its
// directions in 8 bytes of stack): the command flags of slots 2, 3 (the run) and 4 (the back step), then
// button 1 before button 2, with exactly one direction, crouching or neither. R0 = 1 when an action
// started.
// 0609996C: the crouching buttons, R4 = new & 0x0001, R5 = new & 0x0004.
SH2_INNER(st231_ground, 0x0609986Au, 0x0609996Cu)
void st231_ground(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0;
    if (e == E_GROUND_DOWN) goto down;
    push_saves(c, st231::SAVES_0609986A);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    c->r[15] -= 8;
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    wr16(c->r[15] + 4, rd16(c->r[14] + act::HELD) & DIRS);
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rds8(c->r[14] + SLOT2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, st231::F_06099AE0, 0x060998A0u);
            wr8(c->r[14] + SLOT2, 0);
            goto yes;
        }
        if (rds8(c->r[14] + SLOT3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, st231::F_06099AE0, 0x060998BAu);
            wr8(c->r[14] + SLOT3, 0);
            goto yes;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto buttons;
    }
    if (rds8(c->r[14] + SLOT4) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_06099B44, 0x060998D8u);
        wr8(c->r[14] + SLOT4, 0);
        goto yes;
    }
buttons:
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    held = rd16(c->r[15] + 4);
    if (held == DIR_0 || held == DIR_1) {
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF70, 0x0609991Eu);
            goto yes;
        }
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF0C, 0x06099932u);
            wr8(game::BOX_REQUEST + 4, 0xB8);
            wr8(game::BOX_REQUEST + 5, 26);
            for (uint32_t i = 0; i < 9; ++i) wr16(game::BOX_REQUEST + 6 + 2 * i, BOX_160[i]);
            c->r[4] = c->r[14];
            c->r[5] = game::BOX_REQUEST;
            GCALL(c, game::F_0606E0E0, 0x06099962u);
            goto yes;
        }
    }
    if (rd16(c->r[15]) & DOWN) {
    down:
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B058, 0x06099976u);
            goto yes;
        }
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AFD4, 0x06099988u);
            goto yes;
        }
        goto no;
    }
    if (c->r[4]) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF70, 0x0609991Eu);
        goto yes;
    }
    if (c->r[5]) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AF0C, 0x060999A8u);
        goto yes;
    }
no:
    c->r[0] = c->r[13];
    goto leave;
yes:
    c->r[0] = c->r[12];
leave:
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609986A);
    RTS(c);
}

// 060999B2: the air-attack input of actor R4 (PR pushed, the held word in a stack word): button 1 is
// action 178; button 2 is 177 with the crouch held, else 176. R0 = 1 when an action started.
SH2_ENTRY void st231_060999B2(sh2_ctx *c) {
    push_saves(c, st231::SAVES_060999B2);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    uint32_t to = 0;
    if (pressed & 0x0001u)
        to = game::F_0606B100;
    else if (pressed & 0x0004u)
        to = (rd16(c->r[15]) & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, 0x06099A12u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st231::SAVES_060999B2);
    RTS(c);
}

// 06099A48: the command reaction check of actor R4: a completed slot 1 starts action 46, slot 11 action
// 218 (each flag then cleared); R0 = 1 when an action started, else 0.
// 06099A4E: from the push of PR, R14 = the actor (pushed), R0 = 294.
// 06099A6A: from the slot 11 test, R14 and PR pushed.
SH2_INNER(st231_command_check, 0x06099A48u, 0x06099A4Eu, 0x06099A6Au)
void st231_command_check(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_COMMAND_PR: goto push_pr;
    case E_COMMAND_11: goto slot_11;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = SLOT1;
push_pr:
    push_saves(c, st231::SAVES_0609962A, 1);
    if (rds8(c->r[14] + SLOT1) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, 0x06099A5Eu);
        wr8(c->r[14] + SLOT1, 0);
        goto yes;
    }
slot_11:
    if (rds8(c->r[14] + SLOT11) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_06081174, 0x06099A78u);
        wr8(c->r[14] + SLOT11, 0);
        goto yes;
    }
    vs_060A0BFA(c);
    return;
yes:
    c->r[0] = 1;
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}

// 06099A8E: the reaction step of actor R4: in actions 96 to 98 with the X acceleration below zero a newly
// pressed 0x0004 starts action 192; then reaction 184 is the character's own, every other one GAME.BIN's,
// by a jump.
SH2_ENTRY void st231_06099A8E(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st231::SAVES_0609962A, 0x06099AC2u, st231::F_0609962A, false);
}

// 06099AE0: own action 23 of actor R4: the action fields reset, then the run's settings (R0 = 86, R2 = 23,
// R3 = 20).
SH2_ENTRY void st231_06099AE0(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099AEAu);
    c->r[0] = act::ACTION;
    c->r[2] = 23;
    c->r[3] = 20;
    st03vs_0609B9DC(c);
}

// 06099B44: own action 24 of actor R4: the action fields reset, then action 24 low in motion mode 19,
// 3.0 backward, the height speed cleared.
// 06099B48: the same past the pushes (R4 = the actor).
SH2_INNER(st231_back_step, 0x06099B44u, 0x06099B48u)
void st231_back_step(sh2_ctx *c, uint32_t e) {
    if (e != E_RUN_BACK_SAVED) push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099B4Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 24);
    wr8(a + act::MOTION, 19);
    wr8(a + act::CROUCH, 1);
    wr32(a + act::VX, 0xFFFD0000u);
    wr32(a + act::VHEIGHT, 0);
    pop_saves(c, st231::SAVES_0609962A);
    RTS(c);
}
