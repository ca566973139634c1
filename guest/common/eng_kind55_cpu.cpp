// Object types 55 and 57 played by the computer: the controller task and its decision routine. The task
// never moves the fighter: each frame it clears the fighter's three pad words and lets the random
// target's input (0606D806), the decision routine and the guard reaction (0606DCF0) write simulated
// input, or mark the fighter's button-sequence slots 8 to 14 as entered; the fighter's own per-frame
// code then acts on them as for a player.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &ST = vs::SAVES_0606DCF0;  // R14, R13, R12, PR
const sh2_saves &SD = vs::SAVES_060A55E2;  // R14 .. R8, PR; then three words: dy, dir, dir + 0x20

void task_leave(sh2_ctx *c) {
    pop_saves(c, ST);
    RTS(c);
}

}  // namespace

// 060A9206: R14 the task, R13 its fighter (+8), R12 = 0. A fighter that is gone (task state 2 or more,
// or its run freed) sends a state below 48 to 48 at once, without the hold test and with the pad words
// left as they are; otherwise the hold byte returns and the pad words are cleared. Then by the state: 0
// waits for the fighter and stands it (action 16, mode 2, no x or height speed), 16 runs the target
// countdown (a new random target and a draw & 0x4FF when it has run out), the target's input, the
// nearest opponent, the decision and the guard reaction; 48 and 49 free the task; any other state only
// had the pad words cleared. 060A923C is the pad clear; 060A9256 the end states on R0 = the state (T =
// state 48); 060A92CA the countdown's store after a new target's draw (R0 the random number, R2 = 0x4FF);
// 060A92EA the jump to the guard reaction (R4 = the task, the frame popped).
// TVS.BIN's copy lists four more: 060A9220 the gone test (R3 = 2, R4 = 48, R12 = 0), then on as from
// the head; 060A9292 the countdown's store of R0 - 1 (R0 the count, above 0); 060A92EC the decision's
// return, on to the guard reaction; 060A92FA state + 1 (48 to 49) and the free.
SH2_BODY(eng_060A9206, vs::F_060A9206, vs::F_060A923C, vs::F_060A9256, vs::F_060A92CA, vs::F_060A92EA,
         vs::F_060A9220, vs::F_060A9292, vs::F_060A92EC, vs::F_060A92FA)
void eng_060A9206(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A923C) goto clear;
    if (entry == vs::F_060A9256) goto ends;
    if (entry == vs::F_060A92EA || entry == vs::F_060A92EC) goto guard;
    if (entry == vs::F_060A92CA) goto countdown;
    if (entry == vs::F_060A9220) goto gone_test;
    if (entry == vs::F_060A9292) goto count_down;
    if (entry == vs::F_060A92FA) goto next_state;
    push_saves(c, ST);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    c->r[4] = 48;
    if (rd16(c->r[14] + ctl::STATE) >= c->r[4]) goto hold_test;
    c->r[3] = 2;
gone_test:  // R3 = 2, R4 = 48: a fighter whose task state is R3 or more, or whose run is freed, is gone
    if (rd16(c->r[13] + act::STATE) >= c->r[3] || rd16(c->r[13] + act::RUN) == 0) {
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        goto state_switch;
    }
hold_test:
    if (rd8(k0::STORY_EVENT) != 0) return task_leave(c);
clear:
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
state_switch:
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 0) goto start;
    if (c->r[0] == 16) goto run;
    c->t = c->r[0] == 48;
ends:
    if (c->t) {
        c->r[0] = 49;
        wr16(c->r[14] + ctl::STATE, c->r[0]);
    } else if (c->r[0] != 49) {
        return task_leave(c);
    }
    goto free_task;
next_state:  // state + 1 (48 becomes 49), read afresh
    c->r[0] = rd16(c->r[14] + ctl::STATE) + 1u;
    wr16(c->r[14] + ctl::STATE, c->r[0]);
free_task:
    // The task frees itself; the free routine returns to the task runner.
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[4] = c->r[14];
    c->r[3] = k0::F_060093FA;
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
    return;

