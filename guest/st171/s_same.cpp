// Routines of this stage that are other modules' code, reaching no address of this image: the set-ups
// of kinds whose parameter blocks lie in GAME.BIN, an empty routine, the results 0 and 1, a motion
// routine and a register-restoring tail; and a delay-slot entry that runs on into a held body.
#include "guest/st171/st171.h"
#include "runtime/sh2_unit.h"

// 0609A098: parameter block 06093A4C, scale 1.0.
SH2_SAME(0x0609A098, st043_0609FDF4)
// 0609A65A: kind A's motion routine of call stub 0: standing at the animation's end, else its effect.
SH2_SAME(0x0609A65A, st043_060A03B6)
// 0609DD10: R0 = 1, return (the end of the air-attack check's second move).
SH2_SAME(0x0609DD10, m_0krnl_06016652)
// 0609DE2E: R0 = 0, return (no caller in the code).
SH2_SAME(0x0609DE2E, m_0krnl_06016810)
// 0609EB4C, 0609EB5A, 0609EEA0: parameter blocks 0609420C, 060941CC and 0609418C, scale 1.0.
SH2_SAME(0x0609EB4C, st032_060A460C)
SH2_SAME(0x0609EB5A, st032_060A461A)
// 0609EE76: parameter block 0609418C, scale 1.0 (no caller in the code).
SH2_SAME(0x0609EE76, st032_060A4936)
// 0609EE9C: returns at once.
SH2_SAME(0x0609EE9C, m_0krnl_0600440E)
SH2_SAME(0x0609EEA0, st032_060A4960)
// 0609F156: parameter block 0609424C, scale 1.0, and the present position kept as the home position.
SH2_SAME(0x0609F156, st032_060A4C16)
// 0609FE90: pops R13 and R14, on to the routine in R2.
SH2_SAME(0x0609FE90, vs_0609C27E)
// 060A0B46: kind B's movement check (ST183.BIN's fighter kind A's, written once); 060A0C18: the same
// check at its facing-1 turn test (R3 = 0x80, R5 = the held word, R6 = the facing, R7 = its 0x0020,
// R14 = the action, R14 pushed), ST101.BIN's code at that point.
SH2_SAME(0x060A0B46, st183_0609D7EA)
SH2_SAME(0x060A0C18, st101_0609B138)
// 060A1AA4: PR and R8 to R14 popped, return (the common exit of the computer control's decisions).
SH2_SAME(0x060A1AA4, vs_0609BFE2)

// 0609B854: the delay slot of motion mode 38's last return: R14 popped, then on into 0609B856 (motion
// mode 39). ST052.BIN's entry at this address pops R14 too but runs on into its own code.
SH2_ENTRY void st171_0609B854(sh2_ctx *c) {
    c->r[14] = rd32(c->r[15]);
    c->r[15] += 4;
    GJUMP(c, st171::F_0609B856);
}
