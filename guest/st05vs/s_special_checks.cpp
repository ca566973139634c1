// The special fighter's four input checks: the movement check (GAME.BIN's movement actions from the held
// pad word, entered by tail jumps), the ground-attack check (the run and back jump from the completed
// slots 2 to 4, then the newly pressed buttons by the held direction, with the attack box of action
// 161), the airborne attack check and the command-special check (the kind's special moves from the
// completed slots by the changed pad bits).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
constexpr uint32_t DIRS = 0xF0u, RIGHT = 0x80u, LEFT = 0x40u, DOWN = 0x20u, UP = 0x10u;

// ---- The movement check

enum move_entry : uint32_t {
    // 0609B47E: the movement check of actor R4 (flag bit 0). 0609B480: the same with R14 already pushed.
    // 0609B526, 0609B552, 0609B604: from the standing turn, the crouched turn and the walk rule on, with
    // R5 = the held word, R6 = the action, R7 = the facing and R14 = the crouch byte.
    MV_START = 0x0609B47Eu,
    MV_PUSHED = 0x0609B480u,
    MV_TURN = 0x0609B526u,
    MV_CROUCHED_TURN = 0x0609B552u,
    MV_WALK = 0x0609B604u,
};

}  // namespace

// The movement check. R4 = the actor, R5 = the held word, R6 = the action, R7 = the facing and R14 =
// the crouch byte from the loads on (the turn, crouched turn and walk entries start there). The first
// rule that applies ends it by a tail jump to its setter with R14 popped; none: R14 popped, return.
SH2_INNER(st05vs_special_checks_movement, 0x0609B47Eu, 0x0609B480u, 0x0609B526u, 0x0609B552u, 0x0609B604u)
void st05vs_special_checks_movement(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609B47E;
    uint32_t to = 0;
    switch (e) {
    case MV_START: break;
    case MV_PUSHED: goto pushed;
    case MV_TURN: goto turn;
    case MV_CROUCHED_TURN: goto crouched_turn;
    case MV_WALK: goto walk;
    }
    push_saves(c, S);
pushed:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::ACTION);
    c->r[7] = rd8(c->r[4] + act::FACING);
    c->r[14] = rd8(c->r[4] + act::CROUCH);
    if ((c->r[5] & 0xA800u) != 0) {
        to = game::F_0606C25C;
        goto leave;
    }
    if ((c->r[5] & 0x02u) != 0) {
        to = (c->r[5] & UP) ? game::F_0606AE20 : (c->r[5] & DOWN) ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    if (c->r[6] != 25 && (c->r[5] & UP) != 0) {
        to = game::F_0606AB4E;
        goto leave;
    }
turn:
    if (c->r[6] != 17 && c->r[14] == 0) {
        if (c->r[7] == 1 && (c->r[5] & RIGHT) != 0) {
            wr8(c->r[4] + act::FACING, 0);
            to = game::F_0606AAAC;
            goto leave;
        }
        if (c->r[7] == 0 && (c->r[5] & LEFT) != 0) {
            wr8(c->r[4] + act::FACING, 1);
            to = game::F_0606AAAC;
            goto leave;
        }
    }
crouched_turn:
    if (c->r[6] != 19 && c->r[14] == 1) {
        if (c->r[7] == 1 && (c->r[5] & RIGHT) != 0) {
            wr8(c->r[4] + act::FACING, 0);
            to = game::F_0606AAF4;
            goto leave;
        }
        if (c->r[7] == 0 && (c->r[5] & LEFT) != 0) {
            wr8(c->r[4] + act::FACING, 1);
            to = game::F_0606AAF4;
            goto leave;
        }
    }
    if (c->r[6] != 20 && c->r[14] == 0 && (c->r[5] & DOWN) != 0) {
        to = game::F_0606AA5C;
        goto leave;
    }
    if (c->r[6] != 21 && c->r[14] == 1 && (c->r[5] & DOWN) == 0) {
        to = game::F_0606AA84;
        goto leave;
    }
walk:
    if ((c->r[6] == 16 || c->r[6] == 1) && c->r[14] == 0 &&
        (((c->r[5] & DIRS) == RIGHT && c->r[7] == 0) || ((c->r[5] & DIRS) == LEFT && c->r[7] == 1))) {
        to = game::F_0606AB1C;
        goto leave;
    }
    if (c->r[6] == 22 && (c->r[5] & DIRS) == 0) to = game::F_0606AA00;
leave:
    pop_saves(c, S);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

namespace {

// ---- The ground-attack check

enum ground_entry : uint32_t {
    // 0609B63E: the ground-attack check of actor R4 (flag bit 1). 0609B704: the buttons by the held
    // direction; 0609B744: the down rules (R14 = the actor, R13 = the held word, R12 = 0, R11 = 1).
    GR_START = 0x0609B63Eu,
    GR_DIRECTION = 0x0609B704u,
    GR_DOWN = 0x0609B744u,
};

}  // namespace

// The ground-attack check. R14 = the actor, R13 = the held word, R12 = 0, R11 = 1, a word of locals;
// R0 = 1 when it started a move, else 0.
SH2_INNER(st05vs_ground, 0x0609B63Eu, 0x0609B704u, 0x0609B744u)
void st05vs_ground(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609B63E;
    uint32_t slot = 0, to = 0, ret = 0;
    switch (e) {
    case GR_START: break;
    case GR_DIRECTION: goto direction;
    case GR_DOWN: goto down;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    c->r[12] = 0;
    c->r[11] = 1;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            slot = 2, to = st05vs::F_0609AC3E, ret = 0x0609B67Cu;
            goto command;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            slot = 3, to = st05vs::F_0609AC3E, ret = 0x0609B698u;
            goto command;
        }
        if (rd8(c->r[14] + act::ACTION) == 24) goto direction;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        slot = 4, to = st05vs::F_0609AC70, ret = 0x0609B6BAu;
        goto command;
    }
direction : {
    const uint32_t dir = c->r[13] & DIRS, nw = rd16(c->r[14] + act::PRESSED);
    if (dir == 0) {
        if (nw & 0x01u)
            to = game::F_0606AF70, ret = 0x0609B71Cu;
        else if (nw & 0x04u)
            to = game::F_0606AF0C, ret = 0x0609B72Eu;
        if (to != 0) goto move;
        goto none;
    }
    if (dir == RIGHT || dir == LEFT) {
        if (nw & 0x01u) {
            to = game::F_0606AFA2, ret = 0x0609B75Au;
            goto move;
        }
        if (nw & 0x04u) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x0609B76Cu, c->r[14]);
            static constexpr uint16_t BOX_161[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};
            stage_box_template(game::BOX_REQUEST, BOX_161);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B7A4u, c->r[14], game::BOX_REQUEST);
            goto started;
        }
        goto none;
    }
}
down : {
    const uint32_t nw = rd16(c->r[14] + act::PRESSED);
    if ((c->r[13] & DOWN) == 0) goto none;
    if (nw & 0x01u)
        to = game::F_0606B058, ret = 0x0609B7C2u;
    else if (nw & 0x04u)
        to = game::F_0606AFD4, ret = 0x0609B7CEu;
    if (to != 0) goto move;
    goto none;
}
command:
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    wr8(c->r[14] + done_of(slot), c->r[12]);
    goto started;
