// The fighter's computer-control task (R4 = the control record) and its decisions. Each frame the task
// ends when its actor does; outside the event mode it clears the actor's pad words, then by its state:
// 0 stands the actor up once it has started; 16 keeps a random target for GAME.BIN's input step, runs the
// decisions against the nearest opponent and ends in the guard reaction; 48 and 49 free the task. The
// decisions, after a success roll, from the distances, who stands on the floor, the gauge and draws,
// write the actor's pad words (then turned toward the opponent) or a completed command slot with its
// changed word.
//
// The task's frame: R14, R13, R12, PR; R14 = the record, R13 = its actor, R12 = 0. The decisions': R14 to
// R8, PR, then the direction word L (0x80 toward larger X, 0x40 toward smaller); R14 = the actor A, R13 =
// the opponent O, R11 = the X distance, R9 = the height distance, R8 = 128.0, R12 = 1, R10 = the turn
// routine from the same-line rules on. The return points the guest's listing does not give are chosen
// inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A2CF0: the decisions' end: the halfword R3 at A + R0, the word dropped, the frame popped.
SH2_SAME(0x060A2CF0, st212_0609C24C)

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48;

void leave_task(sh2_ctx *c) {
    pop_saves(c, st242::SAVES_060A2B58);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_060A2B58);
    GJUMP(c, to);
}

}  // namespace

// 060A2B58: the task of record R4. 060A2B88: the event test (R3 = the event byte's address, R12 = 0, R13
// = the actor, R14 = the record); 060A2BE2: the retarget countdown of state 16 (R13, R14 as above).
SH2_INNER(st242_fighter_control, st242::F_060A2B58, 0x060A2B88u, 0x060A2BE2u)
void st242_fighter_control(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x060A2B88u) goto event_test;
    if (entry == 0x060A2BE2u) goto countdown;
    push_saves(c, st242::SAVES_060A2B58);
    r[14] = r[4];
    r[13] = rd32(r[14] + ctl::ACTOR);
    r[12] = 0;
    r[4] = ENDING;
    if ((int32_t)rds16(r[14] + ctl::STATE) < (int32_t)r[4] &&
        (rd16(r[13] + act::STATE) >= 2 || rd16(r[13] + act::RUN) == 0)) {
        wr16(r[14] + ctl::STATE, r[4]);
        goto states;
    }
    r[3] = k0::STORY_EVENT;
event_test:
    if (rd8(r[3]) != 0) return leave_task(c);
    wr16(r[13] + act::HELD, r[12]);
    wr16(r[13] + act::PRESSED, r[12]);
    wr16(r[13] + act::CHANGED, r[12]);
states:
    switch (rd16(r[14] + ctl::STATE)) {
    case 0:
        if (rd16(r[13] + act::STATE) == 0) return leave_task(c);
        wr16(r[14] + ctl::RETARGET, r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A2BCAu, r[13]);
        wr8(r[13] + act::ACTION, 16);
        wr8(r[13] + act::MOTION, 2);
        wr32(r[13] + act::VX, r[12]);
        wr32(r[13] + act::VHEIGHT, r[12]);
        wr16(r[14] + ctl::STATE, RUNNING);
        return leave_task(c);
    case RUNNING:
        if ((int32_t)rds16(r[14] + ctl::RETARGET) > 0) goto countdown;
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A2C02u, r[13]);
        wr32(r[14] + ctl::TARGET, r[0]);
        GRANDOM(c, 0x060A2C08u);
        wr16(r[14] + ctl::RETARGET, r[0] & 0x04FFu);
        goto target;
    case ENDING: wr16(r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
countdown:
    wr16(r[14] + ctl::RETARGET, rd16(r[14] + ctl::RETARGET) - 1u);
target:
    if (rd32(r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A2C32u, r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A2C3Au, r[13]);
    wr32(r[14] + ctl::OPPONENT, r[0]);
    if (r[0] == 0) return leave_task(c);
    GCALL_ARGS(c, st242::F_060A2C64, 0x060A2C4Au, r[14]);
    task_tail(c, game::F_0606CBF8);
}

namespace {

const sh2_saves &D = st242::SAVES_060A2C64;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
uint32_t done_flag(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, D);
    RTS(c);
}

// The one-in-16 draws' return points: the random number and its masked absolute value.
struct draw_rets {
    uint32_t random, abs;
};
constexpr draw_rets FAR_SLOT{0x060A2CDAu, 0x060A2CE2u}, FAR_MARK{0x060A2D36u, 0x060A2D3Eu},
    ODD_A{0x060A2E04u, 0x060A2E0Cu}, ODD_B{0x060A2E3Au, 0x060A2E42u}, ODD_C{0x060A2E70u, 0x060A2E78u},
    EVEN_12{0x060A2EC0u, 0x060A2EC8u}, EVEN_11{0x060A2EEEu, 0x060A2EF6u}, EVEN_10{0x060A2F70u, 0x060A2F78u},
    LOW_12{0x060A300Eu, 0x060A3016u}, HIGH_12{0x060A3060u, 0x060A3068u}, HIGH_4{0x060A30A0u, 0x060A30A8u},
    HIGH_4F{0x060A30C2u, 0x060A30CAu};

}  // namespace

