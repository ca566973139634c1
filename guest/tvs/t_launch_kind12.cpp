// Kind 12's launch reaction (the head at 0606CCF6 runs the engine's routine): its label on the y side,
// entered at the division by 256 with the divide's address in R2.
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0606CD5C: kind 12 from the y side's division by 256, with R1 = (strength << 16) / 3, R2 = the kernel's
// divide, R5 = 256, R6 = 64, R13 = 0 and R14 = the fighter, inside the routine's frame (R14, R13, PR,
// MACL, as its head pushes them): ky = R1 / R5, the y speed -(ky x (+152 / 64)) (ky kept in R3 across
// the second division, which keeps R4 to R6), the previous action's override for 101 and 112, action
// 111, motion mode 9 and stance 0; the frame popped. The return points are chosen past the label.
SH2_ENTRY void tvs_0606CD5C(sh2_ctx *c) {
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
