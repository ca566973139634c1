// ST071.BIN's five walkers, written once against ST071.BIN's addresses for the stages that hold them at a
// shift (ST101.BIN's computer fighter sets A to E, 0x1514 lower): five members of one set of routines
// (the straight walk of the walk requests, the pad-steered walk, the move-input check with its button,
// the input and motion steps and the reaction step with its penalty on the related actor), differing
// in their constants, their return points and where their routines are entered. Members 2 and 4 have
// jumps of their own in a motion mode 26 of their own (stage_st071.cpp); the set-ups and the command
// steps are plain bodies.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void st071_060A04BC(sh2_ctx *c);  // walker 2's jump motion (stage_st071.cpp)
void st071_060A13C0(sh2_ctx *c);  // walker 4's jump motion
void tvs_06093B0C(sh2_ctx *c);    // continues in the routine at R3 (leaf.cpp)
void vs_0609390C(sh2_ctx *c);     // PR, R13 and R14 popped, return

namespace {

constexpr uint32_t REQ_PLUS_X = 298;   // u8 walk request toward +X
constexpr uint32_t REQ_MINUS_X = 302;  // u8 walk request toward -X
constexpr uint32_t ALL_DIRS = 0x88C0u;

// One member: its constants and return points (0 where it has no such call), in the model's addresses.
struct walker {
    uint32_t params, speed, penalty, table, base;
    uint32_t setter, set_c5, set_c6;                  // the straight-walk setter and its calls
    uint32_t walk_c5, walk_c6;                        // the directional walk step's resets
    uint32_t check, chk_plus, chk_minus, chk_button;  // the move-input check's calls
    uint32_t button;                                  // what the pressed 0x0004 starts
    uint32_t in_walk, in_check;                       // the input step's calls
    uint32_t walk_step, input_step;                   // the member's own entries the steps call
    uint32_t mot_common, mot_input;                   // the motion step's calls (kinds 1, 3, walker)
    bool pops_through_tail;                           // the check ends in the shared pop
    bool knock_through_jump;                          // the second knock-back goes through 060A1E08
};

constexpr walker K1{0x06093A8Cu,
                    0x30000u,
                    8,
                    st071::WALK1_REACTIONS,
                    st071::WALK1_REACT_BASE,
                    st071::F_0609FCE2,
                    0x0609FCECu,
                    0x0609FCF2u,
                    0x0609FD66u,
                    0x0609FD6Cu,
                    st071::F_0609FE74,
                    0x0609FE98u,
                    0x0609FEB2u,
                    0x0609FECAu,
                    game::F_0606AF0C,
                    0x0609FEF6u,
                    0x0609FF08u,
                    st071::F_0609FD38,
                    st071::F_0609FEDC,
                    0x0609FF28u,
                    0x0609FF34u,
                    true,
                    false};
constexpr walker K2{0x06093ACCu,
                    0x20000u,
                    16,
                    st071::WALK2_REACTIONS,
                    st071::WALK2_REACT_BASE,
                    st071::F_060A0402,
                    0x060A040Cu,
                    0x060A0412u,
                    0x060A0576u,
                    0x060A057Cu,
                    st071::F_060A0684,
                    0x060A06ACu,
                    0x060A06C4u,
                    0x060A06DCu,
                    st071::F_060A0478,
                    0x060A0716u,
                    0x060A0728u,
                    st071::F_060A0548,
                    st071::F_060A06FC,
                    0x060A0754u,
                    0x060A0760u,
                    false,
                    false};
constexpr walker K3{0x06093B0Cu,
                    0x20000u,
                    12,
                    st071::WALK3_REACTIONS,
                    st071::WALK3_REACT_BASE,
                    st071::F_060A0C2A,
                    0x060A0C34u,
                    0x060A0C3Au,
                    0x060A0CAEu,
                    0x060A0CB4u,
                    st071::F_060A0DBC,
                    0x060A0DE0u,
                    0x060A0DFAu,
                    0x060A0E12u,
                    game::F_0606AF0C,
                    0x060A0E3Eu,
                    0x060A0E50u,
                    st071::F_060A0C80,
                    st071::F_060A0E24,
                    0x060A0E70u,
                    0x060A0E7Cu,
                    false,
                    false};
constexpr walker K4{0x06093B4Cu,
                    0x40000u,
                    1,
                    st071::WALK4_REACTIONS,
                    st071::WALK4_REACT_BASE,
                    st071::F_060A134A,
                    0x060A1354u,
                    0x060A135Au,
                    0x060A147Au,
                    0x060A1480u,
                    st071::F_060A1588,
                    0x060A15ACu,
                    0x060A15C6u,
                    0x060A15DCu,
                    st071::F_060A137C,
                    0x060A1608u,
                    0x060A161Au,
                    st071::F_060A144C,
                    st071::F_060A15EE,
                    0x060A1646u,
                    0x060A1652u,
                    false,
                    false};
constexpr walker K5{0x06093B8Cu,
                    0x28000u,
                    4,
                    st071::WALK5_REACTIONS,
                    st071::WALK5_REACT_BASE,
                    st071::F_060A1B1E,
                    0x060A1B28u,
                    0x060A1B2Eu,
                    0x060A1BA2u,
                    0x060A1BA8u,
                    st071::F_060A1CB0,
                    0x060A1CD4u,
                    0x060A1CEEu,
                    0x060A1D06u,
                    game::F_0606AF0C,
                    0x060A1D32u,
                    0x060A1D44u,
                    st071::F_060A1B74,
                    st071::F_060A1D18,
                    0x060A1D64u,
                    0x060A1D70u,
                    false,
                    true};

// 060A1B34: the walker kind's straight-walk tail (R14 = the actor, R0 = 86, R3 = the action, R2 = the
// mode): the bytes, 2.5 a frame, no carried speed; PR and R14 popped.
void straight_tail(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    c->r[4] = 0;
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    c->r[3] = 0x28000;
    wr32(c->r[14] + act::VX, c->r[3]);
    c->r[0] = act::CARRY;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, st071::SAVES_060A1B1E);
    RTS(c);
}