start:
    if (rd16(c->r[13] + act::STATE) == 0) return task_leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060A9272u));
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, 16);
    return task_leave(c);

run:
    c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
    if ((int32_t)c->r[0] > 0) {
    count_down:  // R0 = the count, above 0
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x060A92A2u));
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, img(m, 0x060A92AAu));
        c->r[2] = 0x4FF;
    countdown:
        c->r[0] &= c->r[2];
        wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D806), img(m, 0x060A92DAu));
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060A92E0u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_leave(c);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A9318), img(m, vs::F_060A92EC));
guard:
    c->r[4] = c->r[14];
    pop_saves(c, ST);
    GJUMP(c, img(m, vs::F_0606DCF0));
}

namespace {

void decide_leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, SD);
    RTS(c);
}

bool standing(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}

}  // namespace

// The decision's registers: R14 = A (the fighter), R11 = B (the nearest opponent), R13 = |dx|, R8 =
// 128.0, R9 = 4, R10 = the turn toward B (0606FFF6), R12 = 1 (the absolute value while the distances are
// measured); the words at R15: |dy|, the step toward B (0x80 when A.x < B.x, else 0x40) and that step +
// 0x20.
#define AY ((int32_t)rd32(c->r[14] + act::HEIGHT))
#define BY ((int32_t)rd32(c->r[11] + act::HEIGHT))
// A roll: R3 = the absolute value, R4 = 15 in the random call's slot, |random & 15| in R0 (0 = act).
#define ROLL(ret_random, ret_abs)                                                                            \
    do {                                                                                                     \
        c->r[3] = k0::F_0601BBBC;                                                                            \
        c->r[4] = 15;                                                                                        \
        GRANDOM(c, (ret_random));                                                                            \
        c->r[4] &= c->r[0];                                                                                  \
        GCALL(c, c->r[3], (ret_abs));                                                                        \
    } while (0)
// The done flag of sequence slot n.
#define DONE(n) (act::COMMANDS + 2u + 4u * (n))

// 060A9318 and its inner entries (the steps they lie in, below). After the chance test (06070050 gives
// 0: nothing) and the distances (dz above 16.0: nothing), the tree: on the same line with A standing the
// rolls for slot 14; both standing the ground tactics by a draw's low bit; otherwise the air cases.
// Outcomes: a press (+418, +420, then the turn toward B), a direction (+418 alone), or a sequence (the
// done flag, then +422; only slot 14 then turns). Every turn returns at 060A9778. Inside the frame with
// the decision's registers: 060A9342 the distances (R0 = 124, R12 the absolute value), 060A949C the air
// cases, 060A94FE the ground tactics' draw (R3 the random routine), 060A971A the done flag at R6 + 2 on T
// (slot 12), else R5 + 2 (slot 13), then +422 = 4; 060A93B2 the first roll of slot 14 after its draw (R0
// the number, R3 the absolute value, R4 = 15); 060A95EE the even draw's slot 9 (R12 = 1), then +422 = 4;
// 060A943E the roll of 176..208 after its draw (R0 the number; 060A943C the slot before it adds nothing),
// 060A9450 that roll's +422 = R12 (R0 = 422) and the turn; 060A954C the odd draw's slot pair (R3 =
// 192.0, R4 = A + 332, R5 = A + 288, 40 added to R5); 060A964E the air case with A standing (R4 = B's
// y), 060A9662 its slot 8 or 9 and +422 = 1; 060A9756 +420 = R12 after +418 = 0 (R0 = 418), the turn.
SH2_BODY(eng_060A9318, vs::F_060A9318, vs::F_060A9342, vs::F_060A934E, vs::F_060A935C, vs::F_060A93BC,
         vs::F_060A942E, vs::F_060A946C, vs::F_060A949C, vs::F_060A94FE, vs::F_060A9542, vs::F_060A9556,
         vs::F_060A95F8, vs::F_060A966A, vs::F_060A96C4, vs::F_060A96D2, vs::F_060A971A, vs::F_060A9742,
         vs::F_060A974A, vs::F_060A976A, vs::F_060A93B2, vs::F_060A95EE, vs::F_060A943C, vs::F_060A943E,
         vs::F_060A9450, vs::F_060A954C, vs::F_060A964E, vs::F_060A9662, vs::F_060A9756)
