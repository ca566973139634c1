// Kind E's computer control, written once against ST031.BIN's addresses for the stages that hold it at a
// shift (ST281.BIN's flyer, 0x4E64 higher): the task routine (the liveness test, the starting states that
// bring the actor in, the fighting states on the ground and in the air, the walk off the left edge and the
// end), the decision routine that turns distances and random numbers into simulated pad words on the
// ground, and the distance keeping step in the air (held bits that keep the X distance between 96.0 and
// 192.0 and the height difference between 96.0 and 128.0 and close the depth to 16.0; after a success roll
// a close-range press, presses in a middle and a far X band, and now and then a completed command slot 8
// or 9).
//
// Task routine frame: R14 to R8, PR; R13 = the control record, R14 = the actor, and from the state
// dispatch on R8 = 16, R9 = 1, R10 = the speed clearer, R11 = the action reset, R12 = 0.
// Decision routine frame: R14 to R8, PR, then dy at [R15] and dz at [R15 + 4]; R14 = the actor,
// R13 = its nearest opponent, R12 = dx, R11 = the facing routine, R9 = the direction toward the
// opponent, R8 = 0, R10 = 1.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the control record.
constexpr uint32_t ACTOR = 8, CHOSEN = 12, NEAREST = 16, TIMER = 24;
constexpr uint32_t END = 48, FREE = 49;

void task_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609B102);
    RTS(c);
}

// State 18's steps a to c (R9 = 1, R10 and R11 the speed clearer and the action reset, R13 = the record,
// R14 = the actor), then the return.
void leave_steps(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, c->r[9]);
    if (rd8(c->r[14] + act::ACTION) == 16 || rd8(c->r[14] + act::ACTION) == 107) {
        GACTOR_RESET_VIA(c, (c)->r[11], img(m, 0x0609B2AAu));
        GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], img(m, 0x0609B2B0u));
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[9]);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - 0x00800000u)) {
        wr16(c->r[13] + tsk::STATE, END);
        wr16(c->r[14] + act::STATE, 2);
    }
    task_return(c);
}

// The state machine, R1 = the event-mode byte.
void states(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[1] != 0) {
        task_return(c);
        return;
    }
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::CHANGED, 0);
    c->r[8] = 16;
    c->r[9] = 1;
    c->r[10] = game::F_0606C612;
    c->r[11] = game::F_0606C5F0;
    c->r[12] = 0;
    switch (rd16(c->r[13] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], img(m, 0x0609B176u));
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + tsk::STATE, c->r[8]);
        break;
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], img(m, 0x0609B198u));
        GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], img(m, 0x0609B19Eu));
        wr8(c->r[14] + act::ACTION, 52);
        wr8(c->r[14] + act::MOTION, 37);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        wr32(c->r[14] + act::CARRY, c->r[12]);
        wr32(c->r[14] + act::HEIGHT, 0xFF800000u);
        wr16(c->r[13] + tsk::STATE, 17);
        break;
    case 2:
        if (rd16(c->r[14] + act::STATE) == 0) break;
        wr16(c->r[13] + TIMER, c->r[12]);
        GACTOR_RESET_VIA(c, (c)->r[11], img(m, 0x0609B1CEu));
        GACTOR_CLEAR_SPEEDS_VIA(c, (c)->r[10], img(m, 0x0609B1D4u));
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, c->r[9]);
        wr16(c->r[13] + tsk::STATE, 18);
        break;
    case 16:
        if ((int32_t)rds16(c->r[13] + TIMER) <= 0) {
            GCALL_ARGS(c, game::F_0606ECF2, img(m, 0x0609B1F6u), c->r[14]);
            wr32(c->r[13] + CHOSEN, c->r[0]);
            GRANDOM(c, img(m, 0x0609B200u));
            wr16(c->r[13] + TIMER, c->r[0] & 0x4FFu);
        } else {
            wr16(c->r[13] + TIMER, rd16(c->r[13] + TIMER) - 1);
        }
        if (rd32(c->r[13] + CHOSEN) != 0) GCALL_ARGS(c, game::F_0606C70E, img(m, 0x0609B21Au), c->r[13]);
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609B222u), c->r[14]);
        wr32(c->r[13] + NEAREST, c->r[0]);
        if (c->r[0] != 0) {
            GCALL_ARGS(c, img(m, st031::F_0609B342), img(m, 0x0609B230u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CBF8, img(m, 0x0609B238u), c->r[13]);
        }
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR))
            wr16(c->r[13] + tsk::STATE, 17);
        break;
    case 17:
        GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609B25Au), c->r[14]);
        wr32(c->r[13] + NEAREST, c->r[0]);
        if (c->r[0] != 0) GCALL_ARGS(c, img(m, st031::F_0609B4BE), img(m, 0x0609B266u), c->r[13]);
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
            wr16(c->r[13] + tsk::STATE, c->r[8]);
        break;
    case 18: return leave_steps(c, m);
    case END: wr16(c->r[13] + tsk::STATE, FREE); [[fallthrough]];
    case FREE:
        c->r[4] = c->r[13];
        pop_saves(c, st031::SAVES_0609B102);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    task_return(c);
}