// The straight-walk setter: action 23 in mode 19 at the member's speed, no carried speed. The walker
// kind ends in its tail (R0 = 86, R3 = 23, R2 = 19).
void straight_walk(sh2_ctx *c, const sh2_reloc *m, const walker &w) {
    const sh2_saves &S = st071::SAVES_060A1B1E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, w.set_c5));
    GCALL_ARGS(c, game::F_0606C612, img(m, w.set_c6), c->r[14]);
    if (&w == &K5) {
        c->r[0] = act::ACTION;
        c->r[3] = 23;
        c->r[2] = 19;
        return straight_tail(c);
    }
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[3] = w.speed;
    wr32(c->r[14] + act::VX, c->r[3]);
    c->r[0] = act::CARRY;
    c->r[2] = 19;
    c->r[4] = 0;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, S);
    RTS(c);
}

enum walk_entry {
    W_START,
    W_PAD_START,
    W_FROM_ACTION,
    W_ACTION22,
    W_CLAMP,
    W_FACING0,
    W_TEST40,
    W_FACING1,
    W_NO_X,
    W_DEPTH8000,
    W_FINAL,
    W_STAND,
    W_BODY40,
    W_STEP10,
    W_STEP11
};

// The directional walk step (R14 = the actor, R13 = 0; frame R14, R13, PR). The inner entries:
// W_PAD_START with R2 = 0x88C0 and R3 = the held word; W_FROM_ACTION with R0 = the action (not 16);
// W_ACTION22 and W_FINAL with T; W_CLAMP with R4 = the lower depth bound; W_TEST40 with R0 = the held
// word; W_FACING1 with R0 = 136 and (the walker kind) R2 = the speed; W_DEPTH8000 with R0 = 208;
// W_STAND with R4 = the actor, at the jump that stands the walker up; W_BODY40 inside the 0x0040
// branch (R13 = 0); W_STEP10 at the depth stop with R2 = 0x8800 and R3 = the held word; W_STEP11 at the
// end with T = (none of 0x88C0 held).
void walk_step(sh2_ctx *c, const sh2_reloc *m, const walker &w, walk_entry e) {
    const sh2_saves &S = st071::SAVES_060A1B74;
    uint32_t held, speed;
    switch (e) {
    case W_START: break;
    case W_PAD_START: goto pad_start;
    case W_FROM_ACTION: goto from_action;
    case W_ACTION22: goto action22;
    case W_CLAMP: goto clamp;
    case W_FACING0: goto facing0;
    case W_TEST40: goto test40;
    case W_FACING1: goto facing1;
    case W_NO_X: goto no_x;
    case W_DEPTH8000: goto depth8000;
    case W_FINAL: goto final;
    case W_STAND: goto stand;
    case W_BODY40: goto body40;
    case W_STEP10: goto step10;
    case W_STEP11: goto step11;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] == 16) {
        c->r[2] = ALL_DIRS;
        c->r[3] = rd16(c->r[14] + act::HELD);
        goto pad_start;
    }
