// Small leaf routines that several modules hold at their own addresses with the same code. Each body
// carries its model routine's name; the modules that hold a copy list it with an SH2_SAME row. None
// of them depends on its own address: they reach other code only through absolute addresses and
// return through PR.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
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
    c->r[3] = eng::EVENT_MODE;
    c->r[1] = eng::PAUSE;
    c->r[0] = rds8(c->r[3]);
    c->r[2] = rds8(c->r[1]);
    c->r[0] |= c->r[2];
    RTS(c);
}

// 06061DFC: R0 = 1 when player 1's slot byte equals R4, else 2 when player 2's does, else 0 (signed
// byte compares). R5 is left at the party slots.
void vs_06061DFC(sh2_ctx *c) {
    c->r[5] = eng::PARTY;
    c->r[0] = 1;
    if (rds8(c->r[5] + 1) == c->r[4]) RTS(c);
    c->r[0] = 2;
    if (rds8(c->r[5] + 2) == c->r[4]) RTS(c);
    c->r[0] = 0;
    RTS(c);
}

// 06061E18: R0 = the signed party slot byte R4.
void vs_06061E18(sh2_ctx *c) {
    c->r[0] = eng::PARTY;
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
void vs_0606B868(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + 187) == 0)
        wr32(a + 124, rd32(a + 124) + rd32(a + 136));
    else
        wr32(a + 124, rd32(a + 124) - rd32(a + 136));
    wr32(a + 128, rd32(a + 128) + rd32(a + 140));
    if (rd8(a + 88) != 0) wr16(a + 2, 2);
    RTS(c);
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

// 0606A50A of VS.BIN: the return tail of the object handler and of the routines that build its frame
// (R14, R13, R12, R11, R10, R9, R8, PR and MACL pushed in that order): pops the nine words and returns.
void vs_0606A50A(sh2_ctx *c) {
    c->macl = pop(c);
    c->pr = pop(c);
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}
