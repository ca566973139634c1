// Character A's inputs: the update of its button-sequence recognisers, the command step that turns a
// completed sequence plus a button into a special action, and the three per-frame input steps (the
// basic moves, the attacks with their recognised commands, the speed-keeping attacks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

// The command step leaves through VS.BIN's shared epilogue, held in guest/common.
void vs_0609EAF2(sh2_ctx *c);
SH2_SAME(0x0609D088, vs_0609EAF2)

namespace {

constexpr uint32_t FLAG_1 = 294, FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306, FLAG_8 = 322, FLAG_10 = 330,
                   FLAG_14 = 346, FLAG_15 = 350;  // completed flags of the recogniser slots

// The command step. R14 = the actor, R13 = the buttons changed this frame, R12 and R11 the flags of
// slots 14 and 15 once read; [R15] the address of the flag under test.
void command_step(sh2_ctx *c) {
    push_saves(c, st032::SAVES_0609CFB2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[14] + FLAG_1);
    if (rds8(rd32(c->r[15])) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609CFD2u, c->r[14]);
        goto consumed;
    }
    wr32(c->r[15], c->r[14] + FLAG_8);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
            GCALL_ARGS(c, st032::F_0609C106, 0x0609CFECu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609C198, 0x0609CFFAu, c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_10);
    if (rds8(rd32(c->r[15])) == 1) {
        if (c->r[13] & 0x0001u) {
            GCALL_ARGS(c, st032::F_0609C1E2, 0x0609D014u, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            GCALL_ARGS(c, st032::F_0609C216, 0x0609D022u, c->r[14]);
            goto consumed;
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_14);
    c->r[12] = rds8(c->r[14] + FLAG_14);
    if (c->r[12] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C24A, 0x0609D03Eu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C278, 0x0609D050u, c->r[14]);
            wr8(c->r[14] + FLAG_14, 0);
            GJUMP(c, st032::F_0609D088);
        }
    }
    wr32(c->r[15], c->r[14] + FLAG_15);
    c->r[11] = rds8(c->r[14] + FLAG_15);
    if (c->r[11] == 1) {
        if (c->r[13] & 0x0001u) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C24A, 0x0609D06Cu, c->r[14]);
            goto consumed;
        }
        if (c->r[13] & 0x0004u) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C278, 0x0609D07Eu, c->r[14]);
            goto consumed;
        }
    }
    if (c->r[13] & 0x1000u) {
        if (c->r[12] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_14);
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st032::F_0609C2DC, 0x0609D0A4u, c->r[14]);
            goto consumed;
        }
        if (c->r[11] == 1) {
            wr32(c->r[15], c->r[14] + FLAG_15);
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C2DC, 0x0609D0BAu, c->r[14]);
            goto consumed;
        }
    }
    c->r[0] = 0;
    goto leave;
consumed:
    wr8(rd32(c->r[15]), 0);
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CFB2);
    RTS(c);
}

// The basic step: R14 holds the action; every start is a tail call with R4 = the actor.
void basic_step(sh2_ctx *c, bool face_right_tail) {
    uint32_t target = 0;
    if (face_right_tail) goto face_right;
    push_saves(c, st032::SAVES_0609CBE2);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    {
        const uint32_t h = rd16(c->r[4] + act::HELD), action = c->r[14];
        const int32_t f = (int32_t)rds8(c->r[4] + act::FACING), k = (int32_t)rds8(c->r[4] + act::CROUCH);
        const uint32_t dir = h & 0x00F0u;
        if (h & 0xA800u) {
            target = game::F_0606C25C;
        } else if ((h & 0x0002u) && (h & 0x0010u)) {
            target = game::F_0606AE20;
        } else if ((h & 0x0002u) && (h & 0x0020u)) {
            target = game::F_0606AE7C;
        } else if (h & 0x0002u) {
            target = game::F_0606ADC4;
        } else if (action != 25 && (h & 0x0010u)) {
            target = game::F_0606AB4E;
        } else if (action != 17 && k == 0 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAAC;
        } else if (action != 17 && k == 0 && f == 1 && (h & 0x0080u)) {
            c->r[0] = act::FACING;
            c->r[2] = 0;
            goto face_right;
        } else if (action != 19 && k == 1 && f == 0 && (h & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            target = game::F_0606AAF4;
        } else if (action != 19 && k == 1 && f == 1 && (h & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            target = game::F_0606AAF4;
        } else if (action != 20 && k == 0 && (h & 0x0020u)) {
            target = game::F_0606AA5C;
        } else if (action != 21 && k == 1 && !(h & 0x0020u)) {
            target = game::F_0606AA84;
        } else if ((action == 16 || action == 1) && k == 0 && f == 0 && dir == 0x0080u) {
            target = game::F_0606AB1C;
        } else if ((action == 16 || action == 1) && k == 0 && f == 1 && dir == 0x0040u) {
            target = game::F_0606AB1C;
        } else if (action == 22 && dir == 0) {
            target = game::F_0606AA00;
        }
    }
    pop_saves(c, st032::SAVES_0609CBE2);
    if (target == 0) RTS(c);
    GJUMP(c, target);
face_right:
    wr8(c->r[4] + c->r[0], c->r[2]);
    pop_saves(c, st032::SAVES_0609CBE2);
    GJUMP(c, game::F_0606AAAC);
}

// The attack step. R14 = the actor, R13 = 0, R11 = 1, R12 = the held direction bits (also a halfword
// at [R15]), R6 = the held word.
enum attack_point { A_START, A_SLOT3, A_LONE_DIRECTION };

void attack_step(sh2_ctx *c, attack_point e) {
    if (e == A_SLOT3) goto slot3;
    if (e == A_LONE_DIRECTION) goto lone_direction;
    push_saves(c, st032::SAVES_0609CD92);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[12] = c->r[6] & 0x00F0u;
    wr16(c->r[15], c->r[12]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rds8(c->r[14] + FLAG_2) == c->r[11]) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            GCALL_ARGS(c, st032::F_0609C01E, 0x0609CDC8u, c->r[14]);
            wr8(c->r[14] + FLAG_2, 0);
            goto started;
        }
        c->r[0] = rds8(c->r[14] + FLAG_3);
    slot3:
        if (c->r[0] == c->r[11]) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st032::F_0609C01E, 0x0609CDE6u, c->r[14]);
            wr8(c->r[14] + FLAG_3, 0);
            goto started;
        }
        if (c->r[4] == 24) goto by_direction;
    }
    if (rds8(c->r[14] + FLAG_4) == 1) {
        GCALL_ARGS(c, st032::F_0609C050, 0x0609CE06u, c->r[14]);
        wr8(c->r[14] + FLAG_4, 0);
        goto started;
    }