// The push chain from save k on (R3 = the ending state, R4 = the record), then the liveness test.
void task(sh2_ctx *c, const sh2_reloc *m, int k) {
    push_saves(c, st031::SAVES_0609B102, k);
    if (k <= 2) c->r[13] = c->r[4];  // the push of R12 is followed by R13 = R4
    c->r[14] = rd32(c->r[13] + ACTOR);
    if (rd16(c->r[13] + tsk::STATE) < c->r[3] &&
        !(rd16(c->r[14] + act::STATE) < 2 && rd16(c->r[14] + act::RUN) != 0))
        wr16(c->r[13] + tsk::STATE, c->r[3]);
    c->r[1] = rds8(k0::STORY_EVENT);
    states(c, m);
}

// The decision routine's exit: the two locals dropped, the frame popped.
void decide_return(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st031::SAVES_0609B342);
    RTS(c);
}

// Presses p (held) and q (newly pressed), then turns the actor toward the opponent, and returns.
void press(sh2_ctx *c, uint32_t p, uint32_t q, uint32_t ret) {
    wr16(c->r[14] + act::HELD, p);
    wr16(c->r[14] + act::PRESSED, q);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], ret);
    decide_return(c);
}

// The anti-air jump attack: within 256.0 across and 160.0 in height, button 1 alone.
void jump_attack(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)c->r[12] < 0x01000000 && (int32_t)rd32(c->r[15]) < 0x00A00000) {
        press(c, c->r[8], c->r[10], img(m, 0x0609B4A8u));
        return;
    }
    decide_return(c);
}

// The decision from its head.
void decide(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st031::SAVES_0609B342);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ACTOR);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[11] = game::F_0606EEFE;
    c->r[8] = 0;
    c->r[10] = 1;
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609B35Eu), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) {
        decide_return(c);
        return;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609B36Cu));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609B37Au));
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609B388u));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[9] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    GRANDOM(c, img(m, 0x0609B39Cu));
    if ((c->r[0] & 0xFu) == 0) {
        wr16(c->r[14] + act::HELD, 0x10);
        decide_return(c);
        return;
    }
    if ((int32_t)rd32(c->r[15] + 4) > 0x00200000) {
        decide_return(c);
        return;
    }
    const bool a_floor = rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR);
    if (a_floor && rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR)) {
        if ((int32_t)c->r[12] < 0x00600000) {
            press(c, 0x20, c->r[10], img(m, 0x0609B3EAu));
            return;
        }
        if ((int32_t)c->r[12] < 0x00800000) {
            GRANDOM(c, img(m, 0x0609B3FAu));
            press(c, (c->r[0] & 1) ? c->r[9] : c->r[8], 4, img(m, 0x0609B412u));
            return;
        }
        if (c->r[12] < 0x00C00000u) {
            press(c, c->r[8], c->r[10], img(m, 0x0609B42Eu));
            return;
        }
        if (c->r[12] < 0x01600000u) {
            press(c, c->r[9], c->r[10], img(m, 0x0609B448u));
            return;
        }
    }
    if (!(a_floor && (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR))) {
        decide_return(c);
        return;
    }
    if ((int32_t)c->r[12] < 0x00800000 && (int32_t)rd32(c->r[15]) < 0x00A00000) {
        press(c, c->r[8], 4, img(m, 0x0609B48Cu));
        return;
    }
    jump_attack(c, m);
}

enum keep_from { K_CHAIN, K_DEPTH, K_TOWARD_X, K_DEPTH_BIT, K_ONE_IN_16, K_FAR_BAND };