from_action:
    if (c->r[0] == 1) {
        c->r[2] = ALL_DIRS;
        c->r[3] = rd16(c->r[14] + act::HELD);
        goto pad_start;
    }
    goto after_start;
pad_start:
    if ((c->r[3] & c->r[2]) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, img(m, w.walk_c5), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, w.walk_c6), c->r[14]);
        wr8(c->r[14] + act::ACTION, 22);
        wr8(c->r[14] + act::MOTION, 0);
        wr8(c->r[14] + act::CROUCH, 0);
    }
after_start:
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->t = c->r[0] == 22;
action22:
    if (!c->t) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = 0xFF000000u;
    c->r[0] = act::DEPTH;
clamp:
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)c->r[4]) wr32(c->r[14] + act::DEPTH, c->r[4]);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > 0x4000000) wr32(c->r[14] + act::DEPTH, 0x4000000u);
    held = rd16(c->r[14] + act::HELD);
    speed = rd32(rd32(c->r[14] + act::PARAMS) + 4);
    if (held & 0x0080u) {
        wr32(c->r[14] + act::VX, speed);
        c->r[0] = act::VX;
    facing0:
        wr8(c->r[14] + act::FACING, c->r[13]);
    }
    c->r[0] = rd16(c->r[14] + act::HELD);
test40:
    if (c->r[0] & 0x0040u) {
    body40:
        c->r[2] = rd32(rd32(c->r[14] + act::PARAMS) + 4);
        c->r[0] = act::VX;
    facing1:
        if (&w == &K5 || e != W_FACING1) wr32(c->r[14] + act::VX, c->r[2]);
        wr8(c->r[14] + act::FACING, 1);
    }
    held = rd16(c->r[14] + act::HELD);
    if (held & 0x8000u) {
        c->r[0] = act::PARAMS;
    depth8000:
        wr32(c->r[14] + act::VDEPTH, 0u - rd32(rd32(c->r[14] + c->r[0]) + 4));
    }
    held = rd16(c->r[14] + act::HELD);
    if (held & 0x0800u) wr32(c->r[14] + act::VDEPTH, rd32(rd32(c->r[14] + act::PARAMS) + 4));
    c->t = (rd16(c->r[14] + act::HELD) & 0x00C0u) == 0;
    if (c->t) goto no_x;
    goto final;
no_x:
    c->t = 1;
final:
    if (c->t) wr32(c->r[14] + act::VX, c->r[13]);
    c->r[3] = rd16(c->r[14] + act::HELD);
    c->r[2] = 0x8800;
