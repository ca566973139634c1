// The slot-6 kind's action setters (one row each, guest/common/stage_setter.h), its command recognisers and
// its three input checks (the special commands, the ground actions and the air attacks).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

const stage_setter SET_0609A02A{0x0609A02Au,           false, false, 23, 20, 0, 0x00040000u, 0, 0, 0,
                                S_VX | S_VH | S_CARRY, false};
const stage_setter SET_0609A060{
    0x0609A060u,        false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
const stage_setter SET_0609A09A{0x0609A09Au, false, false,          32,   26, 0, 0x00028000u, 0,
                                0,           0,     S_VX | S_CARRY, false};
const stage_setter SET_0609A0CC{0x0609A0CCu, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
const stage_setter SET_0609A100{0x0609A100u, true, false, 168, 27, 1, 0x00038000u, 0, 0, 0, S_VX, true};
const stage_setter SET_0609A170{0x0609A170u, true, false, 171, 27, 1, 0x00030000u, 0, 0, 0, S_VX, true};
const stage_setter SET_0609A1A8{0x0609A1A8u, true, false,       169, 28,          0,
                                0x00040000u, 0,    0xFFFFC000u, 0,   S_VX | S_AX, true};
const stage_setter SET_0609A1E6{0x0609A1E6u, false, true, 216, 29, 0, 0x00080000u, 0, 0, 0, S_VX, false};

// The attack box of action 161: the box template's fields from +4 on, then its registration.
void box_template(uint32_t t) {
    static const uint16_t WORDS[] = {8, 0xFFE2u, 0, 32, 4, 8, 0, 0, 0};
    wr8(t + 4, 184);
    wr8(t + 5, 26);
    for (uint32_t i = 0; i < 9; ++i) wr16(t + 6 + 2 * i, WORDS[i]);
}

}  // namespace

SH2_ENTRY void st03vs_0609A02A(sh2_ctx *c) {
    stage_set(c, SET_0609A02A, false);
}
SH2_ENTRY void st03vs_0609A060(sh2_ctx *c) {
    stage_set(c, SET_0609A060, false);
}
SH2_ENTRY void st03vs_0609A09A(sh2_ctx *c) {
    stage_set(c, SET_0609A09A, false);
}
SH2_ENTRY void st03vs_0609A0CC(sh2_ctx *c) {
    stage_set(c, SET_0609A0CC, false);
}
SH2_ENTRY void st03vs_0609A100(sh2_ctx *c) {
    stage_set(c, SET_0609A100, false);
}
SH2_ENTRY void st03vs_0609A170(sh2_ctx *c) {
    stage_set(c, SET_0609A170, false);
}
SH2_ENTRY void st03vs_0609A1A8(sh2_ctx *c) {
    stage_set(c, SET_0609A1A8, false);
}
SH2_ENTRY void st03vs_0609A1E6(sh2_ctx *c) {
    stage_set(c, SET_0609A1E6, false);
}

// 0609A364: the command recognisers: GAME.BIN's standard ones, then slots 8 and 9 of the kind.
SH2_ENTRY void st03vs_0609A364(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609A02A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A36Eu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A378u, c->r[14], game::ST061_B_SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st03vs::SAVES_0609A02A);
    GJUMP(c, game::F_0606925C);
}

// 0609A4F2: the ground action check, R4 = the actor: the completed runs (slots 2 and 3 toward either
// side, the back step of slot 4; in action 23 only the back step, in action 24 none), then the buttons
// by the held direction, then the down-held attacks. R0 = 1 when an action started. R14 = the actor,
// R13 = the action, R12 = the held word, R11 = the newly pressed word.
SH2_ENTRY void st03vs_0609A4F2(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609A4F2);
    c->r[14] = c->r[4];
    c->r[13] = rd8(c->r[14] + act::ACTION);
    c->r[12] = rd16(c->r[14] + act::HELD);
    c->r[11] = rd16(c->r[14] + act::PRESSED);
    if (c->r[13] == 23) {
        if (rds8(c->r[14] + act::COMMANDS + 18) == 1) goto back_step;
        goto buttons;
    }
    if (c->r[13] == 24) goto buttons;
    if (rds8(c->r[14] + act::COMMANDS + 10) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A02A, 0x0609A52Au);
        wr8(c->r[14] + act::COMMANDS + 10, 0);
        goto started;
    }
    if (rds8(c->r[14] + act::COMMANDS + 14) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A02A, 0x0609A542u);
        wr8(c->r[14] + act::COMMANDS + 14, 0);
        goto started;
    }
    if (rds8(c->r[14] + act::COMMANDS + 18) != 1) goto buttons;
