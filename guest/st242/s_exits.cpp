// ST242.BIN's shared exits of its own: the kind-B beam's landing exit (MACL, then PR, R13 and R14 popped,
// R4 = the popped frame's owner, a jump to R3), the control's attack-choice exit (the held word R1, its
// locals and R8-R14 and PR popped), and the end of two-register frames (R13 and R14 popped, return).
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 060A1908: R13 and R14 popped, return.
SH2_SAME(0x060A1908, vs_0609A4E8)

// 0609EBF0: MACL popped, R4 = R14, then PR, R13 and R14 popped and a jump to the routine in R3.
SH2_ENTRY void st242_0609EBF0(sh2_ctx *c) {
    c->macl = pop(c);
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_0609EBF0);
    GJUMP(c, c->r[3]);
}

// 060A0C18: the halfword R1 at R14 + R0 (the held word, R0 = 418), the choice's 8 bytes of locals
// dropped, PR and R8 to R14 popped, return.
SH2_ENTRY void st242_060A0C18(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[1]);
    c->r[15] += 8;
    pop_saves(c, st242::SAVES_060A0B68);
    RTS(c);
}