by_direction:
    c->r[5] = rd16(c->r[14] + act::PRESSED) & 0x0001u;
    c->r[4] = rd16(c->r[14] + act::PRESSED) & 0x0004u;
    switch (rd16(c->r[15])) {
    case 0x0000:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609CE3Au, c->r[14]);
            goto started;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609CE48u, c->r[14]);
            goto started;
        }
        goto held_down;
    case 0x0080:
    case 0x0040:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609CE6Cu, c->r[14]);
            goto started;
        }
        c->r[11] = 32;
    lone_direction:
        if (c->r[4] == 0) {
            c->r[0] = 0;
            goto leave;
        }
        GCALL_ARGS(c, st032::F_0609C08A, 0x0609CE7Cu, c->r[14]);
        wr8(game::BOX_REQUEST + 4, 184);
        wr8(game::BOX_REQUEST + 5, 26);
        wr16(game::BOX_REQUEST + 6, 8);
        wr16(game::BOX_REQUEST + 8, (uint32_t)-48);
        wr16(game::BOX_REQUEST + 10, 0);
        wr16(game::BOX_REQUEST + 12, 32);
        wr16(game::BOX_REQUEST + 14, 8);
        wr16(game::BOX_REQUEST + 16, 8);
        wr16(game::BOX_REQUEST + 18, 32);
        wr16(game::BOX_REQUEST + 20, 0);
        wr16(game::BOX_REQUEST + 22, 0);
        GCALL_ARGS(c, game::F_0606E0E0, 0x0609CEC4u, c->r[14], game::BOX_REQUEST);
        goto started;
    case 0x0020:
        if (c->r[5]) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609CEDAu, c->r[14]);
            goto started;
        }
        if (c->r[4]) {
            GCALL_ARGS(c, game::F_0606AFD4, 0x0609CEE8u, c->r[14]);
            goto started;
        }
        goto held_down;
    default: goto held_down;
    }
held_down:
    if (rd16(c->r[14] + act::HELD) & 0x0020u) {
        if (rd16(c->r[14] + act::PRESSED) & 0x0001u) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609CEF8u, c->r[14]);
            goto started;
        }
        if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AFD4, 0x0609CF04u, c->r[14]);
            goto started;
        }
    }
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_0609CD92);
    RTS(c);
}

// The speed-keeping step: [R15] a copy of the held word.
}  // namespace

// 0609CBE2: the basic input step, R4 = the actor.
SH2_ENTRY void st032_0609CBE2(sh2_ctx *c) {
    basic_step(c, false);
}
// 0609CCB0: the byte R2 at R4 + R0, then the turn.
SH2_ENTRY void st032_0609CCB0(sh2_ctx *c) {
    basic_step(c, true);
}
// 0609CD92: the attack step, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st032_0609CD92(sh2_ctx *c) {
    attack_step(c, A_START);
}
// 0609CDD6: the attack step at the slot-3 flag in R0.
SH2_ENTRY void st032_0609CDD6(sh2_ctx *c) {
    attack_step(c, A_SLOT3);
}
// 0609CE74: the attack step for a lone horizontal direction, R4 = pressed & 4.
SH2_ENTRY void st032_0609CE74(sh2_ctx *c) {
    attack_step(c, A_LONE_DIRECTION);
}
// 0609CFB2: the command step, R4 = the actor; R0 = 1 when it consumed a command.
SH2_ENTRY void st032_0609CFB2(sh2_ctx *c) {
    command_step(c);
}