back_step:
    c->r[4] = c->r[14];
    GCALL(c, st03vs::F_0609A060, 0x0609A558u);
    wr8(c->r[14] + act::COMMANDS + 18, 0);
    goto started;

buttons:
    // The buttons by the held direction bits, the first button before the second (R13 = the setter).
    c->r[0] = c->r[12] & 0x00F0u;
    c->r[13] = 0;
    if (c->r[0] == 0) {
        c->r[13] = (c->r[11] & 0x0001u) ? game::F_0606AF70 : (c->r[11] & 0x0004u) ? game::F_0606AF0C : 0;
    } else if (c->r[0] == 0x0080u || c->r[0] == 0x0040u) {
        c->r[13] = (c->r[11] & 0x0001u) ? game::F_0606AFA2 : (c->r[11] & 0x0004u) ? game::F_0606AF3E : 0;
    } else if (c->r[0] == 0x0020u) {
        c->r[13] = (c->r[11] & 0x0001u) ? game::F_0606B058 : (c->r[11] & 0x0004u) ? st03vs::F_0609A100 : 0;
    }
    if (c->r[13] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], 0x0609A5E6u);
        if (c->r[13] != game::F_0606AF3E) goto started;
        box_template(game::BOX_REQUEST);
        c->r[4] = c->r[14];
        c->r[5] = game::BOX_REQUEST;
        GCALL(c, game::F_0606E0E0, 0x0609A62Cu);
        goto started;
    }
    // Down held: the first button is action 171, the second action 169.
    if ((c->r[12] & 0x0020u) == 0) goto none;
    c->r[13] = (c->r[11] & 0x0001u) ? st03vs::F_0609A170 : (c->r[11] & 0x0004u) ? st03vs::F_0609A1A8 : 0;
    if (c->r[13] == 0) goto none;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], 0x0609A65Cu);
started:
    c->r[0] = 1;
    pop_saves(c, st03vs::SAVES_0609A4F2);
    RTS(c);
none:
    c->r[0] = 0;
    pop_saves(c, st03vs::SAVES_0609A4F2);
    RTS(c);
}

// 0609A672: the air attack check: with 0x0020 held a newly pressed 0x0001 is action 179 and 0x0004
// action 177, without it 178 and 176. R0 = 1 when one started.
SH2_ENTRY void st03vs_0609A672(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609A672);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    c->r[2] = 0;
    if (c->r[3] & 0x0001u)
        c->r[2] = (rd16(c->r[15]) & 0x0020u) ? game::F_0606B122 : game::F_0606B100;
    else if (c->r[3] & 0x0004u)
        c->r[2] = (rd16(c->r[15]) & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC;
    c->r[0] = 0;
    if (c->r[2] != 0) {
        GCALL(c, c->r[2], 0x0609A6D0u);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_0609A672);
    RTS(c);
}

// 0609A6E4: the special commands: slot 8 (facing 0) before slot 9 (facing 1), each action 216 and its
// completed flag cleared. R0 = 1 when one started.
SH2_ENTRY void st03vs_0609A6E4(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609A6E4);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::COMMANDS + 34) == 1)
        c->r[13] = act::COMMANDS + 34;
    else if (rds8(c->r[14] + act::COMMANDS + 38) == 1)
        c->r[13] = act::COMMANDS + 38;
    else
        c->r[13] = 0;
    c->r[0] = 0;
    if (c->r[13] != 0) {
        wr8(c->r[14] + act::FACING, c->r[13] == act::COMMANDS + 34 ? 0 : 1);
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A1E6, 0x0609A71Au);
        wr8(c->r[14] + c->r[13], 0);
        c->r[0] = 1;
    }
    pop_saves(c, st03vs::SAVES_0609A6E4);
    RTS(c);
}