inline bool gt(uint32_t a, uint32_t b) {
    return (int32_t)a > (int32_t)b;
}
inline bool less(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}
void or_held(uint32_t a, uint32_t bit) {
    wr16(a + act::HELD, rd16(a + act::HELD) | bit);
}

// The step, from the push chain's step `pushed` (K_CHAIN) or from an inner entry. Inside: R14 = the
// actor, R13 = the opponent, R12 = dx, R10 = dy, R9 = dz, R8 = the direction bit toward the opponent,
// R11 = the absolute value routine, then 1 once the roll has passed.
void keep(sh2_ctx *c, const sh2_reloc *m, keep_from from, int pushed) {
    const sh2_saves &S = st031::SAVES_0609B4C0;
    uint32_t a, o;
    switch (from) {
    case K_CHAIN: break;
    case K_DEPTH: goto depth;
    case K_TOWARD_X: goto toward_x;
    case K_DEPTH_BIT: goto depth_bit;
    case K_ONE_IN_16: goto one_in_16;
    case K_FAR_BAND: goto far_band;
    }
    push_saves(c, S, pushed);
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + 16);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], img(m, 0x0609B4DEu), rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x0609B4ECu), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
depth:
    GCALL_ARGS(c, c->r[11], img(m, 0x0609B4FAu), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    a = c->r[14], o = c->r[13];
    c->r[8] = less(rd32(a + act::X), rd32(o + act::X)) ? 0x0080u : 0x0040u;
    if (less(c->r[12], 0x00600000u)) or_held(a, gt(rd32(a + act::X), rd32(o + act::X)) ? 0x0080u : 0x0040u);
    if (gt(c->r[12], 0x00C00000u)) goto toward_x;
    goto height;
toward_x:
    a = c->r[14], o = c->r[13];
    or_held(a, gt(rd32(a + act::X), rd32(o + act::X)) ? 0x0040u : 0x0080u);
height:
    a = c->r[14], o = c->r[13];
    if (less(c->r[10], 0x00600000u))
        or_held(a, gt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT)) ? 0x0020u : 0x0010u);
    if (gt(c->r[10], 0x00800000u))
        or_held(a, gt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT)) ? 0x0010u : 0x0020u);
    if (!gt(c->r[9], 0x00100000u)) goto roll;
    c->r[0] = act::DEPTH;
depth_bit:
    a = c->r[14], o = c->r[13];
    or_held(a, gt(rd32(a + c->r[0]), rd32(o + c->r[0])) ? 0x8000u : 0x0800u);
roll:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609B5EAu));
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = 1;
    if (!less(c->r[9], 0x00200000u)) goto bands;
    if (rd8(c->r[14] + act::MOTION) == 40) {
        if (less(c->r[12], 0x00800000u)) wr16(c->r[14] + act::PRESSED, 0x1000u);
        goto leave;
    }
    GRANDOM(c, img(m, 0x0609B612u));
    if ((c->r[0] & 0x0Fu) == 0) goto one_in_16;
    goto close;
one_in_16:
    if (gt(c->r[10], 0x00600000u) && gt(c->r[12], 0x00800000u)) {
        a = c->r[14], o = c->r[13];
        c->r[0] =
            less(rd32(a + act::X), rd32(o + act::X)) ? act::COMMANDS + 4 * 8 + 2 : act::COMMANDS + 4 * 9 + 2;
        wr8(a + c->r[0], c->r[11]);
        wr16(a + act::CHANGED, 0x1000u);
        goto leave;
    }
close:
    if (less(c->r[12], 0x00600000u)) {
        wr16(c->r[14] + act::HELD, 0);
        wr16(c->r[14] + act::PRESSED, 0x0004u);
        goto leave;
    }
bands:
    if (!less(c->r[9], 0x00C00000u)) goto leave;
    if (!gt(c->r[12], 0x00A00000u)) goto leave;
    if (c->r[12] < 0x01000000u) {
        wr16(c->r[14] + act::HELD, 0);
        goto far_band;
    }
    if (c->r[12] > 0x01600000u && c->r[12] < 0x01A00000u) {
        wr16(c->r[14] + act::HELD, c->r[8]);
        goto far_band;
    }
    goto leave;
far_band:
    wr16(c->r[14] + act::PRESSED, c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606EEFE);
