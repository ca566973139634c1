// The character's computer control: the task (R4 = its record) that ends when its actor does, clears the
// actor's pad words outside the event mode, stands the actor up in state 0 and in state 16 keeps a random
// target for GAME.BIN's input step before the attack decision against the nearest opponent; 48 and 49
// free it. The decision, after a success roll and on the opponent's depth line only, presses, holds or
// completes a command by the distances, the floors and draws, then turns the actor toward the opponent.
//
// The task's frame: R14, R13, R12, PR; R14 = the record, R13 = its actor, R12 = 0. The decision's: R14 to
// R8, PR, two words (L0 = the toward bit | 0x20, L1 = the toward bit); R14 = the actor, R13 = the
// opponent, R12 = dX, R10 = dH, R11 = the turn routine. The return points of the calls are chosen inside
// the routines unless the listing gives them.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RUNNING = 16, ENDING = 48;
const sh2_saves &T = st251::SAVES_0609BD32;

void leave_task(sh2_ctx *c) {
    pop_saves(c, T);
    RTS(c);
}
void task_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    pop_saves(c, T);
    GJUMP(c, to);
}

}  // namespace

// 0609BD32: the task of record R4. 0609BD7C: the state dispatch (R0 = the state, R12 = 0, R13, R14, T =
// 0); 0609BDB4: R0 written as the state, then state 16's step; 0609BDEA: the new timer from R0 = a
// random number and R2 = 0x4FF, then the steering on.
SH2_INNER(st251_char_control, st251::F_0609BD32, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu)
void st251_char_control(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x0609BD7Cu: goto dispatch;
    case 0x0609BDB4u: wr16(r[14] + ctl::STATE, r[0]); goto running;
    case 0x0609BDEAu: goto new_timer;
    default: break;
    }
    push_saves(c, T);
    r[14] = r[4];
    r[13] = rd32(r[14] + ctl::ACTOR);
    r[12] = 0;
    if (rd16(r[14] + ctl::STATE) < ENDING && (rd16(r[13] + act::STATE) >= 2 || rd16(r[13] + act::RUN) == 0)) {
        wr16(r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return leave_task(c);
        wr16(r[13] + act::HELD, r[12]);
        wr16(r[13] + act::PRESSED, r[12]);
        wr16(r[13] + act::CHANGED, r[12]);
    }
    r[0] = rd16(r[14] + ctl::STATE);
dispatch:
    switch (r[0]) {
    case 0:
        if (rd16(r[13] + act::STATE) == 0) return leave_task(c);
        wr16(r[14] + ctl::RETARGET, r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BD9Au, r[13]);
        wr8(r[13] + act::ACTION, 16);
        wr8(r[13] + act::MOTION, 2);
        wr32(r[13] + act::VX, r[12]);
        wr32(r[13] + act::VHEIGHT, r[12]);
        wr16(r[14] + ctl::STATE, RUNNING);
        return leave_task(c);
    case RUNNING: goto running;
    case ENDING: wr16(r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1: return task_tail(c, k0::F_060093FA);
    default: return leave_task(c);
    }
running:
    if ((int32_t)rds16(r[14] + ctl::RETARGET) >= 1) {
        wr16(r[14] + ctl::RETARGET, rd16(r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x0609BDDCu, r[13]);
        wr32(r[14] + ctl::TARGET, r[0]);
        GRANDOM(c, 0x0609BDE2u);
        r[2] = 0x4FF;
    new_timer:
        wr16(r[14] + ctl::RETARGET, r[0] & r[2]);
    }
    if (rd32(r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C8B4, 0x0609BDFCu, r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609BE06u, r[13]);
    wr32(r[14] + ctl::OPPONENT, r[0]);
    if (r[0] == 0) return leave_task(c);
    task_tail(c, st251::F_0609BE32);
}

namespace {

const sh2_saves &D = st251::SAVES_0609BE32;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}

}  // namespace

// 0609BFF4 and 0609C058: the attack decision's last steps in its frame (R14 to R8, PR, two words below;
// R11 = the turn routine, R13 = the opponent, R14 = the actor): 0609C058 first presses 4 with nothing
// held; then the turn toward the opponent and the decision's frame dropped.
SH2_INNER(st251_decision_turn, st251::F_0609BFF4, 0x0609C058u)
void st251_decision_turn(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609C058u) {
        wr16(r[14] + act::HELD, 0);
        wr16(r[14] + act::PRESSED, 4);
    }
    GCALL_ARGS(c, r[11], 0x0609C11Eu, r[14], r[13]);
    r[15] += 8;
    pop_saves(c, st251::SAVES_0609BE32);
    RTS(c);
}

// 0609BE32: the attack decision of control record R4 (+8 the actor, +16 the nearest opponent).
SH2_ENTRY void st251_0609BE32(sh2_ctx *c) {
    uint32_t *r = c->r;
    uint32_t held = 0, pressed = 0;
    bool press = false;
    push_saves(c, D);
    r[15] -= 8;
    r[14] = rd32(r[4] + ctl::ACTOR);
    r[13] = rd32(r[4] + ctl::OPPONENT);
    r[11] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BE4Au, r[14]);
    if ((r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(r[14] + act::X) - rd32(r[13] + act::X), 0x0609BE56u);
    r[12] = r[0];
    GABS(c, rd32(r[14] + act::HEIGHT) - rd32(r[13] + act::HEIGHT), 0x0609BE62u);
    r[10] = r[0];
    GABS(c, rd32(r[14] + act::DEPTH) - rd32(r[13] + act::DEPTH), 0x0609BE6Eu);
    if (sx(r[0]) > 0x100000) return leave(c);
    {
        const uint32_t toward = sx(rd32(r[14] + act::X)) >= sx(rd32(r[13] + act::X)) ? 0x40u : 0x80u;
        wr32(r[15] + 4, toward);
        wr32(r[15], toward | 0x20u);
    }
    if (on_floor(r[14]) && on_floor(r[13])) {
        if (sx(r[12]) > 0x800000 && sx(r[12]) < 0xA00000) {
            GRANDOM(c, 0x0609BEA2u);
            if ((r[0] & 15u) == 0) {
                wr16(r[14] + act::HELD,
                     sx(rd32(r[14] + act::X)) >= sx(rd32(r[13] + act::X)) ? 0x5000u : 0x9000u);
                return leave(c);
            }
        }
        GRANDOM(c, 0x0609BEC0u);
        if (r[0] & 1u) {
            if (sx(r[12]) < 0x400000) {
                held = 0, pressed = 1, press = true;
                goto out;
            }
            if (sx(r[12]) < 0x600000) {
                held = 0x400;
                goto out;
            }
            if (sx(r[12]) < 0x800000) {
                held = rd32(r[15] + 4) | 4u;
                goto out;
            }
            if (sx(r[12]) < 0xC00000) {
                wr8(r[14] + act::COMMANDS + 4 * 8 + 2, 1);
                held = 0;
                goto out;
            }
            if (sx(r[12]) > 0x1200000 && sx(r[12]) < 0x1600000) {
                wr8(r[14] + act::COMMANDS + 4 * 9 + 2, 1);
                wr16(r[14] + act::CHANGED, 2);
                GCALL_ARGS(c, r[11], 0x0609BF5Au, r[14], r[13]);
                return leave(c);
            }
        } else {
            if (sx(r[12]) < 0x400000) {
                held = rd32(r[15]), pressed = 1, press = true;
                goto out;
            }
            if (sx(r[12]) < 0x600000) {
                held = rd32(r[15]), pressed = 4, press = true;
                goto out;
            }
            if (sx(r[12]) < 0xC00000) {
                wr8(r[14] + act::COMMANDS + 4 * 9 + 2, 1);
                wr16(r[14] + act::CHANGED, 1);
                return st251_decision_turn(c, st251::F_0609BFF4);
            }
        }
    }
    if (on_floor(r[14]) && in_air(r[13])) {
        if (sx(r[12]) < 0x200000 && sx(r[10]) < 0x600000) {
            held = rd32(r[15]), pressed = 1, press = true;
            goto out;
        }
        if (sx(r[12]) < 0x400000 && sx(r[10]) < 0x800000) return st251_decision_turn(c, 0x0609C058u);
        if (sx(r[12]) < 0x600000 && sx(r[10]) > 0x600000) {
            held = 0x20, pressed = 4, press = true;
            goto out;
        }
    }
    if (sx(rd32(r[14] + act::HEIGHT)) < sx(rd32(r[13] + act::HEIGHT))) {
        if (sx(r[12]) < 0x300000 && sx(r[10]) < 0x500000) {
            held = 0x20, pressed = 1, press = true;
            goto out;
        }
        if (sx(r[12]) < 0x600000 && sx(r[10]) < 0x600000) {
            held = 0x20, pressed = 4, press = true;
            goto out;
        }
    }
    if (in_air(r[14]) && in_air(r[13]) && sx(rd32(r[14] + act::HEIGHT)) > sx(rd32(r[13] + act::HEIGHT))) {
        if (sx(r[12]) < 0x300000 && sx(r[10]) < 0x500000) {
            held = 0, pressed = 1, press = true;
            goto out;
        }
        if (sx(r[12]) < 0x600000 && sx(r[10]) < 0x600000) {
            held = 0, pressed = 4, press = true;
            goto out;
        }
    }
    return leave(c);
out:
    wr16(r[14] + act::HELD, held);
    if (press) wr16(r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, r[11], 0x0609C0F6u, r[14], r[13]);
    leave(c);
}