// 060A2C64: the decisions of control record R4. Entries inside: 060A2D66 slot 19's mark on the other depth
// line (R12 = 1, R14 = A); 060A2F40 the changed word and the turn of slot 12's mark (R0 = 338, R10 =
// the turn routine, R12 = 1, R13 = O, R14 = A); 060A2FBA the air rules (R8 = 128.0, R9 = dy, R10, R11 =
// dx, R12 = 1, R13, R14); 060A30C8 the last draw's absolute value back in R0. All with the frame and L.
SH2_INNER(st242_fighter_decide, st242::F_060A2C64, 0x060A2D66u, 0x060A2F40u, 0x060A2FBAu, 0x060A30C8u)
void st242_fighter_decide(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;  // the outcome
    bool turn = false;
    switch (entry) {
    case 0x060A2D66u: slot = 19, changed = 0x1000; goto mark;
    case 0x060A2F40u: goto slot_12_changed;
    case 0x060A2FBAu: goto air;
    case 0x060A30C8u: goto high_4_drawn;
    default: break;
    }
    push_saves(c, D);
    r[15] -= 4;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    r[12] = 1, r[8] = 0x800000;
    GCALL_ARGS(c, game::F_0606EF58, 0x060A2C7Cu, r[14]);
    if ((r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(r[14] + act::X) - rd32(r[13] + act::X), 0x060A2C8Eu);
    r[11] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x060A2C9Au);
    r[9] = r[0];
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x060A2CA6u);
    if (sx(r[0]) > 0x100000) {
        // Another depth line.
        if (sx(r[11]) < 0x800000 && (int32_t)rds16(r[14] + act::GAUGE) > 16) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (FAR_SLOT).random, (FAR_SLOT).abs);
            if (r[0] == 0) {
                wr8(r[14] + done_flag(rds8(r[14] + act::FACING) == 0 ? 14 : 15), r[12]);
                r[0] = act::CHANGED, r[3] = 0x1000;
                return st212_0609C24C(c);
            }
        }
        if (sx(r[11]) >= 0x1000000) return leave(c);
        if ((int32_t)rds16(r[14] + act::GAUGE) > 128) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (FAR_MARK).random, (FAR_MARK).abs);
            if (r[0] == 0) {
                slot = rds8(r[14] + act::FACING) == 0 ? 18 : 19, changed = 0x1000;
                goto mark;
            }
        }
        return leave(c);
    }
    wr32(r[15], sx(rd32(r[14] + act::X)) < sx(rd32(r[13] + act::X)) ? 0x80u : 0x40u);
    r[10] = game::F_0606EEFE;
    if (!on_floor(r[14]) || !on_floor(r[13])) goto air;
    if (sx(r[11]) > 0x800000 && sx(r[11]) < 0xA00000) {
        GRANDOM(c, 0x060A2D9Cu);
        if ((r[0] & 0x0Fu) == 0) {
            wr16(r[14] + act::HELD, sx(rd32(r[14] + act::X)) < sx(rd32(r[13] + act::X)) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x060A2DB6u);
    if (r[0] & 1u) {
        // Odd.
        if (sx(r[11]) < 0x380000) {
            held = rd32(r[15]), pressed = 4;
            goto pad;
        }
        if (sx(r[11]) < 0x400000) {
            held = 0, pressed = 1;
            goto pad;
        }
        if (sx(r[11]) < 0x500000) {
            held = rd32(r[15]), pressed = 1;
            goto pad;
        }
        if (sx(r[11]) < 0x600000) {
            held = 0, pressed = 4;
            goto pad;
        }
        if (sx(r[11]) >= 0x2000000) goto air;
        if (sx(r[11]) < 0xC00000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (ODD_A).random, (ODD_A).abs);
            if (r[0] == 0) {
                slot = rds8(r[14] + act::FACING) == 0 ? 14 : 15, changed = 1;
                goto mark;
            }
        }
        if (sx(r[11]) < 0x1000000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (ODD_B).random, (ODD_B).abs);
            if (r[0] == 0) {
                slot = rds8(r[14] + act::FACING) == 0 ? 14 : 15, changed = 4;
                goto mark;
            }
        }
        GRANDOM_MASK_ABS(c, 0x0Fu, (ODD_C).random, (ODD_C).abs);
        if (r[0] == 0) {
            held = rd32(r[15]), pressed = 4;
            goto pad;
        }
        goto air;
    }
    // Even.
    if (sx(r[11]) < 0x300000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, (EVEN_12).random, (EVEN_12).abs);
        if (r[0] == 0) {
            wr8(r[14] + done_flag(12), r[12]);
            r[0] = done_flag(12);
            goto slot_12_changed;
        }
    }
    if (sx(r[11]) < 0x800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, (EVEN_11).random, (EVEN_11).abs);
        if (r[0] == 0) {
            slot = 11, changed = 0, turn = true;
            goto mark;
        }
    }
    if (sx(r[11]) < 0x400000) {
        held = 0x20, pressed = 1;
        goto pad;
    }
    if (sx(r[11]) < 0x600000) {
        held = 0x20, pressed = 4;
        goto pad;
    }
    if (sx(r[11]) < 0xC00000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, (EVEN_10).random, (EVEN_10).abs);
        if (r[0] == 0) {
            slot = 10, changed = 4, turn = true;
            goto mark;
        }
    }