step10:
    if ((c->r[3] & c->r[2]) == 0) wr32(c->r[14] + act::VDEPTH, c->r[13]);
    c->t = (rd16(c->r[14] + act::HELD) & ALL_DIRS) == 0;
step11:
    if (c->t) {
        c->r[4] = c->r[14];
    stand:
        c->r[3] = game::F_0606AA00;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}

enum check_entry { C_START, C_PLUS, C_MINUS };

// The move-input check: outside action 23 the walk requests (toward +X first), then the pressed
// 0x0004 (member 2: then 0x0001); R0 = 1 when an action started. C_PLUS enters at the +X request's
// action (R13 = 0), C_MINUS at the -X request's test (R0 = the byte, R13 = 0).
void move_check(sh2_ctx *c, const sh2_reloc *m, const walker &w, check_entry e) {
    const bool two = &w == &K2;
    const sh2_saves &S = two ? st071::SAVES_060A0684 : st071::SAVES_060A1B74;
    if (e == C_PLUS) goto plus;
    if (e == C_MINUS) goto minus;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = two ? 1u : 0u;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        if (two) c->r[12] = 0;
        if (rds8(c->r[14] + REQ_PLUS_X) == 1) {
        plus:
            wr8(c->r[14] + act::FACING, two ? c->r[12] : c->r[13]);
            GCALL_ARGS(c, img(m, w.setter), img(m, w.chk_plus), c->r[14]);
            wr8(c->r[14] + REQ_PLUS_X, two ? c->r[12] : c->r[13]);
            c->r[0] = 1;
            goto done;
        }
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + REQ_MINUS_X);
    minus:
        if (c->r[0] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, img(m, w.setter), img(m, w.chk_minus), c->r[14]);
            wr8(c->r[14] + REQ_MINUS_X, two ? c->r[12] : c->r[13]);
            c->r[0] = 1;
            goto done;
        }
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) {
        GCALL_ARGS(c, w.button == game::F_0606AF0C ? game::F_0606AF0C : img(m, w.button),
                   img(m, w.chk_button), c->r[14]);
        c->r[0] = 1;
    } else if (two && (rd16(c->r[14] + act::PRESSED) & c->r[13])) {
        GCALL_ARGS(c, img(m, st071::F_060A0434), img(m, 0x060A06E8u), c->r[14]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
done:
    if (w.pops_through_tail) return vs_0609390C(c);
    pop_saves(c, S);
    RTS(c);
}

enum input_entry { I_START, I_CHECK_TEST, I_CHECK, I_CHECK_SLOT };

// The input step: with no pending reaction, bit 0 of the check flags runs the walk step, bit 1 the
// move-input check. I_CHECK_TEST enters at the bit-1 decision (T = bit 1 clear), I_CHECK at the call,
// I_CHECK_SLOT in its delay slot (R0 = the check's result): the slot's R4 = R14, then on past the call.
void input_step(sh2_ctx *c, const sh2_reloc *m, const walker &w, input_entry e) {
    const sh2_saves &S = st071::SAVES_060A1B1E;
    if (e == I_CHECK_TEST) goto check_test;
    if (e == I_CHECK) goto check;
    if (e == I_CHECK_SLOT) {
        c->r[4] = c->r[14];
        goto checked;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 1u) {
        GCALL_ARGS(c, img(m, w.walk_step), img(m, w.in_walk), c->r[14]);
        c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    }
    c->t = (c->r[0] & 2u) == 0;
check_test:
    if (c->t) goto done;
check:
    GCALL_ARGS(c, img(m, w.check), img(m, w.in_check), c->r[14]);
checked:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
done:
    pop_saves(c, S);
    RTS(c);
}

enum motion_entry { M_START, M_AFTER, M_RERUN, M_BODY };

// The motion step: the member's jump motion in mode 26 (members 2 and 4), GAME.BIN's step otherwise,
// then the re-run of the input step at exactly 1. M_AFTER enters past the motion call, M_RERUN at the
// re-run itself, M_BODY past the prologue (R14 = the actor, the frame pushed).
void motion_step(sh2_ctx *c, const sh2_reloc *m, const walker &w, motion_entry e) {
    const sh2_saves &S = st071::SAVES_060A1B1E;
    if (e == M_AFTER) goto after;
    if (e == M_RERUN) goto rerun;
    if (e == M_BODY) goto body;
    push_saves(c, S);
    c->r[14] = c->r[4];
body:
    if (&w == &K2 && rd8(c->r[14] + act::MOTION) == 26) {
        GCALL_ARGS(c, img(m, st071::F_060A04BC), img(m, 0x060A074Au), c->r[14]);
    } else if (&w == &K4 && rd8(c->r[14] + act::MOTION) == 26) {
        GCALL_ARGS(c, img(m, st071::F_060A13C0), img(m, 0x060A163Cu), c->r[14]);
    } else {
        c->r[3] = game::F_0606943C;
        GCALL_ARGS(c, c->r[3], img(m, w.mot_common), c->r[14]);
    }
after:
    if (rds8(c->r[14] + act::RERUN) != 1) goto done;
rerun:
    GCALL_ARGS(c, img(m, w.input_step), img(m, w.mot_input), c->r[14]);
    c->r[0] = act::RERUN;
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], c->r[3]);
done:
    pop_saves(c, S);
    RTS(c);
}

