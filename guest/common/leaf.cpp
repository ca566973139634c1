// Small leaf routines that several modules hold at their own addresses with the same code. Each body
// carries its model routine's name; the modules that hold a copy list it with an SH2_SAME row. None
// of them depends on its own address: they reach other code only through absolute addresses and
// return through PR.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060602F8: copies one part of the package in low work RAM: R4 = destination, R5 = the package's
// offset table, R6 = the part with the data, R7 = the part whose first longword is the halfword count.
// The offsets are counted from the package base, not from R5. Continues in the kernel's halfword copy.
void vs_060602F8(sh2_ctx *c) {
    c->r[6] <<= 2;
    c->r[7] <<= 2;
    c->r[3] = eng::LOAD_PACKAGE;
    c->r[0] = rd32(c->r[5] + c->r[7]);
    c->r[1] = rd32(c->r[5] + c->r[6]);
    c->r[6] = rd32(c->r[3] + c->r[0]);
    c->r[5] = c->r[3] + c->r[1];
    GJUMP(c, k0::F_06009908);
}

// 0606153A: the two point counters of actor R4 and their maxima: +244 = +242 = R5, +248 = +246 = R6.
void vs_0606153A(sh2_ctx *c) {
    wr16(c->r[4] + 244, c->r[5]);
    wr16(c->r[4] + 242, c->r[5]);
    wr16(c->r[4] + 248, c->r[6]);
    wr16(c->r[4] + 246, c->r[6]);
    RTS(c);
}

// 06061DEE: R0 = (event-mode byte) OR (pause byte), both sign-extended; R3 and R1 are left at the two
// bytes' addresses and R2 at the pause byte.
void vs_06061DEE(sh2_ctx *c) {
    c->r[3] = k0::STORY_EVENT;
    c->r[1] = k0::STORY_PAUSE;
    c->r[0] = rds8(c->r[3]);
    c->r[2] = rds8(c->r[1]);
    c->r[0] |= c->r[2];
    RTS(c);
}

// 06061DFC: R0 = 1 when player 1's slot byte equals R4, else 2 when player 2's does, else 0 (signed
// byte compares). R5 is left at the party slots.
void vs_06061DFC(sh2_ctx *c) {
    c->r[5] = k0::STORY_PARTY;
    c->r[0] = 1;
    if (rds8(c->r[5] + 1) == c->r[4]) RTS(c);
    c->r[0] = 2;
    if (rds8(c->r[5] + 2) == c->r[4]) RTS(c);
    c->r[0] = 0;
    RTS(c);
}

// 06061E18: R0 = the signed party slot byte R4.
void vs_06061E18(sh2_ctx *c) {
    c->r[0] = k0::STORY_PARTY;
    c->r[0] = rds8(c->r[0] + c->r[4]);
    RTS(c);
}

// 06062044: bytes +69..+74 of record R4 = the low byte of R5, in that order, then byte +75 = 0;
// R0 is left at 75 and R3 at 0.
void vs_06062044(sh2_ctx *c) {
    for (c->r[0] = 69; c->r[0] < 75; ++c->r[0]) wr8(c->r[4] + c->r[0], c->r[5]);
    c->r[3] = 0;
    wr8(c->r[4] + c->r[0], c->r[3]);
    RTS(c);
}

// 06062064: stops actor R4: the stance flag +272 = 0, then the longwords +156, +152, +148, +144, +140
// and +136 (accelerations and velocities) = 0 in that order; R0 is left at 136 and R5 at 0.
void vs_06062064(sh2_ctx *c) {
    c->r[5] = 0;
    wr8(c->r[4] + 272, c->r[5]);
    for (c->r[0] = 156; c->r[0] >= 136; c->r[0] -= 4) wr32(c->r[4] + c->r[0], c->r[5]);
    c->r[0] = 136;
    RTS(c);
}

// 060620D0: marks command slot R5 of actor R4 as completed: byte +289 + 4 x R5 = 0, byte +290 + 4 x R5
// = 1 (R5 used whole). R6 is left at R4 + 4 x R5 + 288.
void vs_060620D0(sh2_ctx *c) {
    c->r[6] = c->r[4] + (c->r[5] << 2) + 288;
    wr8(c->r[6] + 1, 0);
    wr8(c->r[6] + 2, 1);
    RTS(c);
}