air:
    if (on_floor(r[14]) && in_air(r[13])) {
        if (sx(r[11]) < 0x400000 && sx(r[9]) < 0x600000) {
            slot = 8, changed = 1, turn = true;
            goto mark;
        }
        if (sx(r[11]) < (int32_t)r[8] && sx(r[9]) < (int32_t)r[8]) {
            slot = 10, changed = 4, turn = true;
            goto mark;
        }
    }
    if (sx(rd32(r[14] + act::HEIGHT)) < sx(rd32(r[13] + act::HEIGHT))) {
        // A higher than O.
        if (sx(r[11]) < 0x300000) {
            if (sx(r[9]) < 0x500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, (HIGH_12).random, (HIGH_12).abs);
                if (r[0] == 0) goto slot_12_low;
                held = 0x20, pressed = 1;
                goto pad;
            }
            if (sx(r[9]) < 0x600000) {
                held = 0x20, pressed = 4;
                goto pad;
            }
        } else if (sx(r[11]) < 0x600000 && sx(r[9]) < 0x600000) {
            held = 0x20, pressed = 4;
            goto pad;
        }
        if (sx(r[11]) < (int32_t)r[8] && sx(r[9]) < (int32_t)r[8]) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (HIGH_4).random, (HIGH_4).abs);
            if (r[0] == 0) {
                slot = 4, changed = 1;
                goto mark;
            }
        }
        if (sx(r[11]) > (int32_t)r[8] && sx(r[9]) > (int32_t)r[8]) {
            GRANDOM(c, HIGH_4F.random);
            GABS(c, r[0] & 0x0Fu, HIGH_4F.abs);
        high_4_drawn:
            if (r[0] == 0) {
                slot = 4, changed = 4;
                goto mark;
            }
        }
    }
    // A below or level with O.
    if (!in_air(r[14]) || !in_air(r[13]) || sx(rd32(r[14] + act::HEIGHT)) <= sx(rd32(r[13] + act::HEIGHT)))
        return leave(c);
    if (sx(r[11]) < 0x300000) {
        if (sx(r[9]) < 0x500000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, (LOW_12).random, (LOW_12).abs);
            if (r[0] == 0) goto slot_12_low;
            held = 0, pressed = 1;
            goto pad;
        }
        if (sx(r[9]) < 0x600000) {
            held = 0, pressed = 4;
            goto pad;
        }
        return leave(c);
    }
    if (sx(r[11]) < 0x600000 && sx(r[9]) < 0x600000) {
        held = 0, pressed = 4;
        goto pad;
    }
    return leave(c);

slot_12_low:
    // Slot 12 completed, the held word cleared; no changed word, no turn.
    wr8(r[14] + done_flag(12), r[12]);
    wr16(r[14] + act::HELD, 0);
    return leave(c);
slot_12_changed:
    wr16(r[14] + r[0] + 84, r[12]);
    GCALL_ARGS(c, r[10], 0x060A2F4Cu, r[14], r[13]);
    return leave(c);
mark:
    wr8(r[14] + done_flag(slot), r[12]);
    wr16(r[14] + act::CHANGED, changed);
    if (!turn) return leave(c);
    GCALL_ARGS(c, r[10], 0x060A2F2Au, r[14], r[13]);
    return leave(c);
pad:
    wr16(r[14] + act::HELD, held);
    wr16(r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, r[10], 0x060A2E9Eu, r[14], r[13]);
    leave(c);
}