void eng_060A9318(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A9342)
        goto e9342;
    else if (entry == vs::F_060A949C)
        goto air;
    else if (entry == vs::F_060A94FE)
        goto ground_draw;
    else if (entry == vs::F_060A971A)
        goto e971a;
    else if (entry == vs::F_060A934E)
        goto e934e;
    else if (entry == vs::F_060A935C)
        goto e935c;
    else if (entry == vs::F_060A93BC)
        goto e93bc;
    else if (entry == vs::F_060A942E)
        goto e942e;
    else if (entry == vs::F_060A946C)
        goto e946c;
    else if (entry == vs::F_060A9542)
        goto e9542;
    else if (entry == vs::F_060A9556)
        goto e9556;
    else if (entry == vs::F_060A95F8)
        goto e95f8;
    else if (entry == vs::F_060A966A)
        goto e966a;
    else if (entry == vs::F_060A96C4)
        goto e96c4;
    else if (entry == vs::F_060A96D2)
        goto e96d2;
    else if (entry == vs::F_060A9742)
        goto e9742;
    else if (entry == vs::F_060A974A)
        goto e974a;
    else if (entry == vs::F_060A976A)
        goto e976a;
    else if (entry == vs::F_060A93B2)
        goto e93b2;
    else if (entry == vs::F_060A95EE)
        goto e95ee;
    else if (entry == vs::F_060A943C || entry == vs::F_060A943E)
        goto e943e;
    else if (entry == vs::F_060A9450)
        goto e9450;
    else if (entry == vs::F_060A954C)
        goto e954c;
    else if (entry == vs::F_060A964E)
        goto e964e;
    else if (entry == vs::F_060A9662)
        goto e9662;
    else if (entry == vs::F_060A9756)
        goto e9756;
    push_saves(c, SD);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    // 1: the chance test.
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x060A9334u));
    if ((c->r[0] & 0xFFu) == 0) return decide_leave(c);
    // 2: the distances.
    c->r[12] = k0::F_0601BBBC;
    c->r[0] = act::X;
e9342:
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[11] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9346u));
    c->r[13] = c->r[0];
    c->r[0] = act::HEIGHT;
e934e:
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[11] + c->r[0]);
    GCALL(c, c->r[12], img(m, 0x060A9356u));
    wr32(c->r[15], c->r[0]);
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[11] + c->r[0]);
e935c:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[12], img(m, 0x060A9362u));
    c->r[6] = c->r[0];
    if ((int32_t)c->r[6] > 0x100000) return decide_leave(c);
    c->r[2] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[2]);
    wr32(c->r[15] + 8, c->r[2] + 0x20u);
    c->r[8] = 0x800000;
    c->r[9] = 4;
    c->r[10] = img(m, vs::F_0606FFF6);
    c->r[12] = 1;
    // 3: on the same line (dz below 16.0) with A standing: the rolls for slot 14.
    if (!((int32_t)c->r[6] < 0x100000 && standing(c->r[14]))) goto both_standing;
    // 4a
    if (PAD_DX_R13 < (int32_t)c->r[8]) {
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
        GRANDOM(c, img(m, vs::F_060A93B2));
    e93b2:  // the draw in R0, its low four bits through the absolute value
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], img(m, 0x060A93B6u));
        c->t = c->r[0] == 0;
        c->r[0] = DONE(14);
        if (c->t) goto e93bc;
    }
    goto e_4b;
e93bc:
    wr8(c->r[14] + c->r[0], c->r[12]);
    wr16(c->r[14] + act::CHANGED, 0x1000);
    goto turn;
