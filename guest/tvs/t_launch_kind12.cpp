// Kind 12's launch reaction, R4 = the fighter: the animation restarted and the speeds cleared, the mode
// timer and the carried speed 0, the weight's accelerations, the x speed -(S(3) x (+148 / 64)) and the y
// speed -(S(3) x (+152 / 64)), the previous action's override for 101 and 112, then action 111, motion
// mode 9 and stance 0. Its frame is R14, R13, PR and MACL (the first three pushed before 0606CCFC) with
// R14 = the fighter and R13 = 0; its labels are entered past the speeds' clear, at the x speed's division
// and on the y side, and every part ends as the routine does: the frame popped, the return. The kernel's
// divide keeps R4 to R6, which hold the divisors; from the x speed's store on it is called through R2.
// The return points are chosen between the labels, in the order of the steps (the speeds' clear returns
// past the slot of 0606CD04).
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum kind12_from { HEAD, PAST_SAVES, PAST_CLEAR, X_DIVISION, Y_SIDE };

// From HEAD (R4 = the fighter) or PAST_SAVES (R14, R13 and PR pushed): the frame, R14 = R4, the
// animation's restart and the speeds' clear (R4 = R14), then as from PAST_CLEAR. From PAST_CLEAR: R4 =
// R14 (the clear's argument, the clear not made), the mode timer +180 and the
// carried speed +212 = R13 = 0, the weight accelerations, S = ((strength << 16) / 3) / 256 and the x speed
// -(S x (+148 / 64)), then R1 = (strength << 16) / 3 and R2 = the divide for the y side. From X_DIVISION
// (R1 = +148, R2 = S, R4 = 3, R5 = 256, R6 = 64): the x speed's division by 64 on. From Y_SIDE:
// ky = R1 / R5, the y speed -(ky x (+152 / 64)) (ky kept in R3 across the second division), the previous
// action's override for 101 and 112, action 111, motion mode 9 and stance R13 = 0.
void kind12(sh2_ctx *c, kind12_from from) {
    if (from == Y_SIDE) goto y_side;
    if (from == X_DIVISION) goto x_division;
    if (from == PAST_CLEAR) {
        c->r[4] = c->r[14];
        goto cleared;
    }
    push_saves(c, vs::SAVES_0606C6AC, from == PAST_SAVES ? 3 : 0);
    c->r[14] = c->r[4];
    GCALL(c, tvs::F_0606DAC0, 0x0606CD00u);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606DAE2, 0x0606CD06u);
cleared:
    c->r[13] = 0;
    wr16(c->r[14] + act::MODE_TIMER, c->r[13]);
    wr32(c->r[14] + act::CARRY, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606C984, 0x0606CD10u);
    c->r[4] = 3;
    c->r[5] = 256;
    c->r[6] = 64;
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[4];
    GCALL(c, k0::F_0601B6A0, 0x0606CD24u);
    c->r[1] = c->r[0];
    c->r[0] = c->r[5];
    GCALL(c, k0::F_0601B6A0, 0x0606CD2Eu);
    c->r[2] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AX);
x_division:
    c->r[0] = c->r[6];
    GCALL(c, k0::F_0601B6A0, 0x0606CD40u);
    c->macl = c->r[0] * c->r[2];
    wr32(c->r[14] + act::VX, 0u - c->macl);
    c->r[2] = k0::F_0601B6A0;
    c->r[1] = rd8(c->r[14] + act::STRENGTH) << 16;
    c->r[0] = c->r[4];
    GCALL(c, c->r[2], 0x0606CD50u);
    c->r[1] = c->r[0];
y_side:
    c->r[0] = c->r[5];
    GCALL(c, c->r[2], 0x0606CD60u);
    c->r[3] = c->r[0];
    c->r[1] = rd32(c->r[14] + act::AHEIGHT);
    c->r[0] = c->r[6];
    GCALL(c, c->r[2], 0x0606CD68u);
    c->macl = c->r[0] * c->r[3];
    wr32(c->r[14] + act::VHEIGHT, 0u - c->macl);
    c->r[0] = rd8(c->r[14] + act::ACTION);  // the action before the reaction
    if (c->r[0] == 101 || c->r[0] == 112) {
        wr32(c->r[14] + act::VX, 0xFFFC0000u);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
        wr32(c->r[14] + act::AX, c->r[13]);
        wr32(c->r[14] + act::AHEIGHT, 0x4000);
    }
    wr8(c->r[14] + act::ACTION, 111);
    wr8(c->r[14] + act::MOTION, 9);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    pop_saves(c, vs::SAVES_0606C6AC);
    RTS(c);
}

}  // namespace

// 0606CCF6: R4 = the fighter.
SH2_ENTRY void tvs_0606CCF6(sh2_ctx *c) {
    kind12(c, HEAD);
}
// 0606CCFC: past the routine's first saves (R14, R13 and PR pushed), R4 = the fighter: the routine from
// its first step.
SH2_ENTRY void tvs_0606CCFC(sh2_ctx *c) {
    kind12(c, PAST_SAVES);
}
// 0606CD04: kind 12 at the instruction that sets R4 = R14 for the speeds' clear, entered without that
// call: step 2 on.
SH2_ENTRY void tvs_0606CD04(sh2_ctx *c) {
    kind12(c, PAST_CLEAR);
}
// 0606CD3A: kind 12 from the x acceleration's division by 64, with R1 = +148, R2 = S, R4 = 3, R5 = 256
// and R6 = 64: the x speed, then the rest.
SH2_ENTRY void tvs_0606CD3A(sh2_ctx *c) {
    kind12(c, X_DIVISION);
}
// 0606CD5C: kind 12 from the y side's division by 256, with R1 = (strength << 16) / 3, R2 = the kernel's
// divide, R5 = 256, R6 = 64 and R13 = 0: the y speed, the previous action's test and the final stores.
SH2_ENTRY void tvs_0606CD5C(sh2_ctx *c) {
    kind12(c, Y_SIDE);
}
