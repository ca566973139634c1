// The striking fighter's computer-control task (a control record, R4 = it) and its two decisions: each
// frame the actor's pad words are cleared and written again; from a start in the standing or the
// dropping action the task alternates between approaching (a random target through GAME.BIN's input
// step, the attack decision against the nearest opponent and GAME.BIN's guard reaction) and engaging
// (the engage decision) by the actor's action; the task frees itself once its actor is gone.
//
// Task frame R14, R13, R12, R11, PR: R14 = the record, R13 = its actor, R12 = 0, R11 = 16. Decision
// frame R14 to R8 and PR: R14 = the record, R13 = the actor A, R12 = its nearest opponent O, R8, R9 and
// R10 the distances in X, height and depth; the attack decision keeps the two direction words D1 and D2
// in two longwords below. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t APPROACH = 16, ENGAGE = 17, ENDING = 48;
constexpr uint32_t SLOT_BYTE = 290;  // actor: byte +2 of command slot k at +290 + 4k (1 = completed)
constexpr sh2_saves DECISION_REGS{14, 13, 12, 11, 10, 9, 8};  // the decisions' frame below PR

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// The slot of the facing: k for facing 0, k + 1 otherwise.
uint32_t slot_of(uint32_t a, uint32_t k) {
    return a + SLOT_BYTE + 4 * (rd8(a + act::FACING) == 0 ? k : k + 1);
}

void task_done(sh2_ctx *c) {
    pop_saves(c, st193::SAVES_0609FA42);
    RTS(c);
}
void task_state(sh2_ctx *c, uint32_t s) {
    c->r[0] = s;
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    task_done(c);
}

// The state 0 part: once the actor has started, standing (action 16, motion mode 2), still; approach.
void state_0(sh2_ctx *c) {
    if (c->t) return task_done(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609FAC6u, c->r[13]);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    task_state(c, c->r[11]);
}

// The state 1 part: once the actor has started, the drop from 128.0 up (action 52, motion mode 28);
// engage.
void state_1(sh2_ctx *c) {
    if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609FB04u, c->r[13]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609FB0Au, c->r[13]);
    wr8(c->r[13] + act::ACTION, 0x34);
    wr8(c->r[13] + act::MOTION, 0x1C);
    wr8(c->r[13] + 272, c->r[12]);
    wr32(c->r[13] + act::CARRY, c->r[12]);
    wr32(c->r[13] + act::HEIGHT, 0xFF800000u);
    task_state(c, ENGAGE);
}

// The states from the ending test on (R14, R13, R12, R11 and the frame set).
void control_states(sh2_ctx *c) {
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0: c->t = rd16(c->r[13] + act::STATE) == 0; return state_0(c);
    case 1: return state_1(c);
    case APPROACH: {
        // A random target every 0 to 255 or 1,024 to 1,279 frames, the input step toward it, then the
        // attack decision and the guard reaction against the nearest opponent.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609FB5Au, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609FB62u);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609FB7Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609FB84u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, st193::F_0609FC10, 0x0609FB92u, c->r[14]);
            GCALL_ARGS(c, game::F_0606CBF8, 0x0609FB98u, c->r[14]);
        }
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action >= 52 && action <= 55) return task_state(c, ENGAGE);
        return task_done(c);
    }
    case ENGAGE: {
        GCALL_ARGS(c, game::F_0606EA28, 0x0609FBB2u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, st193::F_0609FF0E, 0x0609FBC0u, c->r[14]);
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action < 40 || (action >= 96 && action <= 159)) return task_state(c, c->r[11]);
        return task_done(c);
    }
    case ENDING: wr16(c->r[14] + ctl::STATE, ENDING + 1); [[fallthrough]];
    case ENDING + 1:
        c->r[4] = c->r[14];
        pop_saves(c, st193::SAVES_0609FA42);
        GJUMP(c, k0::F_060093FA);
    default: return task_done(c);
    }
}

// The distances |A - O| in X, height and depth into R8, R9 and R10.
#define DISTANCES(c, ret)                                                                                    \
    do {                                                                                                     \
        GABS((c), rd32((c)->r[13] + act::X) - rd32((c)->r[12] + act::X), (ret));                             \
        (c)->r[8] = (c)->r[0];                                                                               \
        GABS((c), rd32((c)->r[13] + act::HEIGHT) - rd32((c)->r[12] + act::HEIGHT), (ret) + 0x0Eu);           \
        (c)->r[9] = (c)->r[0];                                                                               \
        GABS((c), rd32((c)->r[13] + act::DEPTH) - rd32((c)->r[12] + act::DEPTH), (ret) + 0x1Cu);             \
        (c)->r[10] = (c)->r[0];                                                                              \
    } while (0)

void attack_done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st193::SAVES_0609FC10);
    RTS(c);
}

// P(a, b): the held and pressed words, then the turn toward O where A faces away.
void press(sh2_ctx *c, uint32_t a, uint32_t b) {
    wr16(c->r[13] + act::HELD, a);
    wr16(c->r[13] + act::PRESSED, b);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609FEFCu, c->r[13], c->r[12]);
    attack_done(c);
}