leave:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B102 (canonical): the task routine, R4 = the control record: R3 = 48, then the push chain
// (0609B104 R14 .. 0609B114 PR, each falling into the next; 0609B108 also sets R13 = R4) and the liveness
// test; 0609B138 the state machine (R1 = the event-mode byte, the frame pushed); 0609B2A0 stores R0 as
// the state and runs the walk off's steps, then returns (the state machine's registers and frame).
SH2_BODY(stg_0609B102, st031::F_0609B102, st031::F_0609B104, st031::F_0609B106, st031::F_0609B108,
         st031::F_0609B10C, st031::F_0609B10E, st031::F_0609B110, st031::F_0609B112, st031::F_0609B114,
         st031::F_0609B138, st031::F_0609B2A0)
void stg_0609B102(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == st031::F_0609B104) return task(c, m, 0);
    if (entry == st031::F_0609B106) return task(c, m, 1);
    if (entry == st031::F_0609B108) return task(c, m, 2);
    if (entry == st031::F_0609B10C) return task(c, m, 3);
    if (entry == st031::F_0609B10E) return task(c, m, 4);
    if (entry == st031::F_0609B110) return task(c, m, 5);
    if (entry == st031::F_0609B112) return task(c, m, 6);
    if (entry == st031::F_0609B114) return task(c, m, 7);
    if (entry == st031::F_0609B138) return states(c, m);
    if (entry == st031::F_0609B2A0) {
        wr16(c->r[13] + tsk::STATE, c->r[0]);
        return leave_steps(c, m);
    }
    c->r[3] = END;  // the head
    task(c, m, 0);
}

// 0609B342 (canonical): the decision routine, R4 = the control record: a success roll, then by the
// distances to the nearest opponent a jump, a low attack, a button attack, a shot or an anti-air move.
// 0609B480 is the anti-air button 4 alone, 0609B48E the anti-air jump attack (the frame and registers
// above).
SH2_BODY(stg_0609B342, st031::F_0609B342, st031::F_0609B480, st031::F_0609B48E)
void stg_0609B342(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_0609B480) return press(c, c->r[8], 4, img(m, 0x0609B48Cu));
    if (entry == st031::F_0609B48E) return jump_attack(c, m);
    decide(c, m);
}

// 0609B4BE (canonical): the distance keeping step with R0 = 124 (the X offset of the first difference),
// R4 = the control record; 0609B4C0 .. 0609B4CE the push chain (R14 .. R8, PR), each falling into the
// next; 0609B4F2, 0609B552, 0609B5C0, 0609B63A and 0609B6A8 inner points of the step (the frame pushed).
SH2_BODY(stg_0609B4BE, st031::F_0609B4BE, st031::F_0609B4C0, st031::F_0609B4C2, st031::F_0609B4C4,
         st031::F_0609B4C6, st031::F_0609B4C8, st031::F_0609B4CA, st031::F_0609B4CC, st031::F_0609B4CE,
         st031::F_0609B4F2, st031::F_0609B552, st031::F_0609B5C0, st031::F_0609B63A, st031::F_0609B6A8)
void stg_0609B4BE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == st031::F_0609B4C0) return keep(c, m, K_CHAIN, 0);
    if (entry == st031::F_0609B4C2) return keep(c, m, K_CHAIN, 1);
    if (entry == st031::F_0609B4C4) return keep(c, m, K_CHAIN, 2);
    if (entry == st031::F_0609B4C6) return keep(c, m, K_CHAIN, 3);
    if (entry == st031::F_0609B4C8) return keep(c, m, K_CHAIN, 4);
    if (entry == st031::F_0609B4CA) return keep(c, m, K_CHAIN, 5);
    if (entry == st031::F_0609B4CC) return keep(c, m, K_CHAIN, 6);
    if (entry == st031::F_0609B4CE) return keep(c, m, K_CHAIN, 7);
    if (entry == st031::F_0609B4F2) return keep(c, m, K_DEPTH, 8);
    if (entry == st031::F_0609B552) return keep(c, m, K_TOWARD_X, 8);
    if (entry == st031::F_0609B5C0) return keep(c, m, K_DEPTH_BIT, 8);
    if (entry == st031::F_0609B63A) return keep(c, m, K_ONE_IN_16, 8);
    if (entry == st031::F_0609B6A8) return keep(c, m, K_FAR_BAND, 8);
    c->r[0] = 124;  // the head, through the push of R14
    GJUMP(c, img(m, st031::F_0609B4C0));
}