e_4b:
    // 4b
    if ((int32_t)0x300000 < PAD_DX_R13 && PAD_UDX_R13 < 0x500000u) {
        ROLL(img(m, 0x060A93E0u), img(m, 0x060A93E8u));
        if (c->r[0] == 0) {
            c->r[1] = 2;
            goto slot14;
        }
    }
    c->r[3] = 0xB00000;
e942e:
    // 4c
    if ((int32_t)c->r[3] < PAD_DX_R13 && PAD_DX_R13 < 0xD00000) {
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
        GRANDOM(c, img(m, vs::F_060A943E));
    e943e:  // the draw in R0 (060A943C, the slot before, adds nothing): R4 = its low four bits, absolute
        c->r[4] = 15;
        c->r[4] &= c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x060A9448u));
        if (c->r[0] == 0) {
            c->r[0] = DONE(14);
            wr8(c->r[14] + c->r[0], c->r[12]);
            c->r[0] = act::CHANGED;
        e9450:  // +422 = R12 (R0 = 422), then the turn
            wr16(c->r[14] + c->r[0], c->r[12]);
            goto turn;
        }
    }
    // 4d
    if (!(0x1300000 < PAD_DX_R13 && PAD_UDX_R13 < 0x1500000u)) goto both_standing;
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = 15;
    GRANDOM(c, img(m, vs::F_060A946C));
e946c:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], img(m, 0x060A9470u));
    if (c->r[0] == 0) {
        c->r[1] = c->r[9];
        goto slot14;
    }

    // 5: both standing.
both_standing:
    if (!standing(c->r[14]) || !standing(c->r[11])) goto air;
    if (PAD_DX_R13 > (int32_t)c->r[8] && PAD_DX_R13 < 0xA00000) {
        ROLL(img(m, 0x060A9492u), img(m, 0x060A949Au));
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, PAD_DIR_SP4 + 0x10u);
            return decide_leave(c);
        }
    }
ground_draw:
    GRANDOM(c, img(m, 0x060A9502u));  // the draw through R3 that starts 060A94FE
    if ((c->r[0] & 1u) == 0) goto even;
    if (PAD_DX_R13 < 0x400000) {
        c->r[1] = PAD_DIR_SP4;
        c->r[2] = c->r[9];
        goto press;
    }
    if (PAD_UDX_R13 < 0x500000u) {
        c->r[1] = 0;
        c->r[2] = c->r[12];
        goto press;
    }
    c->r[4] = 288;
e9542:
    if (PAD_DX_R13 < (int32_t)c->r[8]) {
        c->r[1] = PAD_DIR_SP4;
        c->r[2] = c->r[12];
        goto press;
    }
    c->r[3] = 0xC00000;
    c->r[5] = c->r[4] + c->r[14];
    c->r[4] = c->r[5] + 44u;
e954c:  // R4 = A + 332, R5 = A + 288 made A + 328; the test on R3 = 192.0 (a pure test, made again if made)
    c->r[5] += 40u;
    if (PAD_DX_R13 < (int32_t)c->r[3]) {
        c->r[0] = rd8(c->r[14] + act::FACING);
    e9556:
        if (c->r[0] == 0)
            wr8(c->r[5] + 2, c->r[12]);
        else
            wr8(c->r[4] + 2, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
        return decide_leave(c);
    }
    if (PAD_UDX_R13 >= 0x2000000u) goto air;
    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE(10) : DONE(11)), c->r[12]);
e95f8:
    wr16(c->r[14] + act::CHANGED, c->r[9]);
    return decide_leave(c);
even:
    if (PAD_DX_R13 < 0x500000) {
        c->r[1] = 0x20;
        c->r[2] = c->r[12];
        goto press;
    }
    if (PAD_UDX_R13 < 0xC00000u) {
        c->r[1] = PAD_DIR_SP8;
        c->r[2] = c->r[9];
        goto press;
    }
    if (PAD_UDX_R13 < 0x1000000u) {
        if (rd8(c->r[14] + act::FACING) == 0) {
            wr8(c->r[14] + DONE(8), c->r[12]);
            goto e95f8;
        }
    e95ee:  // slot 9 (facing not 0), then +422 = 4
        wr8(c->r[14] + DONE(9), c->r[12]);
        goto e95f8;
    }
    if (PAD_UDX_R13 < 0x2000000u) {
        c->r[1] = 0x20;
        c->r[2] = c->r[9];
        goto press;
    }

    // 6: the air cases.