// 0609FED0: both in the air, O higher up and closer than 48.0 in X, reached by a jump with T = (dh >
// 0x4FFFFF). The jump leaves the registers of the routine's native body (R8 = dx, R9 = dh, R13 = A, R12 =
// O, the two longwords): nothing else enters here.
void air_close(sh2_ctx *c) {
    if (!c->t) return press(c, 0, 1);
    if ((int32_t)c->r[8] < 0x600000 && (int32_t)c->r[9] < 0x600000) return press(c, 0, 4);
    attack_done(c);
}

}  // namespace

// 0609FA42: the task, R4 = the record. 0609FAB8: the state 0 part, T = (the actor's state is 0).
// 0609FAF8: the state 1 part. 0609FB2A: the parts' shared tail, R0 stored as the state (R14 = the record,
// the frame pushed).
SH2_INNER(st193_striker_control, 0x0609FA42u, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st193_striker_control(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609FAB8u: return state_0(c);
    case 0x0609FAF8u: return state_1(c);
    case 0x0609FB2Au: return task_state(c, c->r[0]);
    default: break;
    }
    push_saves(c, st193::SAVES_0609FA42);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[11] = APPROACH;
    control_states(c);
}

// 0609FC10: the attack decision, R4 = the record: on a successful roll and within 1.0 in depth, by the
// heights and distances a walk, a step, a jump or a command slot's move against O.
SH2_INNER(st193_attack_decision, st193::F_0609FC10, 0x0609FED0u)
void st193_attack_decision(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609FED0u) return air_close(c);
    push_saves(c, st193::SAVES_0609FC10);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = rd32(c->r[14] + ctl::OPPONENT);
    uint32_t a = 0, b = 0;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FC22u, c->r[13]);
    if ((c->r[0] & 0xFFu) == 0) return attack_done(c);
    DISTANCES(c, 0x0609FC34u);
    {
        const int32_t dx = (int32_t)c->r[8], dz = (int32_t)c->r[10];
        const uint32_t ux = c->r[8];
        const uint32_t A = c->r[13], O = c->r[12];
        if (dz > 0x100000) return attack_done(c);
        const bool left = (int32_t)rd32(A + act::X) < (int32_t)rd32(O + act::X);
        wr32(c->r[15], left ? 0x80u : 0x40u);
        wr32(c->r[15] + 4, left ? 0xA0u : 0x60u);

        if (grounded(A) && grounded(O)) {
            if (dx > 0xC00000) {
                if (ux < 0x1000000u) {
                    GRANDOM(c, 0x0609FC88u);
                    if ((c->r[0] & 0xFu) == 0) {
                        wr16(c->r[13] + act::HELD, left ? 0x90u : 0x50u);
                        return attack_done(c);
                    }
                }
                goto draw_slot_8;
            }
            if (dx > 0x800000) goto draw_slot_8;
            goto pick;
        draw_slot_8:
            GRANDOM_MASK_ABS(c, 0xFu, 0x0609FCA8u, 0x0609FCB0u);
            if (c->r[0] == 0) {
                wr8(c->r[13] + SLOT_BYTE + 4 * 8, 1);
                return attack_done(c);
            }
        pick:
            GRANDOM(c, 0x0609FCC4u);
            {
                const int32_t ddx = (int32_t)c->r[8];
                const uint32_t udx = c->r[8];
                if (c->r[0] & 1) {
                    if (ddx < 0x400000) {
                        a = 0, b = 1;
                        goto press;
                    }
                    if (ddx < 0x600000) {
                        a = rd32(c->r[15]), b = 4;
                        goto press;
                    }
                    if (udx >= 0x1800000u) goto rules_air;
                    GRANDOM_MASK_ABS(c, 0xFu, 0x0609FD04u, 0x0609FD0Cu);
                    if (c->r[0] == 0) {
                        wr8(slot_of(c->r[13], 10), 1);
                        wr16(c->r[13] + act::CHANGED, 4);
                        return attack_done(c);
                    }
                    goto rules_air;
                }
                if (ddx < 0x400000) {
                    a = rd32(c->r[15]), b = 1;
                    goto press;
                }
                if (udx >= 0x1000000u) goto rules_air;
                GRANDOM_MASK_ABS(c, 0xFu, 0x0609FD40u, 0x0609FD48u);
                if (c->r[0] == 0) {
                    wr8(slot_of(c->r[13], 10), 1);
                    wr16(c->r[13] + act::CHANGED, 1);
                    return attack_done(c);
                }
            }
        }
    rules_air : {
        // Past the ground rules: the distances again from their registers.
        const int32_t x = (int32_t)c->r[8], h = (int32_t)c->r[9];
        const uint32_t A2 = c->r[13], O2 = c->r[12];
        if (grounded(A2) && airborne(O2)) {
            if (x < 0x200000 && h < 0x600000) {
                a = rd32(c->r[15] + 4), b = 1;
                goto press;
            }
            if (x < 0x200000 && h < 0x800000) {
                a = 0, b = 4;
                goto press;
            }
            if (x >= 0x200000 && x < 0x400000 && h < 0x800000) {
                a = 0, b = 4;
                goto press;
            }
            if (x < 0x600000 && h > 0x600000) {
                a = 0x20, b = 4;
                goto press;
            }
        }
        if ((int32_t)rd32(A2 + act::HEIGHT) < (int32_t)rd32(O2 + act::HEIGHT)) {
            if (x < 0x300000 && h < 0x500000) {
                a = 0x20, b = 1;
                goto press;
            }
            if (x < 0x600000 && h < 0x600000) {
                a = 0x20, b = 4;
                goto press;
            }
        }
        if (!airborne(A2) || !airborne(O2) ||
            (int32_t)rd32(O2 + act::HEIGHT) >= (int32_t)rd32(A2 + act::HEIGHT))
            return attack_done(c);
        if (x < 0x300000) {
            c->t = h > 0x4FFFFF;
            return air_close(c);
        }
        if (x < 0x600000 && h < 0x600000) {
            a = 0, b = 4;
            goto press;
        }
        return attack_done(c);
    }
    }