enum react_entry { R_START, R_PENALTY, R_PENALTY_STORE, R_DISPATCH, R_DISPATCH_BYTE };

// The reaction step (no frame): the penalty on the related actor, 9999 in the second value pair, then
// the member's table of reactions 2 to 19 (GAME.BIN's dispatch for the others). R_PENALTY enters with
// R2 = the related actor, R_PENALTY_STORE at its store (R0 = 254, R2 = the related actor, R3 = its
// lowered score), R_DISPATCH with R0 = the reaction - 2, R_DISPATCH_BYTE with R0 = the
// reaction.
void reaction_step(sh2_ctx *c, const sh2_reloc *m, const walker &w, react_entry e) {
    if (e == R_PENALTY) goto penalty;
    if (e == R_PENALTY_STORE) {
        wr16(c->r[2] + c->r[0], c->r[3]);
        goto refill;
    }
    if (e == R_DISPATCH) goto dispatch;
    if (e == R_DISPATCH_BYTE) goto dispatch_byte;
    if (rd8(c->r[4] + act::REACTION) != 0) {
        c->r[2] = rd32(c->r[4] + act::HITTER);
        if (c->r[2] != 0) {
        penalty:
            wr16(c->r[2] + act::SCORE, rd16(c->r[2] + act::SCORE) - w.penalty);
        }
    }
refill:
    c->r[5] = 9999;
    wr16(c->r[4] + act::STUN_MAX, c->r[5]);
    wr16(c->r[4] + act::STUN, c->r[5]);
    c->r[0] = rd8(c->r[4] + act::REACTION);
dispatch_byte:
    c->r[0] -= 2;
dispatch:
    if (c->r[0] >= 18) {
        c->r[3] = game::F_06069540;
        GJUMP(c, game::F_06069540);
    }
    c->r[1] = 2 * c->r[0];
    c->r[0] = (uint32_t)(int32_t)rds16(img(m, w.table) + c->r[1]);
    c->t = 0;
    switch (c->r[0]) {
    case 0x30: c->r[3] = game::F_0606B5B4; GJUMP(c, game::F_0606B5B4);
    case 0x36:
        c->r[3] = game::F_0606B69C;
        if (w.knock_through_jump) return tvs_06093B0C(c);
        GJUMP(c, game::F_0606B69C);
    case 0x3C: c->r[3] = game::F_06069540; GJUMP(c, game::F_06069540);
    default: GJUMP(c, img(m, w.base) + c->r[0]);
    }
}

enum jump_entry { J_START, J_CROUCH, J_PAST_VX, J_VH_STORE };