move:
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
started:
    c->r[0] = c->r[11];
    goto leave;
none:
    c->r[0] = c->r[12];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// ---- The airborne attack check

enum air_entry : uint32_t {
    // 0609B7D6: the airborne attack check of actor R4 (flag bit 3). 0609B7E2: past the guard test;
    // 0609B80E: the buttons without down; 0609B854: R0 = 1, PR popped, return.
    AIR_START = 0x0609B7D6u,
    AIR_BUTTONS = 0x0609B7E2u,
    AIR_LEVEL = 0x0609B80Eu,
    AIR_STARTED = 0x0609B854u,
};

}  // namespace

// The airborne attack check of actor R4: the air guard, else an air attack by the newly pressed
// buttons (the held down bit changes only the 0x04 attack). R0 = 1 when it started one.
SH2_INNER(st05vs_airborne, 0x0609B7D6u, 0x0609B7E2u, 0x0609B80Eu, 0x0609B854u)
void st05vs_airborne(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609B7D6;
    uint32_t to = 0, ret = 0;
    switch (e) {
    case AIR_START: break;
    case AIR_BUTTONS: goto buttons;
    case AIR_LEVEL: goto level;
    case AIR_STARTED: goto started;
    }
    push_saves(c, S);
    if ((rd16(c->r[4] + act::HELD) & 0x02u) != 0) {
        to = game::F_0606AED8, ret = 0x0609B7E0u;
        goto call;
    }
buttons:
    if ((rd16(c->r[4] + act::HELD) & DOWN) != 0) {
        const uint32_t nw = rd16(c->r[4] + act::PRESSED);
        if (nw & 0x01u)
            to = game::F_0606B100, ret = 0x0609B7FAu;
        else if (nw & 0x04u)
            to = game::F_0606B0DE, ret = 0x0609B80Au;
        if (to != 0) goto call;
        goto none;
    }
level : {
    const uint32_t nw = rd16(c->r[4] + act::PRESSED);
    if (nw & 0x01u)
        to = game::F_0606B100, ret = 0x0609B826u;
    else if (nw & 0x04u)
        to = game::F_0606B0BC, ret = 0x0609B836u;
    if (to == 0) goto none;
}
call:
    GCALL(c, to, ret);
started:
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
none:
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
}