press:
    press(c, a, b);
}

// 060A0104: the engage decision's tail, PR popped: R4 = A, R8 to R14 popped, on to GAME.BIN's turn toward
// O (R5 = O from the caller). A is taken from R13, where the decision's native body keeps it; nothing
// else enters here.
SH2_ENTRY void st193_060A0104(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, DECISION_REGS);
    GJUMP(c, game::F_0606EEFE);
}

// 0609FF0E: the engage decision, R4 = the record: low on gauge the guard; else the direction bits by the
// distances, then on a successful roll within 1.0 in depth a command slot's move or a press against O.
SH2_ENTRY void st193_0609FF0E(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609FC10);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = rd32(c->r[14] + ctl::OPPONENT);
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[13] + act::GAUGE_MAX), 4u, 0x0609FF22u);
    if ((int32_t)rds16(c->r[13] + act::GAUGE) < (int32_t)c->r[0]) {
        wr16(c->r[13] + act::HELD, 0x20);
        goto done;
    }
    DISTANCES(c, 0x0609FF34u);
    {
        const uint32_t A = c->r[13], O = c->r[12];
        const int32_t dx = (int32_t)c->r[8], dh = (int32_t)c->r[9], dz = (int32_t)c->r[10];
        const int32_t ax = (int32_t)rd32(A + act::X), ox = (int32_t)rd32(O + act::X);
        const int32_t ah = (int32_t)rd32(A + act::HEIGHT), oh = (int32_t)rd32(O + act::HEIGHT);
        const auto held_or = [A](uint32_t bits) { wr16(A + act::HELD, rd16(A + act::HELD) | bits); };
        if (dx < 0x600000) held_or(ax > ox ? 0x80u : 0x40u);
        if (dx > 0xC00000) held_or(ax <= ox ? 0x80u : 0x40u);
        if (dh < 0x600000) held_or(ah > oh ? 0x20u : 0x10u);
        if (dh > 0x800000) held_or(ah <= oh ? 0x20u : 0x10u);
        if (dz > 0x100000)
            held_or((int32_t)rd32(A + act::DEPTH) > (int32_t)rd32(O + act::DEPTH) ? 0x8000u : 0x0800u);
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x0609FFD0u, c->r[13]);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    if ((int32_t)c->r[10] >= 0x100000) goto done;
    if ((int32_t)c->r[8] < 0x800000 && (int32_t)c->r[9] < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x0609FFF4u, 0x0609FFFCu);
        if (c->r[0] == 0) {
            wr8(slot_of(c->r[13], 2), 1);
            wr16(c->r[13] + act::CHANGED, 1);
            goto done;
        }
    }
    if ((int32_t)c->r[8] < 0x1800000 && (int32_t)c->r[9] < 0x800000) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A003Au, 0x060A0042u);
        if (c->r[0] == 0) {
            wr8(slot_of(c->r[13], 2), 1);
            wr16(c->r[13] + act::CHANGED, 4);
            goto done;
        }
    }
    if ((int32_t)c->r[8] < 0x600000) {
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 4);
    } else if ((int32_t)c->r[8] < 0x1000000 && (int32_t)c->r[9] < 0xC00000) {
        wr16(c->r[13] + act::HELD, 0);
        wr16(c->r[13] + act::PRESSED, 1);
    } else {
        goto done;
    }
    // The turn toward O where A faces away, as a tail call: R5 = O and PR popped, then the tail.
    c->r[5] = c->r[12];
    c->pr = pop(c);
    st193_060A0104(c);
    return;

done:
    pop_saves(c, st193::SAVES_0609FC10);
    RTS(c);
}

#undef DISTANCES