// The jump setters of members 2 and 4: the X speed carried, the resets, the action in mode 26 with
// its speeds; ends in the facing from the held word. `entry` is the model's address. J_CROUCH enters
// at the crouch store (R0 = 272, R2 = 0), J_PAST_VX past the X speed's store (R0 = 136); both with
// R4 = R14 = the actor and R14, PR pushed; J_VH_STORE at the height speed's store (R0 = 140, R2 = the
// speed).
void jump_setter(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint8_t action, uint32_t vx, uint32_t vh,
                 uint32_t ah, jump_entry e = J_START) {
    const sh2_saves &S = st071::SAVES_060A1B1E;
    if (e == J_CROUCH) goto crouch;
    if (e == J_PAST_VX) goto past_vx;
    if (e == J_VH_STORE) goto vh_store;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606C62E;
    GCALL(c, c->r[3], img(m, entry) + 0x0Au);
    c->r[2] = game::F_0606C5F0;
    GCALL_ARGS(c, c->r[2], img(m, entry) + 0x10u, c->r[14]);
    c->r[3] = game::F_0606C612;
    GCALL_ARGS(c, c->r[3], img(m, entry) + 0x16u, c->r[14]);
    c->r[0] = act::ACTION;
    c->r[2] = action;
    c->r[3] = 26;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::MOTION, c->r[3]);
    c->r[2] = 0;
    c->r[0] = act::CROUCH;
crouch:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[3] = vx;
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], c->r[3]);
past_vx:
    c->r[2] = vh;
    c->r[0] = act::VHEIGHT;
vh_store:
    c->r[3] = ah;
    wr32(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::AHEIGHT;
    wr32(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, S);
    c->r[3] = game::F_0606C66E;
    GJUMP(c, game::F_0606C66E);
}

// One entry of a member: the routine it runs and where in it (the entry selector is compared
// unmapped).
enum routine {
    STRAIGHT,
    STRAIGHT_TAIL,
    WALK,
    CHECK,
    INPUT,
    INPUT_R0,
    MOTION,
    MOTION_POP,
    REACT,
    JUMP_B,
    JUMP_A
};
struct entry_case {
    uint32_t entry;
    routine r;
    int at;
};

template <size_t N>
void run(sh2_ctx *c, const sh2_reloc *m, const walker &w, const entry_case (&cases)[N], uint32_t entry) {
    for (const entry_case &k : cases) {
        if (k.entry != entry) continue;
        switch (k.r) {
        case STRAIGHT: return straight_walk(c, m, w);
        case STRAIGHT_TAIL: return straight_tail(c);
        case WALK: return walk_step(c, m, w, (walk_entry)k.at);
        case CHECK: return move_check(c, m, w, (check_entry)k.at);
        case INPUT_R0: c->r[0] = 0; return input_step(c, m, w, I_START);
        case INPUT: return input_step(c, m, w, (input_entry)k.at);
        case MOTION_POP: c->r[14] = pop(c); return motion_step(c, m, w, M_START);
        case MOTION: return motion_step(c, m, w, (motion_entry)k.at);
        case REACT: return reaction_step(c, m, w, (react_entry)k.at);
        case JUMP_B:
            return jump_setter(c, m, st071::F_060A0434, 162, 0x20000u, 0xFFFE0000u, 0x1400u,
                               (jump_entry)k.at);
        case JUMP_A:
            if (&w == &K2)
                return jump_setter(c, m, st071::F_060A0478, 160, 0x30000u, 0xFFFE0000u, 0x1400u,
                                   (jump_entry)k.at);
            return jump_setter(c, m, st071::F_060A137C, 160, 0x40000u, 0xFFFD8000u, 0x2000u,
                               (jump_entry)k.at);
        }
    }
}