air:
    if (AY < (int32_t)rd32(c->r[14] + act::FLOOR) && rd8(c->r[14] + act::ACTION) == 221) {
        wr16(c->r[14] + act::HELD, AY <= BY ? 0x20u : 0x10u);
        return decide_leave(c);
    }
    if (!standing(c->r[14])) goto above;
    c->r[4] = BY;
e964e:  // A standing, R4 = B's y: B in the air, near and well above or below
    if ((int32_t)rd32(c->r[11] + act::HEIGHT) < (int32_t)rd32(c->r[11] + act::FLOOR) &&
        PAD_DX_R13 < (int32_t)c->r[8] && PAD_DY_SP0 > 0x600000) {
    e9662:  // slot 8 or 9 by the facing, then +422 = 1
        if (rd8(c->r[14] + act::FACING) != 0) goto e966a;
        wr8(c->r[14] + DONE(8), c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
        return decide_leave(c);
    }
above:
    if (!(AY < BY)) goto below;
    // 6c: A above B.
    if (PAD_DX_R13 < 0x500000 && PAD_DY_SP0 < 0x500000) {
        c->r[1] = 0x20;
        c->r[2] = c->r[12];
        goto press;
    }
    c->t = PAD_DY_SP0 >= (int32_t)c->r[8];
e96c4:
    if (!c->t && PAD_DX_R13 < (int32_t)c->r[8]) {
        c->r[1] = 0x20;
        c->r[2] = c->r[9];
        goto press;
    }
e96d2:
    if (PAD_DX_R13 < 0xC00000 && (int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) {
        wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE(12) : DONE(13)), c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
        return decide_leave(c);
    }
    if (PAD_DX_R13 > 0x1000000 && (int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) {
        wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? DONE(12) : DONE(13)), c->r[12]);
        goto e95f8;
    }

    // 7: both in the air, A lower than B.
below:
    if (AY >= (int32_t)rd32(c->r[14] + act::FLOOR) || BY >= (int32_t)rd32(c->r[11] + act::FLOOR))
        return decide_leave(c);
    c->t = AY > BY;
e9742:
    if (!c->t) return decide_leave(c);
    c->r[3] = 0x500000;
e974a:
    c->r[0] = act::HELD;
    if (PAD_DX_R13 < (int32_t)c->r[3]) {
        if (PAD_DY_SP0 < (int32_t)c->r[3]) {
            c->r[2] = 0;
            wr16(c->r[14] + c->r[0], c->r[2]);
        e9756:  // +420 = R12 (R0 = 418), then the turn
            c->r[0] += 2;
            wr16(c->r[14] + c->r[0], c->r[12]);
            goto turn;
        }
        if (PAD_DY_SP0 < (int32_t)c->r[8]) goto e976a;
        return decide_leave(c);
    }
    if (PAD_DX_R13 < (int32_t)c->r[8] && PAD_DY_SP0 < (int32_t)c->r[8]) goto e976a;
    return decide_leave(c);

e971a:
    // The slot chosen by the facing test: R6 (slot 12) on T, else R5 (slot 13).
    wr8((c->t ? c->r[6] : c->r[5]) + 2u, c->r[12]);
    goto e95f8;
e966a:
    wr8(c->r[14] + DONE(9), c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    return decide_leave(c);

slot14:
    wr8(c->r[14] + DONE(14), c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[1]);
    goto turn;
press:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    goto turn;
e976a:
    c->r[2] = 0;
    wr16(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 2;
    wr16(c->r[14] + c->r[0], c->r[9]);
turn:
    c->r[5] = c->r[11];
    c->r[4] = c->r[14];
    GCALL(c, c->r[10], img(m, 0x060A9778u));
    decide_leave(c);
}

#undef AY
#undef BY
#undef ROLL
#undef DONE