// 0606B868: motion mode 17, the defeat: X by the facing (+136 added when +187 is 0, subtracted
// otherwise), height +128 += +140; once the animation has ended (+88) the task state +2 = 2, the
// removal request.
static void defeat_end(sh2_ctx *c) {
    if (rd8(c->r[4] + 88) != 0) wr16(c->r[4] + 2, 2);
    RTS(c);
}
void vs_0606B868(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + 187) == 0)
        wr32(a + 124, rd32(a + 124) + rd32(a + 136));
    else
        wr32(a + 124, rd32(a + 124) - rd32(a + 136));
    wr32(a + 128, rd32(a + 128) + rd32(a + 140));
    defeat_end(c);
}
// 0606B8AA: the height store of mode 17 (R2 at R4 + R0), then the end test.
void vs_0606B8AA(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[2]);
    defeat_end(c);
}

// 060627D6 of DEMO.BIN: R0 = 0 (nothing is busy).
void demo_060627D6(sh2_ctx *c) {
    c->r[0] = 0;
    RTS(c);
}

// 0606285C of DEMO.BIN: the shared epilogue that pops R12, R13 and R14 (pushed in the order R14, R13,
// R12) and returns.
void demo_0606285C(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 0606285C of OPTION.BIN: the shared epilogue that pops R11 to R14 (pushed in the order R14 down to
// R11) and returns.
void option_0606285C(sh2_ctx *c) {
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 06063FCE: resets the colour-shift ramp R4 (the display-effect record + 52): idle, and the shifted
// range back to 1088 at +16 and 960 at +2.
void vs_06063FCE(sh2_ctx *c) {
    wr16(c->r[4] + 0, 0);
    wr16(c->r[4] + 16, 1088);
    wr16(c->r[4] + 2, 960);
    RTS(c);
}

// 06064470: view R4 from view description R5: +16, +0, +6, +4, +8, +10 in this order.
void vs_06064470(sh2_ctx *c) {
    wr32(c->r[4] + 16, rd32(c->r[5] + 0));
    wr16(c->r[4] + 0, rd16(c->r[5] + 6));
    wr16(c->r[4] + 6, 0);
    wr16(c->r[4] + 4, 0);
    wr16(c->r[4] + 8, rd16(c->r[5] + 8));
    wr16(c->r[4] + 10, rd16(c->r[5] + 10));
    RTS(c);
}

// 06064544: line scrolling off: the zfx2 register shadows 0x98 and 0x9A = 0.
void vs_06064544(sh2_ctx *c) {
    wr16(k0::ZFX2_SHADOW + 0x98, 0);
    wr16(k0::ZFX2_SHADOW + 0x9A, 0);
    RTS(c);
}

// 0606456C: a 16-step move of object R4 to x R5, y R6 (whole pixels) and scale R7 (16.16) at +148,
// +152 and +140, unless it is there already: steps +156, +160, +144 and the count +132 = 16.
void vs_0606456C(sh2_ctx *c) {
    c->r[1] = c->r[5] - shar(rd32(c->r[4] + 148), 16);
    c->r[2] = c->r[6] - shar(rd32(c->r[4] + 152), 16);
    c->r[3] = c->r[7] - rd32(c->r[4] + 140);
    if (c->r[1] == 0 && c->r[2] == 0 && c->r[3] == 0) RTS(c);
    wr32(c->r[4] + 156, c->r[1] << 12);
    wr32(c->r[4] + 160, c->r[2] << 12);
    wr32(c->r[4] + 144, shar(c->r[3], 4));
    wr16(c->r[4] + 132, 16);
    RTS(c);
}

// 060645B4: one step of object R4's move.
void vs_060645B4(sh2_ctx *c) {
    wr32(c->r[4] + 148, rd32(c->r[4] + 148) + rd32(c->r[4] + 156));
    wr32(c->r[4] + 152, rd32(c->r[4] + 152) + rd32(c->r[4] + 160));
    wr32(c->r[4] + 140, rd32(c->r[4] + 140) + rd32(c->r[4] + 144));
    wr16(c->r[4] + 132, rd16(c->r[4] + 132) - 1);
    RTS(c);
}

namespace {

bool condition_passes(uint32_t a, uint32_t code, uint32_t mask) {
    const uint32_t held = rd16(a + act::HELD), pressed = rd16(a + act::PRESSED),
                   changed = rd16(a + act::CHANGED);
    mask &= 0xFFFFu;
    switch (code) {
    case 0: return (held & mask) == mask;
    case 1: return (pressed & mask) == mask;
    case 2: return (changed & mask) == mask;
    case 3: return (held & 0xF0u) == (mask & 0xF0u);
    case 4: return (pressed & 0xF0u) == (mask & 0xF0u);
    case 5: return (changed & 0xF0u) == (mask & 0xF0u);
    case 64: return (held & 0x0002u) && (pressed & 0x0001u);
    case 255: return (held & mask) == 0;
    default: return false;
    }
}

}  // namespace

// 06069058: advances command slot R6 (low byte) of actor R4 by one frame against the table R5: the
// step's condition on the pad words, then completion at a window of 0 (R0 = 1) or the time-out (R0 =
// 0); otherwise R0 = the frames counted on the current step.
void vs_06069058(sh2_ctx *c) {
    c->r[6] = c->r[4] + act::COMMANDS + 4 * (c->r[6] & 0xFFu);
    c->r[0] = rd8(c->r[6]);
    c->r[1] = rds16(c->r[5] + 2 * c->r[0] + 2);
    c->r[2] = rds16(c->r[5] + 2 * c->r[0] + 4);
    wr8(c->r[6] + 1, rd8(c->r[6] + 1) + 1);
    if (condition_passes(c->r[4], c->r[1] & 0xFFFFu, c->r[2])) {
        wr8(c->r[6], c->r[0] + 3);
        wr8(c->r[6] + 1, 0);
    }
    c->r[0] = rd8(c->r[6]);
    c->r[3] = rds16(c->r[5] + 2 * c->r[0]);
    c->r[0] = rd8(c->r[6] + 1);
    if (c->r[3] == 0) {
        wr8(c->r[6], 0);
        wr8(c->r[6] + 1, 0);
        c->r[0] = 1;
        wr8(c->r[6] + 2, c->r[0]);
    } else if ((int32_t)c->r[0] > (int32_t)c->r[3]) {
        c->r[0] = 0;
        wr8(c->r[6], c->r[0]);
        wr8(c->r[6] + 1, c->r[0]);
        wr8(c->r[6] + 2, c->r[0]);
    }
    RTS(c);
}

// 0606A50A: the shared epilogue of the frames that push R14 to R8, PR and MACL: pops them and returns.
void vs_0606A50A(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0606A50A);
    RTS(c);
}

// 0609EAF2: a shared epilogue entered by a jump: R0 = 1, a 4-byte local dropped, then PR, R11, R12,
// R13 and R14 popped, return.
void vs_0609EAF2(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0609EAF2);
    RTS(c);
}

// 0609EB54: R4 = R14, then the epilogue above (R0 = 1, the 4-byte local dropped, PR and R11 to R14
// popped).
void vs_0609EB54(sh2_ctx *c) {
    c->r[4] = c->r[14];
    vs_0609EAF2(c);
}

// 060A142C: the halfword R2 at R4 + R0 - 44 (R0 left lowered), return: the tail of the parameter
// set-ups that fall into it with R0 = 208.
void vs_060A142C(sh2_ctx *c) {
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609C27E: pops R13 and R14 and jumps to the address in R2 (a tail call with the current R4).
void vs_0609C27E(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0609C27E);
    GJUMP(c, c->r[2]);
}

// 0609A572: pops R14 and continues in the routine at R3 (PR kept): the routine in R3 returns to the
// caller's caller.
void vs_0609A572(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// Leaves that later stage overlays hold with the same code.
// 0609430C: the end of a reduced command move at the delay slot of its call (R14 = the fighter, R13 = 0,
// R12 = 1): R4 = the fighter, the flag of slot 14 (+346) cleared from R13, R0 = R12; the routine's local
// word dropped and its frame (R14, R13, R12, PR) popped.
void tvs_0609430C(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + 346, c->r[13]);
    c->r[0] = c->r[12];
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// Leaves held by the stage overlay ST031.BIN.
// 0609C618: pops R10, R11, R12, R13 and R14 in this order and returns to PR.
void tvs_0609C618(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// Leaves held by the stage overlay ST082.BIN.
// 060A9742: the common exit of a frame of R14 to R8 and PR with 12 bytes of locals below: the locals
// dropped, PR, R8, R9, R10, R11, R12, R13 and R14 popped in this order, back to PR; R0 kept.
void tvs_060A9742(sh2_ctx *c) {
    c->r[15] += 12;
    c->pr = pop(c);
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 060C7E82: the check of the pad's changed bit 0x1000 without effect: R3 = the changed word of actor
// R4 (+422), T = (R3 AND 0x1000) == 0, R2 = 0x1000, R0 = 0.
void vs_060C7E82(sh2_ctx *c) {
    c->r[0] = 422;
    c->r[2] = 0x1000;
    c->r[3] = rd16(c->r[4] + c->r[0]);
    c->t = (c->r[3] & c->r[2]) == 0;
    c->r[0] = 0;
    RTS(c);
}

// 0609B4C0: pushes R14 and continues in the airborne computer control at 0609B4C2 (R0 and R4 kept).
void stage_0609B4C0(sh2_ctx *c) {
    push(c, c->r[14]);
    GJUMP(c, vs::F_0609B4C2);
}

// 06082E24: the shared epilogue of frames that push R14 down to R8: pops R11, R12, R13 and R14 (the
// rest popped already) and jumps to the routine at R2, a tail call with the caller's R4 and PR.
void vs_06082E24(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06082E24);
    GJUMP(c, c->r[2]);
}

// 0608562A: pops R14 and jumps to the routine at R2, a tail call with the caller's R4 and PR.
void vs_0608562A(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0608562A);
    GJUMP(c, c->r[2]);
}

// 060A0148: an exit tail entered by a jump under a frame of R14 and PR: the long R4 at R14 + R0 + 4
// (R0 left raised), then PR and R14 popped, return.
void tvs_060A0148(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, SH2_PR};
    c->r[0] += 4;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, FRAME);
    RTS(c);
}