constexpr entry_case K1_CASES[] = {
    {st071::F_0609FCE2, STRAIGHT, 0},     {st071::F_0609FD38, WALK, W_START},
    {st071::F_0609FE74, CHECK, C_START},  {st071::F_0609FE90, CHECK, C_PLUS},
    {st071::F_0609FEDC, INPUT, I_START},  {st071::F_0609FF02, INPUT, I_CHECK_TEST},
    {st071::F_0609FF12, MOTION, M_START}, {st071::F_0609FF58, REACT, R_START}};
constexpr entry_case K2_CASES[] = {
    {st071::F_060A0402, STRAIGHT, 0},       {st071::F_060A0434, JUMP_B, J_START},
    {st071::F_060A0464, JUMP_B, J_PAST_VX}, {st071::F_060A0478, JUMP_A, 0},
    {st071::F_060A0548, WALK, W_START},     {st071::F_060A05D4, WALK, W_BODY40},
    {st071::F_060A063E, WALK, W_STEP11},    {st071::F_060A0684, CHECK, C_START},
    {st071::F_060A06FC, INPUT, I_START},    {st071::F_060A0732, MOTION, M_START},
    {st071::F_060A0738, MOTION, M_BODY},    {st071::F_060A075C, MOTION, M_RERUN},
    {st071::F_060A0780, REACT, R_START},    {st071::F_060A0796, REACT, R_PENALTY_STORE}};
constexpr entry_case K3_CASES[] = {{st071::F_060A0C2A, STRAIGHT, 0},     {st071::F_060A0C80, WALK, W_START},
                                   {st071::F_060A0D06, WALK, W_TEST40},  {st071::F_060A0D16, WALK, W_FACING1},
                                   {st071::F_060A0D64, WALK, W_STEP10},  {st071::F_060A0DBC, CHECK, C_START},
                                   {st071::F_060A0DD6, CHECK, C_PLUS},   {st071::F_060A0E24, INPUT, I_START},
                                   {st071::F_060A0E5A, MOTION, M_START}, {st071::F_060A0EA0, REACT, R_START}};
constexpr entry_case K4_CASES[] = {
    {st071::F_060A134A, STRAIGHT, 0},        {st071::F_060A137C, JUMP_A, J_START},
    {st071::F_060A144C, WALK, W_START},      {st071::F_060A1464, WALK, W_FROM_ACTION},
    {st071::F_060A1496, WALK, W_ACTION22},   {st071::F_060A14CA, WALK, W_FACING0},
    {st071::F_060A14F6, WALK, W_DEPTH8000},  {st071::F_060A1522, WALK, W_FINAL},
    {st071::F_060A1588, CHECK, C_START},     {st071::F_060A13A4, JUMP_A, J_CROUCH},
    {st071::F_060A13B0, JUMP_A, J_VH_STORE}, {st071::F_060A15EE, INPUT, I_START},
    {st071::F_060A1616, INPUT, I_CHECK},     {st071::F_060A1618, INPUT, I_CHECK_SLOT},
    {st071::F_060A1624, MOTION, M_START},    {st071::F_060A1646, MOTION, M_AFTER},
    {st071::F_060A1674, REACT, R_START},     {st071::F_060A169C, REACT, R_DISPATCH_BYTE}};
constexpr entry_case K5_CASES[] = {
    {st071::F_060A1B1E, STRAIGHT, 0},      {st071::F_060A1B34, STRAIGHT_TAIL, 0},
    {st071::F_060A1B74, WALK, W_START},    {st071::F_060A1B98, WALK, W_PAD_START},
    {st071::F_060A1BC4, WALK, W_CLAMP},    {st071::F_060A1C08, WALK, W_FACING1},
    {st071::F_060A1C4C, WALK, W_NO_X},     {st071::F_060A1C70, WALK, W_STAND},
    {st071::F_060A1CB0, CHECK, C_START},   {st071::F_060A1CE0, CHECK, C_MINUS},
    {st071::F_060A1D16, INPUT_R0, 0},      {st071::F_060A1D18, INPUT, I_START},
    {st071::F_060A1D4C, MOTION_POP, 0},    {st071::F_060A1D4E, MOTION, M_START},
    {st071::F_060A1D94, REACT, R_START},   {st071::F_060A1DA4, REACT, R_PENALTY},
    {st071::F_060A1DBE, REACT, R_DISPATCH}};

}  // namespace

