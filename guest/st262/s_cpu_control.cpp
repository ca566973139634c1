// The computer control: a sub-task that drives one actor by writing its pad words every frame (GAME.BIN's
// press toward a target drawn at random intervals, then the stage's own choice from the distances to the
// nearest opponent and random draws, then GAME.BIN's guard reaction), and for the special moves sets
// the completion byte of a command slot itself.
//
// The listing gives no return points of the calls but one (the opponent draw's, 0609BDEA): the others
// are chosen inside the routines, one per call site in order.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// --- The handler ------------------------------------------------------------------------------------

enum handler_entry : uint32_t {
    // 0609BD2C: the sub-task's handler, R4 = its record. 0609BDB4: the activation (R13 = the actor, R12 = 0).
    // 0609BDEA: the target drawn (R0) stored, then the rest of the active step.
    H_START = 0x0609BD2Cu,
    H_ACTIVATE = 0x0609BDB4u,
    H_TARGET = 0x0609BDEAu,
};

}  // namespace

SH2_INNER(st262_handler, 0x0609BD2Cu, 0x0609BDB4u, 0x0609BDEAu)
void st262_handler(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case H_START: break;
    case H_ACTIVATE: goto activate;
    case H_TARGET: goto target;
    }
    push_saves(c, st262::SAVES_0609BD2C);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + tsk::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        c->r[0] = 0;
        goto activate;
    case 16: goto active;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st262::SAVES_0609BD2C);
        GJUMP(c, k0::F_060093FA);
    default: goto done;
    }

    // State 0 to 16 once the actor is set up: standing, motion mode 2, no speed.
activate:
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606C5F0, 0x0609BDBEu);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 16);
    goto done;

    // State 16: the target redrawn when its timer runs out, GAME.BIN's press toward it, the nearest
    // opponent, the stage's choice, the guard reaction.
active:
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609BDEAu);
    target:
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        c->r[3] = k0::F_06012336;
        GCALL(c, c->r[3], 0x0609BDF2u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x0609BE00u);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609BE08u);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[14];
    GCALL(c, st262::F_0609BE64, 0x0609BE14u);
    c->r[4] = c->r[14];
    pop_saves(c, st262::SAVES_0609BD2C);
    GJUMP(c, game::F_0606CBF8);

done:
    pop_saves(c, st262::SAVES_0609BD2C);
    RTS(c);
}

namespace {

// --- The choice -------------------------------------------------------------------------------------

enum choice_entry : uint32_t {
    // 0609BE64: the choice, R4 = the record. 0609BFF4: the odd rules from the special move's draw on.
    // 0609C24C: the close jump's changed word (slot 8's completion byte set), then the facing step.
    // 0609C3CC: the lower actor's special move.
    C_START = 0x0609BE64u,
    C_ODD_SPECIAL = 0x0609BFF4u,
    C_AIR_CLOSE = 0x0609C24Cu,
    C_LOW_SPECIAL = 0x0609C3CCu,
};

// R14 = the actor a, R12 = the opponent o, R11 = dX, R8 = dH, R13 = 1, R9 = 0x800000, R10 = the facing
// step; the local longword the direction bit toward o.
uint32_t slot_done(uint32_t a, uint32_t n) {
    return a + act::COMMANDS + 4 * n + 2;
}
uint32_t side_slot(const sh2_ctx *c, uint32_t if_facing, uint32_t if_not) {
    return rds8(c->r[14] + act::FACING) != 0 ? if_facing : if_not;
}
bool lower_x(const sh2_ctx *c) {
    return (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X);
}
int32_t pts(const sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}

}  // namespace