// 060A64D4: the shared last step of an action starter, entered by a jump under its frame (R14, PR): the
// low byte of R2 at R14 + R0, PR and R14 popped, then a jump to the routine at R3 (R4 and the other
// registers as they came), which returns to the starter's caller.
void tvs_060A64D4(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, SH2_PR};
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, FRAME);
    GJUMP(c, c->r[3]);
}

// 06064BAA: an exit tail entered by a jump: pops R12, R13 and R14 and jumps to the address in R2 (PR and
// R4 to R7 pass through).
void tvs_06064BAA(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, 13, 12};
    pop_saves(c, FRAME);
    GJUMP(c, c->r[2]);
}

// 0609A4E8: a shared epilogue entered by a jump: R13 and R14 popped (R0 as the caller set it), return.
void vs_0609A4E8(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, 13};
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609A86A: a shared exit entered by a jump: PR popped, R0 = 1, return.
void vs_0609A86A(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[0] = 1;
    RTS(c);
}

// 060A5098: a shared exit entered by a jump: a 4-byte local dropped, PR popped, R0 = 1, return.
void vs_060A5098(sh2_ctx *c) {
    c->r[15] += 4;
    c->pr = pop(c);
    c->r[0] = 1;
    RTS(c);
}

// 060A509E: a shared exit entered by a jump: R0 = 0, a 4-byte local dropped, PR popped, return.
void vs_060A509E(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 4;
    c->pr = pop(c);
    RTS(c);
}