// 0609FCE2 (canonical) .. 0609FF58: walker 1's straight walk, walk step, move-input check (0609FE90: its
// +X request), input step (0609FF02: its bit-1 decision), motion step and reaction step; R4 = the actor.
SH2_BODY(stg_0609FCE2, st071::F_0609FCE2, st071::F_0609FD38, st071::F_0609FE74, st071::F_0609FE90,
         st071::F_0609FEDC, st071::F_0609FF02, st071::F_0609FF12, st071::F_0609FF58)
void stg_0609FCE2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K1, K1_CASES, entry);
}

// 060A0402 .. 060A0796: walker 2's routines, its two jumps (162, 160) among them (060A0464: jump B past
// its X speed); 060A05D4 and 060A063E are inside the walk step, 060A0738 is the motion step past its
// prologue, 060A075C its re-run, 060A0796 the reaction step's penalty store.
SH2_BODY(stg_060A0402, st071::F_060A0402, st071::F_060A0434, st071::F_060A0464, st071::F_060A0478,
         st071::F_060A0548, st071::F_060A05D4, st071::F_060A063E, st071::F_060A0684, st071::F_060A06FC,
         st071::F_060A0732, st071::F_060A0738, st071::F_060A075C, st071::F_060A0780, st071::F_060A0796)
void stg_060A0402(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K2, K2_CASES, entry);
}

// 060A0C2A .. 060A0EA0 (named by its walk step): walker 3's routines; 060A0D06, 060A0D16 and 060A0D64 are
// inside the walk step, 060A0DD6 is the check's +X request.
SH2_BODY(stg_060A0C80, st071::F_060A0C80, st071::F_060A0C2A, st071::F_060A0D06, st071::F_060A0D16,
         st071::F_060A0D64, st071::F_060A0DBC, st071::F_060A0DD6, st071::F_060A0E24, st071::F_060A0E5A,
         st071::F_060A0EA0)
void stg_060A0C80(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K3, K3_CASES, entry);
}

// 060A134A .. 060A169C: walker 4's routines with its jump (160) and the inner entries of its walk,
// input, motion and reaction steps.
SH2_BODY(stg_060A134A, st071::F_060A134A, st071::F_060A137C, st071::F_060A13A4, st071::F_060A13B0,
         st071::F_060A144C, st071::F_060A1464, st071::F_060A1496, st071::F_060A14CA, st071::F_060A14F6,
         st071::F_060A1522, st071::F_060A1588, st071::F_060A15EE, st071::F_060A1616, st071::F_060A1618,
         st071::F_060A1624, st071::F_060A1646, st071::F_060A1674, st071::F_060A169C)
void stg_060A134A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K4, K4_CASES, entry);
}

// 060A1B1E .. 060A1DBE: the walker kind's routines; 060A1B34 is the straight walk's tail, 060A1D16 sets
// R0 = 0 before the input step, 060A1D4C pops R14 before the motion step.
SH2_BODY(stg_060A1B1E, st071::F_060A1B1E, st071::F_060A1B34, st071::F_060A1B74, st071::F_060A1B98,
         st071::F_060A1BC4, st071::F_060A1C08, st071::F_060A1C4C, st071::F_060A1C70, st071::F_060A1CB0,
         st071::F_060A1CE0, st071::F_060A1D16, st071::F_060A1D18, st071::F_060A1D4C, st071::F_060A1D4E,
         st071::F_060A1D94, st071::F_060A1DA4, st071::F_060A1DBE)
void stg_060A1B1E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    run(c, m, K5, K5_CASES, entry);
}
