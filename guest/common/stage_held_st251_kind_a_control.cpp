// ST251.BIN's kind A's computer control, written once against ST251.BIN's addresses for the stages that
// hold it at a shift (ST211.BIN, 0x788 higher): the task that writes the actor's simulated pad words each
// frame (waiting for the actor, fighting toward a random opponent and against the nearest one, leaving the
// screen to the left, freeing itself when the actor is gone), and its attack choice by the distances to
// the nearest opponent. The return points of their calls are chosen inside each routine.
//
// Registers in the task: R13 = the control record, R14 = the actor, R11 = 48; in the attack choice see
// there.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t SLOT16_DONE = act::COMMANDS + 4 * 16 + 2, SLOT17_DONE = act::COMMANDS + 4 * 17 + 2;
}  // namespace

// 0609D70C (canonical): the task, R4 = the control record. 0609D718: past its first four pushes (R13 = the
// record, R11 = 48). 0609D720: past all eight. 0609D80E: the fight past the nearest opponent's search (R0 =
// R1 = it, R14 = the actor). 0609D84E: the leaving from the frame timer's hold on (R10 = 2, R12 = 0, R14 =
// the actor).
SH2_BODY(stg_0609D70C, st251::F_0609D70C, st251::F_0609D718, st251::F_0609D720, st251::F_0609D80E,
         st251::F_0609D84E)
void stg_0609D70C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D80E) goto opponent;
    if (entry == st251::F_0609D84E) goto leave_hold;
    if (entry == st251::F_0609D720) goto pushed;
    if (entry != st251::F_0609D718) {
        for (int k = 14; k >= 11; --k) push(c, r[k]);
        r[13] = r[4];
        r[11] = 48;
    }
    push_saves(c, st251::SAVES_0609D70C, 4);
pushed:
    r[14] = rd32(r[13] + ctl::ACTOR);
    if (rd16(r[13] + ctl::STATE) < r[11] && (rd16(r[14] + act::STATE) >= 2 || rd16(r[14] + act::RUN) == 0))
        wr16(r[13] + ctl::STATE, r[11]);
    if (rds8(k0::STORY_EVENT) != 0) goto out;
    wr16(r[14] + act::HELD, 0);
    wr16(r[14] + act::PRESSED, 0);
    wr16(r[14] + act::CHANGED, 0);
    switch (rd16(r[13] + ctl::STATE)) {
    case 0:
    case 1:
        if (rd16(r[14] + act::STATE) == 0) goto out;
        wr16(r[13] + ctl::RETARGET, 0);
        r[4] = r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609D760u));
        wr8(r[14] + act::ACTION, 16);
        wr8(r[14] + act::MOTION, 2);
        wr32(r[14] + act::VX, 0);
        wr32(r[14] + act::VHEIGHT, 0);
        wr16(r[13] + ctl::STATE, rd16(r[13] + ctl::STATE) == 0 ? 16 : 17);
        goto out;
    case 16: goto fight;
    case 17: goto leave;
    case 48: wr16(r[13] + ctl::STATE, 49); goto free_task;
    case 49: goto free_task;
    default: goto out;
    }

    // The fight: a new random target when the countdown runs out, the movement toward it, then against
    // the nearest opponent the attack choice and the guard reaction.
fight:
    if ((int32_t)rds16(r[13] + ctl::RETARGET) > 0) {
        wr16(r[13] + ctl::RETARGET, rd16(r[13] + ctl::RETARGET) - 1);
    } else {
        r[4] = r[14];
        GCALL(c, game::F_0606ECF2, img(m, 0x0609D7B4u));
        wr32(r[13] + ctl::TARGET, r[0]);
        GRANDOM(c, img(m, 0x0609D7BCu));
        wr16(r[13] + ctl::RETARGET, r[0] & 0x4FFu);
    }
    if (rd32(r[13] + ctl::TARGET) != 0) {
        r[4] = r[13];
        GCALL(c, game::F_0606C70E, img(m, 0x0609D7CCu));
    }
    r[4] = r[14];
    GCALL(c, game::F_0606EA28, img(m, 0x0609D80Au));
    r[1] = r[0];
opponent:
    wr32(r[13] + ctl::OPPONENT, r[1]);
    if (r[0] == 0) goto out;
    r[4] = r[13];
    GCALL(c, img(m, st251::F_0609D8DC), img(m, 0x0609D7E2u));
    r[4] = r[13];
    pop_saves(c, st251::SAVES_0609D70C);
    GJUMP(c, game::F_0606CBF8);

    // Leaving: walking off in action 101, removed once more than 128.0 left of the screen's left edge.
leave:
    if (rd8(r[14] + act::ACTION) == 107) {
        r[4] = r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609D7FAu));
        r[4] = r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609D802u));
        wr8(r[14] + act::ACTION, 101);
        wr8(r[14] + act::MOTION, 1);
    }
    if (rd8(r[14] + act::ACTION) == 101) wr8(r[14] + act::MOTION, 1);
    r[10] = 2, r[12] = 0;
leave_hold:
    if (rd8(r[14] + act::ACTION) == 16) wr16(r[14] + act::FRAME_TIMER, r[12]);
    if ((int32_t)rd32(r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x800000u)) {
        wr16(r[13] + ctl::STATE, r[11]);
        wr16(r[14] + act::STATE, r[10]);
    }
    goto out;