SH2_INNER(st262_choice, 0x0609BE64u, 0x0609BFF4u, 0x0609C24Cu, 0x0609C3CCu)
void st262_choice(sh2_ctx *c, uint32_t e) {
    uint32_t n = 0, changed = 0, held = 0, pressed = 0;
    bool face = false;
    switch (e) {
    case C_START: break;
    case C_ODD_SPECIAL: goto odd_special;
    case C_AIR_CLOSE: goto air_close;
    case C_LOW_SPECIAL: n = side_slot(c, 15, 14), changed = 1; goto command;
    }
    push_saves(c, st262::SAVES_0609BE64);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609BE78u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x0609BE86u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x0609BE92u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x0609BE9Eu);
    c->r[13] = 1;

    // Apart in depth: the depth move at times, nothing else.
    if ((int32_t)c->r[0] > 0x100000) {
        if ((int32_t)c->r[11] >= 0x1000000 || pts(c) <= 128) goto leave;
        GRANDOM_MASK_ABS(c, 15, 0x0609BEBAu, 0x0609BEC2u);
        if (c->r[0] != 0) goto leave;
        n = 8, changed = 0x1000;
        goto command;
    }
    wr32(c->r[15], lower_x(c) ? 0x0080u : 0x0040u);
    c->r[9] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[12])) goto air;

    // Both on the ground: the step forward at times, then the rules by a draw's parity.
    if ((int32_t)c->r[11] > (int32_t)c->r[9] && (int32_t)c->r[11] < 0xA00000) {
        GRANDOM(c, 0x0609BEF2u);
        if ((c->r[0] & 15) == 0) {
            wr16(c->r[14] + act::HELD, lower_x(c) ? 0x0090u : 0x0050u);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609BF0Eu);
    if (c->r[0] & 1) {
        if ((int32_t)c->r[11] < 0x380000) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x400000) {
            held = 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x500000) {
            held = 0, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x600000) {
            held = rd32(c->r[15]), pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[11] >= 0xC00000) goto odd_far;
    odd_special:
        GRANDOM_MASK_ABS(c, 15, 0x0609BFFAu, 0x0609C002u);
        if (c->r[0] == 0) {
            n = side_slot(c, 15, 14), changed = 1;
            goto command;
        }
    odd_far:
        if ((int32_t)c->r[11] < (int32_t)c->r[9]) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x1000000) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C02Au, 0x0609C032u);
            if (c->r[0] == 0) {
                n = side_slot(c, 15, 14), changed = 4;
                goto command;
            }
        }
        if ((int32_t)c->r[11] < 0x2000000 && pts(c) > 64) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C05Au, 0x0609C062u);
            if (c->r[0] == 0) {
                n = side_slot(c, 17, 16), changed = 0x1000;
                goto command;
            }
        }
    } else {
        if ((int32_t)c->r[11] < 0x400000) {
            GRANDOM_MASK_ABS(c, 7, 0x0609C092u, 0x0609C09Au);
            if (c->r[0] == 0) {
                n = side_slot(c, 21, 20), changed = 4;
                goto command;
            }
        }
        if ((int32_t)c->r[11] < 0x380000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x500000) {
            held = 0x20, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[11] < (int32_t)c->r[9]) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C0E6u, 0x0609C0EEu);
            if (c->r[0] == 0) {
                n = lower_x(c) ? 10 : 11, changed = 0;
                goto command;
            }
        }
        if ((int32_t)c->r[11] < 0x1800000 && pts(c) > 64) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C11Eu, 0x0609C126u);
            if (c->r[0] == 0) {
                n = 8, changed = 0x1000, face = true;
                goto command;
            }
        }
        if ((int32_t)c->r[11] < 0x2000000 && pts(c) > 64) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C15Au, 0x0609C162u);
            if (c->r[0] == 0) {
                n = 9, changed = 0x1000, face = true;
                goto command;
            }
        }
    }

    // On the ground under an airborne opponent: the jumping moves.
air:
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[12])) {
        if ((int32_t)c->r[11] < 0x200000 && pts(c) > 64) {
            GRANDOM_MASK_ABS(c, 15, 0x0609C1CAu, 0x0609C1D2u);
            if (c->r[0] == 0) {
                n = 9, changed = 0x1000, face = true;
                goto command;
            }
        }
        if ((int32_t)c->r[11] < 0x400000 && (int32_t)c->r[8] < 0x600000) {
            c->r[0] = act::COMMANDS + 4 * 8 + 2;
            wr8(c->r[14] + c->r[0], c->r[13]);
        air_close:
            wr16(c->r[14] + act::CHANGED, c->r[13]);
            goto facing;
        }
        if ((int32_t)c->r[11] < (int32_t)c->r[9] && (int32_t)c->r[8] < (int32_t)c->r[9]) {
            n = 8, changed = 4, face = true;
            goto command;
        }
    }

    // Higher than the opponent, or both airborne and lower: by the distances.
    {
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[12] + act::HEIGHT);
        bool higher = ha < ho;
        if (!higher && !(stage_in_air(c->r[14]) && stage_in_air(c->r[12]) && ha > ho)) goto leave;
        if ((int32_t)c->r[11] < 0x300000 && (int32_t)c->r[8] < 0x500000) {
            held = higher ? 0x20 : 0, pressed = 1;
            goto press;
        }
        if ((int32_t)c->r[11] < 0x600000 && (int32_t)c->r[8] < 0x600000) {
            held = higher ? 0x20 : 0, pressed = 4;
            goto press;
        }
        if ((int32_t)c->r[11] < (int32_t)c->r[9] && (int32_t)c->r[8] < (int32_t)c->r[9]) {
            GRANDOM_MASK_ABS(c, 15, higher ? 0x0609C2F2u : 0x0609C3BAu, higher ? 0x0609C2FAu : 0x0609C3C2u);
            if (c->r[0] == 0) {
                n = side_slot(c, 15, 14), changed = 1;
                goto command;
            }
        }
        if ((int32_t)c->r[11] > (int32_t)c->r[9] && (int32_t)c->r[8] > (int32_t)c->r[9]) {
            GRANDOM_MASK_ABS(c, 15, higher ? 0x0609C32Au : 0x0609C3F2u, higher ? 0x0609C332u : 0x0609C3FAu);
            if (c->r[0] == 0) {
                n = side_slot(c, 15, 14), changed = 4;
                goto command;
            }
        }
    }
    goto leave;

press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    goto facing;
command:
    wr8(slot_done(c->r[14], n), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (!face) goto leave;
facing:
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    GCALL(c, c->r[10], 0x0609C43Cu);
leave:
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_0609BE64);
    RTS(c);
}