namespace {

// ---- The command-special check

enum special_entry : uint32_t {
    // 0609B85C: the command-special check of actor R4 (flag bit 2). 0609B866: from the slot 1 test; the
    // button groups with R4 = the changed word: 0609B8B6 (0x0001), 0609B8CA, 0609B8E8, 0609B8FE (its slots
    // 9, 12, 13), 0609B91A (0x0004), 0609B92A, 0609B94C (its slot 15, its slots 8 to 13), 0609B9A4 (0x1000).
    SP_START = 0x0609B85Cu,
    SP_SLOT1 = 0x0609B866u,
    SP_BUTTON1 = 0x0609B8B6u,
    SP_B1_SLOT9 = 0x0609B8CAu,
    SP_B1_SLOT12 = 0x0609B8E8u,
    SP_B1_SLOT13 = 0x0609B8FEu,
    SP_BUTTON4 = 0x0609B91Au,
    SP_B4_SLOT15 = 0x0609B92Au,
    SP_B4_SLOT8 = 0x0609B94Cu,
    SP_BUTTON1000 = 0x0609B9A4u,
};

}  // namespace

// The command-special check. R14 = the actor, R13 = 0, R12 = 1 and 16 bytes of locals; R4 = the changed
// word from the button groups on. The facing is written before the starter is called; the consumed
// byte is cleared after it. R0 = 1 when a move was started, else 0.
SH2_INNER(st05vs_specials, 0x0609B85Cu, 0x0609B866u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu,
          0x0609B91Au, 0x0609B92Au, 0x0609B94Cu, 0x0609B9A4u)
void st05vs_specials(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609B85C;
    uint32_t slot = 0, starter = 0, ret = 0;
    int facing = -1;
    switch (e) {
    case SP_START: break;
    case SP_SLOT1: goto slot1;
    case SP_BUTTON1: goto button1;
    case SP_B1_SLOT9: goto b1_slot9;
    case SP_B1_SLOT12: goto b1_slot12;
    case SP_B1_SLOT13: goto b1_slot13;
    case SP_BUTTON4: goto button4;
    case SP_B4_SLOT15: goto b4_slot15;
    case SP_B4_SLOT8: goto b4_slot8;
    case SP_BUTTON1000: goto button1000;
    }
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
slot1:
    if (rd8(c->r[14] + done_of(1)) == 1) {
        slot = 1, starter = game::F_0606C55E, ret = 0x0609B878u;
        goto start;
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
button1:
    if ((c->r[4] & 0x0001u) == 0) goto button4;
    if (rd8(c->r[14] + done_of(8)) == 1) {
        slot = 8, facing = 0, starter = st05vs::F_0609ACD6, ret = 0x0609B8AEu;
        goto start;
    }
b1_slot9:
    if (rd8(c->r[14] + done_of(9)) == 1) {
        slot = 9, facing = 1, starter = st05vs::F_0609ACD6, ret = 0x0609B8E0u;
        goto start;
    }
b1_slot12:
    if (rd8(c->r[14] + done_of(12)) == 1) {
        slot = 12, facing = 0, starter = st05vs::F_0609ADA0, ret = 0x0609B8F6u;
        goto start;
    }
b1_slot13:
    if (rd8(c->r[14] + done_of(13)) == 1) {
        slot = 13, facing = 1, starter = st05vs::F_0609ADA0, ret = 0x0609B912u;
        goto start;
    }
button4:
    if ((c->r[4] & 0x0004u) == 0) goto button1000;
    if (rd8(c->r[14] + done_of(14)) == 1) {
        slot = 14, facing = 0, starter = st05vs::F_0609AE04, ret = 0x0609B924u;
        goto start;
    }
b4_slot15:
    if (rd8(c->r[14] + done_of(15)) == 1) {
        slot = 15, facing = 1, starter = st05vs::F_0609AE04, ret = 0x0609B944u;
        goto start;
    }
b4_slot8:
    if (rd8(c->r[14] + done_of(8)) == 1) {
        slot = 8, facing = 0, starter = st05vs::F_0609AD1C, ret = 0x0609B95Cu;
    } else if (rd8(c->r[14] + done_of(9)) == 1) {
        slot = 9, facing = 1, starter = st05vs::F_0609AD1C, ret = 0x0609B970u;
    } else if (rd8(c->r[14] + done_of(12)) == 1) {
        slot = 12, facing = 0, starter = st05vs::F_0609ADD2, ret = 0x0609B984u;
    } else if (rd8(c->r[14] + done_of(13)) == 1) {
        slot = 13, facing = 1, starter = st05vs::F_0609ADD2, ret = 0x0609B998u;
    }
    if (starter != 0) goto start;
button1000:
    if ((c->r[4] & 0x1000u) != 0 && rd8(c->r[14] + done_of(10)) == 1) {
        slot = 10, starter = st05vs::F_0609AE30, ret = 0x0609B9B8u;
        goto start;
    }
    c->r[0] = c->r[13];
    goto leave;
start:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    c->r[0] = c->r[12];
leave:
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}