free_task:
    r[4] = r[13];
    pop_saves(c, st251::SAVES_0609D70C);
    GJUMP(c, k0::F_060093FA);

out:
    pop_saves(c, st251::SAVES_0609D70C);
    RTS(c);
}

namespace {
enum choice { NONE, PRESS_1, PRESS_4, STEP_4, LOW_1, JUMP, SPECIAL, OTHER };
}  // namespace

// 0609D8DC (canonical): the attack input against the nearest opponent O by the distances (X, height, depth)
// and who stands where, after the skill roll; each input that faces O goes through the turn service (R11).
// R14 = the actor, R13 = O, R12 = dx, R8 = 0, R9 = 0x600000; the frame holds dy, dir and dir OR 0x20.
// 0609D960: the rules, T = the actor on its floor.
SH2_BODY(stg_0609D8DC, st251::F_0609D8DC, st251::F_0609D960)
void stg_0609D8DC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t dir = 0;
    int32_t dx = 0, dy = 0;
    choice k = NONE;
    if (entry == st251::F_0609D960) goto rules;
    push_saves(c, st251::SAVES_0609D8DC);
    r[15] -= 12;
    r[12] = r[4];
    r[14] = rd32(r[12] + ctl::ACTOR);
    r[13] = rd32(r[12] + ctl::OPPONENT);
    r[4] = r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609D8F0u));
    if ((r[0] & 0xFFu) == 0) goto out;
    r[4] = rd32(r[14] + act::X) - rd32(r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D900u));
    r[12] = r[0];
    r[4] = rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D90Eu));
    wr32(r[15], r[0]);
    r[4] = rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609D91Cu));
    if ((int32_t)r[0] > 0x100000) goto out;
    r[8] = 0;
    r[9] = 0x600000;
    r[11] = game::F_0606EEFE;
    dir = (int32_t)rd32(r[14] + act::X) < (int32_t)rd32(r[13] + act::X) ? 0x80u : 0x40u;
    wr32(r[15] + 4, dir);
    wr32(r[15] + 8, dir | 0x20u);
    c->t = rd32(r[14] + act::HEIGHT) == rd32(r[14] + act::FLOOR);
rules:
    dx = (int32_t)r[12];
    dy = (int32_t)rd32(r[15]);
    if (c->t && rd32(r[13] + act::HEIGHT) == rd32(r[13] + act::FLOOR)) {
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, img(m, 0x0609D976u));
            if ((r[0] & 0xFu) == 0) {
                k = JUMP;
                goto input;
            }
        }
        GRANDOM(c, img(m, 0x0609D980u));
        if (r[0] & 1) {
            if (dx < 0x280000)
                k = STEP_4;
            else if (dx < (int32_t)r[9])
                k = PRESS_1;
            else if (dx < 0x2000000 && (int32_t)rds16(r[14] + act::GAUGE) > 64) {
                GRANDOM(c, img(m, 0x0609D9AEu));
                if ((r[0] & 0xFu) == 0) k = SPECIAL;
            }
        } else {
            if (dx < 0x280000)
                k = PRESS_4;
            else if (dx < 0x400000)
                k = LOW_1;
            else if (dx < 0xC00000)
                k = STEP_4;
        }
        if (k != NONE) goto input;
    }
    {
        const int32_t ah = (int32_t)rd32(r[14] + act::HEIGHT), af = (int32_t)rd32(r[14] + act::FLOOR);
        const int32_t oh = (int32_t)rd32(r[13] + act::HEIGHT), of = (int32_t)rd32(r[13] + act::FLOOR);
        if (ah == af && oh < of) {
            if (dx < 0x600000 && dy < 0x600000) {
                k = PRESS_1;
                goto input;
            }
            if (dx < 0xC00000 && dy < 0x800000) {
                k = PRESS_4;
                goto input;
            }
        }
        if (ah < oh && dx < 0x600000 && dy < 0x600000) {
            k = PRESS_1;
            goto input;
        }
        if (ah >= af || oh >= of || ah <= oh) goto out;
        if (dx < 0x600000 && dy < 0x600000)
            k = PRESS_1;
        else if (dx < 0xC00000 && dy < 0x800000)
            k = PRESS_4;
        else
            goto out;
    }

input:
    dir = rd32(r[15] + 4);
    switch (k) {
    case PRESS_1: wr16(r[14] + act::HELD, r[8]), wr16(r[14] + act::PRESSED, 0x01); break;
    case PRESS_4: wr16(r[14] + act::HELD, r[8]), wr16(r[14] + act::PRESSED, 0x04); break;
    case STEP_4: wr16(r[14] + act::HELD, dir), wr16(r[14] + act::PRESSED, 0x04); break;
    case LOW_1: wr16(r[14] + act::HELD, rd32(r[15] + 8)), wr16(r[14] + act::PRESSED, 0x01); break;
    case JUMP: wr16(r[14] + act::HELD, dir + 0x10); goto out;
    case SPECIAL:
        wr8(r[14] + (rd8(r[14] + act::FACING) == 0 ? SLOT16_DONE : SLOT17_DONE), 1);
        wr16(r[14] + act::CHANGED, 0x1000);
        goto out;
    default: goto out;
    }
    r[4] = r[14];
    r[5] = r[13];
    GCALL(c, r[11], img(m, 0x0609DA40u));
out:
    r[15] += 12;
    pop_saves(c, st251::SAVES_0609D8DC);
    RTS(c);
}