// 060A0BFA: a shared exit entered by a jump under a frame of R14 and PR: R0 = 0, PR and R14 popped, return.
void vs_060A0BFA(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, SH2_PR};
    c->r[0] = 0;
    pop_saves(c, FRAME);
    RTS(c);
}

// 060A5FAE: the end of reaction 184 for the actor R14 under a frame of R14 and PR: action 184, motion
// mode 2, put on its floor, out of the lower stance, no carried speed; PR and R14 popped, return.
void vs_060A5FAE(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, SH2_PR};
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, FRAME);
    RTS(c);
}

// 060A0D84: the computer player's controller task's normal exit: PR, R11, R12, R13 and R14 popped, return
// (R0 as set).
void vs_060A0D84(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06098582);
    RTS(c);
}

// Leaves held by the stage overlay ST031.BIN's own kinds.
// 060A0AE0: pops PR and returns.
void vs_060A0AE0(sh2_ctx *c) {
    c->pr = pop(c);
    RTS(c);
}

// 0609F8B0: pops R9, R10, R11, R12, R13 and R14 in this order and returns to PR.
void vs_0609F8B0(sh2_ctx *c) {
    for (int r = 9; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 060A0008: pops PR, R12, R13 and R14 in this order and returns.
void stage_060A0008(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 0609FE9A: stores the low 16 bits of R2 at R0 + R4 and returns.
void tvs_0609FE9A(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 06093B0C: continues in the routine at R3, every register kept.
void tvs_06093B0C(sh2_ctx *c) {
    GJUMP(c, c->r[3]);
}

// 060A3678: pops R11, R12, R13 and R14 in this order and continues in the routine at R3 (PR kept).
void vs_060A3678(sh2_ctx *c) {
    for (int r = 11; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[3]);
}

// 060CB55E: counts the height stretch factor (s16 +172) of actor R4 down by 1 while it is above 0.
void vs_060CB55E(sh2_ctx *c) {
    c->r[0] = act::STRETCH_Y;
    if ((int32_t)rds16(c->r[4] + c->r[0]) > 0) wr16(c->r[4] + c->r[0], rds16(c->r[4] + c->r[0]) - 1);
    RTS(c);
}

// 060A13EE: the shared register-restoring return: pops R8, R9, R10, R11, R12, R13 and R14 (seven
// longwords, in this order from R15 upward) and returns to PR, which the caller has restored already.
void vs_060A13EE(sh2_ctx *c) {
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// Tails of held engine bodies that other modules run at their own addresses with the same code: the body
// calls its tail, and each module that has the tail lists it with an SH2_SAME row.

// 06092A9C: kind 8BA0's common end: R14 popped, return.
void vs_06092A9C(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}

// 0606BCC8: the end of the jump take-off: PR and R14 popped, return.
void vs_0606BCC8(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0606BC82);
    RTS(c);
}

// 0606C4EC: the end of a light reaction under its frame (R14 = the actor): long R14 + R0 = R3, R0 += 12,
// long R14 + R0 = R2 (the push and its brake); PR and R14 popped, return.
void vs_0606C4EC(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 12;
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

// 0606D044: the end of a fixed reaction under its frame (R14 = the actor): byte R14 + R0 + 9 = R4, then
// long R14 + R0 - 51 = R4; PR and R14 popped, return.
void vs_0606D044(sh2_ctx *c) {
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 60;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

// 0606C25C: the last store of an action setter under its frame (R14 = the actor): byte R14 + R0 = R3; PR
// and R14 popped, return.
void vs_0606C25C(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, vs::SAVES_0606BAF8);
    RTS(c);
}

// 0606C8B4: the last store of a knock-back under its frame (R14 = the actor): long R14 + R0 = R3; PR and
// R14 popped, return.
void vs_0606C8B4(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, vs::SAVES_0606C264);
    RTS(c);
}

// 06099AD2: the end of kind 8C60's ray modes: R12, R13 and R14 popped in this order, then the routine at R3
// (PR kept).
void vs_06099AD2(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609AE5E: the end of the fighters' controller task: R12, R13 and R14 popped, then the kernel's record
// free (R4 = the record, PR kept).
void vs_0609AE5E(sh2_ctx *c) {
    c->r[12] = rd32(c->r[15]);
    c->r[13] = rd32(c->r[15] + 4);
    c->r[14] = rd32(c->r[15] + 8);
    c->r[15] += 12;
    GJUMP(c, k0::F_060093FA);
}

// 0609BFE2: the common exit of kind 9B480's bolt routine: PR, R8, R9, R10, R11, R12, R13 and R14 popped in
// this order, return.
void vs_0609BFE2(sh2_ctx *c) {
    c->pr = pop(c);
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 0609DF8E: an exit of kind 9B480's flight step: a longword popped into R14, then the frame of R14 and PR
// popped, return.
void vs_0609DF8E(sh2_ctx *c) {
    c->r[14] = pop(c);
    pop_saves(c, vs::SAVES_0606BAF8);
    RTS(c);
}

// 060A0CF8: the delay slot of kind 9FAB8's re-run call, R4 = R14, then the re-run byte of the actor R14
// cleared (R3 = 0, R0 = 274); PR and R14 popped, return.
void vs_060A0CF8(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[3] = 0;
    c->r[0] = act::RERUN;
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// 060A148C: the end of kind 1424's starter 24/19: the carried speed of the fighter R14 = R4 (R0 = 212); PR
// and R14 popped, return.
void vs_060A148C(sh2_ctx *c) {
    c->r[0] = act::CARRY;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// 060A6002: the delay slot of a kind 55 starter's tail jump: R4 = R14, R14 popped, then the routine at R3
// (PR kept).
void vs_060A6002(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609CE54: the common exit of kind 9B480's paired bursts: MACL, PR, R12, R13 and R14 popped, return.
void vs_0609CE54(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06097930);
    RTS(c);
}

// 0609D480: the tail of kind 9B480's held modes: R13 and R14 popped, then the routine at R3 (PR and R4 to
// R7 as found).
void vs_0609D480(sh2_ctx *c) {
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 06093E4C: the exit of kind 8A20's command groups with a move started: R0 = 1, 12 bytes of locals
// dropped, PR, R12, R13 and R14 popped, return.
void vs_06093E4C(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// 06089D50: the exit of a kind's command check with a move started: R0 = 1, 4 bytes of locals dropped,
// the check's frame popped, return.
void vs_06089D50(sh2_ctx *c) {
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06089B52);
    RTS(c);
}

// 060A0A28: the return point of kind 9FAB8's sequence call, an exit with a move started: R0 = 1, PR,
// R12, R13 and R14 popped, return.
void vs_060A0A28(sh2_ctx *c) {
    c->r[0] = 1;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// 060A1F7E: the common exit of kind 1424's ray mode: MACL, PR, R13 and R14 popped, return.
void vs_060A1F7E(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0606E520);
    RTS(c);
}

// 0609390C: the exit of kind 8BA0's slot steps: the frame of 060938CE popped, return.
void vs_0609390C(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_060938CE);
    RTS(c);
}

// 060A1724: the end of kind 1424's paid starter 168/35: byte R14 + R0 = R2 (the stance); PR and R14
// popped, return.
void vs_060A1724(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// 0609B87A: the end of kind 9B480's starter 216/39: the carried speed of the fighter R14 = 0 (R0 = 212);
// PR and R14 popped, return.
void vs_0609B87A(sh2_ctx *c) {
    c->r[0] = 212;
    wr32(c->r[14] + c->r[0], 0);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// 0609B90E: the end of kind 9B480's starter 218/40: R3 (the X speed, 8.0 there) stored at the fighter
// R14 + R0 (R0 = 136), R4 (0 there) at R14 + R0 + 76 (the carried speed); PR and R14 popped, return.
void vs_0609B90E(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] += 76;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// Leaves held by the stage overlays ST122.BIN and ST12VS.BIN.
// 060927E8: the shared end of a frame whose PR, R8 and R9 are popped already: R10, R11, R12, R13 and R14
// popped in this order, then the routine at R3 (PR kept: R3's routine returns to the caller).
void vs_060927E8(sh2_ctx *c) {
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[3]);
}

// Leaves held by the stage overlays ST111.BIN and ST232.BIN.
// 0609B92A: the return-0 exit of a command check with 12 bytes of locals: R0 = 0, the locals dropped, PR,
// R12, R13 and R14 popped in this order, return.
void st111_0609B92A(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// Leaves held by the stage overlays ST103.BIN and ST211.BIN.
// 060A3F08: a command choice's common tail: byte [R14 + R0] = R13 (a completed flag cleared), R0 = 1, PR,
// R12, R13 and R14 popped in this order, return.
void st103_060A3F08(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// Leaves held by the stage overlay ST281.BIN.
// 060A185A: the end of an action starter: R2 (the motion mode) stored at the fighter R14 + R0 (R0 = 263),
// R4 at R14 + R0 + 9 (the stance), R3 at +136 (the X speed) and R4 at +212 (the carried speed); PR and R14
// popped, return.
void tvs_060A185A(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = 136;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[0] = 212;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}

// Leaves held by the stage overlay ST141.BIN.
// 0609AD60 of ST121.BIN: a check's exit with nothing started: R0 = 0; PR, R13 and R14 popped (pushed in the
// order R14, R13, PR), return.
void st121_0609AD60(sh2_ctx *c) {
    c->r[0] = 0;
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 060A6178 of ST122.BIN: a check's exit with a move started: R0 = 1; PR, R13 and R14 popped, return.
void st122_060A6178(sh2_ctx *c) {
    c->r[0] = 1;
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
